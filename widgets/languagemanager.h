#pragma once

#include <QList>
#include <qnamespace.h>
#include <QString>
#include <QStringList>

class QTranslator;

// One language the user interface is offered in.
struct TLanguageInfo
{
    QString code;       // "de", "pt_BR", ...
    QString nativeName; // the language's name in that language
};

// The user-interface languages: the offered list, the choice from the saved
// setting or the system locale, the current language of the run, the
// compiled-in translation files and the Windows locale identifiers the
// announcements are tagged with. Also reads single settings straight from the
// options file, which start-up needs before the options object exists.
// Static only; GUI thread.
class TLanguageManager
{
public:
    static const QString English; // "en"

    TLanguageManager() = delete;

    // The offered languages, in the order the options dialog lists them.
    static QList<TLanguageInfo> availableLanguages();
    // True when the code is offered exactly (case-sensitive).
    static bool isAvailable(const QString& code);

    // The offered code that best fits a locale name (en-US, zh-Hant-TW,
    // pt_BR); empty when none fits.
    static QString matchLanguage(const QString& locale);
    // The first of the locale names that matches an offered language, else
    // "en".
    static QString languageForLocales(const QStringList& locales);
    // The offered code that best fits the system's locale, else "en".
    static QString systemDefaultLanguage();
    // The saved code when it is offered, else the system default.
    static QString resolveLanguage(const QString& saved);

    static void setCurrentLanguage(const QString& code);
    // The code stored for this run, "en" until one is stored.
    static QString currentLanguage();

    // The Windows locale identifier of a code, 0 for a code without one.
    static int windowsLcid(const QString& code);

    // The text of the element `key` under the document element of an XML
    // file (or under its child element `section` when that is not empty);
    // empty when the file is missing, unreadable, too large, not well-formed
    // or has no such element.
    static QString readSavedLanguage(const QString& filePath, const QString& key,
                                     const QString& section = QString());

    // ":/i18n/<base>_vtl_<language>.qm"
    static QString qmResourcePath(const QString& base, const QString& language);
    // Loads Qt's own translation of the language (not for English) without
    // installing it; false when there is none or it failed to load.
    static bool loadQtBaseTranslator(QTranslator& translator, const QString& language);
    // Loads the program translation of `base` and `language` and installs it.
    static bool loadAndInstall(QTranslator& translator, const QString& base, const QString& language);
    // Beneath the other translators: the English program texts of `base`, so
    // that a message the language's catalogue lacks shows its English text,
    // never its id. Nothing for English itself; false when nothing was
    // installed.
    static bool installEnglishFallback(QTranslator& translator, const QString& base, const QString& language);

    // Right to left for Arabic and Hebrew, else left to right.
    static Qt::LayoutDirection layoutDirection(const QString& language);
};
