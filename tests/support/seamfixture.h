#pragma once

#include "core/uiseam.h"
#include "session/channelopener.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include <deque>
#include <functional>

namespace xvmtest {

// The one fixture of the seam for windows and workers (core/uiseam.h): while
// it lives, every question a window puts through Modal (widgets/modal.h) is
// answered here without showing anything, every pause of the seam is short,
// and workers open their channels through the opener given here. When it
// ends, the program's behaviour is back: the person answers, the pauses are
// the program's, channels go through transport contexts. Make one per test
// (a member created in init() and reset in cleanup(), or a local).
//
//     xvmtest::SeamFixture seam;
//     seam.answerNext([](const UiSeam::TQuestion& q) {
//         auto* prompt = qobject_cast<TOTPRequestForm*>(q.dialog);
//         prompt->findChild<QLineEdit*>("edOtpText")->setText("908172");
//         return UiSeam::TAnswer{QDialog::Accepted, {}};
//     });
//     seam.answerNext(QMessageBox::Yes);
//     seam.answerNextFiles({"/tmp/book.xml"});
//
// A question with no answer queued gets result 0 and no paths: a dialog is
// rejected, a message box closed, a file picker cancelled.
class SeamFixture : public UiSeam::ITestAnswers
{
public:
    static constexpr int ShortPauseMs = 50;

    using Answerer = std::function<UiSeam::TAnswer(const UiSeam::TQuestion& question)>;

    // What was asked, as the questions were put.
    struct Asked
    {
        UiSeam::TQuestion::TKind kind;
        QString className; // of the dialog, empty for file pickers
        QString title;
        QString text;
        bool answered; // an answer was queued for it
    };

    SeamFixture();
    ~SeamFixture() override;
    SeamFixture(const SeamFixture&) = delete;
    SeamFixture& operator=(const SeamFixture&) = delete;

    // Pauses: ShortPauseMs each unless set here.
    void setPause(UiSeam::TPause pause, int ms);

    // Answers for the next questions, in order.
    void answerNext(Answerer answerer);
    void answerNext(int result);
    void answerNextFiles(const QStringList& paths);
    QList<Asked> asked() const;

    // The channel opener of the workers (SessionChannels::openChannel); an
    // empty one: transport contexts.
    void setChannelOpener(SessionChannels::ChannelOpener opener);

    int pauseMs(UiSeam::TPause pause) override;
    UiSeam::TAnswer answer(const UiSeam::TQuestion& question) override;

private:
    mutable QMutex fMutex;
    QHash<int, int> fPauses;
    std::deque<Answerer> fAnswers;
    QList<Asked> fAsked;
};

} // namespace xvmtest
