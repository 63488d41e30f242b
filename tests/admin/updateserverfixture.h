// The test web server as the update server of the Host-administration tests:
// HTTPS with the test authority trusted by this process, and the viewer's
// update-server addresses pointed at it for the run. For a test of its own
// options, each case also gets a fresh configuration folder and options.
#pragma once

#include "admin/updateendpoints.h"
#include "core/globalviewer.h"
#include "options/opts.h"

#include "tempconfigdir.h"
#include "testauthority.h"
#include "webserver.h"

#include <memory>

namespace xvmtest {

class UpdateServerFixture
{
public:
    // In initTestCase; false when the server cannot listen.
    bool startServer(int limitMs = TUpdateEndpoints::DefaultTimeoutMs)
    {
        fServer = std::make_unique<xvmpeer::WebServer>();
        if (!fServer->listen())
            return false;
        fServer->start();
        trustTestAuthority(fServer->caCertificatePem());
        setLimit(limitMs);
        return true;
    }
    // In cleanupTestCase: the program's own addresses again.
    void stopServer()
    {
        TUpdateEndpoints::setCurrent(TUpdateEndpoints::fromSettings());
        fServer->stop();
    }

    // In init: the server's files and answers forgotten, the download limit
    // set, fresh options saved only on demand in a folder of their own.
    void setUpOptions(int limitMs)
    {
        fServer->reset();
        setLimit(limitMs);
        fOptionsDir = std::make_unique<TempConfigDir>();
        fOpts = std::make_unique<TOpts>(fOptionsDir->filePath(TOpts::OptionsFileName));
        fOpts->fDeferredSave = true;
        GlobalViewer::Opt = fOpts.get();
    }
    // In cleanup.
    void tearDownOptions()
    {
        GlobalViewer::Opt = nullptr;
        fOpts.reset();
        fOptionsDir.reset();
    }

    // How long one download may take.
    void setLimit(int ms) { TUpdateEndpoints::setCurrent(TUpdateEndpoints::onServer(fServer->baseUrl(), ms)); }

    std::unique_ptr<xvmpeer::WebServer> fServer;
    std::unique_ptr<TempConfigDir> fOptionsDir;
    std::unique_ptr<TOpts> fOpts;
};

} // namespace xvmtest
