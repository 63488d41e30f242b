#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace xvmtest {

// A fresh configuration folder for one test: points "XVM_VIEWER_CONFIG_DIR"
// at a temporary folder for its lifetime and restores the old value after.
class TempConfigDir
{
public:
    TempConfigDir();
    ~TempConfigDir();
    TempConfigDir(const TempConfigDir&) = delete;
    TempConfigDir& operator=(const TempConfigDir&) = delete;

    bool isValid() const { return fDir.isValid(); }
    // The folder, with a trailing "/".
    QString path() const;
    QString filePath(const QString& name) const { return fDir.filePath(name); }

private:
    QTemporaryDir fDir;
    QByteArray fOldValue;
    bool fHadOldValue = false;
};

} // namespace xvmtest
