// The power-control and text-message windows against a test Host: their
// recipients (duplicates, empty ids, connections that left the address
// books, the title, Remove), the question before sending to several, and
// the string lists of commands 12 and 16 as the Host receives them for each
// connection.

#include "admin/ui/powercontrolform.h"
#include "admin/ui/textmessageform.h"

#include "addressbook/connection.h"
#include "core/commonutils.h"
#include "session/commandprocessor.h"
#include "session/connectionmanager.h"

#include "seamfixture.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSysInfo>
#include <QtTest>

#include <memory>

using namespace xvmtest;

namespace {

// Upper limit in milliseconds, not a fixed delay: the waits in cleanup() and sent() end as soon as
// no command thread is running.
constexpr int kWaitMs = 20000;

using Sent = QMap<QString, QList<QStringList>>;

} // namespace

// Drives the two windows through their child widgets, found by object name, and compares what the
// user would see and what the Host received with the expected rows. A test first creates its
// connections, then gets the window from ensure() and adds recipients by runtime id. Where a
// question is expected, its answer is registered before the click that raises it. After that
// sent() waits for the command threads and reads the Host's record. Fixture, Host and ids are new
// for each data row, so nothing recorded by one row is counted in another.
class TstHostAdminForms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recipients_data();
    void recipients();
    void removing_data();
    void removing();
    void deleteFollowsRemove();
    void question_data();
    void question();
    void powerCommand_data();
    void powerCommand();
    void messageText_data();
    void messageText();
    void keepsWindowAfterSending();
    void sendKeys_data();
    void sendKeys();
    void freshWindowAfterClose();

private:
    // The window of the kind ("power" or "text"), created on demand.
    TRecipientForm* form(const QString& kind);
    // Connections "Alpha", "Bravo", ... to the Host, logged on; by caption.
    void makeConnections(const QStringList& captions);
    // A caption without a connection gives an empty string. recipients() relies on this: the
    // caption "" is never entered in fIds, so idOf("") is the empty id that the window has to
    // ignore.
    QString idOf(const QString& caption) const { return fIds.value(caption); }
    // Once every command thread has ended: what the Host received with the
    // code, by caption.
    Sent sent(const QString& code);
    QPushButton* okButton(QDialog* dialog);

    std::unique_ptr<WindowFixture> fFixture;
    std::unique_ptr<WindowHost> fHost;
    // Caption to runtime id, filled by makeConnections() and emptied in init(). sent() searches it
    // backwards, so each id may stand under one caption only.
    QMap<QString, QString> fIds;
};

// Qt Test calls this before each test function and again before each of its data rows. The Host
// has to be listening here already, because makeConnections() asks it for its port.
void TstHostAdminForms::init()
{
    fFixture = std::make_unique<WindowFixture>();
    fHost = std::make_unique<WindowHost>();
    QVERIFY(fHost->isListening());
    fIds.clear();
}

void TstHostAdminForms::cleanup()
{
    // A test that failed half way leaves its window open. ensure() would hand that same window to
    // the next row, with its old recipients and settings, so it is deleted here. The cast to the
    // common base finds both kinds.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<TRecipientForm*>(widget))
            delete widget;
    }
    // The order matters: first the command threads end, then the fixture settles, and only then do
    // the connections go, followed by the Host they were logged on to.
    QTRY_COMPARE_WITH_TIMEOUT(TCommandProcessorThread::running(), 0, kWaitMs);
    QVERIFY(fFixture->settle());
    fFixture.reset();
    fHost.reset();
}

// Anything but "power" means the text-message window. ensure() returns the window that is already
// open, if there is one, so two calls within a test can yield the same object.
TRecipientForm* TstHostAdminForms::form(const QString& kind)
{
    if (kind == QLatin1String("power"))
        return TPowerControlForm::ensure(nullptr);
    return TTextMessageForm::ensure(nullptr);
}

void TstHostAdminForms::makeConnections(const QStringList& captions)
{
    // Empty and repeated captions are skipped, so a data row can pass its list of adds unchanged:
    // Delta, Alpha, Charlie, Alpha makes three connections, and the second Alpha later reuses the
    // id of the first.
    for (const QString& caption : captions) {
        if (caption.isEmpty() || fIds.contains(caption))
            continue;
        TConnection* connection = fFixture->addConnection(fHost->port(), caption);
        QVERIFY(connection);
        fFixture->logOnDirectly(*connection, fHost->host());
        fIds.insert(caption, connection->fRuntimeId);
    }
}

// The Host's record covers the whole row so far and is not emptied by reading. Two sends followed
// by a third therefore give 2 and then 3 lists for the same connection. When the wait runs out
// there is only a warning, and the caller's comparison decides on what has arrived by then.
Sent TstHostAdminForms::sent(const QString& code)
{
    if (!QTest::qWaitFor([] { return TCommandProcessorThread::running() == 0; }, kWaitMs))
        qWarning("a command thread is left");
    Sent byCaption;
    const Sent byId = fHost->commands().commandsByConnection(code);
    // The second argument of key() is the fallback: an id without a caption is entered under the
    // id itself. A command on an unexpected connection thus shows up in the comparison instead of
    // vanishing.
    for (auto it = byId.begin(); it != byId.end(); ++it)
        byCaption.insert(fIds.key(it.key(), it.key()), it.value());
    return byCaption;
}

QPushButton* TstHostAdminForms::okButton(QDialog* dialog)
{
    return dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
}

// Six cases, each run for both windows. "count" and "listed" differ on purpose: a connection that
// left the address books still counts as a recipient but has no row in the list.
void TstHostAdminForms::recipients_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("adds");     // captions in order; "" an empty id
    QTest::addColumn<QString>("goneBeforeLast"); // leaves the books before the last add
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("caption"); // of the title
    QTest::addColumn<bool>("groupShown");
    for (const QString& kind : {QStringLiteral("power"), QStringLiteral("text")}) {
        const QByteArray k = kind.toLatin1() + ": ";
        QTest::newRow(k + "one") << kind << QStringList{"Alpha"} << QString() << QStringList{"Alpha"} << 1
                                 << "Alpha" << false;
        QTest::newRow(k + "the same twice") << kind << QStringList{"Alpha", "Alpha"} << QString()
                                            << QStringList{"Alpha"} << 1 << "Alpha" << false;
        QTest::newRow(k + "empty ids") << kind << QStringList{"", "Alpha", ""} << QString() << QStringList{"Alpha"}
                                       << 1 << "Alpha" << false;
        QTest::newRow(k + "sorted, titled by the first added")
            << kind << QStringList{"Delta", "Alpha", "Charlie", "Alpha"} << QString()
            << QStringList{"Alpha", "Charlie", "Delta"} << 3 << "Delta" << true;
        // Bravo is deleted after it was added and before Charlie is. Three recipients remain, two
        // of them are listed, and the title keeps Alpha, the first added.
        QTest::newRow(k + "one left the books") << kind << QStringList{"Alpha", "Bravo", "Charlie"} << "Bravo"
                                                << QStringList{"Alpha", "Charlie"} << 3 << "Alpha" << true;
        // The title follows the first recipient even when its connection is gone, and then shows
        // "-" for it: the whole title reads "Power control - -". The group stays visible with one
        // listed row, because two recipients still count.
        QTest::newRow(k + "the first left the books")
            << kind << QStringList{"Alpha", "Bravo"} << "Alpha" << QStringList{"Bravo"} << 2 << "-" << true;
    }
}

// Adds the captions one by one and checks the recipients, the list, the title and the Remove
// button against the row.
void TstHostAdminForms::recipients()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, adds);
    QFETCH(QString, goneBeforeLast);
    QFETCH(QStringList, listed);
    QFETCH(int, count);
    QFETCH(QString, caption);
    QFETCH(bool, groupShown);
    makeConnections(adds);
    TRecipientForm* dialog = form(kind);
    const QString name = kind == QLatin1String("power") ? QStringLiteral("Power control") : QStringLiteral("Text message");
    // Before the first recipient the title is the bare name, without a dash.
    QCOMPARE(dialog->windowTitle(), name);
    // The window is shown before the checks because isVisible() of the group box below is true
    // only if the window itself is visible.
    dialog->show();
    for (qsizetype i = 0; i < adds.size(); ++i) {
        // The connection is deleted just before the last add, so that add has to bring the list
        // and title up to date with the books.
        if (i == adds.size() - 1 && !goneBeforeLast.isEmpty())
            QVERIFY(fFixture->manager().deleteConnection(idOf(goneBeforeLast)));
        dialog->addRecipient(idOf(adds.at(i)));
    }

    QCOMPARE(dialog->recipients().size(), count);
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lwRecipients"));
    QStringList shown;
    for (int row = 0; row < list->count(); ++row) {
        shown.append(list->item(row)->text());
        // Each list row carries its runtime id in the user role. Without it a row could not be
        // traced back to its recipient, since it shows just the caption.
        QCOMPARE(list->item(row)->data(Qt::UserRole).toString(), idOf(list->item(row)->text()));
    }
    QCOMPARE(shown, listed);
    QCOMPARE(dialog->windowTitle(), name + QStringLiteral(" - ") + caption);
    QCOMPARE(dialog->findChild<QGroupBox*>(QStringLiteral("gbRecipients"))->isVisible(), groupShown);
    // Removing needs a selection.
    auto* remove = dialog->findChild<QPushButton*>(QStringLiteral("btnRemove"));
    QVERIFY(!remove->isEnabled());
    list->selectAll();
    // It is the number of recipients that decides, not the number of rows. With Alpha gone and
    // Bravo listed there is one row but a count of 2, so Remove is enabled; a single recipient
    // cannot be removed.
    QCOMPARE(remove->isEnabled(), count >= 2);
}

// Three cases run for both windows. The others need a message text or the Delete key and run for
// the text window alone, with a typed text deciding whether the question comes up.
void TstHostAdminForms::removing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("recipients"); // Alpha, Bravo, Charlie in this order
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("byKey"); // Delete in the list instead of the button
    QTest::addColumn<QString>("typed"); // the message, before removing
    QTest::addColumn<int>("answer");    // to the question before closing; -1: none asked, 0: the box closed
    QTest::addColumn<QStringList>("left");
    // Of the title; the whole title when nobody is left; empty: the window closed.
    QTest::addColumn<QString>("caption");
    for (const QString& kind : {QStringLiteral("power"), QStringLiteral("text")}) {
        const QByteArray k = kind.toLatin1() + ": ";
        QTest::newRow(k + "all of two") << kind << 2 << QStringList{"Alpha", "Bravo"} << false << QString() << -1
                                        << QStringList() << QString();
        // When the first added recipient is removed, the next one in the order of adding gives the
        // title: Alpha goes, Bravo takes over.
        QTest::newRow(k + "the first added of three") << kind << 3 << QStringList{"Alpha"} << false << QString()
                                                      << -1 << QStringList{"Bravo", "Charlie"} << "Bravo";
        QTest::newRow(k + "one of two") << kind << 2 << QStringList{"Bravo"} << false << QString() << -1
                                        << QStringList{"Alpha"} << "Alpha";
    }
    const QStringList both{"Alpha", "Bravo"};
    const QString typed = QStringLiteral("Back in five minutes");
    // A typed text raises no question as long as a recipient remains; here Bravo is left, so the
    // answer column is -1.
    QTest::newRow("text: Delete, two of three")
        << "text" << 3 << QStringList{"Alpha", "Charlie"} << true << typed << -1 << QStringList{"Bravo"} << "Bravo";
    QTest::newRow("text: Delete, all of two") << "text" << 2 << both << true << QString() << -1 << QStringList()
                                              << QString();
    // A typed message is not thrown away with the last recipient unasked.
    QTest::newRow("text: all of two, typed, Yes discards")
        << "text" << 2 << both << false << typed << int(QMessageBox::Yes) << QStringList() << QString();
    QTest::newRow("text: Delete, all of two, typed, No keeps")
        << "text" << 2 << both << true << typed << int(QMessageBox::No) << QStringList() << "Text message";
    QTest::newRow("text: all of two, typed, box closed keeps")
        << "text" << 2 << both << false << typed << 0 << QStringList() << "Text message";
    // Blanks, tabs and line feeds alone do not count as a message, so the window closes without
    // asking.
    QTest::newRow("text: all of two, only blanks typed") << "text" << 2 << both << false << " \n\t " << -1
                                                         << QStringList() << QString();
}

// Removes the selected recipients by button or key, then follows one of three ways: the window
// closes, it stays with recipients, or it stays without any and must still be usable.
void TstHostAdminForms::removing()
{
    QFETCH(QString, kind);
    QFETCH(int, recipients);
    QFETCH(QStringList, selected);
    QFETCH(bool, byKey);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QStringList, left);
    QFETCH(QString, caption);
    const QStringList all = QStringList{"Alpha", "Bravo", "Charlie"}.mid(0, recipients);
    makeConnections(all);
    // The QPointer becomes null when the window is destroyed. That is how the tests notice that it
    // closed for good and was not merely hidden.
    QPointer<TRecipientForm> dialog = form(kind);
    for (const QString& c : all)
        dialog->addRecipient(idOf(c));
    auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("meText"));
    // The power window has no such field, so the pointer is null there and each later use in
    // shared code has to be guarded.
    if (text)
        text->setPlainText(typed);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    bool noIsDefault = false;
    if (answer >= 0) {
        // Registered before the click, since the question is put and answered while the click or
        // key press is being handled. The callback also looks at the message box while it exists,
        // to see that No is the default button.
        fFixture->seam().answerNext([&](const UiSeam::TQuestion& q) {
            if (auto* box = qobject_cast<QMessageBox*>(q.dialog))
                noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
            return UiSeam::TAnswer{answer, {}};
        });
    }
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lwRecipients"));
    // Sets the state of each row, selected or not, so that a selection made by the window itself
    // cannot slip into the removal.
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSelected(selected.contains(list->item(row)->text()));
    if (byKey) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete);
    } else {
        auto* remove = dialog->findChild<QPushButton*>(QStringLiteral("btnRemove"));
        QVERIFY(remove->isEnabled());
        QTest::mouseClick(remove, Qt::LeftButton);
    }

    const QList<SeamFixture::Asked> questions = fFixture->seam().asked();
    // No answer is prepared for rows with -1, and the count of 0 proves that the window did not
    // ask.
    QCOMPARE(questions.size(), answer >= 0 ? 1 : 0);
    if (answer >= 0) {
        QCOMPARE(questions.first().title, QStringLiteral("Text message"));
        QCOMPARE(questions.first().text,
                 QStringLiteral("No recipients are left. Close the window and discard the message?"));
        QVERIFY(noIsDefault);
    }
    if (caption.isEmpty()) {
        // The window disappears by way of the event loop, so this has to wait and cannot check at
        // once. Afterwards neither command may have reached the Host: closing for lack of
        // recipients sends nothing.
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(sent(QString::number(qint32(TCommandCode::PowerControl))).isEmpty());
        QVERIFY(sent(QString::number(qint32(TCommandCode::TextMessage))).isEmpty());
        return;
    }
    // recipients() returns ids in the order of adding, so the "left" column has to name them in
    // that order too.
    QStringList ids;
    for (const QString& c : left)
        ids.append(idOf(c));
    QCOMPARE(dialog->recipients(), ids);
    QCOMPARE(list->count(), left.size());
    if (left.isEmpty())
        QCOMPARE(dialog->windowTitle(), caption);
    else
        QVERIFY(dialog->windowTitle().endsWith(QStringLiteral(" - ") + caption));
    QCOMPARE(dialog->findChild<QGroupBox*>(QStringLiteral("gbRecipients"))->isVisible(), left.size() >= 2);
    QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("btnRemove"))->isEnabled());
    if (text)
        QCOMPARE(text->toPlainText(), typed);
    // From here on only rows are left that keep the window without recipients. These are all rows
    // of the text window, which is why the text field is used without a null check below.
    if (!left.isEmpty())
        return;
    // Kept without recipients: the text waits, and neither OK nor the send
    // keys send it or close the window, until a recipient is added again.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QVERIFY(!okButton(dialog)->isEnabled());
    QTest::keyClick(text, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(text->toPlainText(), typed);
    // A single recipient is sent to without a question, so no answer is registered for the key
    // press that follows.
    dialog->addRecipient(idOf("Bravo"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Text message - Bravo"));
    QVERIFY(okButton(dialog)->isEnabled());
    QTest::keyClick(text, Qt::Key_Return, Qt::ControlModifier);
    QTRY_VERIFY(dialog.isNull());
    // Alpha had been removed and must get nothing, so the Host's record may hold Bravo as its only
    // key.
    QCOMPARE(sent(QStringLiteral("16")).keys(), QStringList{"Bravo"});
}

void TstHostAdminForms::deleteFollowsRemove()
{
    // Delete in the list does what Remove does, and nothing while Remove is
    // disabled: the last recipient stays, and so do the window and its text.
    makeConnections({"Alpha", "Bravo"});
    QPointer<TRecipientForm> dialog = form(QStringLiteral("text"));
    dialog->addRecipient(idOf("Alpha"));
    dialog->addRecipient(idOf("Bravo"));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("meText"));
    text->setPlainText(QStringLiteral("Back in five minutes"));
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lwRecipients"));
    auto* remove = dialog->findChild<QPushButton*>(QStringLiteral("btnRemove"));
    list->setFocus();
    // Nothing selected: Remove is disabled, Delete removes nothing.
    list->clearSelection();
    QVERIFY(!remove->isEnabled());
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(dialog->recipients().size(), 2);

    // The list is sorted by caption, so row 0 is Alpha. With two recipients and a selection,
    // Remove is enabled and the key acts.
    list->item(0)->setSelected(true);
    QVERIFY(remove->isEnabled());
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(dialog->recipients(), QList<QString>{idOf("Bravo")});
    // One recipient left, listed and selected: Remove is disabled, and the
    // list's Delete does nothing either, however it is reached.
    QCOMPARE(list->count(), 1);
    list->item(0)->setSelected(true);
    QVERIFY(!remove->isEnabled());
    QShortcut* deleteKey = nullptr;
    // The shortcut is looked up by its key among the children of the list, so the test depends
    // neither on an object name nor on the number of shortcuts.
    for (QShortcut* shortcut : list->findChildren<QShortcut*>()) {
        if (shortcut->key() == QKeySequence(Qt::Key_Delete))
            deleteKey = shortcut;
    }
    QVERIFY(deleteKey);
    // Emitting the signal by hand gets past any disabled state of the shortcut and calls what is
    // connected to it. That tests the check made on removal itself, not just the blocking of the
    // key.
    Q_EMIT deleteKey->activated();
    QVERIFY(!dialog.isNull());
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->recipients(), QList<QString>{idOf("Bravo")});
    QCOMPARE(text->toPlainText(), QStringLiteral("Back in five minutes"));
}

// The question names the number of recipients, including those whose connection left the books.
// With three recipients and Bravo gone it asks about 3, while Yes sends to Alpha and Charlie only.
void TstHostAdminForms::question_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("recipients"); // Alpha, Bravo, Charlie
    QTest::addColumn<QString>("gone");   // left the books before OK
    QTest::addColumn<int>("answer");     // 0: the box closed
    QTest::addColumn<QString>("asked");  // the question, empty: none
    QTest::addColumn<QStringList>("sentTo");
    for (const QString& kind : {QStringLiteral("power"), QStringLiteral("text")}) {
        const QByteArray k = kind.toLatin1() + ": ";
        const QString q = kind == QLatin1String("power") ? QStringLiteral("Apply the selected power action to %1 recipient(s)?")
                                                        : QStringLiteral("Send the message to %1 recipient(s)?");
        // The answer column has no effect here: a single recipient is sent to at once, and "asked"
        // is empty.
        QTest::newRow(k + "one, no question") << kind << 1 << QString() << 0 << QString() << QStringList{"Alpha"};
        QTest::newRow(k + "two, Yes") << kind << 2 << QString() << int(QMessageBox::Yes) << q.arg(2)
                                      << QStringList{"Alpha", "Bravo"};
        QTest::newRow(k + "two, No") << kind << 2 << QString() << int(QMessageBox::No) << q.arg(2) << QStringList();
        // Closing the box must count as No: nothing is sent.
        QTest::newRow(k + "two, box closed") << kind << 2 << QString() << 0 << q.arg(2) << QStringList();
        QTest::newRow(k + "three, one gone, Yes") << kind << 3 << "Bravo" << int(QMessageBox::Yes) << q.arg(3)
                                                  << QStringList{"Alpha", "Charlie"};
        QTest::newRow(k + "two, one gone, Yes")
            << kind << 2 << "Alpha" << int(QMessageBox::Yes) << q.arg(2) << QStringList{"Bravo"};
    }
}

// Clicks OK with one to three recipients and checks the question, whether the window closes, and
// who received the command.
void TstHostAdminForms::question()
{
    QFETCH(QString, kind);
    QFETCH(int, recipients);
    QFETCH(QString, gone);
    QFETCH(int, answer);
    QFETCH(QString, asked);
    QFETCH(QStringList, sentTo);
    const QStringList all = QStringList{"Alpha", "Bravo", "Charlie"}.mid(0, recipients);
    makeConnections(all);
    QPointer<TRecipientForm> dialog = form(kind);
    for (const QString& c : all)
        dialog->addRecipient(idOf(c));
    if (auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("meText")))
        text->setPlainText(QStringLiteral("Hello"));
    dialog->show();
    // Deleted only after the recipients were added, so the window still holds the id when OK is
    // pressed and has to pass over it while sending.
    if (!gone.isEmpty())
        QVERIFY(fFixture->manager().deleteConnection(idOf(gone)));
    bool noIsDefault = false;
    // Registered for the row with one recipient as well; there the callback is simply not called,
    // and the number of questions below must be 0.
    fFixture->seam().answerNext([&](const UiSeam::TQuestion& q) {
        if (auto* box = qobject_cast<QMessageBox*>(q.dialog))
            noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        return UiSeam::TAnswer{answer, {}};
    });
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);

    const QList<SeamFixture::Asked> questions = fFixture->seam().asked();
    QCOMPARE(questions.size(), asked.isEmpty() ? 0 : 1);
    if (!asked.isEmpty()) {
        QCOMPARE(questions.first().title,
                 kind == QLatin1String("power") ? QStringLiteral("Power control") : QStringLiteral("Text message"));
        QCOMPARE(questions.first().text, asked);
        QVERIFY(noIsDefault);
    }
    const bool sends = !sentTo.isEmpty();
    // An empty "sentTo" means that the user declined. The window then stays open with its full
    // number of recipients, ready for another try.
    if (sends)
        QTRY_VERIFY(dialog.isNull());
    else
        QVERIFY(dialog && dialog->isVisible() && dialog->recipients().size() == recipients);
    const Sent received = sent(kind == QLatin1String("power") ? QStringLiteral("12") : QStringLiteral("16"));
    // The keys of a QMap come out sorted, so "sentTo" has to list its captions alphabetically.
    QCOMPARE(received.keys(), sentTo);
    // Each connection must get the command exactly once, not once per recipient in the window.
    for (const QList<QStringList>& lists : received)
        QCOMPARE(lists.size(), 1);
}

// The expected strings are the action as a number from 0 to 7, the safe-mode flag, and the command
// code 12 at the end. The flag is "1" only for a restart with the box ticked; for every other
// action it is "0", ticked or not.
void TstHostAdminForms::powerCommand_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<bool>("safeMode"); // ticked before the action is chosen
    QTest::addColumn<QStringList>("strings");
    QTest::addColumn<bool>("safeModeEnabled");
    QTest::newRow("restart") << "rbRestart" << false << QStringList{"0", "0", "12"} << true;
    QTest::newRow("restart in safe mode") << "rbRestart" << true << QStringList{"0", "1", "12"} << true;
    QTest::newRow("shut down") << "rbShutdown" << false << QStringList{"1", "0", "12"} << false;
    QTest::newRow("safe mode ticked, then shut down") << "rbShutdown" << true << QStringList{"1", "0", "12"} << false;
    QTest::newRow("log off") << "rbLogoff" << false << QStringList{"2", "0", "12"} << false;
    QTest::newRow("lock") << "rbLock" << false << QStringList{"3", "0", "12"} << false;
    QTest::newRow("sleep") << "rbSleep" << false << QStringList{"4", "0", "12"} << false;
    QTest::newRow("hibernate") << "rbHibernate" << false << QStringList{"5", "0", "12"} << false;
    QTest::newRow("display off") << "rbMonitorOff" << false << QStringList{"6", "0", "12"} << false;
    QTest::newRow("display on, safe mode ticked") << "rbMonitorOn" << true << QStringList{"7", "0", "12"} << false;
}

// Chooses an action, sends it to two connections and compares the complete string lists that the
// Host received.
void TstHostAdminForms::powerCommand()
{
    QFETCH(QString, radio);
    QFETCH(bool, safeMode);
    QFETCH(QStringList, strings);
    QFETCH(bool, safeModeEnabled);
    makeConnections({"Alpha", "Bravo"});
    QPointer<TPowerControlForm> dialog = TPowerControlForm::ensure(nullptr);
    dialog->addRecipient(idOf("Alpha"));
    dialog->addRecipient(idOf("Bravo"));
    dialog->show();
    auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("cbRebootSafeMode"));
    QVERIFY(box->isEnabled() && !box->isChecked());
    // A new window starts with Restart chosen and the box usable but not ticked; the rows build on
    // this.
    QVERIFY(dialog->findChild<QRadioButton*>(QStringLiteral("rbRestart"))->isChecked());
    // The box has to be ticked before the action is chosen. Shut down, for example, disables it,
    // and click() on a disabled box does nothing.
    if (safeMode)
        box->click();
    dialog->findChild<QRadioButton*>(radio)->click();
    QCOMPARE(box->isEnabled(), safeModeEnabled);
    // The tick survives being disabled. So the "0" sent for a shutdown with the box ticked comes
    // from the chosen action, not from a cleared box.
    QCOMPARE(box->isChecked(), safeMode);
    fFixture->seam().answerNext(QMessageBox::Yes);
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    QTRY_VERIFY(dialog.isNull());
    const Sent received = sent(QStringLiteral("12"));
    QCOMPARE(received, (Sent{{"Alpha", {strings}}, {"Bravo", {strings}}}));
}

// The text travels as one string: its lines are joined by commas, and a line containing a blank,
// tab, comma or double quote is put in double quotes with inner quotes doubled. So say "hi"
// becomes "say ""hi""", and two plain lines become Hello,World.
void TstHostAdminForms::messageText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("first");
    QTest::newRow("one word") << "Hello" << "Hello";
    QTest::newRow("two lines") << "Hello\nWorld" << "Hello,World";
    QTest::newRow("a blank") << "Hello World" << "\"Hello World\"";
    QTest::newRow("a comma") << "a,b" << "\"a,b\"";
    QTest::newRow("double quotes") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
    QTest::newRow("a double quote alone") << "a\"b" << "\"a\"\"b\"";
    // A final line feed starts one more, empty line, which leaves a comma at the end. It is not
    // dropped.
    QTest::newRow("final line feed") << "Hello\n" << "Hello,";
    QTest::newRow("empty line between") << "a\n\nb" << "a,,b";
    QTest::newRow("leading blanks") << "  indented\nx" << "\"  indented\",x";
    // Three lines: an empty one, " Hi " with its blanks, and another empty one. Hence a comma, the
    // quoted middle line, and a comma.
    QTest::newRow("blank lines around") << "\n Hi \n" << ",\" Hi \",";
    QTest::newRow("a tab") << "a\tb" << "\"a\tb\"";
    // The quotes come from the comma and the blank; the letters outside ASCII pass through
    // unchanged.
    QTest::newRow("not ASCII") << "Grüße, 世界" << "\"Grüße, 世界\"";
}

// Sends one text to two connections and checks that both get the same three strings, and no power
// command.
void TstHostAdminForms::messageText()
{
    QFETCH(QString, typed);
    QFETCH(QString, first);
    makeConnections({"Alpha", "Bravo"});
    QPointer<TTextMessageForm> dialog = TTextMessageForm::ensure(nullptr);
    dialog->addRecipient(idOf("Alpha"));
    dialog->addRecipient(idOf("Bravo"));
    dialog->show();
    dialog->findChild<QPlainTextEdit*>(QStringLiteral("meText"))->setPlainText(typed);
    fFixture->seam().answerNext(QMessageBox::Yes);
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    QTRY_VERIFY(dialog.isNull());

    // The second string is the sender as "user (machine)". Both parts depend on the computer
    // running the test, so they are worked out here, and an empty user name is ruled out first.
    const QString user = TCommonUtils::getCurrentUserName();
    QVERIFY(!user.isEmpty());
    const QStringList strings{first, user + " (" + QSysInfo::machineHostName() + ")", "16"};
    QCOMPARE(sent(QStringLiteral("16")), (Sent{{"Alpha", {strings}}, {"Bravo", {strings}}}));
    QVERIFY(sent(QStringLiteral("12")).isEmpty());
}

// With the box ticked, sending leaves the window, its text and its recipient as they were, so the
// same message can go out again.
void TstHostAdminForms::keepsWindowAfterSending()
{
    makeConnections({"Alpha"});
    QPointer<TTextMessageForm> dialog = TTextMessageForm::ensure(nullptr);
    dialog->addRecipient(idOf("Alpha"));
    dialog->show();
    auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("meText"));
    auto* keep = dialog->findChild<QCheckBox*>(QStringLiteral("cbDoNotClose"));
    QVERIFY(!keep->isChecked());
    text->setPlainText(QStringLiteral("Back in 5"));
    keep->click();
    // Two clicks in a row with no answer registered: one recipient brings no question, and both
    // clicks must send.
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(text->toPlainText(), QStringLiteral("Back in 5"));
    QCOMPARE(dialog->recipients(), QList<QString>{idOf("Alpha")});
    const Sent received = sent(QStringLiteral("16"));
    QCOMPARE(received.value("Alpha").size(), 2);
    QCOMPARE(received.value("Alpha").at(0), received.value("Alpha").at(1));
    QCOMPARE(received.value("Alpha").at(0).first(), QStringLiteral("\"Back in 5\""));
    // Without the tick the next send closes the window.
    keep->click();
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    QTRY_VERIFY(dialog.isNull());
    // The record has grown since the last look: two sends with the tick and one without make 3.
    QCOMPARE(sent(QStringLiteral("16")).value("Alpha").size(), 3);
}

// Key and modifiers are stored as int columns and turned back into Qt types at the key press.
void TstHostAdminForms::sendKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("sends");
    // Enter on the number pad arrives with the keypad modifier added to Ctrl. A check for exactly
    // Ctrl would miss it, so the two Enter rows carry both.
    const int keypad = int(Qt::KeypadModifier);
    QTest::newRow("Ctrl+Return") << "Hi there" << int(Qt::Key_Return) << int(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+Enter") << "Hi there" << int(Qt::Key_Enter) << (int(Qt::ControlModifier) | keypad) << true;
    QTest::newRow("Return is a new line") << "Hi there" << int(Qt::Key_Return) << 0 << false;
    // On macOS Qt reports the Command key as Control and the Control key as Meta. This row shows
    // that Meta does not send.
    QTest::newRow("Meta+Return") << "Hi there" << int(Qt::Key_Return) << int(Qt::MetaModifier) << false;
    QTest::newRow("Ctrl+Return, blank text") << "  \n \t " << int(Qt::Key_Return) << int(Qt::ControlModifier)
                                             << false;
    QTest::newRow("Ctrl+Enter, blank text") << "\n\n" << int(Qt::Key_Enter) << (int(Qt::ControlModifier) | keypad)
                                            << false;
}

// Types the text, presses the key combination, and checks that it sends only with a text that is
// more than blanks.
void TstHostAdminForms::sendKeys()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, sends);
    makeConnections({"Alpha"});
    QPointer<TTextMessageForm> dialog = TTextMessageForm::ensure(nullptr);
    dialog->addRecipient(idOf("Alpha"));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("meText"));
    // The text field has the focus as soon as the window is active, so the user can type without a
    // click.
    QCOMPARE(QApplication::focusWidget(), text);
    // Typed as key presses; a line feed as Return.
    for (const QChar c : typed) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(text, Qt::Key_Return);
        else
            QTest::keyClicks(text, QString(c));
    }
    // Proves that a plain Return adds a line feed and that Tab is inserted in the text instead of
    // moving the focus.
    QCOMPARE(text->toPlainText(), typed);
    // OK follows the same rule as the keys: a text of blanks, tabs and line feeds leaves it
    // disabled.
    QCOMPARE(okButton(dialog)->isEnabled(), !typed.trimmed().isEmpty());
    QTest::keyClick(text, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (sends) {
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(sent(QStringLiteral("16")).value("Alpha").size(), 1);
    } else {
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(sent(QStringLiteral("16")).isEmpty());
    }
}

// A closed window is destroyed, not hidden, so the next ensure() has to build one without the old
// recipients, text or ticks.
void TstHostAdminForms::freshWindowAfterClose()
{
    makeConnections({"Alpha"});
    QPointer<TPowerControlForm> power = TPowerControlForm::ensure(nullptr);
    // While the window exists, ensure() hands out that one and makes no second.
    QCOMPARE(TPowerControlForm::ensure(nullptr), power.data());
    power->addRecipient(idOf("Alpha"));
    power->findChild<QRadioButton*>(QStringLiteral("rbLock"))->click();
    // Choosing Lock has disabled the box, so click() would have no effect; setChecked() works all
    // the same.
    power->findChild<QCheckBox*>(QStringLiteral("cbRebootSafeMode"))->setChecked(true);
    power->show();
    power->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
    QTRY_VERIFY(power.isNull());
    power = TPowerControlForm::ensure(nullptr);
    QVERIFY(power->recipients().isEmpty());
    QVERIFY(power->findChild<QRadioButton*>(QStringLiteral("rbRestart"))->isChecked());
    QVERIFY(!power->findChild<QCheckBox*>(QStringLiteral("cbRebootSafeMode"))->isChecked());

    QPointer<TTextMessageForm> text = TTextMessageForm::ensure(nullptr);
    text->addRecipient(idOf("Alpha"));
    text->findChild<QPlainTextEdit*>(QStringLiteral("meText"))->setPlainText(QStringLiteral("x"));
    text->findChild<QCheckBox*>(QStringLiteral("cbDoNotClose"))->setChecked(true);
    text->show();
    // Closed directly this time, where the power window went by its Cancel button; both ways must
    // end in destruction.
    text->close();
    QTRY_VERIFY(text.isNull());
    text = TTextMessageForm::ensure(nullptr);
    QVERIFY(text->recipients().isEmpty());
    QVERIFY(text->findChild<QPlainTextEdit*>(QStringLiteral("meText"))->toPlainText().isEmpty());
    QVERIFY(!text->findChild<QCheckBox*>(QStringLiteral("cbDoNotClose"))->isChecked());
    QVERIFY(!okButton(text)->isEnabled());
    // Nothing was sent by closing.
    QVERIFY(sent(QStringLiteral("12")).isEmpty());
    QVERIFY(sent(QStringLiteral("16")).isEmpty());
}

// Creates the QApplication that widgets need and runs the private slots. The moc include after it
// is required because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TstHostAdminForms)
#include "tst_hostadminforms.moc"
