#pragma once

// What every file-manager window test sets up alike: a home folder of its
// own, the test Host and the seam whose waits for the browse task last
// `waitMs`, and the window on them, deleted after each test. A test class
// derives from it and calls these from its own initTestCase, init and
// cleanup.

#include "ftptestsupport.h"
#include "seamfixture.h"

#include "filetransfer/ui/ftpcopyform.h"
#include "filetransfer/ui/ftpform.h"

#include "widgets/apptheme.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace xvmtest {

class FtpFormTest : public QObject
{
protected:
    explicit FtpFormTest(int waitMs) : fWaitMs(waitMs) {}

    // Once: HOME is the fixture's folder, the light theme is on.
    void setUpHome()
    {
        qputenv("HOME", QFile::encodeName(fHome.path()));
        TAppTheme::init(TAppTheme::Light);
    }
    // Each test: a Host and a seam.
    void startHost()
    {
        fHost = std::make_unique<FtpHostFixture>();
        fSeam = std::make_unique<SeamFixture>();
        fSeam->setPause(UiSeam::TPause::FtpTaskWait, fWaitMs);
    }
    // Each test: the window, then the seam and the Host.
    void stopAll()
    {
        delete fForm.data();
        fSeam.reset();
        fHost.reset();
    }

    TFtpForm* open()
    {
        fForm = new TFtpForm(fHost->connectionId(), nullptr);
        return fForm;
    }
    QString home() const { return fHome.path(); }
    QString remote() const { return fHost->files->root(); }
    void waitForCopyForms(TFtpForm* form)
    {
        QTRY_VERIFY_WITH_TIMEOUT(form->findChildren<TFtpCopyForm*>().isEmpty(), fWaitMs);
    }

    const int fWaitMs;
    QTemporaryDir fHome;
    std::unique_ptr<FtpHostFixture> fHost;
    std::unique_ptr<SeamFixture> fSeam;
    QPointer<TFtpForm> fForm;
};

// A file with these bytes, its folders made.
inline void touch(const QString& path, const QByteArray& bytes = "x")
{
    writeFile(path, bytes);
}

// The kind of each task the Host's file channels were opened for, in order.
inline QList<qint32> taskKinds(const FtpHostFixture& host)
{
    QList<qint32> kinds;
    for (const auto& r : host.files->records())
        kinds << r.taskKind;
    return kinds;
}

} // namespace xvmtest
