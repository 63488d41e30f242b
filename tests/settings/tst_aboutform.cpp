// The About and agreement dialogs: the texts the constructor sets, the
// version line that looks like plain text in light and dark palettes and
// opens the libraries box with its three OpenSSL lines, the agreement from
// the resource (read-only, selectable), opened from About and from the
// registry entries the same way.

#include "settings/ui/aboutform.h"
#include "settings/ui/licagreement.h"

#include "core/globalconst.h"
#include "widgets/appglobals.h"
#include "widgets/windowregistry.h"

#include "seamfixture.h"
#include "widgetgrab.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSslSocket>
#include <QTest>

#include <openssl/crypto.h>

namespace {

// Finds a widget by type and object name. A missing one ends the program through qFatal, so
// callers can use the result without a check; QVERIFY would not compile here, as it returns
// without a value.
template <typename T>
T* child(QWidget& form, const char* name)
{
    T* w = form.findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

} // namespace

class TstAboutForm : public QObject
{
    Q_OBJECT

private slots:
    void texts();
    void versionLinkLooksLikeText_data();
    void versionLinkLooksLikeText();
    void librariesBox();
    void agreement();
    void agreementFromAboutAndMenu();
};

void TstAboutForm::texts()
{
    TAboutForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("About Vantrel Viewer"));
    QCOMPARE(child<QLabel>(form, "lbTitle")->text(), QStringLiteral("<h1>Vantrel Viewer</h1>"));
    QCOMPARE(TAboutForm::versionText(), QStringLiteral("Version: 2.1.2.0 (70910)"));
    const QString feedback = child<QLabel>(form, "lbFeedback")->text();
    // The start and the end together cover the whole link: prefix and address here, then the
    // visible title and the closing tag.
    QVERIFY(feedback.startsWith(QStringLiteral("Web site: <a href=\"") + GlobalConst::MainSiteUrl + "\">"));
    QVERIFY(feedback.endsWith(GlobalConst::SiteUrlTitle + QStringLiteral("</a>")));
    QVERIFY(child<QLabel>(form, "lbFeedback")->openExternalLinks());
    QCOMPARE(child<QGroupBox>(form, "gbFeedback")->title(), QStringLiteral("Feedback"));
    // A picture that cannot be loaded gives a null pixmap without an error, so it has to be asked
    // for.
    QVERIFY(!child<QLabel>(form, "lbImage")->pixmap().isNull());
    auto* button = child<QPushButton>(form, "pbLicAgreement");
    QCOMPARE(button->text(), QStringLiteral("License agreement..."));
    QVERIFY(button->minimumWidth() >= 130);
    form.show();
    // The picture is taken once the window is really on the screen; it is meant for viewing and is
    // compared with nothing.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    xvmtest::grabForViewing(form, QStringLiteral("about"));
}

// One nearly black and one nearly white text colour. The test expects each as its hexadecimal name
// in the link's style, for example #101010 for the light row.
void TstAboutForm::versionLinkLooksLikeText_data()
{
    QTest::addColumn<QColor>("windowText");
    QTest::newRow("light") << QColor(0x10, 0x10, 0x10);
    QTest::newRow("dark") << QColor(0xf0, 0xf0, 0xf0);
}

void TstAboutForm::versionLinkLooksLikeText()
{
    QFETCH(QColor, windowText);
    const QPalette saved = QApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::WindowText, windowText);
    // The palette must be in place before the form is constructed, because the constructor writes
    // the colour into the link's HTML.
    QApplication::setPalette(palette);
    TAboutForm form;
    // Restored before the first comparison: a failing QCOMPARE returns at once and would leave the
    // changed palette to the tests that follow.
    QApplication::setPalette(saved);
    const QString version = child<QLabel>(form, "lbVersion")->text();
    QCOMPARE(version, QStringLiteral("<a href=\"#\" style=\"color: %1; text-decoration: none;\">"
                                     "Version: 2.1.2.0 (70910)</a>")
                          .arg(windowText.name()));
}

void TstAboutForm::librariesBox()
{
    xvmtest::SeamFixture seam;
    TAboutForm form;
    QString shownText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The answer has to be waiting before the link is activated. The box is read inside the
    // handler, while it is still open; if some other dialog came up, the text would stay empty and
    // the icon NoIcon, and the comparisons below would fail.
    seam.answerNext([&](const UiSeam::TQuestion& q) {
        auto* box = qobject_cast<QMessageBox*>(q.dialog);
        if (box) {
            shownText = box->text();
            icon = box->icon();
        }
        return UiSeam::TAnswer{QMessageBox::Ok, {}};
    });
    // Activating the version link; its target does not matter.
    QMetaObject::invokeMethod(child<QLabel>(form, "lbVersion"), "linkActivated", Q_ARG(QString, QStringLiteral("#")));
    // The signal is delivered directly within this thread, so by now the box has been shown and
    // answered.
    QCOMPARE(seam.asked().size(), 1);
    QCOMPARE(seam.asked().first().title, QStringLiteral("Libraries"));
    QCOMPARE(icon, QMessageBox::Information);
    // Built from the same library calls at run time, so the expected text follows whichever
    // versions the test runs with.
    const QString expected = QStringLiteral("Qt OpenSSL build version: ") +
                             QSslSocket::sslLibraryBuildVersionString() + QStringLiteral("\nQt OpenSSL version: ") +
                             QSslSocket::sslLibraryVersionString() + QStringLiteral("\nExternal OpenSSL version: ") +
                             QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION_STRING)) + QLatin1Char('\n');
    QCOMPARE(shownText, expected);
    QCOMPARE(TAboutForm::librariesText(), expected);
    // The text ends with a line break, so splitting gives the three version lines and an empty
    // fourth part.
    const QStringList lines = expected.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.last().isEmpty());
    // The viewer links OpenSSL 3: "3.x.y".
    QVERIFY(lines.at(2).contains(QRegularExpression(QStringLiteral(": 3\\.\\d+\\.\\d+"))));
}

void TstAboutForm::agreement()
{
    TLicAgreement dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("License agreement"));
    QCOMPARE(dialog.size(), QSize(640, 480));
    auto* text = child<QPlainTextEdit>(dialog, "plainTextEdit");
    QVERIFY(text->isReadOnly());
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(text->toPlainText().startsWith(QStringLiteral("VANTREL VIEWER\nEND-USER LICENSE AGREEMENT")));
    // The start alone would also match a text cut short; the minimum length rules that out.
    QVERIFY(text->toPlainText().size() > 4000);
    QCOMPARE(text->toPlainText(), TLicAgreement::agreementText());
    // It can be selected and copied, not changed.
    text->setFocus();
    // With everything selected, a single typed letter would replace the whole text if the field
    // could be edited, so the comparison after the key click is a strict one.
    text->selectAll();
    QVERIFY(text->textCursor().hasSelection());
    const QString before = text->toPlainText();
    QTest::keyClicks(text, QStringLiteral("x"));
    QCOMPARE(text->toPlainText(), before);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    xvmtest::grabForViewing(dialog, QStringLiteral("agreement"));
}

void TstAboutForm::agreementFromAboutAndMenu()
{
    xvmtest::SeamFixture seam;
    QStringList texts;
    // Shared by both ways of opening the agreement: it copies the text while the dialog is open
    // and then answers 0.
    const auto capture = [&texts](const UiSeam::TQuestion& q) {
        if (auto* dialog = qobject_cast<QWidget*>(q.dialog))
            texts.append(dialog->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"))->toPlainText());
        return UiSeam::TAnswer{0, {}};
    };
    QWidget mainWindow;
    // Set before the menu entries are opened, since the About form takes its parent from here and
    // the handler below checks for it.
    GlobalViewer::AppMainForm = &mainWindow;
    TWindowRegistry registry;
    // The entries exist in the registry once install has run, so it comes before they are asked
    // for and opened.
    TAboutForm::install(registry);
    QVERIFY(registry.hasMenuEntry(TWindowRegistry::TMenuEntry::About));
    QVERIFY(registry.hasMenuEntry(TWindowRegistry::TMenuEntry::LicenseAgreement));

    seam.answerNext(capture);
    registry.openMenuEntry(TWindowRegistry::TMenuEntry::LicenseAgreement);
    // About from the menu, then its button.
    seam.answerNext([&](const UiSeam::TQuestion& q) {
        auto* about = qobject_cast<TAboutForm*>(q.dialog);
        // With another dialog or a wrong parent nothing is clicked; then one text is collected
        // instead of two and the size check below fails.
        if (about && about->parentWidget() == &mainWindow) {
            seam.answerNext(capture);
            about->findChild<QPushButton*>(QStringLiteral("pbLicAgreement"))->click();
        }
        return UiSeam::TAnswer{0, {}};
    });
    registry.openMenuEntry(TWindowRegistry::TMenuEntry::About);
    // mainWindow is a local object, so the global pointer must not outlive this function.
    GlobalViewer::AppMainForm = nullptr;

    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.at(0), texts.at(1));
    QCOMPARE(texts.at(0), TLicAgreement::agreementText());
    // Questions are recorded in the order they were opened: the agreement from the menu, About,
    // and then the agreement nested in About, although that one was answered before About.
    QCOMPARE(seam.asked().at(0).className, QStringLiteral("TLicAgreement"));
    QCOMPARE(seam.asked().at(1).className, QStringLiteral("TAboutForm"));
    QCOMPARE(seam.asked().at(2).className, QStringLiteral("TLicAgreement"));
}

QTEST_MAIN(TstAboutForm)
#include "tst_aboutform.moc"
