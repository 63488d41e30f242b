#pragma once

#include "addressbook/internetidsettings.h"

#include <QDialog>

class Ui_TInternetIdSettingsForm;

// "Select Internet-ID Server": the default Internet-ID server, or a custom
// one with its address, port, IPv6 choice and an optional PIN code. The
// dialog edits a copy of the caller's record (the Internet ID and the
// choice of an Internet-ID connection are neither shown nor changed); once
// it was accepted the caller takes settings() over, and Cancel leaves the
// caller's record as it was. Nothing is checked: the texts are kept as
// typed, and every field is written, also those whose widgets are disabled.
//
// GUI thread only.
class TInternetIdSettingsForm : public QDialog
{
    Q_OBJECT

public:
    TInternetIdSettingsForm(TInternetIdSettings& settings, QWidget* parent = nullptr);
    ~TInternetIdSettingsForm() override;

    // The edited copy.
    TInternetIdSettings& settings() { return fSettings; }

    void load();
    // Runs when the dialog is accepted.
    void save();
    void updateUi();

public slots:
    void on_cbUseDefault_clicked();
    void on_cbUsePin_clicked();

private:
    TInternetIdSettings fSettings;
    Ui_TInternetIdSettingsForm* ui = nullptr;
};
