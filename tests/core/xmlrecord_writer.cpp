// Writes the document of a record with several attributes per element to
// standard output. Used by the record test to compare what processes with
// different hash seeds write.
#include "orderedrecords.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    xvmtest::TOrderedRecord record;
    xvmtest::TOrderedRecord::fill(record);
    QByteArray bytes;
    if (!record.serialize(bytes))
        return 1;
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) ? 0 : 1;
}
