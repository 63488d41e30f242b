/*
 * Runs the address-book server dialogs and message boxes and passes their answers on. install()
 * attaches an instance to the viewer's context as its prompts object and registers menu entries
 * that find it again through that context. The open functions let the person edit or sign in,
 * change fContext and then copy it into the options, while the overrides each show one question or
 * message. The instance keeps only a reference to the context and must not be used after the
 * context is gone.
 */
#include "syncserverwindows.h"

#include "syncserverlistform.h"
#include "syncservernewlistform.h"
#include "syncserversignin.h"

#include "options/opts.h"
#include "syncserver/syncserverviewercontext.h"
#include "widgets/appglobals.h"
#include "widgets/modal.h"
#include "widgets/windowregistry.h"

#include <QMessageBox>
#include <QPushButton>

#include <memory>

TSyncServerWindows::TSyncServerWindows(TSyncServerConnectContextOfViewer& context)
    : fContext(context)
{
}

void TSyncServerWindows::install(TWindowRegistry& registry)
{
    // The context has to exist before install() is called; without it no menu entry is registered.
    TSyncServerConnectContextOfViewer* context = GlobalViewer::ServerConnectContext;
    if (!context)
        return;
    // The cast gives null both when no prompts are set and when they are of another type. A
    // repeated install() keeps the instance already there.
    if (!dynamic_cast<TSyncServerWindows*>(context->prompts()))
        context->setPrompts(std::make_shared<TSyncServerWindows>(*context));
    // Each entry finds the list's windows when it is chosen.
    const auto windows = [] {
        // The global is read at the moment of the click, so no entry holds a pointer to a context
        // that has since been replaced. When there is none, the entry does nothing.
        TSyncServerConnectContextOfViewer* live = GlobalViewer::ServerConnectContext;
        return live ? dynamic_cast<TSyncServerWindows*>(live->prompts()) : nullptr;
    };
    registry.registerMenuEntry(TWindowRegistry::TMenuEntry::ServerManager, [windows] {
        if (TSyncServerWindows* w = windows())
            w->openServerManager(GlobalViewer::AppMainForm);
    });
    registry.registerMenuEntry(TWindowRegistry::TMenuEntry::SignIn, [windows] {
        if (TSyncServerWindows* w = windows())
            w->openSignIn(GlobalViewer::AppMainForm);
    });
    registry.registerMenuEntry(TWindowRegistry::TMenuEntry::SignOut, [] {
        if (TSyncServerConnectContextOfViewer* live = GlobalViewer::ServerConnectContext)
            live->signOut();
    });
}

void TSyncServerWindows::openServerManager(QWidget* parent)
{
    TSyncServerListForm form(fContext, parent);
    if (form.showModal() != 1)
        return;
    // The edits must be in fContext before storeInOptions(), which copies the list as it stands.
    form.applyTo(fContext);
    storeInOptions();
}

void TSyncServerWindows::storeInOptions()
{
    // Without options the changes stay in memory only. The lock covers both calls, so the record
    // and the save belong together for anyone else taking the same lock.
    if (TOpts* opts = GlobalViewer::Opt) {
        TMyXmlLocker locker(opts);
        opts->storeKeptRecord(fContext);
        opts->save(false);
    }
}

void TSyncServerWindows::openSignIn(QWidget* parent)
{
    // Stopped before the dialog opens, so that a pending reconnect does not start a sign-in while
    // the person is typing. Cancelling the dialog does not resume it here.
    fContext.stopReConnection();
    QString selected;
    {
        // The id is copied so that the context is not locked while the dialog runs its event loop.
        TMyXmlLocker locker(&fContext);
        selected = fContext.selected_connect_id;
    }
    TSyncServerSignIn dialog(parent, fContext, selected);
    // The account is asked for only after the run, as it is set on acceptance. An accepted dialog
    // whose account has vanished counts as cancelled.
    const bool accepted = Modal::run(dialog) == QDialog::Accepted && dialog.selectedAccount();
    if (accepted)
        fContext.signIn(dialog.selectedAccount(), dialog.userName(), dialog.password(), dialog.savePassword(),
                        dialog.autoSignIn());
    // The remembered sign-in and the accounts edited through "Servers..."
    // reach the options file with its next write, not only when the window
    // closes.
    storeInOptions();
}

void TSyncServerWindows::showSignInError(TSignInError error)
{
    QString message;
    // Each error needs its own case: a value without one would bring up a box with an empty
    // message.
    switch (error) {
    case TSignInError::LoginRefused:
        message = tr("Invalid username or password.");
        break;
    case TSignInError::PublicKeyError:
        message = tr("Public key error.");
        break;
    case TSignInError::ServerVersion:
        message = tr("The server's version is not supported.");
        break;
    }
    // Nothing here waits for an answer or deletes the box after Modal::show(), so it is made with
    // new, unlike the boxes handed to Modal::run() below.
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Address book error."), message, QMessageBox::Ok,
                                GlobalViewer::AppMainForm);
    Modal::show(box);
}

ISyncServerPrompts::TKeyChoice TSyncServerWindows::askChangedKey(const QString& fingerprint)
{
    QMessageBox box(QMessageBox::Warning, tr("Security alert"),
                    tr("Certificate warning. Potential security breach."),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, GlobalViewer::AppMainForm);
    const QStringList paragraphs{
        tr("The server's key does not match the one Viewer has cached in the settings. This means that either "
             "the server administrator has changed the key, or you have actually connected to another computer "
             "pretending to be the server."),
        tr("If you were expecting this change and trust the new key, hit \"Yes\" to update Viewer's cache and "
             "continue connecting."),
        tr("If you want to carry on connecting but without updating the cache, hit \"No\"."),
        tr("If you want to abandon the connection completely, hit \"Cancel\". Hitting \"Cancel\" is the ONLY "
             "guaranteed safe choice."),
        tr("Save the new key?")};
    box.setInformativeText(paragraphs.join(QStringLiteral("\n\n")));
    box.setDetailedText(tr("Fingerprint SHA-1: %1").arg(fingerprint));
    // Enter, Escape and closing the box all come out as Cancel, which the switch turns into
    // Abandon. Only a deliberate Yes or No lets the connection go on.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (Modal::run(box)) {
    case QMessageBox::Yes:
        return TKeyChoice::SaveKey;
    case QMessageBox::No:
        return TKeyChoice::GoOnUnsaved;
    default:
        return TKeyChoice::Abandon;
    }
}

bool TSyncServerWindows::askShowNewBooks()
{
    QMessageBox box(QMessageBox::Question, tr("A new address book is available"),
                    tr("A new synced address book is available to you on the server. What would you like to do?"),
                    QMessageBox::Yes | QMessageBox::No, GlobalViewer::AppMainForm);
    // Only the button texts change; the buttons remain Yes and No, which is what the result is
    // compared with. Closing the box counts as No, that is, Skip.
    box.button(QMessageBox::Yes)->setText(tr("Show address book list"));
    box.button(QMessageBox::No)->setText(tr("Skip"));
    box.setDefaultButton(QMessageBox::Yes);
    return Modal::run(box) == QMessageBox::Yes;
}

int TSyncServerWindows::chooseNewBooks(TMyABList& list, QStringList& ids)
{
    TSyncServerNewListForm form(GlobalViewer::AppMainForm, fContext.manager());
    // The rows must be in place before the dialog runs. This also reorders the caller's list, and
    // if the manager already has all the books the dialog comes up without rows.
    form.fillABList(list);
    const int result = Modal::run(form);
    // The caller's ids are overwritten whatever the result: the checked books after 1 or 100, an
    // empty list after 0. They are copied here because the form ends with this function.
    ids = form.ids();
    return result;
}
