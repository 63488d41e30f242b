// The main window's actions on the items of the address books: adding
// connections and folders, their properties, the address-book manager,
// export and import, the modes run once on the selection and Wake-on-LAN.

#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "addressbook/ui/addressbooklistform.h"
#include "addressbook/ui/addressbookuicontroller.h"
#include "app/mainactions.h"
#include "widgets/modal.h"
#include "core/commonutils.h"
#include "core/globalviewer.h"
#include "core/universallog.h"
#include "session/connectionmanager.h"
#include "settings/ui/newconnectionform.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QThread>

#include <memory>

namespace {

// Drops the line when the log does not exist, so callers need no check of their own. The
// Wake-on-LAN run calls it from its own thread, not only the GUI thread.
void logLine(const QString& text, TLogLevel level)
{
    if (GlobalViewer::Log)
        GlobalViewer::Log->log(text, level);
}

// The filter of the export and import file pickers.
QString bookFileFilter()
{
    // Qt's file pickers take several filters in one string, parted by two semicolons; the first
    // one is preselected.
    return MainWindow::tr("Address book files (*.xml)") + QStringLiteral(";;") + MainWindow::tr("All files (*)");
}

// What one Wake-on-LAN run needs of a connection, copied when the action is
// triggered: the run never touches the connection again.
struct TWakeTarget
{
    QString connectionId;
    QString caption;
    QString host;
    QString mac;
};

} // namespace

// The registry makes a new dialog for each run and the unique_ptr destroys it once the modal run
// has ended. With no dialog to show the result is Rejected, so callers treat that case just like a
// cancelled dialog and change nothing.
int MainWindow::runPropertiesDialog(QList<TConnection*>* connections)
{
    const std::unique_ptr<QDialog> dialog = fWindows.propertiesDialog(connections, this);
    return dialog ? Modal::run(*dialog) : int(QDialog::Rejected);
}

// Both references are written before any check, so after a false they may still point at a real
// group and book; callers go by the result alone. The checks run from the book's connection to the
// group's flag to the manager, and the first reason found is the one shown.
bool MainWindow::addTarget(TGroup*& group, TAddressBook*& book)
{
    TConnectionManager* manager = GlobalViewer::ConnectionManager;
    group = fController->currentGroup();
    book = fController->currentAddressBook();
    if (!group || !book)
        return false;
    QString refusal;
    if (book->enable_online_sync) {
        if (!manager->isBookConnected(*book)) {
            refusal = QObject::tr("Cannot perform action. The sync server is inaccessible or offline.");
        } else {
            // The lock covers only the reading of the flag; it is released at the end of this
            // block, before a message is shown.
            TMyXmlLocker locker(group);
            if (group->fReadOnly)
                refusal = QObject::tr("Access denied.");
        }
    }
    // The manager refuses additions to a book whose damaged file is kept.
    if (refusal.isEmpty())
        refusal = manager->bookEditRefusal(book->id);
    if (refusal.isEmpty())
        return true;
    TAddressBookUiController::showRefusal(refusal);
    return false;
}

// Asks for a title and an address, builds a complete record from them and hands it to the manager.
// The full properties dialog may follow, but the connection exists by then: cancelling that dialog
// keeps it as first entered.
void MainWindow::on_actAddConnection_triggered()
{
    TConnectionManager* manager = GlobalViewer::ConnectionManager;
    TGroup* group = nullptr;
    TAddressBook* book = nullptr;
    if (!addTarget(group, book))
        return;

    TNewConnectionForm form(this);
    if (Modal::run(form) != QDialog::Accepted)
        return;
    // The dialog ran modally: the group and the book are looked up again.
    group = fController->currentGroup();
    book = fController->currentAddressBook();
    if (!group || !book)
        return;

    auto connection = std::make_unique<TConnection>();
    // The defaults go in first. Run later, the reset could overwrite the parent, caption and
    // address set below.
    manager->resetConnectionOptions(*connection);
    // The record is tied to its group twice, by the runtime id and by the id used in the XML, and
    // it takes over the group's book id.
    connection->fParentId = group->fRuntimeId;
    connection->fXmlParentId = group->fXmlId;
    connection->ab_id = group->ab_id;
    connection->Caption = form.connectionTitle();
    QString address = form.connectionAddress();
    if (TCommonUtils::isStringInternetId(address)) {
        // Compared before the address is rewritten. A title equal to the typed address then
        // follows it into the decorated form, while a title of the person's own stays as typed.
        const bool captionIsAddress = connection->Caption == address;
        address = TCommonUtils::decorateInternetId(address);
        connection->peer_id = address;
        connection->use_internet_id = true;
        if (captionIsAddress)
            connection->Caption = address;
    } else {
        connection->PeerHost = address;
        connection->use_internet_id = false;
    }
    // Ownership is given up only after the manager has accepted the record; when it refuses, the
    // unique_ptr frees it on return.
    if (!manager->createConnection(*connection))
        return;
    TConnection* added = connection.release();
    // The id is copied now because the pointer may not outlive the dialog below.
    const QString addedId = added->fRuntimeId;

    if (form.showAdvanced() && fWindows.hasPropertiesDialog()) {
        QList<TConnection*> list{added};
        if (runPropertiesDialog(&list) == QDialog::Accepted)
            manager->connectionsEdited({addedId});
        // The dialog ran modally: the connection is looked up again.
        added = manager->getConnectionById(addedId);
        if (!added)
            return;
    }
    // The tree is refreshed before the selection, since the new connection needs its row there to
    // be selected.
    fController->syncItemsTree();
    QList<TMyXmlBase*> select{added};
    fController->selectItemsObjects(select);
    checkIdStates();
}

// Edits the selected connections together with those found in the selected folders, as one list in
// one dialog.
void MainWindow::on_actConnectionProperties_triggered()
{
    TConnectionManager* manager = GlobalViewer::ConnectionManager;
    QList<TConnection*> connections = fController->getSelectedConnections();
    for (const TGroup* group : fController->getSelectedGroups()) {
        manager->enumConnections(
            [&connections](TConnection& connection) {
                // A connection can be reached twice, selected itself and found through a folder;
                // it enters the list once.
                if (!connections.contains(&connection))
                    connections.append(&connection);
                return true;
            },
            group->fRuntimeId, group->ab_id, true);
    }
    if (connections.isEmpty() || !fWindows.hasPropertiesDialog())
        return;
    // The ids are collected before the dialog opens, so that what follows an accepted dialog
    // relies on them and not on pointers kept across its event loop.
    QStringList ids;
    for (const TConnection* connection : std::as_const(connections))
        ids.append(connection->fRuntimeId);
    if (runPropertiesDialog(&connections) != QDialog::Accepted)
        return;
    manager->connectionsEdited(ids);
    checkIdStates();
    fController->syncItemsTree();
}

// The null list selects the default connection properties. The result is not needed here, as no
// connection of the trees was edited.
void MainWindow::on_actDefConnectionProperties_triggered()
{
    runPropertiesDialog(nullptr);
}

void MainWindow::on_actAddressBookList_triggered()
{
    TAddressBookListForm form(*fController, this);
    form.showModal();
    // The roots are rebuilt and the groups tree refreshed only after a real change; closing the
    // form unchanged leaves the tree as it was.
    if (form.changed()) {
        GlobalViewer::ConnectionManager->fillRoots();
        fController->syncGroupsTree();
    }
}

// Unlike adding a connection, no dialog comes first: the folder is created under a preset name and
// then put into editing where its name is still to be chosen.
void MainWindow::on_actAddFolder_triggered()
{
    TConnectionManager* manager = GlobalViewer::ConnectionManager;
    TGroup* parent = nullptr;
    TAddressBook* book = nullptr;
    if (!addTarget(parent, book))
        return;

    auto* group = new TGroup();
    group->fKind = TGroup::KindFolder;
    group->fParentId = parent->fRuntimeId;
    group->fXmlParentId = parent->fXmlId;
    group->ab_id = parent->ab_id;
    group->caption = tr("New folder");
    // A refused folder was taken over by nobody and is freed here. After a success it must not be
    // deleted, as it is used below and stays in the book.
    if (!manager->createGroup(*group)) {
        delete group;
        return;
    }
    fController->syncItemsTree();
    fController->syncGroupsTree();
    // Editing works on the selected item, so the new folder is selected first.
    QList<TMyXmlBase*> select{group};
    fController->selectItemsObjects(select);
    // A synchronised book's server named it; a local one is named at once.
    if (!book->enable_online_sync)
        fController->editSelectedItem();
}

// This slot and those of the modes below only name the action; TMainActions carries it out on the
// items tree's selection.
void MainWindow::on_actLogon_triggered()
{
    fMainActions->doMainAction(TMainAction::Logon);
}

void MainWindow::on_actLogoff_triggered()
{
    fMainActions->doMainAction(TMainAction::Logoff);
}

// The mode actions form one exclusive group, so triggering one changes the checked mode and also
// runs it once on the selection.
void MainWindow::on_actModeFullControl_triggered()
{
    fMainActions->doMainAction(TMainAction::FullControl);
}

void MainWindow::on_actModeViewOnly_triggered()
{
    fMainActions->doMainAction(TMainAction::ViewOnly);
}

void MainWindow::on_actModeFileTransfer_triggered()
{
    fMainActions->doMainAction(TMainAction::FileTransfer);
}

void MainWindow::on_actModePower_triggered()
{
    fMainActions->doMainAction(TMainAction::Power);
}

void MainWindow::on_actModeTextMessage_triggered()
{
    fMainActions->doMainAction(TMainAction::TextMessage);
}

void MainWindow::on_actModeTerminal_triggered()
{
    fMainActions->doMainAction(TMainAction::Terminal);
}

// Exports the whole current book, whatever is selected in the trees. The outcome goes to the log
// either way, and only a failure is also shown in a message.
void MainWindow::on_actExportConnections_triggered()
{
    TAddressBook* book = fController->currentAddressBook();
    if (!book)
        return;
    QString suggested = book->caption.trimmed();
    // A caption that is empty or only blanks would leave a bare extension as the suggested name.
    if (suggested.isEmpty())
        suggested = QStringLiteral("address_book");
    // These characters are not allowed in Windows file names, and the slash would be read as a
    // folder separator elsewhere too. A book called "A/B: C" is suggested as "A_B_ C.xml".
    for (const QChar c : QStringLiteral("\\/:*?\"<>|"))
        suggested.replace(c, QLatin1Char('_'));
    suggested += QStringLiteral(".xml");

    QString fileName = Modal::saveFileName(this, tr("Export connections"), suggested, bookFileFilter());
    if (fileName.isEmpty())
        return;
    // Only a name without a suffix gets one: "office" becomes "office.xml", while "office.v2"
    // already has the suffix "v2" and is kept.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".xml");
    if (GlobalViewer::ConnectionManager->exportAddressBookToFile(book->id, fileName)) {
        logLine(QStringLiteral("Connections exported to \"%1\"").arg(fileName), TLogLevel::Information);
        return;
    }
    logLine(QStringLiteral("Export connections failed: \"%1\"").arg(fileName), TLogLevel::Warning);
    Modal::message(this, QMessageBox::Warning, tr("Export connections"),
                   tr("Failed to export connections to the selected file."));
}

// Adds the file's connections and folders to the current group. Unlike addTarget, the group's
// read-only flag counts in local books as well as in synchronised ones.
void MainWindow::on_actImportConnections_triggered()
{
    TConnectionManager* manager = GlobalViewer::ConnectionManager;
    TGroup* group = fController->currentGroup();
    TAddressBook* book = fController->currentAddressBook();
    if (!group || !book)
        return;
    QString refusal;
    if (book->enable_online_sync && !manager->isBookConnected(*book)) {
        refusal = QObject::tr("Cannot perform action. The sync server is inaccessible or offline.");
    } else {
        TMyXmlLocker locker(group);
        if (group->fReadOnly)
            refusal = QObject::tr("Access denied.");
    }
    if (!refusal.isEmpty()) {
        Modal::message(this, QMessageBox::Warning, QObject::tr("Address book error."), refusal);
        return;
    }

    const QString fileName = Modal::openFileName(this, tr("Import connections"), QString(), bookFileFilter());
    if (fileName.isEmpty())
        return;
    // The file picker ran modally: the group is looked up again.
    const QString groupId = group->fRuntimeId;
    int connections = 0;
    int groups = 0;
    // The import is tried only when the group is still found; both failures end in the same log
    // line and message.
    if (!manager->getGroupById(groupId, true) ||
        !manager->importConnectionsFromFile(fileName, groupId, connections, groups)) {
        logLine(QStringLiteral("Import connections failed: \"%1\"").arg(fileName), TLogLevel::Warning);
        Modal::message(this, QMessageBox::Warning, tr("Import connections"),
                       tr("The selected file is not a valid address book."));
        return;
    }
    fController->syncItemsTree();
    fController->syncGroupsTree();
    checkIdStates();
    logLine(QStringLiteral("Connections imported from \"%1\": %2 connection(s), %3 group(s)")
                .arg(fileName)
                .arg(connections)
                .arg(groups),
            TLogLevel::Information);
    // Each count is first put into its own phrase, so that a translation can choose the plural
    // form for each. With 3 connections and 1 folder the untranslated text reads "Import complete:
    // 3 connection(s), 1 folder(s) added."
    Modal::message(this, QMessageBox::Information, tr("Import connections"),
                   //: %1 is "N connection(s)", %2 is "N folder(s)"
                   tr("Import complete: %1, %2 added.")
                       .arg(tr("%n connection(s)", nullptr, connections), tr("%n folder(s)", nullptr, groups)));
}

void MainWindow::on_actWakeOnLan_triggered()
{
    QList<TWakeTarget> targets;
    for (TConnection* connection : fController->getSelectedConnections()) {
        // Each connection is locked just for the copying of its four fields.
        TMyXmlLocker locker(connection);
        targets.append({connection->fRuntimeId, connection->Caption, connection->PeerHost, connection->mac});
    }
    if (targets.isEmpty())
        return;
    // Name look-ups and sends block: they run on a thread of their own,
    // which ends by itself and is waited for by nobody.
    QThread* thread = QThread::create([targets = std::move(targets), destination = fWakeDestination] {
        for (const TWakeTarget& target : targets) {
            QString usedMac;
            // Targets are handled one after another, so a slow name look-up delays those behind
            // it. A failed one is logged and the loop goes on.
            if (wol::wake(target.host, target.mac, &usedMac, destination))
                logLine(QStringLiteral("Wake-on-LAN: magic packet -> \"%1\" (%2)").arg(target.caption, usedMac),
                        TLogLevel::Information);
            else
                logLine(QStringLiteral("Wake-on-LAN: no known MAC address for \"%1\" - skipped").arg(target.caption),
                        TLogLevel::Information);
        }
    });
    // The thread object has no parent; this connection is what frees it after the run.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}
