/*
 * Checks the static functions of TLanguageManager that pick a language code, read the saved choice
 * from an XML options file and load translation files. Most checks are table-driven: a slot ending
 * in _data fills the rows, and Qt Test runs the slot of the same name once for each row. The
 * current language and the installed translators belong to the whole process, so the slots that
 * change them put them back before they end. main sets the locale environment before the
 * application object is built, which is why the fallback rows expect fr.
 */
#include "tempconfigdir.h"
#include "warningcapture.h"
#include "widgetgrab.h"

#include "widgets/languagemanager.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

// The system locale of this run is French (Canada): see main.
class TestLanguageManager : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs private slots in the order they are declared, so this one comes first and finds
    // no language stored by another slot.
    void currentLanguageBeforeAnyIsStored();
    void offeredLanguages();
    void isAvailable_data();
    void isAvailable();
    void matchLanguage_data();
    void matchLanguage();
    void languageForLocales_data();
    void languageForLocales();
    void unknownSavedLanguageFallsBackToTheSystem_data();
    void unknownSavedLanguageFallsBackToTheSystem();
    void windowsLcid_data();
    void windowsLcid();
    void readSavedLanguage_data();
    void readSavedLanguage();
    void readSavedLanguageOfMissingFile();
    void everyLanguageHasProgramTranslation();
    void qtBaseTranslations_data();
    void qtBaseTranslations();
    void translatedTextsAppear();
    void missingTranslationWarns();
};

void TestLanguageManager::currentLanguageBeforeAnyIsStored()
{
    QCOMPARE(TLanguageManager::currentLanguage(), QStringLiteral("en"));
    TLanguageManager::setCurrentLanguage(QStringLiteral("pt_BR"));
    QCOMPARE(TLanguageManager::currentLanguage(), QStringLiteral("pt_BR"));
    // An empty code counts as nothing stored, so the answer goes back to en instead of an empty
    // string. This also leaves the shared state as it was for the slots that follow.
    TLanguageManager::setCurrentLanguage(QString());
    QCOMPARE(TLanguageManager::currentLanguage(), QStringLiteral("en"));
}

void TestLanguageManager::offeredLanguages()
{
    const QList<TLanguageInfo> languages = TLanguageManager::availableLanguages();
    QStringList codes;
    QStringList names;
    for (const TLanguageInfo& language : languages) {
        codes << language.code;
        names << language.nativeName;
    }
    // Whole lists are compared, so order counts as much as content: en leads and pt_BR stands
    // before pt. A new language needs its code here and its native name at the same position in
    // the list below.
    QCOMPARE(codes, QString::fromLatin1("en ar cs da de el es fr he it ja ko ms nl nb pl pt_BR pt sv th tr vi zh_CN zh_TW")
                        .split(QLatin1Char(' ')));
    // The names are written in their own scripts, so the compiler must read this source in the
    // encoding it is saved in, or the comparison fails. Position ties a name to its code: the 17th
    // name, Português do Brasil, belongs to pt_BR, the 17th code.
    const QStringList expected = {
        QStringLiteral("English"),    QStringLiteral("العربية"),  QStringLiteral("Čeština"),
        QStringLiteral("Dansk"),      QStringLiteral("Deutsch"),  QStringLiteral("Ελληνικά"),
        QStringLiteral("Español"),    QStringLiteral("Français"), QStringLiteral("עברית"),
        QStringLiteral("Italiano"),   QStringLiteral("日本語"),   QStringLiteral("한국어"),
        QStringLiteral("Bahasa Melayu"), QStringLiteral("Nederlands"), QStringLiteral("Norsk"),
        QStringLiteral("Polski"),     QStringLiteral("Português do Brasil"), QStringLiteral("Português"),
        QStringLiteral("Svenska"),    QStringLiteral("ไทย"),      QStringLiteral("Türkçe"),
        QStringLiteral("Tiếng Việt"), QStringLiteral("简体中文"), QStringLiteral("繁體中文"),
    };
    QCOMPARE(names, expected);
}

void TestLanguageManager::isAvailable_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("available");
    QTest::newRow("de") << "de" << true;
    QTest::newRow("zh_TW") << "zh_TW" << true;
    // The code must be spelled exactly as in the list, in letter case and separator. matchLanguage
    // is the tolerant counterpart: it takes EN_us and pt-BR, where this check refuses EN and
    // pt-BR.
    QTest::newRow("upper case") << "EN" << false;
    QTest::newRow("territory in lower case") << "pt_br" << false;
    QTest::newRow("dash") << "pt-BR" << false;
    QTest::newRow("Russian is not offered") << "ru" << false;
    QTest::newRow("empty") << "" << false;
}

void TestLanguageManager::isAvailable()
{
    QFETCH(QString, code);
    QFETCH(bool, available);
    QCOMPARE(TLanguageManager::isAvailable(code), available);
}

// The rows fix how a locale name becomes an offered code. The first part gives the language, in
// either letter case, with a dash or an underscore after it. Later parts change the result just
// for pt and zh, which are offered in two forms; for es, en, de and fr they are ignored.
void TestLanguageManager::matchLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("pt-BR") << "pt-BR" << "pt_BR";
    QTest::newRow("pt-PT") << "pt-PT" << "pt";
    QTest::newRow("pt") << "pt" << "pt";
    QTest::newRow("es-419, three characters are a territory") << "es-419" << "es";
    QTest::newRow("en-US") << "en-US" << "en";
    QTest::newRow("EN_us") << "EN_us" << "en";
    // Without a script or territory zh means the simplified form. Hant, TW, HK and MO lead to
    // zh_TW.
    QTest::newRow("zh") << "zh" << "zh_CN";
    QTest::newRow("zh-CN") << "zh-CN" << "zh_CN";
    QTest::newRow("zh-Hans") << "zh-Hans" << "zh_CN";
    QTest::newRow("zh-TW") << "zh-TW" << "zh_TW";
    QTest::newRow("zh-HK") << "zh-HK" << "zh_TW";
    QTest::newRow("zh-MO") << "zh-MO" << "zh_TW";
    QTest::newRow("zh-Hant") << "zh-Hant" << "zh_TW";
    QTest::newRow("zh-Hant-TW") << "zh-Hant-TW" << "zh_TW";
    QTest::newRow("zh-Hans-HK, the territory decides") << "zh-Hans-HK" << "zh_TW";
    // no and nn are not offered codes themselves; both are mapped to nb, so a Norwegian system
    // gets Norwegian texts instead of the English fallback.
    QTest::newRow("no-NO") << "no-NO" << "nb";
    QTest::newRow("nn") << "nn" << "nb";
    QTest::newRow("nb-NO") << "nb-NO" << "nb";
    QTest::newRow("fr_CA") << "fr_CA" << "fr";
    QTest::newRow("de-DE.UTF-8 style suffix ignored") << "de_DE-x" << "de";
    // Parts are read to the end and BR is enough to decide: PT alone would give pt, but the BR
    // after it turns the result into pt_BR.
    QTest::newRow("pt_BR with a later territory") << "pt-PT-BR" << "pt_BR";
    // Empty parts are skipped: "--de__AT" leaves de and AT, so the language is still the first
    // part that has text.
    QTest::newRow("doubled separators") << "--de__AT" << "de";
    // No match gives an empty string, not en. That lets languageForLocales tell a miss from a real
    // match and go on to the next locale.
    QTest::newRow("sr-Latn-RS") << "sr-Latn-RS" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("separators only") << "-_-" << "";
}

void TestLanguageManager::matchLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QCOMPARE(TLanguageManager::matchLanguage(locale), code);
}

void TestLanguageManager::languageForLocales_data()
{
    QTest::addColumn<QStringList>("locales");
    QTest::addColumn<QString>("code");
    // The list is in order of preference. sr-Latn-RS gives no match, pt-BR gives pt_BR, and de
    // does not count any more although it is offered too.
    QTest::newRow("first that matches") << QStringList{"sr-Latn-RS", "pt-BR", "de"} << "pt_BR";
    // en is the last resort, for a list with no match as well as for an empty list.
    QTest::newRow("none matches") << QStringList{"sr-Latn-RS", "xx"} << "en";
    QTest::newRow("none at all") << QStringList{} << "en";
}

void TestLanguageManager::languageForLocales()
{
    QFETCH(QStringList, locales);
    QFETCH(QString, code);
    QCOMPARE(TLanguageManager::languageForLocales(locales), code);
}

void TestLanguageManager::unknownSavedLanguageFallsBackToTheSystem_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("code");
    QTest::newRow("offered") << "de" << "de";
    QTest::newRow("offered with territory") << "zh_TW" << "zh_TW";
    QTest::newRow("unknown") << "xx" << "fr";
    QTest::newRow("other letter case") << "EN" << "fr";
    // A saved value must be an exact code; it is not passed through locale matching. matchLanguage
    // would turn de-DE into de, but here it counts as unknown and the system language fr is used.
    QTest::newRow("locale form") << "de-DE" << "fr";
    QTest::newRow("empty") << "" << "fr";
}

void TestLanguageManager::unknownSavedLanguageFallsBackToTheSystem()
{
    QFETCH(QString, saved);
    QFETCH(QString, code);
    // The rows with fr hold only if the system locale set up in main is in effect. Checking it
    // first makes a wrong environment show up here, not as a wrong result of resolveLanguage.
    QCOMPARE(TLanguageManager::systemDefaultLanguage(), QStringLiteral("fr"));
    QCOMPARE(TLanguageManager::resolveLanguage(saved), code);
}

void TestLanguageManager::windowsLcid_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("lcid");
    // Windows language identifiers in decimal. The low ten bits hold the language and the bits
    // above them the regional form: pt_BR is 1024 + 22 = 1046 and pt is 2048 + 22 = 2070, so
    // neither can stand in for the other. ru has a number here although isAvailable refuses it, so
    // the two sets of codes differ.
    const struct
    {
        const char* code;
        int lcid;
    } table[] = {
        {"en", 1033}, {"ru", 1049}, {"ar", 1025}, {"cs", 1029}, {"da", 1030}, {"de", 1031}, {"el", 1032},
        {"es", 3082}, {"fr", 1036}, {"he", 1037}, {"it", 1040}, {"ja", 1041}, {"ko", 1042}, {"ms", 1086},
        {"nl", 1043}, {"nb", 1044}, {"pl", 1045}, {"pt_BR", 1046}, {"pt", 2070}, {"sv", 1053}, {"th", 1054},
        {"tr", 1055}, {"vi", 1066}, {"zh_CN", 2052}, {"zh_TW", 1028},
    };
    for (const auto& row : table)
        QTest::newRow(row.code) << QString::fromLatin1(row.code) << row.lcid;
    // 0 is the answer for a code without an entry. The lookup is as strict about letter case as
    // isAvailable.
    QTest::newRow("pt_br in lower case") << "pt_br" << 0;
    QTest::newRow("upper case") << "DE" << 0;
    QTest::newRow("not in the table") << "fi" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestLanguageManager::windowsLcid()
{
    QFETCH(QString, code);
    QFETCH(int, lcid);
    QCOMPARE(TLanguageManager::windowsLcid(code), lcid);
}

void TestLanguageManager::readSavedLanguage_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("text");
    // The language key occurs twice, as de directly under the root and as fr inside ui, so a
    // lookup at the wrong level returns the wrong text and is noticed.
    const QByteArray options = "<?xml version=\"1.0\"?>\n<options version=\"70910\">\n"
                               "  <theme>dark</theme>\n  <language>de</language>\n"
                               "  <ui><language>fr</language></ui>\n</options>\n";
    QTest::newRow("language") << options << "language" << "" << "de";
    QTest::newRow("theme") << options << "theme" << "" << "dark";
    QTest::newRow("missing key") << options << "font" << "" << "";
    QTest::newRow("inside a section only") << options << "language" << "ui" << "fr";
    QTest::newRow("key not in the section") << options << "theme" << "ui" << "";
    QTest::newRow("missing section") << options << "language" << "other" << "";
    // Just the first ui element is searched. It is empty here, so the fr in the second one is not
    // found and the result is empty.
    QTest::newRow("first section only")
        << QByteArray("<options><ui/><ui><language>fr</language></ui></options>") << "language" << "ui" << "";
    // With an empty section the key must be a direct child of the root; a language element one
    // level further down does not count.
    QTest::newRow("deeper element is not the key")
        << QByteArray("<options><ui><language>fr</language></ui></options>") << "language" << "" << "";
    QTest::newRow("first key wins")
        << QByteArray("<options><language>it</language><language>de</language></options>") << "language" << ""
        << "it";
    // The text of nested elements is joined in document order and the tags are dropped: p, t_ and
    // BR become pt_BR.
    QTest::newRow("text of the descendants")
        << QByteArray("<options><language>p<a>t_</a><b>BR</b></language></options>") << "language" << ""
        << "pt_BR";
    // CDATA text and character references are joined like plain text: zh, then character 95, the
    // underscore, then TW give zh_TW.
    QTest::newRow("CDATA and character references")
        << QByteArray("<options><language><![CDATA[zh]]>&#95;TW</language></options>") << "language" << ""
        << "zh_TW";
    QTest::newRow("empty element") << QByteArray("<options><language/></options>") << "language" << "" << "";
    // The whole file has to parse. The key has already been passed with the value de when the
    // unclosed x is met, yet the result is empty, so a value may not be returned before the end of
    // the document is reached.
    QTest::newRow("not well-formed after the key")
        << QByteArray("<options><language>de</language><x></options>") << "language" << "" << "";
    QTest::newRow("unfinished") << QByteArray("<options><language>de</language>") << "language" << "" << "";
    QTest::newRow("not XML") << QByteArray("language=de") << "language" << "" << "";
    QTest::newRow("empty file") << QByteArray() << "language" << "" << "";
    // 100000 elements are opened and none is closed. The reader has to come back with an empty
    // result even for such nesting, so a plain recursive descent would be a risk here.
    QTest::newRow("nested without end")
        << QByteArray("<options><language>de</language>") + QByteArray("<a>").repeated(100000) << "language" << ""
        << "";
    // This document is complete, with 1000 nested elements below the root, and is refused all the
    // same. The reader therefore has a depth limit, and going past it is treated like a parse
    // error.
    QTest::newRow("well-formed but too deep")
        << QByteArray("<options><language>de</language>") + QByteArray("<a>").repeated(1000)
               + QByteArray("</a>").repeated(1000) + "</options>"
        << "language" << "" << "";
}

void TestLanguageManager::readSavedLanguage()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QFETCH(QString, section);
    QFETCH(QString, text);
    xvmtest::TempConfigDir dir;
    const QString path = dir.filePath(QStringLiteral("config.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing writes out the buffered bytes; without it the function under test could find the
    // file still empty.
    file.close();
    QCOMPARE(TLanguageManager::readSavedLanguage(path, key, section), text);
    // Nothing is written.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

void TestLanguageManager::readSavedLanguageOfMissingFile()
{
    xvmtest::TempConfigDir dir;
    // The new folder holds no config.xml. A missing file gives the same empty string as a missing
    // key, so callers need no separate check.
    QCOMPARE(TLanguageManager::readSavedLanguage(dir.filePath(QStringLiteral("config.xml")), QStringLiteral("theme")),
             QString());
    // A folder is not a readable file.
    QCOMPARE(TLanguageManager::readSavedLanguage(dir.path(), QStringLiteral("theme")), QString());
}

void TestLanguageManager::everyLanguageHasProgramTranslation()
{
    // The path pattern is pinned once in full, from the component viewer and the code pt_BR,
    // because the loop below builds its paths with the same function and would not notice a
    // changed pattern by itself.
    QCOMPARE(TLanguageManager::qmResourcePath(QStringLiteral("viewer"), QStringLiteral("pt_BR")),
             QStringLiteral(":/i18n/viewer_vtl_pt_BR.qm"));
    // English is in this list too, so it needs a program translation file like the others. The
    // path is given as the failure text, which names the language that failed.
    for (const TLanguageInfo& language : TLanguageManager::availableLanguages()) {
        const QString path = TLanguageManager::qmResourcePath(QStringLiteral("viewer"), language.code);
        QTranslator translator;
        QVERIFY2(translator.load(path), qPrintable(path));
    }
}

void TestLanguageManager::qtBaseTranslations_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("loaded");
    for (const char* code : {"ar", "cs", "da", "de", "es", "fr", "he", "it", "ja", "ko", "nl", "pl", "pt_BR", "tr",
                             "zh_CN", "zh_TW"})
        QTest::newRow(code) << QString::fromLatin1(code) << true;
    // Qt has no translation of its own for these; English never needs one.
    for (const char* code : {"el", "ms", "nb", "pt", "th", "vi", "en", "xx"})
        QTest::newRow(code) << QString::fromLatin1(code) << false;
}

void TestLanguageManager::qtBaseTranslations()
{
    QFETCH(QString, code);
    QFETCH(bool, loaded);
    xvmtest::WarningCapture capture;
    QTranslator translator;
    // The return value and the translator must agree: after a refused load the translator has to
    // be empty, so that installing it could not change any text.
    QCOMPARE(TLanguageManager::loadQtBaseTranslator(translator, code), loaded);
    QCOMPARE(translator.isEmpty(), !loaded);
    // A language without Qt texts is an ordinary case and stays silent, in contrast to
    // loadAndInstall, which warns when a program translation is absent.
    QCOMPARE(capture.warnings, QStringList());
}

void TestLanguageManager::translatedTextsAppear()
{
    const char* context = "TAuthForm";
    // With no translator installed the source text comes back. This baseline shows that the German
    // texts further down come from the two translators installed here.
    QCOMPARE(QCoreApplication::translate(context, "Preparing..."), QStringLiteral("Preparing..."));

    // As main installs them: Qt's own texts first, then the program's.
    QTranslator qtBase;
    // This function just fills the translator and the caller installs it; loadAndInstall below
    // does both. Qt asks the translator installed last first, so the program's texts win where
    // both have an entry.
    QVERIFY(TLanguageManager::loadQtBaseTranslator(qtBase, QStringLiteral("de")));
    QVERIFY(QCoreApplication::installTranslator(&qtBase));
    QTranslator program;
    QVERIFY(TLanguageManager::loadAndInstall(program, QStringLiteral("viewer"), QStringLiteral("de")));

    QCOMPARE(QCoreApplication::translate(context, "Preparing..."), QStringLiteral("Vorbereitung..."));
    QCOMPARE(QCoreApplication::translate("TLogonUserPwdFrame", "User name"), QStringLiteral("Benutzername"));
    // The text is looked up with its placeholder and filled in afterwards. With the name already
    // inserted, the lookup would find no entry.
    QCOMPARE(QCoreApplication::translate(context, "Authentication %1").arg(QStringLiteral("Lab")),
             QStringLiteral("Anmeldung Lab"));

    // The widgets are built after the translators are installed, because the label gets its text
    // once, when it is created.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QCoreApplication::translate(context, "Waiting for remote host..."), &window);
    layout->addWidget(label);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &window);
    layout->addWidget(buttons);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    xvmtest::grabForViewing(window, QStringLiteral("language-de"));
    QCOMPARE(label->text(), QStringLiteral("Warten auf den entfernten Host..."));
    // The program sets no text for this button. Qt supplies it, so Abbrechen shows that Qt's own
    // translation is active beside the program's.
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));

    // Both translators are taken out while they still exist, so the last check can show that the
    // source text is back and later slots start untranslated.
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qtBase);
    QCOMPARE(QCoreApplication::translate(context, "Preparing..."), QStringLiteral("Preparing..."));
}

void TestLanguageManager::missingTranslationWarns()
{
    xvmtest::WarningCapture capture;
    QTranslator translator;
    QVERIFY(!TLanguageManager::loadAndInstall(translator, QStringLiteral("viewer"), QStringLiteral("xx")));
    // Exactly one warning is expected and it contains the full resource path. Comparing the list
    // also catches a second, unwanted message.
    QCOMPARE(capture.warnings,
             QStringList{QStringLiteral("TLanguageManager: failed to load translation file: :/i18n/viewer_vtl_xx.qm")});
    // de exists for viewer but not for the component other, so the component name takes part in
    // the lookup. The second failure adds one more warning, which makes two.
    QVERIFY(!TLanguageManager::loadAndInstall(translator, QStringLiteral("other"), QStringLiteral("de")));
    QCOMPARE(capture.warnings.size(), 2);
    QCOMPARE(QCoreApplication::translate("TAuthForm", "Preparing..."), QStringLiteral("Preparing..."));
}

// Qt reads the locale from the environment, so the variables must be set before QApplication is
// built. QTEST_MAIN leaves no room for that, hence the separate main.
int main(int argc, char** argv)
{
    // The system locale as the language choice sees it.
    qputenv("LC_ALL", "fr_CA.UTF-8");
    // LANGUAGE lists languages by preference, separated by colons. sr_RS matches nothing offered,
    // fr_CA gives fr, and de behind it is not reached, so the system default also proves that the
    // list is walked in order.
    qputenv("LANGUAGE", "sr_RS:fr_CA:de");
    QApplication app(argc, argv);
    TestLanguageManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languagemanager.moc"
