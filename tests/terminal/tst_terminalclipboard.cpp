// The terminal view's clipboard on a real X server (an Xvfb of the test's
// own) with xclip as the other program: a copied selection and a finished
// selection (the selection buffer) reach xclip, and what xclip offers is
// pasted, bracketed when the shell asked, and middle-clicked in.

#include "terminal/terminalsurface.h"
#include "terminal/ui/terminalview.h"

#include "xclipprocess.h"
#include "xvfbserver.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Each test gets a new view with one line of text from init(). The helpers send mouse events
// straight to the viewport, and xclip checks or supplies the clipboard from outside the process.
class TstTerminalClipboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void copyReachesOtherProgram();
    void selectionBufferReachesOtherProgram();
    void pasteFromOtherProgram_data();
    void pasteFromOtherProgram();
    void middleClickPastesSelectionBuffer();

private:
    QPointF cellCentre(int row, int column) const
    {
        // The half cell puts the point well inside the cell: column 6 lies 6.5 cell widths right
        // of the margin.
        return QPointF(fView->margin() + (column + 0.5) * fView->cellWidth(),
                       fView->margin() + (row + 0.5) * fView->cellHeight());
    }
    // `button` is the one that changed and `buttons` those held afterwards, so a move passes
    // NoButton with the left button held and a release passes an empty set. sendEvent() returns
    // only when the view has handled the event.
    void sendMouse(QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, fView->viewport()->mapToGlobal(at), button, buttons, {});
        QCoreApplication::sendEvent(fView->viewport(), &event);
    }
    // Drags over row 0 from column `from` to column `to`.
    void drag(int from, int to)
    {
        sendMouse(QEvent::MouseButtonPress, cellCentre(0, from), Qt::LeftButton, Qt::LeftButton);
        sendMouse(QEvent::MouseMove, cellCentre(0, to), Qt::NoButton, Qt::LeftButton);
        sendMouse(QEvent::MouseButtonRelease, cellCentre(0, to), Qt::LeftButton, Qt::NoButton);
    }
    // Joins the bytes of each emission, so the result does not depend on how the view splits its
    // input.
    QByteArray sent(QSignalSpy& spy)
    {
        QByteArray bytes;
        for (const QList<QVariant>& args : spy)
            bytes += args.first().toByteArray();
        return bytes;
    }

    std::unique_ptr<TTerminalView> fView;
};

void TstTerminalClipboard::init()
{
    // The selection tests need a platform with a selection buffer; failing here keeps the test
    // function from running without one.
    QVERIFY(QGuiApplication::clipboard()->supportsSelection());
    fView = std::make_unique<TTerminalView>();
    fView->resize(fView->sizeHint());
    fView->show();
    QVERIFY(QTest::qWaitForWindowExposed(fView.get()));
    // Puts "hello" in columns 0 to 4 of row 0, "terminal" in 6 to 13 and "world" in 15 to 19; the
    // tests' column numbers rest on this.
    fView->surface()->dataFromHost("hello terminal world\r\n");
}

void TstTerminalClipboard::cleanup()
{
    fView.reset();
}

void TstTerminalClipboard::copyReachesOtherProgram()
{
    xvmtest::XClip xclip;
    // Both end cells belong to the selection: 6 to 13 gives the eight letters of "terminal".
    drag(6, 13);
    fView->copySelection();
    QByteArray text;
    QVERIFY(xclip.read("UTF8_STRING", text));
    QCOMPARE(text, QByteArray("terminal"));
}

void TstTerminalClipboard::selectionBufferReachesOtherProgram()
{
    xvmtest::XClip primary(QClipboard::Selection);
    // No copySelection() here: releasing the button alone must publish the text.
    drag(0, 4);
    QByteArray text;
    QVERIFY(primary.read("UTF8_STRING", text));
    QCOMPARE(text, QByteArray("hello"));
    // A double click publishes the word.
    const QPointF at = cellCentre(0, 16);
    // Qt reports a double click as press, release, double click, release. Column 16 is the "o" of
    // "world", so the whole word must be found from its middle.
    sendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    sendMouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    QVERIFY(primary.read("UTF8_STRING", text));
    QCOMPARE(text, QByteArray("world"));
}

void TstTerminalClipboard::pasteFromOtherProgram_data()
{
    QTest::addColumn<bool>("bracketed");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("plain") << false << QByteArray("ls -l\rpwd");
    // In both rows the line feed becomes a carriage return, as the Return key would send it.
    QTest::newRow("bracketed") << true << QByteArray("\033[200~ls -l\rpwd\033[201~");
}

void TstTerminalClipboard::pasteFromOtherProgram()
{
    QFETCH(bool, bracketed);
    QFETCH(QByteArray, expected);
    if (bracketed)
        fView->surface()->dataFromHost("\033[?2004h");
    xvmtest::XClip xclip;
    QVERIFY(xclip.offer("UTF8_STRING", "ls -l\npwd"));
    QSignalSpy input(fView.get(), &TTerminalView::inputReady);
    fView->pasteClipboard();
    QCOMPARE(sent(input), expected);
}

void TstTerminalClipboard::middleClickPastesSelectionBuffer()
{
    xvmtest::XClip primary(QClipboard::Selection);
    QVERIFY(primary.offer("UTF8_STRING", "from the other program"));
    // Selecting by selectAll() must leave the selection buffer to xclip: the paste below expects
    // xclip's text, not the screen's.
    fView->selectAll();
    QSignalSpy input(fView.get(), &TTerminalView::inputReady);
    sendMouse(QEvent::MouseButtonPress, cellCentre(2, 2), Qt::MiddleButton, Qt::MiddleButton);
    sendMouse(QEvent::MouseButtonRelease, cellCentre(2, 2), Qt::MiddleButton, Qt::NoButton);
    QCOMPARE(sent(input), QByteArray("from the other program"));
    QVERIFY(fView->hasSelection()); // the selection stays
}

int main(int argc, char** argv)
{
    return xvmtest::runUnderXvfb(argc, argv, [](int c, char** v) {
        // The application connects to the display when constructed, so it is made inside the
        // callback.
        QApplication app(c, v);
        TstTerminalClipboard test;
        QTEST_SET_MAIN_SOURCE_PATH
        return QTest::qExec(&test, c, v);
    });
}

#include "tst_terminalclipboard.moc"
