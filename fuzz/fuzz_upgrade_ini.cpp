// Feeds arbitrary bytes as the upgrade INI (and as an announcement file,
// whose section names keep their case): parsing never fails, crashes or
// runs away, every key comes out lower-case (so do the upgrade INI's
// section names), a byte-order mark in front changes nothing, and every
// value reads as a number or as none without tripping.
#include "fuzzcheck.h"
#include "admin/inifile.h"

#include <cstdint>

namespace {

void checkParsed(const TIniFile::TSections& sections, bool lowerSections)
{
    for (auto s = sections.cbegin(); s != sections.cend(); ++s) {
        if (lowerSections)
            check(s.key() == s.key().toLower());
        check(s.key() == s.key().trimmed());
        for (auto k = s->cbegin(); k != s->cend(); ++k) {
            check(k.key() == k.key().toLower());
            check(k.key() == k.key().trimmed());
            check(k.value() == k.value().trimmed());
            TIniFile::number(sections, s.key(), k.key());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    // The upgrade INI's reading (TUpgradeIni::parseIni).
    const TIniFile::TSections upgrade = TIniFile::parse(input, TIniFile::TSectionNames::LowerCase);
    checkParsed(upgrade, true);
    checkParsed(TIniFile::parse(input, TIniFile::TSectionNames::AsWritten), false);
    if (!input.startsWith("\xEF\xBB\xBF"))
        check(TIniFile::parse(QByteArray("\xEF\xBB\xBF") + input) == upgrade);
    return 0;
}
