#pragma once

#include <QString>
#include <QtGlobal>

class QObject;

namespace ftpui {

// What a task asks.
enum TFtpDialogKind : qint32 {
    DialogFileExists = 0, // Replace, Replace all, Skip, Skip all, Cancel
    DialogError = 1       // Retry, Skip, Skip all, Cancel
};

// The answers.
enum TFtpAnswer : qint32 {
    AnswerReplace = 1,
    AnswerReplaceAll = 2,
    AnswerSkip = 3,
    AnswerSkipAll = 4,
    AnswerRetry = 5,
    AnswerCancel = 6
};

} // namespace ftpui

// How a file-transfer task asks and informs the person. The task calls
// askUser and showInfo on its worker thread and blocks until they return;
// an implementation with windows answers in the GUI thread, and must let a
// stop close an open question (cancelPendingQuestion, GUI thread), which
// then answers AnswerCancel.
class IFtpTaskUi
{
public:
    virtual ~IFtpTaskUi() = default;
    // Asks and waits for the answer (ftpui::TFtpAnswer).
    virtual qint32 askUser(const QString& title, const QString& text, ftpui::TFtpDialogKind kind) = 0;
    // Reports a failure and waits until the report is dismissed.
    virtual void showInfo(const QString& title, const QString& text) = 0;
    virtual void cancelPendingQuestion() = 0;
    // The GUI-thread object that receives the task's end notification; null
    // for none.
    virtual QObject* uiContext() = 0;
};
