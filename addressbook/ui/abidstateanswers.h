#pragma once

class TAbTreeBinding;
class TCheckIDStateThread;
class TConnectionManager;

// The Internet-ID state checks' answers for the trees, a part of
// TAddressBookUiController: a finished check (TCheckIDStateThread) has its
// states applied to the manager's connections, the rows of the connections
// whose state changed are redrawn, and the thread is released. GUI thread
// only.
class TAbIdStateAnswers
{
public:
    TAbIdStateAnswers(TConnectionManager& manager, TAbTreeBinding& rows) : fManager(manager), fRows(rows) {}

    void threadFinished(TCheckIDStateThread& thread);

private:
    TConnectionManager& fManager;
    TAbTreeBinding& fRows;
};
