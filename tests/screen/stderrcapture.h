#pragma once

// Collects what the code under test writes to standard error while the
// object lives: file descriptor 2 goes to a temporary file and comes back in
// the destructor or in text().

#include <QByteArray>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

class StderrCapture
{
public:
    StderrCapture()
    {
        if (!fFile.open())
            return;
        std::fflush(stderr);
        fSaved = ::dup(2);
        ::dup2(fFile.handle(), 2);
    }
    ~StderrCapture() { restore(); }

    // Everything written so far; ends the capture.
    QByteArray text()
    {
        restore();
        fFile.seek(0);
        return fFile.readAll();
    }

private:
    void restore()
    {
        if (fSaved < 0)
            return;
        std::fflush(stderr);
        ::dup2(fSaved, 2);
        ::close(fSaved);
        fSaved = -1;
    }

    QTemporaryFile fFile;
    int fSaved = -1;
};
