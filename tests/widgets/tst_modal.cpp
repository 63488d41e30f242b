// The seam for the windows' questions and pauses: under the test fixture
// every kind of question is answered without showing anything, in order, and
// the fixture's end puts the program's behaviour back.

#include "seamfixture.h"

#include "widgets/mainwindowdialog.h"
#include "widgets/modal.h"
#include "core/uiseam.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

#include <memory>

// Each test creates its own SeamFixture. While it exists, questions asked through Modal go to it:
// it takes the next queued answer and records the question, which asked() returns afterwards.
class TstModal : public QObject
{
    Q_OBJECT

private slots:
    void questionsAnsweredUnseen();
    void filePickers_data();
    void filePickers();
    void messageThatDoesNotBlock();
    void windowRunAsDialog();
    void pausesAndTheEnd();
};

void TstModal::questionsAnsweredUnseen()
{
    xvmtest::SeamFixture seam;
    QWidget parent;
    // Answers are used up in the order they are queued: Yes goes to the question, the function to
    // the dialog and Retry to the message. The fourth question finds the queue empty.
    seam.answerNext(QMessageBox::Yes);
    // A dialog filled in by the answer, as the person would.
    seam.answerNext([](const UiSeam::TQuestion& question) {
        // The answer function receives the real dialog object, built but not shown, so it can fill
        // in fields before the waiting call returns.
        auto* dialog = qobject_cast<QDialog*>(question.dialog);
        dialog->findChild<QLineEdit*>()->setText(QStringLiteral("typed"));
        return UiSeam::TAnswer{QDialog::Accepted, {}};
    });
    // An answer the question does not offer closes it.
    seam.answerNext(QMessageBox::Retry);

    QCOMPARE(Modal::question(&parent, QStringLiteral("Delete"), QStringLiteral("Delete the items?")),
             QMessageBox::Yes);
    QDialog dialog(&parent);
    auto* edit = new QLineEdit(&dialog);
    // The code from the answer becomes both the return value and the dialog's own result, as after
    // a normal run.
    QCOMPARE(Modal::run(dialog), int(QDialog::Accepted));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(edit->text(), QStringLiteral("typed"));
    QCOMPARE(Modal::message(&parent, QMessageBox::Warning, QStringLiteral("Import"), QStringLiteral("Failed."),
                            QMessageBox::Ok),
             QMessageBox::NoButton);
    // Nothing queued: rejected, never shown.
    QCOMPARE(Modal::question(&parent, QStringLiteral("Again"), QStringLiteral("Sure?")), QMessageBox::NoButton);

    const QList<xvmtest::SeamFixture::Asked> asked = seam.asked();
    QCOMPARE(asked.size(), 4);
    QCOMPARE(asked[0].className, QStringLiteral("QMessageBox"));
    QCOMPARE(asked[0].title, QStringLiteral("Delete"));
    QCOMPARE(asked[0].text, QStringLiteral("Delete the items?"));
    QCOMPARE(asked[1].className, QStringLiteral("QDialog"));
    // The refused Retry and the empty queue both return NoButton. The record tells them apart: a
    // queued answer was used for the third question, none for the fourth.
    QVERIFY(asked[2].answered);
    QVERIFY(!asked[3].answered);
    // This covers every top-level widget of the application, so a dialog left open by one of the
    // calls above would be found as well.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

void TstModal::filePickers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("expected");
    const QStringList two{QStringLiteral("/tmp/a.xml"), QStringLiteral("/tmp/b.xml")};
    // The picker for one file takes the first of the two queued paths and drops the other.
    QTest::newRow("open") << int(UiSeam::TQuestion::OpenFile) << two << QStringList{two.first()};
    QTest::newRow("open several") << int(UiSeam::TQuestion::OpenFiles) << two << two;
    QTest::newRow("save") << int(UiSeam::TQuestion::SaveFile) << two.mid(1) << two.mid(1);
    QTest::newRow("folder") << int(UiSeam::TQuestion::Folder) << QStringList{QStringLiteral("/tmp")}
                            << QStringList{QStringLiteral("/tmp")};
    // A cancelled single picker returns an empty string, which the test wraps into a list of one
    // empty entry. The picker for several files returns a list itself, so cancelling it gives a
    // list with no entries.
    QTest::newRow("open, cancelled") << int(UiSeam::TQuestion::OpenFile) << QStringList() << QStringList{QString()};
    QTest::newRow("open several, cancelled") << int(UiSeam::TQuestion::OpenFiles) << QStringList() << QStringList();
}

void TstModal::filePickers()
{
    QFETCH(int, kind);
    QFETCH(QStringList, paths);
    QFETCH(QStringList, expected);
    xvmtest::SeamFixture seam;
    seam.answerNextFiles(paths);
    const QString caption = QStringLiteral("Choose");
    const QString folder = QStringLiteral("/home");
    QStringList result;
    // The kind travels through the table as an int and is cast back here. The pickers that return
    // one string are wrapped in a list, so one comparison serves all four.
    switch (UiSeam::TQuestion::TKind(kind)) {
    case UiSeam::TQuestion::OpenFile: result = {Modal::openFileName(nullptr, caption, folder, "*.xml")}; break;
    case UiSeam::TQuestion::OpenFiles: result = Modal::openFileNames(nullptr, caption, folder, "*.xml"); break;
    case UiSeam::TQuestion::SaveFile: result = {Modal::saveFileName(nullptr, caption, folder, "*.xml")}; break;
    case UiSeam::TQuestion::Folder: result = {Modal::existingFolder(nullptr, caption, folder)}; break;
    default: QFAIL("not a file picker");
    }
    QCOMPARE(result, expected);
    QCOMPARE(seam.asked().size(), 1);
    QCOMPARE(int(seam.asked().first().kind), kind);
    QCOMPARE(seam.asked().first().title, caption);
    // For a file picker the record's text holds the starting folder and its title the caption.
    QCOMPARE(seam.asked().first().text, folder);
}

void TstModal::messageThatDoesNotBlock()
{
    xvmtest::SeamFixture seam;
    // The box is on the heap because it is deleted during Modal::show; a box on the stack would be
    // destroyed twice. The QPointer turns null at that moment.
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Logon"),
                                                QStringLiteral("No method enabled."), QMessageBox::Ok);
    // Starting with true makes the test fail if the answer function is not called at all.
    bool seenVisible = true;
    seam.answerNext([&](const UiSeam::TQuestion& question) {
        seenVisible = qobject_cast<QWidget*>(question.dialog)->isVisible();
        return UiSeam::TAnswer{};
    });
    Modal::show(box);
    // Under the fixture the box is already gone when show returns, so a caller must not use it
    // through a plain pointer afterwards.
    QVERIFY(box.isNull());
    QVERIFY(!seenVisible);
    QCOMPARE(seam.asked().size(), 1);
    QCOMPARE(seam.asked().first().kind, UiSeam::TQuestion::Message);
    QCOMPARE(seam.asked().first().text, QStringLiteral("No method enabled."));
}

void TstModal::windowRunAsDialog()
{
    // A list window's OK sets its result and closes it.
    class TListWindow : public TMainWindowDialog
    {
    public:
        void ok()
        {
            fResult = 1;
            close();
        }
    };
    xvmtest::SeamFixture seam;
    QWidget parent;
    auto* window = new TListWindow;
    window->setParent(&parent);
    seam.answerNext([](const UiSeam::TQuestion& question) {
        auto* dialog = qobject_cast<QDialog*>(question.dialog);
        // A class declared inside a function cannot have Q_OBJECT, so the search goes by the base
        // class. The cast down is valid because the window in this dialog is the one created
        // above.
        static_cast<TListWindow*>(dialog->findChild<TMainWindowDialog*>())->ok();
        return UiSeam::TAnswer{};
    });
    // The 1 comes from the window's own ok(), as the answer returned is empty. showModal reports
    // what the window has set, not the code in the answer.
    QCOMPARE(window->showModal(), 1);
    QCOMPARE(seam.asked().size(), 1);
}

void TstModal::pausesAndTheEnd()
{
    // The product values are read before a fixture exists and kept, to compare with after the
    // fixture has ended.
    const int poll = UiSeam::productPauseMs(UiSeam::TPause::LogonWindowPoll);
    const int reconnect = UiSeam::productPauseMs(UiSeam::TPause::LogonWindowReconnect);
    QCOMPARE(poll, 500);
    QCOMPARE(reconnect, 3000);
    QCOMPARE(UiSeam::pauseMs(UiSeam::TPause::LogonWindowPoll), poll);
    {
        xvmtest::SeamFixture seam;
        seam.setPause(UiSeam::TPause::LogonWindowReconnect, 7);
        // The pause without a setting of its own gets the fixture's short value, while the one set
        // above keeps its 7 ms.
        QCOMPARE(UiSeam::pauseMs(UiSeam::TPause::LogonWindowPoll), xvmtest::SeamFixture::ShortPauseMs);
        QCOMPARE(UiSeam::pauseMs(UiSeam::TPause::LogonWindowReconnect), 7);
        QVERIFY(UiSeam::testAnswers() == &seam);
    }
    // The end of the block destroys the fixture, which withdraws itself as the source of answers.
    // Both pauses are back at 500 and 3000 ms, so neither the short value nor the 7 carries over.
    QVERIFY(UiSeam::testAnswers() == nullptr);
    QCOMPARE(UiSeam::pauseMs(UiSeam::TPause::LogonWindowPoll), poll);
    QCOMPARE(UiSeam::pauseMs(UiSeam::TPause::LogonWindowReconnect), reconnect);
}

QTEST_MAIN(TstModal)
#include "tst_modal.moc"
