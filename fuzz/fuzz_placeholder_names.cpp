// Arbitrary bytes as remote paths (UTF-8, one per line) made into the local
// names of one placeholder folder. Checks: a local name is empty or a single
// usable name ("." and ".." never, no "/" and no NUL) of at most 247 bytes;
// the unique names of one folder never clash (NFC, case-folded) and stay
// within the 255 bytes a file name may have.
#include "fuzzcheck.h"
#include "clipboard/clipboardplaceholders.h"

#include <QByteArray>
#include <QSet>
#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QSet<QString> used;
    QSet<QString> keys;
    int count = 0;
    for (const QByteArray& line : bytes.split('\n')) {
        if (++count > 64)
            break;
        const QString name = TClipboardPlaceholders::localName(QString::fromUtf8(line));
        if (name.isEmpty())
            continue;
        check(name != QLatin1String(".") && name != QLatin1String(".."));
        check(!name.contains(QLatin1Char('/')) && !name.contains(QChar(0)));
        check(name.toUtf8().size() <= TClipboardPlaceholders::MaxNameBytes);
        const QString unique = TClipboardPlaceholders::uniqueName(name, used);
        check(unique.toUtf8().size() <= 255);
        const QString key = unique.normalized(QString::NormalizationForm_C).toCaseFolded();
        check(!keys.contains(key));
        keys.insert(key);
    }
    return 0;
}
