#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QObject;

// One seam for what the windows ask the person and for how long windows and
// workers pause. In the program it changes nothing: every question is shown
// and answered by the person, every pause has the program's value. Tests
// install answers (ITestAnswers) through their one fixture,
// xvmtest::SeamFixture (tests/support/seamfixture.h), which also puts the
// program's behaviour back when it ends; nothing else installs them.
//
// The seam has three floors, each reachable by the code that needs it:
// - here (core, no widgets): the pauses and the answers themselves;
// - the widget kit, widgets/modal.h: every modal dialog, message box,
//   question and file picker of a window goes through Modal::run,
//   Modal::show, Modal::question, Modal::message, Modal::openFileName and
//   its siblings and Modal::fileDialog, which ask the installed answers
//   first and never show the window then;
// - session/channelopener.h: workers open their channels to a Host through
//   SessionChannels::openChannel, which the same fixture can replace.
//
// A window that waits or polls takes its interval from pauseMs:
//
//     fPollTimer.start(UiSeam::pauseMs(UiSeam::TPause::LogonWindowPoll));
//
// A new pause gets a value in TPause and its program's value in
// productPauseMs; a new kind of question gets a value in TQuestion::TKind and
// a function in widgets/modal.h.
namespace UiSeam {

enum class TPause {
    LogonWindowPoll,      // the logon window reads its logon's state (500 ms)
    LogonWindowReconnect, // a failed logon attempt is tried again (3000 ms)
    LogonOpening,         // a logon thread waits after the opening phase (500 ms)
    AddressBookIcons,     // the icons of synchronised books are refreshed (3000 ms)
    ScreenReconnect,      // a session window's next attempt after a lost connection (2000 ms)
    ScreenClose,          // a session window closes after its session ended (1000 ms)
    ScreenToolbarHide,    // a session window checks whether its toolbar is still pointed at (1000 ms)
    ScreenFit,            // each step of fitting a session window to a new Host screen size (500 ms)
    ScreenScroll,         // a step of the advanced scroll near an edge of the view (10 ms)
    ScreenRefreshAfterColorDepth, // a refresh is asked for after a new colour depth (1000 ms)
    BookSave,             // changed address books are written after their last change (500 ms)
    TerminalCapabilityWait, // a terminal task waits for the Host's capabilities before an OS-account session (3000 ms)
    FtpTaskWait,          // the file manager and its copy dialogs wait for their tasks to be ready, and for each answer (15000 ms)
    ServerBooksOffer,     // new books of an address-book server are offered after its book list (500 ms)
    AutoSignIn,           // the automatic sign-in to an address-book server after start-up (1000 ms)
};

// The program's value of a pause.
int productPauseMs(TPause pause);
// The pause to keep: the installed answers' value, else the program's. Any
// thread.
int pauseMs(TPause pause);

// A question a window puts to the person.
struct TQuestion
{
    enum TKind {
        Dialog,    // a modal dialog of any kind (Modal::run)
        Message,   // a message box that does not block (Modal::show)
        OpenFile,  // one existing file to read
        OpenFiles, // several existing files to read
        SaveFile,  // a file to write
        Folder     // an existing folder
    };
    TKind kind = Dialog;
    // Dialog and Message: the dialog, built and never shown; the answering
    // side may look at it and fill it in (its class tells what it is). File
    // pickers the window set up itself (Modal::fileDialog): that file dialog,
    // to look at; else null.
    QObject* dialog = nullptr;
    QString title;
    // Message boxes: their text; file pickers: the folder they open in.
    QString text;
    QString filter; // file pickers
};

// What the person answered.
struct TAnswer
{
    // Dialog: the dialog's result (QDialog::Accepted, a QMessageBox button);
    // 0 cancels.
    int result = 0;
    // File pickers: the chosen paths; none cancels.
    QStringList paths;
};

// The answers of a test. The program calls answer() on the user-interface
// thread, pauseMs() on any thread.
class ITestAnswers
{
public:
    virtual ~ITestAnswers() = default;
    // A pause of the test's own, or a negative value for the program's.
    virtual int pauseMs(TPause pause) = 0;
    // The answer to a question, which is then never shown.
    virtual TAnswer answer(const TQuestion& question) = 0;
};

// For the test fixture only: installs answers (null: the person answers).
void installTestAnswers(ITestAnswers* answers);
// The installed answers; null in the program.
ITestAnswers* testAnswers();

} // namespace UiSeam
