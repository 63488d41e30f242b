#pragma once

#include <QDialog>
#include <QString>

class TSyncServerConnect;
class TSyncServerConnectContextOfViewer;
class Ui_TSyncServerSignIn;

// "Sign in": the user name and password for one of the address-book server
// accounts of the viewer's list, with "Save password" and "Sign in
// automatically" (only with a saved password), and "Servers..." (the server
// manager, whose accepted edits go to the list at once). It shows what the
// list remembers and hands the choice back: after Accepted the caller reads
// selectedAccount() (null when the chosen account no longer exists) and the
// fields, as typed; the dialog connects nothing itself.
//
// It sorts the list's accounts by caption (the list keeps that order).
// GUI thread only.
class TSyncServerSignIn : public QDialog
{
    Q_OBJECT

public:
    TSyncServerSignIn(QWidget* parent, TSyncServerConnectContextOfViewer& context, const QString& selectedId);
    ~TSyncServerSignIn() override;

    // Fills the account box in caption order and selects the account given
    // at construction (the first one when it is not there).
    void load();
    // OK needs a user name, a password (neither blank) and an account;
    // "Sign in automatically" needs "Save password".
    void updateUi();

    TSyncServerConnect* selectedAccount() const { return fSelected; }
    QString userName() const;
    QString password() const;
    bool savePassword() const;
    bool autoSignIn() const;

public slots:
    void on_leUsername_textEdited(const QString& text);
    void on_lePassword_textEdited(const QString& text);
    void on_comboBox_currentIndexChanged(int index);
    void on_cbSavePassword_stateChanged(int state);
    void on_pbServers_clicked();
    void on_TSyncServerSignIn_accepted();

private:
    TSyncServerConnectContextOfViewer& fContext;
    QString fSelectedId;
    TSyncServerConnect* fSelected = nullptr;
    Ui_TSyncServerSignIn* ui = nullptr;
};
