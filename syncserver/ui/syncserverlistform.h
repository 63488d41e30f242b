#pragma once

#include "syncserver/syncserverconnect.h"
#include "widgets/mainwindowdialog.h"

class QTreeWidgetItem;
class Ui_TSyncServerListForm;

// "Server manager": the address-book server accounts, with Add, Edit and
// Remove. It edits a copy of an account list (servers()); the caller applies
// the edits (applyTo) only when showModal() returned 1 (OK); Cancel or
// closing the window leaves the caller's list as it was. An account removed
// here is removed from the live list only when the edits are applied, and
// applying writes only what the person changed: the live accounts go on
// signing in and pinning certificates while the window is open.
//
// Opened modally (showModal); GUI thread only.
class TSyncServerListForm : public TMainWindowDialog
{
    Q_OBJECT

public:
    // The account's id in column 0 of a row.
    static constexpr int IdRole = Qt::UserRole + 10;

    TSyncServerListForm(TSyncServerConnectContext& source, QWidget* parent = nullptr);
    ~TSyncServerListForm() override;

    // The edited copy, owned by the window.
    TSyncServerConnectContext& servers() { return fServers; }
    // Applies the person's edits to the list the window was opened on
    // (TSyncServerConnectContext::applyServerEdits).
    void applyTo(TSyncServerConnectContext& live);

    // Lists the copy's accounts in its order; the current row stays current.
    void syncList();
    // Edit and Remove need a selected row.
    void updateUi();
    // The copy's account of the current row; null when there is none.
    TSyncServerConnect* getCurrentServer();

public slots:
    void on_actAddServer_triggered();
    void on_actEditServer_triggered();
    void on_actRemoveServer_triggered();
    void on_twServers_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void on_twServers_itemSelectionChanged();
    void on_twServers_itemActivated(QTreeWidgetItem* item, int column);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    // The list as it was when the window opened, and the edited copy.
    TSyncServerConnectContext fOpened;
    TSyncServerConnectContext fServers;
    Ui_TSyncServerListForm* ui = nullptr;
};
