// The screen channel's reader of Host packets on arbitrary bytes, exactly as
// the input thread runs it, without threads or sockets, with a fixed session
// key; the messages it queues then go through the screen thread's handling.
//
// Input: one byte choosing the Host version (bits 0-1: 68001, 69109, 70139,
// 70910) and whether a files-request handler is set (bit 2), then the bytes
// the Host sends after the opening exchange.

#include "screen/rendersink.h"
#include "screen/renderthread.h"
#include "screen/screenchannel.h"

#include "core/compression.h"
#include "core/encryption.h"
#include "memoryiohandler.h"

#include <QBuffer>
#include <QRecursiveMutex>

#include <cstddef>
#include <cstdint>

namespace {

// Takes every call and keeps nothing but the events it is handed.
class NullSink : public IRenderSink
{
public:
    ~NullSink() override
    {
        for (auto& b : fBuffers)
            qDeleteAll(b);
    }
    void setHostScreenWidth(int) override {}
    void setHostScreenHeight(int) override {}
    void changeHostDesktopSettings() override {}
    void renderIt(QImage&, QRect) override {}
    bool processFrameVpx(std::vector<unsigned char>&, TRect, TRect, std::list<TRect>, bool, unsigned int) override
    {
        return true;
    }
    void moveRect(const QRect&, QPoint&) override {}
    void processCursorFrame(QBuffer&, base::TSendRecord&) override {}
    void blackoutScreen() override {}
    void updateMonitorInfo(TXmlMonitorInfoList&) override {}
    void updateTerminalUsersList(TXmlTerminalSessionList&) override {}
    bool vpxSupported() override { return true; }
    void setVpxSupported(bool) override {}
    void setCodecQuality(unsigned int) override {}
    void addEvent(base::TMyInputEvent* event) override { fBuffers[fCurrent].append(event); }
    QList<base::TMyInputEvent*>* getInputEvents(unsigned char index) override { return &fBuffers[index & 1]; }
    void clearEventBuffer(unsigned char index) override
    {
        qDeleteAll(fBuffers[index & 1]);
        fBuffers[index & 1].clear();
    }
    unsigned char currentEventBuffer() override { return fCurrent; }
    void setCurrentEventBuffer(unsigned char index) override { fCurrent = index & 1; }
    QRecursiveMutex* eventLocker() override { return &fLock; }

private:
    QRecursiveMutex fLock;
    QList<base::TMyInputEvent*> fBuffers[2];
    unsigned char fCurrent = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const uint32_t keyHandle = [] {
        TDecompressionLimit::setMaxOutputSize(16 * 1024 * 1024);
        return TMyEncryption::addOpenSSLKey(TMyEncryption::Bytes(32, 0x5a));
    }();
    static const qint32 versions[] = {68001, 69109, 70139, 70910};
    if (size < 1)
        return 0;
    const qint32 hostVersion = versions[data[0] & 3];
    const bool withHandler = (data[0] & 4) != 0;

    network::TMemoryIOHandler io(QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1)));
    QRecursiveMutex writeLock;
    NullSink sink;
    TRenderThread thread(QStringLiteral("fuzz"), &sink);
    TScreenChannelReader reader({&io, keyHandle, hostVersion}, writeLock, sink, thread.fMsgManager,
                                thread.fAuxMsgManager);
    reader.setFrameReader(createFramePayloadReader(sink, (data[0] & 8) != 0));
    if (withHandler)
        reader.setFilesRequestHandler([](TMyMessage* m) { delete m; });
    while (reader.readPacket() == TScreenChannelReader::PacketHandled) {
    }
    while (TMyMessage* m = thread.fMsgManager.receiveMessageGet()) {
        thread.processRspMsg(*m);
        delete m;
    }
    return 0;
}
