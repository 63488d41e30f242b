// The viewer's entry: prepares the libraries, the theme and the language
// before any window exists, then hands over to the main window, whose
// constructor carries the rest of the start-up.

#include "widgets/appglobals.h"
#include "widgets/apptheme.h"
#include "widgets/languagemanager.h"
#include "app/mainwindow.h"
#include "options/opts.h"
#include "widgets/pluginpaths.h"
#include "core/encryption.h"
#include "core/globalconst.h"
#include "core/globalviewer.h"
#include "core/viewerlog.h"

#include <QApplication>
#include <QTranslator>

#include <openssl/crypto.h>
#include <openssl/ssl.h>

int main(int argc, char** argv)
{
    OPENSSL_init_ssl(0, nullptr);
    OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
    OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_CIPHERS | OPENSSL_INIT_ADD_ALL_DIGESTS, nullptr);

    // Qt's warnings reach the event log from here on, once it exists.
    TViewerLog::installMessageHandler();
    TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
    // The configuration folder derives from the application name.
    QCoreApplication::setApplicationName(GlobalConst::AppNameViewer);
    // The program's SVG icons follow the theme only when the installed icon
    // engine is not the one Qt picks.
    pluginpaths::hideInstalledIconEngines();

    QApplication app(argc, argv);

    // The options object does not exist yet: the two settings that act
    // before any window are read straight from the file.
    const QString optionsFile = GlobalViewer::DefaultConfigDir() + TOpts::OptionsFileName;
    TAppTheme::init(TAppTheme::modeFromString(TLanguageManager::readSavedLanguage(optionsFile, QStringLiteral("theme"))));
    const QString language =
        TLanguageManager::resolveLanguage(TLanguageManager::readSavedLanguage(optionsFile, QStringLiteral("language")));
    TLanguageManager::setCurrentLanguage(language);
    // Installed first, searched last: the English texts of the messages the
    // chosen language lacks.
    QTranslator englishTranslator;
    TLanguageManager::installEnglishFallback(englishTranslator, QStringLiteral("viewer"), language);
    QTranslator qtTranslator;
    if (TLanguageManager::loadQtBaseTranslator(qtTranslator, language))
        QCoreApplication::installTranslator(&qtTranslator);
    QTranslator viewerTranslator;
    TLanguageManager::loadAndInstall(viewerTranslator, QStringLiteral("viewer"), language);
    // Arabic and Hebrew windows are laid out right to left, also where Qt
    // has no catalogue of its own for the language to say so.
    QGuiApplication::setLayoutDirection(TLanguageManager::layoutDirection(language));

    int result = 0;
    {
        // The window is on screen before a large book is read.
        MainWindow window(nullptr, MainWindow::TStart::BooksAfterFirstPicture);
        GlobalViewer::AppMainForm = &window;
        window.show();
        result = QApplication::exec();
        // File managers, terminals and session windows end, logoffs and
        // terminal sessions get their grace and are stopped, and the address
        // books that changed, the window state and the options are written,
        // before the translators and the application go.
        window.endProgram();
    }
    return result;
}
