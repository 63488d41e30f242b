/*
 * Carries a task's questions and notices into message boxes in the owner's thread. askUser and
 * showInfo show the box directly when already in that thread; otherwise they queue a call and
 * block until it returns. pendingQuestion points to the box on screen and fCancelGeneration dates
 * each question, so that cancelPendingQuestion reaches both the open box and questions still
 * queued.
 */
#include "ftpwidgetui.h"

#include "core/universallog.h"
#include "widgets/modal.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QThread>
#include <QWidget>

namespace {

// The question's buttons, in the file transfer's catalogue context.
[[maybe_unused]] constexpr const char* DialogTexts[] = {
    QT_TRANSLATE_NOOP("TMyFtpTaskViewer", "Replace"),  QT_TRANSLATE_NOOP("TMyFtpTaskViewer", "Replace all"),
    QT_TRANSLATE_NOOP("TMyFtpTaskViewer", "Retry"),    QT_TRANSLATE_NOOP("TMyFtpTaskViewer", "Skip"),
    QT_TRANSLATE_NOOP("TMyFtpTaskViewer", "Skip all"), QT_TRANSLATE_NOOP("TMyFtpTaskViewer", "Cancel"),
};

// The text must be one listed in DialogTexts: translation tools cannot collect it from a variable.
QString dialogText(const char* text)
{
    return QCoreApplication::translate("TMyFtpTaskViewer", text);
}

// Decides between a direct and a blocking queued call; the latter, made into the caller's own
// thread, would deadlock.
bool inThreadOf(const QObject* object)
{
    return object->thread() == QThread::currentThread();
}

} // namespace

TFtpWidgetUi::TFtpWidgetUi(QObject* owner) : context(owner) {}

TFtpWidgetUi::~TFtpWidgetUi()
{
    cancelPendingQuestion();
}

QObject* TFtpWidgetUi::uiContext()
{
    return context.data();
}

qint32 TFtpWidgetUi::askUser(const QString& title, const QString& text, ftpui::TFtpDialogKind kind)
{
    QObject* owner = context.data();
    if (!owner)
        return ftpui::AnswerCancel;
    if (inThreadOf(owner))
        return doShowQuestionDialog(title, text, kind);
    // Read before the call is queued: asked at 4, a cancel raises the count to 5, and the queued
    // call finds 5 and answers without a box.
    const quint64 askedIn = fCancelGeneration.load();
    qint32 answer = ftpui::AnswerCancel;
    const bool ran = QMetaObject::invokeMethod(
        owner,
        [this, title, text, kind, askedIn] {
            // A stop cancelled the questions after this one was asked.
            if (fCancelGeneration.load() != askedIn)
                return qint32(ftpui::AnswerCancel);
            return doShowQuestionDialog(title, text, kind);
        },
        Qt::BlockingQueuedConnection, &answer);
    return ran ? answer : qint32(ftpui::AnswerCancel);
}

qint32 TFtpWidgetUi::doShowQuestionDialog(const QString& title, const QString& text, ftpui::TFtpDialogKind kind)
{
    QMessageBox box(qobject_cast<QWidget*>(context.data()));
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(title);
    box.setText(text);
    // Buttons this kind of question lacks stay null and cannot match below, since a null clicked
    // button is dealt with first.
    QPushButton* replace = nullptr;
    QPushButton* replaceAll = nullptr;
    QPushButton* retry = nullptr;
    if (kind == ftpui::DialogFileExists) {
        replace = box.addButton(dialogText("Replace"), QMessageBox::AcceptRole);
        replaceAll = box.addButton(dialogText("Replace all"), QMessageBox::AcceptRole);
    } else {
        retry = box.addButton(dialogText("Retry"), QMessageBox::AcceptRole);
    }
    QPushButton* skip = box.addButton(dialogText("Skip"), QMessageBox::RejectRole);
    QPushButton* skipAll = box.addButton(dialogText("Skip all"), QMessageBox::RejectRole);
    box.setDefaultButton(kind == ftpui::DialogFileExists ? replace : retry);
    // As the standard Cancel button it also answers Escape, although both skip buttons have the
    // reject role.
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->setText(dialogText("Cancel"));

    pendingQuestion = &box;
    Modal::run(box);
    pendingQuestion.clear();

    const QAbstractButton* clicked = box.clickedButton();
    // A box closed by cancelPendingQuestion has no clicked button.
    if (!clicked)
        return ftpui::AnswerCancel;
    if (clicked == replace)
        return ftpui::AnswerReplace;
    if (clicked == replaceAll)
        return ftpui::AnswerReplaceAll;
    if (clicked == skip)
        return ftpui::AnswerSkip;
    if (clicked == skipAll)
        return ftpui::AnswerSkipAll;
    if (clicked == retry)
        return ftpui::AnswerRetry;
    return ftpui::AnswerCancel;
}

void TFtpWidgetUi::showInfo(const QString& title, const QString& text)
{
    // Logged first, so the text is kept even when no owner is left to show it.
    GlobalViewer::logLine(QStringLiteral("File transfer: %1").arg(text), TLogLevel::Warning);
    QObject* owner = context.data();
    if (!owner)
        return;
    if (inThreadOf(owner)) {
        doShowInfo(title, text);
        return;
    }
    QMetaObject::invokeMethod(owner, [this, title, text] { doShowInfo(title, text); },
                              Qt::BlockingQueuedConnection);
}

void TFtpWidgetUi::doShowInfo(const QString& title, const QString& text)
{
    Modal::message(qobject_cast<QWidget*>(context.data()), QMessageBox::Warning, title, text, QMessageBox::Ok);
}

void TFtpWidgetUi::cancelPendingQuestion()
{
    // Raised even with no box open, which is what cancels the questions still queued.
    ++fCancelGeneration;
    if (QMessageBox* box = pendingQuestion.data(); box && box->isVisible())
        box->reject();
}
