/*
 * Picks the interface language and loads its texts. A saved code is taken if offered; otherwise
 * the system's locale names go one by one through matchLanguage(), with English as the last
 * resort. The chosen code is kept in one process-wide string that setCurrentLanguage() writes and
 * currentLanguage() reads. Separate helpers build resource paths, load translators into objects
 * the caller owns, and read one setting from an XML file without the options object.
 */
#include "languagemanager.h"

#include "buildsettings.h"
#include "core/globalconst.h"
#include "core/optbase.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

const QString TLanguageManager::English = QStringLiteral("en");

namespace {

struct TLanguageRow
{
    const char* code;
    const char* nativeName; // UTF-8
};

// The codes are compared exactly, so they keep the form matchLanguage() builds: lower-case
// language, underscore, upper-case territory. Some names are split into two literals, as in
// "\xc4\x8c" "e", because a hex escape takes in every hex digit after it and would swallow the e.
constexpr TLanguageRow s_Languages[] = {
    {"en", "English"},
    {"ar", "\xd8\xa7\xd9\x84\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a\xd8\xa9"},
    {"cs", "\xc4\x8c" "e\xc5\xa1tina"},
    {"da", "Dansk"},
    {"de", "Deutsch"},
    {"el", "\xce\x95\xce\xbb\xce\xbb\xce\xb7\xce\xbd\xce\xb9\xce\xba\xce\xac"},
    {"es", "Espa\xc3\xb1ol"},
    {"fr", "Fran\xc3\xa7" "ais"},
    {"he", "\xd7\xa2\xd7\x91\xd7\xa8\xd7\x99\xd7\xaa"},
    {"it", "Italiano"},
    {"ja", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"},
    {"ko", "\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4"},
    {"ms", "Bahasa Melayu"},
    {"nl", "Nederlands"},
    {"nb", "Norsk"},
    {"pl", "Polski"},
    {"pt_BR", "Portugu\xc3\xaas do Brasil"},
    {"pt", "Portugu\xc3\xaas"},
    {"sv", "Svenska"},
    {"th", "\xe0\xb9\x84\xe0\xb8\x97\xe0\xb8\xa2"},
    {"tr", "T\xc3\xbcrk\xc3\xa7" "e"},
    {"vi", "Ti\xe1\xba\xbfng Vi\xe1\xbb\x87t"},
    {"zh_CN", "\xe7\xae\x80\xe4\xbd\x93\xe4\xb8\xad\xe6\x96\x87"},
    {"zh_TW", "\xe7\xb9\x81\xe9\xab\x94\xe4\xb8\xad\xe6\x96\x87"},
};

// Windows locale identifiers: the offered languages and Russian, which
// announcements may be written in although the program is not.
const QHash<QString, int>& lcidTable()
{
    static const QHash<QString, int> table = {
        {QStringLiteral("en"), 1033},    {QStringLiteral("ru"), 1049},    {QStringLiteral("ar"), 1025},
        {QStringLiteral("cs"), 1029},    {QStringLiteral("da"), 1030},    {QStringLiteral("de"), 1031},
        {QStringLiteral("el"), 1032},    {QStringLiteral("es"), 3082},    {QStringLiteral("fr"), 1036},
        {QStringLiteral("he"), 1037},    {QStringLiteral("it"), 1040},    {QStringLiteral("ja"), 1041},
        {QStringLiteral("ko"), 1042},    {QStringLiteral("ms"), 1086},    {QStringLiteral("nl"), 1043},
        {QStringLiteral("nb"), 1044},    {QStringLiteral("pl"), 1045},    {QStringLiteral("pt_BR"), 1046},
        {QStringLiteral("pt"), 2070},    {QStringLiteral("sv"), 1053},    {QStringLiteral("th"), 1054},
        {QStringLiteral("tr"), 1055},    {QStringLiteral("vi"), 1066},    {QStringLiteral("zh_CN"), 2052},
        {QStringLiteral("zh_TW"), 1028},
    };
    return table;
}

QString& currentCode()
{
    // Created on first use and returned by reference, so the setter and the getter work on the
    // same string.
    static QString code;
    return code;
}

} // namespace

QList<TLanguageInfo> TLanguageManager::availableLanguages()
{
    QList<TLanguageInfo> list;
    list.reserve(qsizetype(std::size(s_Languages)));
    for (const TLanguageRow& row : s_Languages)
        list.append({QString::fromLatin1(row.code), QString::fromUtf8(row.nativeName)});
    return list;
}

bool TLanguageManager::isAvailable(const QString& code)
{
    for (const TLanguageRow& row : s_Languages) {
        if (code == QLatin1String(row.code))
            return true;
    }
    return false;
}

QString TLanguageManager::matchLanguage(const QString& locale)
{
    if (locale.isEmpty())
        return QString();
    static const QRegularExpression separators(QStringLiteral("[-_]"));
    const QStringList parts = locale.split(separators, Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QString();

    // Parts after the language are told apart by length alone: 2 or 3 characters are a territory,
    // 4 a script, and other lengths are ignored. zh-Hant-HK gives zh, hant and HK; es-419 gives es
    // and 419.
    const QString language = parts.first().toLower();
    QString territory;
    QString script;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.size() == 2 || part.size() == 3)
            territory = part.toUpper();
        else if (part.size() == 4)
            script = part.toLower();
    }

    QStringList candidates;
    // Chinese is offered by territory only, so script or territory decides: zh-Hant-HK becomes
    // zh_TW, and a bare zh becomes zh_CN. The codes no and nn have no row of their own and are
    // sent to nb.
    if (language == QLatin1String("zh")) {
        const bool traditional = script == QLatin1String("hant") || territory == QLatin1String("TW")
                                 || territory == QLatin1String("HK") || territory == QLatin1String("MO");
        candidates << (traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN"));
    } else if (language == QLatin1String("no") || language == QLatin1String("nn")) {
        candidates << QStringLiteral("nb");
    }
    // The exact territory is tried before the bare language: pt-BR finds pt_BR, while pt-PT finds
    // no pt_PT and falls back to pt.
    if (!territory.isEmpty())
        candidates << language + QLatin1Char('_') + territory;
    candidates << language;
    for (const QString& candidate : std::as_const(candidates)) {
        if (isAvailable(candidate))
            return candidate;
    }

    const QString prefix = language + QLatin1Char('_');
    for (const TLanguageRow& row : s_Languages) {
        const QString code = QString::fromLatin1(row.code);
        if (code.startsWith(prefix, Qt::CaseInsensitive))
            return code;
    }
    return QString();
}

QString TLanguageManager::languageForLocales(const QStringList& locales)
{
    // The order of the list is the order of preference: with fi, de, fr the result is de, since fi
    // matches nothing and de comes before fr.
    for (const QString& locale : locales) {
        const QString match = matchLanguage(locale);
        if (!match.isEmpty())
            return match;
    }
    return English;
}

QString TLanguageManager::systemDefaultLanguage()
{
    const QLocale system = QLocale::system();
    QStringList locales = system.uiLanguages();
    for (QString& locale : locales)
        locale.replace(QLatin1Char('_'), QLatin1Char('-'));
    locales << system.name();
    return languageForLocales(locales);
}

QString TLanguageManager::resolveLanguage(const QString& saved)
{
    // The saved code must match a row exactly and is not passed through matchLanguage(), so
    // "pt-BR" with a hyphen is dropped in favour of the system's choice.
    if (!saved.isEmpty() && isAvailable(saved))
        return saved;
    return systemDefaultLanguage();
}

void TLanguageManager::setCurrentLanguage(const QString& code)
{
    currentCode() = code;
}

QString TLanguageManager::currentLanguage()
{
    const QString& code = currentCode();
    return code.isEmpty() ? English : code;
}

int TLanguageManager::windowsLcid(const QString& code)
{
    // The lookup is exact too: zh_CN gives 2052, zh-CN gives 0.
    return lcidTable().value(code, 0);
}

QString TLanguageManager::readSavedLanguage(const QString& filePath, const QString& key, const QString& section)
{
    if (!QFile::exists(filePath))
        return QString();
    // Read whole (bounded) and closed before parsing.
    const QByteArray bytes = TSafeFile::readAll(filePath);
    if (bytes.isEmpty())
        return QString();

    // One pass over the whole document, so that a document that is not
    // well-formed gives nothing, with its nesting bounded. The key's text is
    // all text inside it, as the options object reads it.
    const int keyDepth = section.isEmpty() ? 2 : 3;
    // The document element has depth 1, so a key directly under it is at 2 and a key in a section
    // at 3. For <a><s><k>de</k></s></a> with section s and key k, s opens at depth 2 and sets
    // inSection, k opens at 3 and sets keyLevel, and "de" is collected until k closes.
    QXmlStreamReader xml(bytes);
    int depth = 0;
    bool sectionSeen = false;  // the first section element was entered
    bool inSection = false;    // inside that first section element
    bool keySeen = false;      // the first key element was entered
    int keyLevel = 0;          // depth of the key element while inside it
    QString text;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > XVM_MAX_XML_DEPTH)
                return QString();
            // Only the first matching section counts: sectionSeen stays set after it closes, so a
            // key that is absent there is not looked for in a later section of the same name.
            if (!section.isEmpty() && depth == 2 && !sectionSeen && xml.name() == section) {
                sectionSeen = true;
                inSection = true;
            }
            if (!keySeen && depth == keyDepth && (section.isEmpty() || inSection) && xml.name() == key) {
                keySeen = true;
                keyLevel = depth;
            }
            break;
        case QXmlStreamReader::EndElement:
            // Compared before depth is lowered, while depth is still that of the closing element.
            // A child inside the key closes at a greater depth and leaves keyLevel set, so the
            // text after it is still collected.
            if (keyLevel == depth)
                keyLevel = 0;
            if (depth == 2)
                inSection = false;
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (keyLevel > 0 && !xml.isWhitespace())
                text += xml.text();
            break;
        default:
            break;
        }
    }
    // atEnd() is also true after a parse error, so the loop ends either way. Text already
    // collected is discarded here if the document breaks further on.
    if (xml.hasError())
        return QString();
    return keySeen ? text : QString();
}

QString TLanguageManager::qmResourcePath(const QString& base, const QString& language)
{
    return QStringLiteral(":/i18n/%1_%2_%3.qm").arg(base, GlobalConst::VerAbbr.toLower(), language);
}

bool TLanguageManager::loadQtBaseTranslator(QTranslator& translator, const QString& language)
{
    if (language == English)
        return false;
    const QString path = QStringLiteral(":/i18n/qtbase_%1.qm").arg(language);
    // A language without a Qt catalogue is an expected case and gives false silently; only a file
    // that exists but does not load is worth a warning.
    if (!QFile::exists(path))
        return false;
    if (translator.load(path))
        return true;
    qWarning().noquote() << "TLanguageManager: failed to load Qt base translation:" << path;
    return false;
}

bool TLanguageManager::loadAndInstall(QTranslator& translator, const QString& base, const QString& language)
{
    const QString path = qmResourcePath(base, language);
    if (!translator.load(path)) {
        qWarning().noquote() << "TLanguageManager: failed to load translation file:" << path;
        return false;
    }
    // The application stores just a pointer and does not take ownership, so the caller must keep
    // the translator alive for as long as its texts are needed.
    return QCoreApplication::installTranslator(&translator);
}

bool TLanguageManager::installEnglishFallback(QTranslator& translator, const QString& base, const QString& language)
{
    // Qt searches the most recently installed translator first, so this one has to be installed
    // before the language's own; installed later, its English texts would win over the translated
    // ones.
    if (language == English)
        return false;
    return loadAndInstall(translator, base, English);
}

Qt::LayoutDirection TLanguageManager::layoutDirection(const QString& language)
{
    return language == QLatin1String("ar") || language == QLatin1String("he") ? Qt::RightToLeft : Qt::LeftToRight;
}
