// Feeds arbitrary bytes as the options file to the start-up reader of single
// settings ("theme" and "language", at the top and inside a section): it must
// give a text no longer than the file, never crash, hang or run away with
// memory on deep or broken documents.
#include "widgets/languagemanager.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    static const QString path = dir.filePath(QStringLiteral("config.xml"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    for (const char* key : {"theme", "language"}) {
        for (const char* section : {"", "ui"}) {
            const QString text =
                TLanguageManager::readSavedLanguage(path, QString::fromLatin1(key), QString::fromLatin1(section));
            if (size_t(text.size()) > size)
                std::abort();
        }
    }
    return 0;
}
