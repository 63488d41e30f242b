#pragma once

#include "addressbook/proxysettings.h"

#include <QDialog>

class Ui_TProxySettingsForm;

// "Proxy Settings": whether a connection's channels go through a proxy, its
// type, address and port, and the user name and password it asks for. The
// dialog edits a copy of the caller's record; once it was accepted the
// caller takes settings() over, and Cancel leaves the caller's record as it
// was. OK asks for an address while a proxy is to be used; the address is
// kept trimmed, the user name and password as typed. Every field is
// written, also those whose widgets are disabled.
//
// GUI thread only.
class TProxySettingsForm : public QDialog
{
    Q_OBJECT

public:
    TProxySettingsForm(TProxySettings& settings, QWidget* parent = nullptr);
    ~TProxySettingsForm() override;

    // The edited copy.
    TProxySettings& settings() { return fSettings; }

    void load();
    void save();
    void updateUi();

public slots:
    // OK: refuses an empty address while a proxy is to be used, with a
    // warning and the focus in the address; otherwise saves and accepts.
    void tryAccept();
    void on_cbUseProxy_clicked();
    void on_cbNeedAuth_clicked();

private:
    TProxySettings fSettings;
    Ui_TProxySettingsForm* ui = nullptr;
};
