#pragma once

#include <QBuffer>

namespace xvmtest {

// An in-memory device that accepts the first N bytes written (or hands out
// the first N bytes of its content on reading) and then fails every call.
class FailDevice : public QBuffer
{
public:
    explicit FailDevice(qint64 failAfter, QObject* parent = nullptr);

    qint64 bytesPassed() const { return fPassed; }

protected:
    qint64 readData(char* data, qint64 len) override;
    qint64 writeData(const char* data, qint64 len) override;

private:
    qint64 fFailAfter;
    qint64 fPassed = 0;
};

} // namespace xvmtest
