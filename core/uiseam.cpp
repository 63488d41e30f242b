/*
 * Chooses the length of a pause: installed test answers are asked first, and a negative reply or
 * no answers leads to the fixed table. The answers pointer is atomic because pauses are read on
 * worker threads too; the object behind it is not owned here.
 */
#include "uiseam.h"

#include <atomic>

namespace UiSeam {

namespace {

std::atomic<ITestAnswers*> gAnswers{nullptr};

} // namespace

int productPauseMs(TPause pause)
{
    switch (pause) {
    case TPause::LogonWindowPoll: return 500;
    case TPause::LogonWindowReconnect: return 3000;
    case TPause::LogonOpening: return 500;
    case TPause::AddressBookIcons: return 3000;
    case TPause::ScreenReconnect: return 2000;
    case TPause::ScreenClose: return 1000;
    case TPause::ScreenToolbarHide: return 1000;
    case TPause::ScreenFit: return 500;
    case TPause::ScreenScroll: return 10;
    case TPause::ScreenRefreshAfterColorDepth: return 1000;
    case TPause::BookSave: return 500;
    case TPause::TerminalCapabilityWait: return 3000;
    case TPause::FtpTaskWait: return 15000;
    case TPause::ServerBooksOffer: return 500;
    case TPause::AutoSignIn: return 1000;
    }
    // Reached only by a value outside TPause, such as a cast makes; it gives no pause.
    return 0;
}

int pauseMs(TPause pause)
{
    if (ITestAnswers* answers = gAnswers.load()) {
        const int ms = answers->pauseMs(pause);
        // Zero counts as an answer, so a test can remove a pause.
        if (ms >= 0)
            return ms;
    }
    return productPauseMs(pause);
}

void installTestAnswers(ITestAnswers* answers)
{
    gAnswers.store(answers);
}

ITestAnswers* testAnswers()
{
    return gAnswers.load();
}

} // namespace UiSeam
