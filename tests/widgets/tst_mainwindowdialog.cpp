/*
 * Checks how TMainWindowDialog runs a window modally: showModal puts the window into a QDialog,
 * blocks in its event loop and returns the result the window has set. Since the call blocks, a
 * test first queues its action with whenModal, and the action then runs inside the loop and ends
 * it by closing something. The remaining checks cover a second call on the same window, a window
 * without a parent, and the dialog's lifetime after its window is deleted.
 */
#include "widgets/mainwindowdialog.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// A window as the program's list managers are: OK and Cancel set the
// result and close the window.
class TListWindow : public TMainWindowDialog
{
public:
    using TMainWindowDialog::TMainWindowDialog;

    void ok()
    {
        fResult = 1;
        close();
    }
    void cancel()
    {
        fResult = 0;
        close();
    }
    void setResult(int result) { fResult = result; }
    // Opens the wrapping dialog to the tests. The tests read it from inside the modal loop or
    // after showModal has returned.
    QDialog* dialog() const { return fDialog; }
};

// Runs the action once the modal loop has started.
void whenModal(const std::function<void()>& action)
{
    // The timer fires when an event loop next runs, so this must be called before showModal. The
    // action may capture the caller's locals by reference, because the caller is still waiting in
    // showModal when it runs.
    QTimer::singleShot(0, qApp, action);
}

} // namespace

class TestMainWindowDialog : public QObject
{
    Q_OBJECT

private slots:
    void resultOfTheModalLoop_data();
    void resultOfTheModalLoop();
    void dialogWrapsWindowCentredOverParent();
    void secondShowModalReturnsAtOnce();
    void windowWithoutParentStillRuns();
    void destroyedWindowTakesDialogAlong();
};

void TestMainWindowDialog::resultOfTheModalLoop_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");
    QTest::newRow("ok") << "ok" << 1;
    QTest::newRow("cancel after ok was set") << "cancel" << 0;
    // The dialog's own close button: no handler of the window runs.
    QTest::newRow("dialog closed, nothing set") << "close dialog" << 0;
    QTest::newRow("dialog closed, result set") << "set and close dialog" << 1;
}

void TestMainWindowDialog::resultOfTheModalLoop()
{
    QFETCH(QString, action);
    QFETCH(int, expected);
    QWidget parent;
    TListWindow window(&parent);
    bool ran = false;
    whenModal([&] {
        ran = true;
        QVERIFY(window.dialog());
        QCOMPARE(QApplication::activeModalWidget(), window.dialog());
        if (action == QLatin1String("ok")) {
            window.ok();
        } else if (action == QLatin1String("cancel")) {
            // The result is set to 1 first, so the expected 0 can come only from cancel
            // overwriting it, not from the initial value.
            window.setResult(1);
            window.cancel();
        } else {
            if (action == QLatin1String("set and close dialog"))
                window.setResult(1);
            // Closing the dialog itself bypasses ok and cancel. The result stays as it was: 0 if
            // nothing was set, 1 if it was set before.
            window.dialog()->close();
        }
    });
    QCOMPARE(window.showModal(), expected);
    // A loop that never started would also return 0 and skip the checks in the action, so the flag
    // proves that the action ran.
    QVERIFY(ran);
    QVERIFY(!window.dialog()->isVisible());
}

void TestMainWindowDialog::dialogWrapsWindowCentredOverParent()
{
    QWidget parent;
    parent.setGeometry(100, 50, 401, 300); // centre (300, 199)
    TListWindow window(&parent);
    window.setWindowTitle(QStringLiteral("Address books"));
    window.resize(202, 102);

    QRect shownAt;
    whenModal([&] {
        QDialog* dialog = window.dialog();
        // The geometry is taken inside the loop, while the dialog is on screen, and compared after
        // the loop has ended.
        shownAt = dialog->geometry();
        QCOMPARE(dialog->parentWidget(), &parent);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Address books"));
        // The window is now a child inside the dialog, with no margins or spacing around it, so
        // the dialog takes exactly the window's size.
        QCOMPARE(window.parentWidget(), dialog);
        QVERIFY(!window.isWindow());
        QVERIFY(dialog->layout()->indexOf(&window) >= 0);
        QCOMPARE(dialog->layout()->contentsMargins(), QMargins());
        QCOMPARE(dialog->layout()->spacing(), 0);
        window.ok();
    });
    QCOMPARE(window.showModal(), 1);
    // QRect rounds its centre down: for 202 x 102 it lies (100, 50) from the corner. The corner is
    // therefore at 300 - 100 = 200 and 199 - 50 = 149.
    QCOMPARE(shownAt, QRect(200, 149, 202, 102));
}

void TestMainWindowDialog::secondShowModalReturnsAtOnce()
{
    QWidget parent;
    TListWindow window(&parent);
    whenModal([&] { window.ok(); });
    QCOMPARE(window.showModal(), 1);

    // Should a second loop start, the guard ends it and the test fails.
    bool shownAgain = false;
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [&] {
        shownAgain = true;
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    guard.start(0);
    QCOMPARE(window.showModal(), 0);
    // A timer of 0 ms fires as soon as an event loop runs. If it is still active after the call,
    // no loop was entered, and the 0 is not the 1 left from the first run.
    QVERIFY(guard.isActive());
    guard.stop();
    QVERIFY(!shownAgain);
    QVERIFY(!window.dialog()->isVisible());
}

void TestMainWindowDialog::windowWithoutParentStillRuns()
{
    TListWindow window;
    window.resize(120, 80);
    whenModal([&] {
        QVERIFY(window.dialog());
        QCOMPARE(window.dialog()->size(), QSize(120, 80));
        window.ok();
    });
    QCOMPARE(window.showModal(), 1);
}

void TestMainWindowDialog::destroyedWindowTakesDialogAlong()
{
    QWidget parent;
    auto* window = new TListWindow(&parent);
    whenModal([&] { window->cancel(); });
    QCOMPARE(window->showModal(), 0);
    // After showModal the dialog is the window's parent, and deleting a child does not delete its
    // parent. The dialog has to be removed separately, while the outer parent still lives.
    const QPointer<QDialog> dialog = window->dialog();
    QVERIFY(dialog);
    delete window;
    QVERIFY(dialog); // deleted later, by the event loop
    QVERIFY(dialog->findChildren<TMainWindowDialog*>().isEmpty());
    // The waiting check runs the event loop, which carries out the pending deletion and clears the
    // pointer.
    QTRY_VERIFY(dialog.isNull());
}

QTEST_MAIN(TestMainWindowDialog)
#include "tst_mainwindowdialog.moc"
