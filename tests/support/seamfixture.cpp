/*
 * Installs itself as the answering side of the UI seam and serves queued answers first in, first
 * out, while recording each question. Pauses, answers and records share one mutex; the channel
 * opener is kept by SessionChannels instead.
 */
#include "seamfixture.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QObject>

namespace xvmtest {

SeamFixture::SeamFixture()
{
    Q_ASSERT_X(!UiSeam::testAnswers(), "SeamFixture", "one fixture at a time");
    UiSeam::installTestAnswers(this);
    // Clears the opener here as well as in the destructor, so each fixture starts without one.
    SessionChannels::installTestOpener({});
}

SeamFixture::~SeamFixture()
{
    UiSeam::installTestAnswers(nullptr);
    SessionChannels::installTestOpener({});
}

void SeamFixture::setPause(UiSeam::TPause pause, int ms)
{
    QMutexLocker locker(&fMutex);
    fPauses.insert(int(pause), ms);
}

void SeamFixture::answerNext(Answerer answerer)
{
    QMutexLocker locker(&fMutex);
    fAnswers.push_back(std::move(answerer));
}

void SeamFixture::answerNext(int result)
{
    answerNext([result](const UiSeam::TQuestion&) { return UiSeam::TAnswer{result, {}}; });
}

void SeamFixture::answerNextFiles(const QStringList& paths)
{
    answerNext([paths](const UiSeam::TQuestion&) { return UiSeam::TAnswer{0, paths}; });
}

QList<SeamFixture::Asked> SeamFixture::asked() const
{
    QMutexLocker locker(&fMutex);
    return fAsked;
}

void SeamFixture::setChannelOpener(SessionChannels::ChannelOpener opener)
{
    SessionChannels::installTestOpener(std::move(opener));
}

int SeamFixture::pauseMs(UiSeam::TPause pause)
{
    QMutexLocker locker(&fMutex);
    // Looked up by the enum's integer value; a pause never set falls back to ShortPauseMs.
    return fPauses.value(int(pause), ShortPauseMs);
}

UiSeam::TAnswer SeamFixture::answer(const UiSeam::TQuestion& question)
{
    Answerer answerer;
    {
        QMutexLocker locker(&fMutex);
        const QString className =
            question.dialog ? QString::fromLatin1(question.dialog->metaObject()->className()) : QString();
        // Recorded before the answer is taken from the queue, so the last field tells whether one
        // was waiting. The class name is copied as text, so the record does not depend on the
        // dialog living on.
        fAsked.append(Asked{question.kind, className, question.title, question.text, !fAnswers.empty()});
        if (fAnswers.empty())
            return {};
        answerer = std::move(fAnswers.front());
        fAnswers.pop_front();
    }
    // Outside the lock: an answer may drive the window, which may ask again.
    return answerer(question);
}

} // namespace xvmtest
