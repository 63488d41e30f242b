#pragma once

#include <QHash>
#include <QString>

// The local folders that the special-folder tokens of the file header stand
// for (documents, the user's desktop, this application's data folder), as
// the platform's standard locations give them. Keeps no state.
class TFtpSpecialFolders
{
public:
    // Token to folder, each folder with a trailing "/"; a location the
    // platform does not report is left out. ":COMPUTER:" and
    // ":DESKTOP_COMMON:" are never in it.
    static QHash<QString, QString> listAll();
    // The folder of a token, from `map` when given, else from listAll();
    // empty for ":COMPUTER:" and for a token without a folder.
    static QString resolve(const QString& token, const QHash<QString, QString>* map);
};
