#pragma once

#include "clipboard/clipboardfilesstatus.h"

#include <QFrame>
#include <QString>
#include <QTimer>

class QLabel;
class QProgressBar;
class QToolButton;

// The session window's note on the files copied on the remote computer
// while they are made pasteable here: how many files and how many of their
// bytes have arrived, or why they cannot be pasted. A small frame over the
// bottom of the remote screen, shown only while there is something to say:
// a set that is being made is shown after a moment (a small one comes and
// goes unseen), a refusal at once and until it is closed or the next list
// comes.
//
// GUI thread only; the window places it (placeIn).
class TClipboardFilesNotice : public QFrame
{
    Q_OBJECT

public:
    // How long a set is being made before it is shown.
    static constexpr int ShowDelayMs = 250;

    explicit TClipboardFilesNotice(QWidget* parent);

    void setStatus(const TClipboardFilesStatus& status);
    const TClipboardFilesStatus& status() const { return fStatus; }
    // Centred at the bottom of `area` (in the parent's coordinates).
    void placeIn(const QRect& area);

    // What the note says for a status; empty for Idle.
    static QString describe(const TClipboardFilesStatus& status);

private:
    void showNow();

    TClipboardFilesStatus fStatus;
    QLabel* fText = nullptr;
    QProgressBar* fBytes = nullptr;
    QToolButton* fClose = nullptr;
    QTimer fShowTimer;
    QRect fArea;
};
