#pragma once

#include "syncserver/syncserverconnect.h"

#include <QDialog>

class Ui_TSyncServerAddEdit;

// "New server" or "Edit server: <name>": the name, address, port and IPv6
// choice of one address-book server account, and the fingerprint of the
// certificate pinned for it. The dialog edits its own copy of the account
// (record()), which the caller reads once exec() returned Accepted; the
// account given is never touched. OK needs a name that is not blank; name
// and address are kept as typed. While the person has not typed into the
// name, it follows the address.
//
// The port: "Reset" sets the account's default port 5655, and a stored port
// outside 1 to 65535 (0 means 5655 when connecting) shows as 5655.
//
// GUI thread only.
class TSyncServerAddEdit : public QDialog
{
    Q_OBJECT

public:
    // With null: a new account (a new id, port 5655, nothing pinned).
    TSyncServerAddEdit(TSyncServerConnect* account, QWidget* parent = nullptr);
    ~TSyncServerAddEdit() override;

    TSyncServerConnect& record() { return fRecord; }
    bool isNew() const { return fNew; }

    void load();
    // OK is enabled only while the name is not blank.
    void updateUi();
    // Writes the fields into the record (OK).
    void save();

public slots:
    void on_leName_textEdited(const QString& text);
    void on_leAddress_textEdited(const QString& text);
    void on_pbReset_clicked();
    void on_buttonBox_accepted();

private:
    TSyncServerConnect fRecord;
    bool fNew = false;
    Ui_TSyncServerAddEdit* ui = nullptr;
};
