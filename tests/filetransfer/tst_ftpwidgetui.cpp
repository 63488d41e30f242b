// The question interface of the file-transfer tasks: questions from a
// worker thread become message boxes in the GUI thread and their buttons the
// answers; reports are logged and shown; a stop closes an open question and
// answers Cancel to one not shown yet, so neither thread waits for ever.

#include "channelsupport.h"
#include "seamfixture.h"

#include "filetransfer/ui/ftpwidgetui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

using xvmtest::SeamFixture;

namespace {

// Runs `work` on a thread of its own.
class Worker : public QThread
{
public:
    explicit Worker(std::function<void()> work) : fWork(std::move(work)) {}

protected:
    void run() override { fWork(); }

private:
    std::function<void()> fWork;
};

// A seam answer that clicks the button with this text.
SeamFixture::Answerer clickButton(const QString& text, QStringList* buttons = nullptr, QString* defaultText = nullptr)
{
    return [=](const UiSeam::TQuestion& q) {
        auto* box = qobject_cast<QMessageBox*>(q.dialog);
        if (!box)
            return UiSeam::TAnswer{};
        for (QAbstractButton* button : box->buttons()) {
            if (buttons)
                buttons->append(button->text());
        }
        if (defaultText && box->defaultButton())
            *defaultText = box->defaultButton()->text();
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == text)
                button->click();
        }
        return UiSeam::TAnswer{1, {}};
    };
}

// Cancels the questions when a queued call reaches the owner.
class CancelOnDelivery : public QObject
{
public:
    explicit CancelOnDelivery(TFtpWidgetUi& ui) : fUi(ui) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall) {
            fUi.cancelPendingQuestion();
            cancelled = true;
        }
        return false;
    }
    bool cancelled = false;

private:
    TFtpWidgetUi& fUi;
};

} // namespace

class TstFtpWidgetUi : public QObject
{
    Q_OBJECT

private slots:
    void withoutContext();
    void answersByButton_data();
    void answersByButton();
    void questionInGuiThreadIsDirect();
    void escapeCancels();
    void cancelClosesOpenQuestion();
    void cancelBeforeShownAnswersCancel();
    void cancelWithoutQuestionDoesNothing();
    void showInfoLogsAndShows();
};

void TstFtpWidgetUi::withoutContext()
{
    SeamFixture seam;
    xvmtest::LogCapture log;
    TFtpWidgetUi ui(nullptr);
    QCOMPARE(ui.askUser("T", "Q", ftpui::DialogError), qint32(ftpui::AnswerCancel));
    ui.showInfo("Title", "Went wrong");
    QVERIFY(seam.asked().isEmpty());
    QCOMPARE(log.levelOf("File transfer: Went wrong"), TLogLevel::Warning);
    QCOMPARE(ui.uiContext(), nullptr);
}

void TstFtpWidgetUi::answersByButton_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    QTest::newRow("replace") << 0 << "Replace" << 1;
    QTest::newRow("replace all") << 0 << "Replace all" << 2;
    QTest::newRow("skip") << 0 << "Skip" << 3;
    QTest::newRow("skip all") << 0 << "Skip all" << 4;
    QTest::newRow("cancel") << 0 << "Cancel" << 6;
    QTest::newRow("retry") << 1 << "Retry" << 5;
    QTest::newRow("error skip") << 1 << "Skip" << 3;
    QTest::newRow("error skip all") << 1 << "Skip all" << 4;
    QTest::newRow("error cancel") << 1 << "Cancel" << 6;
    QTest::newRow("closed unanswered") << 1 << "" << 6;
}

void TstFtpWidgetUi::answersByButton()
{
    QFETCH(int, kind);
    QFETCH(QString, button);
    QFETCH(int, answer);
    SeamFixture seam;
    QWidget owner;
    TFtpWidgetUi ui(&owner);
    QStringList buttons;
    QString defaultText;
    seam.answerNext(clickButton(button, &buttons, &defaultText));
    std::atomic<qint32> got{0};
    Worker worker([&] { got = ui.askUser("File exists", "a.txt", ftpui::TFtpDialogKind(kind)); });
    worker.start();
    QTRY_VERIFY_WITH_TIMEOUT(worker.isFinished(), 10000);
    QCOMPARE(int(got), answer);
    const auto asked = seam.asked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().title, QStringLiteral("File exists"));
    QCOMPARE(asked.first().text, QStringLiteral("a.txt"));
    QCOMPARE(asked.first().className, QStringLiteral("QMessageBox"));
    if (kind == 0) {
        QCOMPARE(buttons.size(), 5);
        for (const char* text : {"Replace", "Replace all", "Skip", "Skip all", "Cancel"})
            QVERIFY2(buttons.contains(text), text);
        QCOMPARE(defaultText, QStringLiteral("Replace"));
    } else {
        QCOMPARE(buttons.size(), 4);
        for (const char* text : {"Retry", "Skip", "Skip all", "Cancel"})
            QVERIFY2(buttons.contains(text), text);
        QCOMPARE(defaultText, QStringLiteral("Retry"));
    }
}

void TstFtpWidgetUi::questionInGuiThreadIsDirect()
{
    // A blocking queued call into its own thread would never return.
    SeamFixture seam;
    QWidget owner;
    TFtpWidgetUi ui(&owner);
    seam.answerNext(clickButton("Skip all"));
    QCOMPARE(ui.askUser("T", "Q", ftpui::DialogFileExists), qint32(ftpui::AnswerSkipAll));
}

void TstFtpWidgetUi::escapeCancels()
{
    QWidget owner;
    owner.show();
    TFtpWidgetUi ui(&owner);
    QTimer::singleShot(0, this, [] {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()), 10000);
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
    });
    QCOMPARE(ui.askUser("T", "Q", ftpui::DialogFileExists), qint32(ftpui::AnswerCancel));
}

void TstFtpWidgetUi::cancelClosesOpenQuestion()
{
    QWidget owner;
    owner.show();
    TFtpWidgetUi ui(&owner);
    std::atomic<qint32> got{0};
    // The box runs its own loop in the GUI thread; a timer in it stops the
    // question once the box is open, as a stop's wait would.
    bool sawBox = false;
    QTimer stop;
    stop.setInterval(20);
    connect(&stop, &QTimer::timeout, this, [&] {
        if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            sawBox = true;
            ui.cancelPendingQuestion();
        }
    });
    stop.start();
    Worker worker([&] { got = ui.askUser("T", "Q", ftpui::DialogError); });
    worker.start();
    QTRY_VERIFY_WITH_TIMEOUT(worker.isFinished(), 10000);
    QVERIFY(sawBox);
    QCOMPARE(int(got), int(ftpui::AnswerCancel));
    QVERIFY(!QApplication::activeModalWidget());
}

void TstFtpWidgetUi::cancelBeforeShownAnswersCancel()
{
    // The worker's question is queued but not shown yet when the owner
    // stops: it is answered Cancel without a box, so the stop's wait ends.
    // The stop comes right before the queued call is delivered.
    SeamFixture seam;
    QWidget owner;
    TFtpWidgetUi ui(&owner);
    CancelOnDelivery filter(ui);
    owner.installEventFilter(&filter);
    std::atomic<qint32> got{0};
    Worker worker([&] { got = ui.askUser("T", "Q", ftpui::DialogError); });
    worker.start();
    QTRY_VERIFY_WITH_TIMEOUT(worker.isFinished(), 10000);
    QCOMPARE(int(got), int(ftpui::AnswerCancel));
    QVERIFY(filter.cancelled);
    QVERIFY(seam.asked().isEmpty());
}

void TstFtpWidgetUi::cancelWithoutQuestionDoesNothing()
{
    SeamFixture seam;
    QWidget owner;
    TFtpWidgetUi ui(&owner);
    ui.cancelPendingQuestion();
    // Later questions are asked as ever.
    seam.answerNext(clickButton("Retry"));
    QCOMPARE(ui.askUser("T", "Q", ftpui::DialogError), qint32(ftpui::AnswerRetry));
}

void TstFtpWidgetUi::showInfoLogsAndShows()
{
    SeamFixture seam;
    xvmtest::LogCapture log;
    QWidget owner;
    TFtpWidgetUi ui(&owner);
    QCOMPARE(ui.uiContext(), &owner);
    Worker worker([&] { ui.showInfo("Error", "Unable to create folder."); });
    worker.start();
    QTRY_VERIFY_WITH_TIMEOUT(worker.isFinished(), 10000);
    const auto asked = seam.asked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().title, QStringLiteral("Error"));
    QCOMPARE(asked.first().text, QStringLiteral("Unable to create folder."));
    QCOMPARE(log.levelOf("File transfer: Unable to create folder."), TLogLevel::Warning);
}

QTEST_MAIN(TstFtpWidgetUi)
#include "tst_ftpwidgetui.moc"
