// An options file and its ".bak" copy from arbitrary bytes, read by
// TOptBase::load with its fallback and its stored-data check. The first byte
// chooses a compressed record (bit 0) and which of the two files exist
// (bits 1 and 2); the next two bytes (little-endian) give the length of the
// file's part of the rest, and the backup copy gets what is left.
// The record must hold what the file says when the file is valid stored
// data, otherwise what a valid backup says, otherwise what the file's bytes
// give; what it then saves must be valid stored data that loads the same
// after another save, with the backup copy holding the save before.

#include "quietmessages.h"

#include "core/optbase.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Options with a field of each kind and a nested list.
class TFuzzOptions : public TOptBase
{
public:
    class TEntry : public TMyXmlBaseWithId
    {
    public:
        TEntry() { XmlRootName = QStringLiteral("entry"); }
        void serializeToNode(QDomElement& node) override
        {
            TMyXmlBaseWithId::serializeToNode(node);
            writeStringNodeValue(node, QStringLiteral("name"), name);
        }
        void unSerializeFromNode(QDomElement& node) override
        {
            TMyXmlBaseWithId::unSerializeFromNode(node);
            name = readStringNodeValue(node, QStringLiteral("name"), QString());
        }
        QString name;
    };

    explicit TFuzzOptions(const QString& fileName, bool compressed) : TOptBase(fileName)
    {
        XmlRootName = QStringLiteral("options");
        fCompressed = compressed;
    }
    ~TFuzzOptions() override { qDeleteAll(entries); }

    void serializeToNode(QDomElement& node) override
    {
        writeStringNodeValue(node, QStringLiteral("language"), language);
        writeBoolNodeValue(node, QStringLiteral("enable_log"), enableLog);
        writeInt32NodeValue(node, QStringLiteral("port"), port);
        writeUInt64NodeValue(node, QStringLiteral("last_check"), lastCheck);
        writeDataNodeValue(node, QStringLiteral("window_state"), windowState);
        saveList(QStringLiteral("entries"), entries, node);
    }
    void unSerializeFromNode(QDomElement& node) override
    {
        language = readStringNodeValue(node, QStringLiteral("language"), QStringLiteral("en"));
        enableLog = readBoolNodeValue(node, QStringLiteral("enable_log"), false);
        port = readInt32NodeValue(node, QStringLiteral("port"), 5650);
        lastCheck = readUInt64NodeValue(node, QStringLiteral("last_check"), 0);
        windowState = readDataNodeValue(node, QStringLiteral("window_state"));
        qDeleteAll(entries);
        entries.clear();
        loadList(QStringLiteral("entries"), entries, node);
    }

    QString language;
    bool enableLog = false;
    qint32 port = 0;
    quint64 lastCheck = 0;
    QByteArray windowState;
    QList<TEntry*> entries;
};

QByteArray written(TMyXmlBase& record)
{
    const bool compressed = record.fCompressed;
    record.fCompressed = false;
    QByteArray bytes;
    record.serialize(bytes);
    record.fCompressed = compressed;
    return bytes;
}

void place(const QString& fileName, bool present, const QByteArray& bytes)
{
    QFile::remove(fileName);
    if (!present)
        return;
    QFile file(fileName);
    check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

// The files go to memory where the system has a folder there (/dev/shm):
// every save syncs them to the disk, and on a disk that takes most of the
// time an input takes.
QString folderTemplate()
{
    const QString shm = QStringLiteral("/dev/shm");
    const QFileInfo info(shm);
    if (info.isDir() && info.isWritable())
        return shm + QStringLiteral("/xvm-fuzz-options-XXXXXX");
    return QDir::tempPath() + QStringLiteral("/xvm-fuzz-options-XXXXXX");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder(folderTemplate());
    quietQtMessages();
    check(folder.isValid());
    if (size < 3)
        return 0;
    const bool compressed = data[0] & 1;
    const bool filePresent = data[0] & 2;
    const bool backupPresent = data[0] & 4;
    const size_t split = std::min<size_t>(size - 3, size_t(data[1]) | size_t(data[2]) << 8);
    const QByteArray fileBytes(reinterpret_cast<const char*>(data) + 3, qsizetype(split));
    const QByteArray backupBytes(reinterpret_cast<const char*>(data) + 3 + split, qsizetype(size - 3 - split));

    const QString fileName = folder.filePath(QStringLiteral("config.xml"));
    place(fileName, filePresent, fileBytes);
    place(TSafeFile::backupFileName(fileName), backupPresent, backupBytes);

    TFuzzOptions options(fileName, compressed);
    check(options.load());

    // What load must have read.
    TFuzzOptions judge(QString(), compressed);
    const QByteArray file = filePresent ? fileBytes : QByteArray();
    const QByteArray backup = backupPresent ? backupBytes : QByteArray();
    TFuzzOptions expected(QString(), compressed);
    if (!judge.isValidStoredData(file) && judge.isValidStoredData(backup))
        expected.unSerialize(backup);
    else
        expected.unSerialize(file);
    const QByteArray loaded = written(options);
    check(loaded == written(expected));

    // What is saved is valid stored data, and saving and loading again
    // changes nothing more; the backup copy then holds the save before.
    check(options.save(true));
    TFuzzOptions first(fileName, compressed);
    check(first.isValidStoredData(TSafeFile::readAll(fileName)));
    check(first.load());
    const QByteArray once = written(first);
    check(first.save(true));
    TFuzzOptions second(fileName, compressed);
    check(second.load());
    check(written(second) == once);
    TFuzzOptions previous(QString(), compressed);
    previous.unSerialize(TSafeFile::readAll(TSafeFile::backupFileName(fileName)));
    check(written(previous) == once);
    return 0;
}
