/*
 * Writes the calls it receives as text lines into a list with its own mutex, so tests can compare
 * whole sequences as strings. Separately it keeps two lists of heap-allocated input events,
 * guarded by a recursive lock, of which one is current and receives new events. Adding an event
 * wakes a thread waiting on the condition variable; that thread can then swap the buffers and read
 * the one that was filled.
 */
#include "recordingsink.h"

#include "screen/graphicutils.h"
#include "screen/monitorinfo.h"
#include "screen/terminalsession.h"

#include <QBuffer>
#include <QMutexLocker>

#include <chrono>
#include <mutex>

QString rectText(const TRect& r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
}

RecordingSink::RecordingSink() = default;

RecordingSink::~RecordingSink()
{
    // The sink owns the events in its buffers, so those nobody cleared are deleted here.
    for (auto& buffer : fBuffers)
        qDeleteAll(buffer);
}

void RecordingSink::note(const QString& line)
{
    QMutexLocker locker(&fMutex);
    fCalls.append(line);
}

QStringList RecordingSink::calls() const
{
    QMutexLocker locker(&fMutex);
    return fCalls;
}

int RecordingSink::count(const QString& prefix) const
{
    QMutexLocker locker(&fMutex);
    int n = 0;
    // A plain prefix match: "width" counts every width line, and "render 4x4" would count "render
    // 4x48 at ..." as well.
    for (const QString& line : fCalls)
        n += line.startsWith(prefix) ? 1 : 0;
    return n;
}

void RecordingSink::clearCalls()
{
    QMutexLocker locker(&fMutex);
    fCalls.clear();
}

void RecordingSink::setHostScreenWidth(int width)
{
    note(QStringLiteral("width %1").arg(width));
}

void RecordingSink::setHostScreenHeight(int height)
{
    note(QStringLiteral("height %1").arg(height));
}

void RecordingSink::changeHostDesktopSettings()
{
    note(QStringLiteral("desktop"));
}

void RecordingSink::renderIt(QImage& image, QRect rect)
{
    note(QStringLiteral("render %1x%2 at %3,%4 %5x%6")
             .arg(image.width())
             .arg(image.height())
             .arg(rect.x())
             .arg(rect.y())
             .arg(rect.width())
             .arg(rect.height()));
}

bool RecordingSink::processFrameVpx(std::vector<unsigned char>& data, TRect frameRect, TRect screenRect,
                                    std::list<TRect> dirtyRects, bool keyFrame, unsigned int quality)
{
    // An empty list leaves the line ending in "dirty " with its trailing blank, which expected
    // lines must have too.
    QStringList rects;
    for (const TRect& r : dirtyRects)
        rects.append(rectText(r));
    note(QStringLiteral("vp8 %1 bytes%2 q%3 frame %4 screen %5 dirty %6")
             .arg(data.size())
             .arg(keyFrame ? QStringLiteral(" key") : QString())
             .arg(quality)
             .arg(rectText(frameRect), rectText(screenRect), rects.join(QLatin1Char(' '))));
    return fVpxAnswer;
}

void RecordingSink::moveRect(const QRect& rect, QPoint& source)
{
    note(QStringLiteral("move %1,%2 %3x%4 from %5,%6")
             .arg(rect.x())
             .arg(rect.y())
             .arg(rect.width())
             .arg(rect.height())
             .arg(source.x())
             .arg(source.y()));
}

void RecordingSink::processCursorFrame(QBuffer& buffer, base::TSendRecord& header)
{
    // As the render frame reads it: the image of a shape, for the length
    // the header gives.
    const quint16 code = header.cursorCode();
    QString image;
    // For the other cursors nothing is read from the buffer, so its position stays at the end of
    // the header.
    if (code != base::TSendRecord::CursorPositionOnly && code != base::TSendRecord::CursorNoShape &&
        header.cursorSize != 0) {
        // Data that is no 32-bit BMP gives a null image, written as 0x0.
        const QImage shape = TGraphicUtils::loadBmp32FromData(buffer.read(header.length));
        image = QStringLiteral(" image %1x%2").arg(shape.width()).arg(shape.height());
    }
    note(QStringLiteral("cursor %1 size %2 at %3,%4 hot %5,%6%7")
             .arg(code)
             .arg(header.cursorSize)
             .arg(header.cursorPosition().x())
             .arg(header.cursorPosition().y())
             .arg(header.hotSpot().x())
             .arg(header.hotSpot().y())
             .arg(image));
}

void RecordingSink::blackoutScreen()
{
    note(QStringLiteral("blackout"));
}

void RecordingSink::updateMonitorInfo(TXmlMonitorInfoList& list)
{
    QStringList names;
    for (const TXmlMonitorInfo* m : list.fMonitors)
        names.append(m->device_name);
    note(QStringLiteral("monitors ") + names.join(QLatin1Char(',')));
}

void RecordingSink::updateTerminalUsersList(TXmlTerminalSessionList& list)
{
    QStringList names;
    for (const TXmlTerminalSession* s : list.fSessions)
        names.append(s->user_name);
    note(QStringLiteral("sessions ") + names.join(QLatin1Char(',')));
}

bool RecordingSink::vpxSupported()
{
    return fVpx;
}

void RecordingSink::setVpxSupported(bool supported)
{
    // The setter leaves a line of its own, so a test that prepares the sink with it clears the
    // calls afterwards.
    fVpx = supported;
    note(supported ? QStringLiteral("vpx on") : QStringLiteral("vpx off"));
}

void RecordingSink::setCodecQuality(unsigned int quality)
{
    note(QStringLiteral("quality %1").arg(quality));
}

void RecordingSink::addEvent(base::TMyInputEvent* event)
{
    // Noted before the event is handed over: once it is in the buffer, another thread may clear
    // that buffer and delete it.
    note(QStringLiteral("event %1 %2").arg(event->kind).arg(event->value));
    {
        QMutexLocker locker(&fEventLock);
        // The buffer takes ownership of the pointer; clearing it or destroying the sink deletes
        // the event.
        fBuffers[fCurrent].append(event);
    }
    fEventAdded.notify_all();
}

void RecordingSink::appendEvent(const base::TMyInputEvent& event)
{
    {
        QMutexLocker locker(&fEventLock);
        // The caller keeps its event and the buffer owns a copy. Unlike addEvent, this leaves no
        // line in the calls.
        fBuffers[fCurrent].append(new base::TMyInputEvent(event));
    }
    fEventAdded.notify_all();
}

// Returns true when the current buffer holds an event, false when the time runs out. The caller
// must not hold the event lock already: the wait releases one level of the recursive lock, and
// with another level held no other thread could add an event.
bool RecordingSink::waitForInputEvent(int timeoutMs)
{
    ++fWaits;
    std::unique_lock<QRecursiveMutex> locker(fEventLock);
    const auto eventWaits = [this] { return !fBuffers[fCurrent & 1].isEmpty(); };
    // Untimed and checked again after every wake-up. When the flag is cleared without an event,
    // the timed wait below still runs for its full time-out.
    while (fWaitsForEventsOnly && !eventWaits())
        fEventAdded.wait(locker);
    return fEventAdded.wait_for(locker, std::chrono::milliseconds(timeoutMs), eventWaits);
}

void RecordingSink::setWaitsForEventsOnly(bool on)
{
    {
        QMutexLocker locker(&fEventLock);
        // Changed under the lock, so a waiting thread cannot miss it between testing the flag and
        // going to sleep.
        fWaitsForEventsOnly = on;
    }
    fEventAdded.notify_all();
}

QList<base::TMyInputEvent> RecordingSink::bufferContents(unsigned char index)
{
    QMutexLocker locker(&fEventLock);
    QList<base::TMyInputEvent> out;
    for (const base::TMyInputEvent* e : fBuffers[index & 1])
        out.append(*e);
    return out;
}

QList<base::TMyInputEvent*>* RecordingSink::getInputEvents(unsigned char index)
{
    // Gives out the live list without locking, so the caller holds eventLocker() for as long as it
    // reads it.
    return &fBuffers[index & 1];
}

void RecordingSink::clearEventBuffer(unsigned char index)
{
    QMutexLocker locker(&fEventLock);
    // Deletes the events themselves; pointers taken from this buffer earlier are dangling
    // afterwards.
    qDeleteAll(fBuffers[index & 1]);
    fBuffers[index & 1].clear();
}

unsigned char RecordingSink::currentEventBuffer()
{
    QMutexLocker locker(&fEventLock);
    return fCurrent;
}

void RecordingSink::setCurrentEventBuffer(unsigned char index)
{
    QMutexLocker locker(&fEventLock);
    fCurrent = index & 1;
}

QRecursiveMutex* RecordingSink::eventLocker()
{
    // Being recursive, it can be held by a caller around the buffer methods here, which lock it
    // again.
    return &fEventLock;
}
