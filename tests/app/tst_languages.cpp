// The languages as start-up installs them: texts the chosen language's
// catalogue lacks, the layout direction of the windows and the remote text
// grid that keeps its own direction.

#include "addressbook/ui/connectioncolumns.h"
#include "admin/sutext.h"
#include "terminal/ui/terminalview.h"
#include "widgets/languagemanager.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>


class TstLanguages : public QObject
{
    Q_OBJECT

private slots:
    void idMessagesNeverShowTheirId_data();
    void idMessagesNeverShowTheirId();
    void layoutDirection_data();
    void layoutDirection();
};

namespace {

// The translators of a language in the order start-up installs them; removed
// again when the object goes.
struct TInstalledLanguage
{
    explicit TInstalledLanguage(const QString& code)
    {
        TLanguageManager::installEnglishFallback(english, QStringLiteral("viewer"), code);
        if (TLanguageManager::loadQtBaseTranslator(qtBase, code))
            QCoreApplication::installTranslator(&qtBase);
        TLanguageManager::loadAndInstall(own, QStringLiteral("viewer"), code);
        QGuiApplication::setLayoutDirection(TLanguageManager::layoutDirection(code));
    }
    ~TInstalledLanguage()
    {
        QCoreApplication::removeTranslator(&own);
        QCoreApplication::removeTranslator(&qtBase);
        QCoreApplication::removeTranslator(&english);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    QTranslator english;
    QTranslator qtBase;
    QTranslator own;
};

} // namespace

void TstLanguages::idMessagesNeverShowTheirId_data()
{
    QTest::addColumn<QString>("code");
    for (const TLanguageInfo& language : TLanguageManager::availableLanguages())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

void TstLanguages::idMessagesNeverShowTheirId()
{
    // Column titles and the upgrade window's texts are id-based messages: a
    // catalogue that lacks one shows its English text, never the id.
    QFETCH(QString, code);
    // A catalogue with no texts yet is not installed at all.
    TInstalledLanguage installed(code);
    for (int column = 0; column < ConnectionColumns::Count; ++column) {
        const QString title = ConnectionColumns::title(column);
        QVERIFY2(!title.isEmpty(), qPrintable(QString::number(column)));
        QVERIFY2(!title.startsWith(QLatin1String("xvm.")), qPrintable(title));
    }
    const TSuText queued{QT_TRID_NOOP("xvm.su.state-queued"), "Queued"};
    QVERIFY(!suText(queued).isEmpty());
    QVERIFY(!suText(queued).startsWith(QLatin1String("xvm.")));
    // A message no catalogue has at all.
    QCOMPARE(suText(TSuText{"xvm.test.not-in-any-catalogue", "Not in any catalogue"}),
             QStringLiteral("Not in any catalogue"));
    if (code == TLanguageManager::English)
        QCOMPARE(ConnectionColumns::title(ConnectionColumns::ConnectionType), QStringLiteral("Connection type"));
}

void TstLanguages::layoutDirection_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("ar") << "ar" << true;
    QTest::newRow("he") << "he" << true;
    QTest::newRow("de") << "de" << false;
    QTest::newRow("ja") << "ja" << false;
    QTest::newRow("en") << "en" << false;
}

void TstLanguages::layoutDirection()
{
    QFETCH(QString, code);
    QFETCH(bool, rightToLeft);
    const Qt::LayoutDirection expected = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    TInstalledLanguage installed(code);
    QCOMPARE(QGuiApplication::layoutDirection(), expected);
    // Where Qt has its own catalogue of the language, it says the same.
    if (!installed.qtBase.isEmpty())
        QCOMPARE(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION",
                                             "Translate this string to the string 'LTR' in left-to-right languages or "
                                             "to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get "
                                             "proper widget layout."),
                 rightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR"));

    // A window's widgets follow; the remote text grid in it does not.
    QDialog window;
    auto* layout = new QHBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("Label"), &window);
    auto* terminal = new TTerminalView(&window);
    layout->addWidget(label);
    layout->addWidget(terminal);
    window.resize(600, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.layoutDirection(), expected);
    QCOMPARE(label->isRightToLeft(), rightToLeft);
    QCOMPARE(label->x() > terminal->x(), rightToLeft);
    QCOMPARE(terminal->layoutDirection(), Qt::LeftToRight);
    // Its scroll bar stays on the right of the grid.
    QVERIFY(terminal->verticalScrollBar()->mapTo(terminal, QPoint()).x() > terminal->viewport()->x());
}

QTEST_MAIN(TstLanguages)
#include "tst_languages.moc"
