#pragma once

// The question interface of the file manager's and the copy dialogs' tasks:
// a task's questions and failure reports, which arise on its worker thread,
// become message boxes in the GUI thread (blocking queued calls into the
// owner's thread); the worker waits for the answer. The owner embeds one
// with itself as the context and closes an open question through
// cancelPendingQuestion when it stops the task.

#include "filetransfer/ftptaskui.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <atomic>

class TFtpWidgetUi : public IFtpTaskUi
{
public:
    // context: the owner, living in the GUI thread; not owned.
    explicit TFtpWidgetUi(QObject* context);
    ~TFtpWidgetUi() override;

    // Any thread: the answer (ftpui::TFtpAnswer); AnswerCancel without a
    // context, when the question cannot be shown, or when the owner
    // cancelled questions after this one was asked.
    qint32 askUser(const QString& title, const QString& text, ftpui::TFtpDialogKind kind) override;
    // Any thread: logs "File transfer: <text>" and shows a warning box.
    void showInfo(const QString& title, const QString& text) override;
    // GUI thread: closes an open question (it answers AnswerCancel), and
    // answers AnswerCancel to questions asked before this call that are not
    // shown yet.
    void cancelPendingQuestion() override;
    QObject* uiContext() override;
    // GUI thread: a question box is open. Code that runs meanwhile in the
    // GUI thread runs inside that box's own event loop, and the asking
    // worker goes on only once the box has returned.
    bool questionOpen() const { return !pendingQuestion.isNull(); }

    TFtpWidgetUi(const TFtpWidgetUi&) = delete;
    TFtpWidgetUi& operator=(const TFtpWidgetUi&) = delete;

private:
    // GUI thread.
    qint32 doShowQuestionDialog(const QString& title, const QString& text, ftpui::TFtpDialogKind kind);
    void doShowInfo(const QString& title, const QString& text);

    QPointer<QObject> context;
    QPointer<QMessageBox> pendingQuestion;
    // Counts cancelPendingQuestion calls; a question that was asked before
    // the latest one and reaches the GUI thread afterwards is not shown.
    std::atomic<quint64> fCancelGeneration{0};
};
