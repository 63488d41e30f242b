// The new-connection dialog: the name following the typed address, OK only
// with a name and an address that are not blank, the texts as typed, the
// keys, the buttons and the help link.

#include "settings/ui/newconnectionform.h"

#include "core/globalconst.h"

#include "widgetgrab.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

namespace {

// Looks the widget up by object name through the whole child tree. The result is null when the
// name or the type doesn't match, and the cases use it unchecked, so renaming a widget in the form
// means changing the names here too.
QLineEdit* edit(QWidget& form, const char* name)
{
    return form.findChild<QLineEdit*>(QString::fromLatin1(name));
}

QPushButton* button(QWidget& form, const char* name)
{
    return form.findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

// Receives the URLs the dialog opens instead of the system's browser.
class TUrlCatcher : public QObject
{
    Q_OBJECT

public:
    // In order of arrival. The help link case compares the whole list, so a page opened twice
    // fails as well.
    QList<QUrl> urls;

public slots:
    // Has to stay a slot with this name: QDesktopServices calls it through the meta-object by the
    // string "open".
    void open(const QUrl& url) { urls.append(url); }
};

// Each case builds its own dialog, and the table-driven ones build one per row, so no typed text
// carries over. The URL handler and the layout direction belong to the whole process, so the cases
// that change them also put them back.
class TstNewConnectionForm : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void typing_data();
    void typing();
    void keysAndButtons_data();
    void keysAndButtons();
    void helpLinkOpensPage();
    void addressLabelRightToLeft();
};

void TstNewConnectionForm::form()
{
    TNewConnectionForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("New connection"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.focusWidget(), edit(form, "leAddress"));
    QVERIFY(!button(form, "pbOk")->isEnabled());
    QVERIFY(button(form, "pbOk")->isDefault());
    QCOMPARE(form.findChild<QCheckBox*>("cbAdvanced")->text(), QStringLiteral("Advanced"));
    QCOMPARE(form.findChild<QLabel*>("lbName")->text(), QStringLiteral("Name of connection:"));
    QCOMPARE(form.findChild<QLabel*>("lbAddress")->text(),
             QStringLiteral("<html><head/><body><p>IP address, <a href=\"#\">Internet-ID</a> or DNS "
                            "name:</p></body></html>"));
    QCOMPARE(form.findChild<QWidget*>("pnLeft")->styleSheet(), QStringLiteral("background-color: palette(base);"));
    QVERIFY(form.findChild<QLabel*>("lbImage")->minimumSize().width() >= 64);

    // Tab goes from the address to the name, the check box and the buttons.
    QWidget* order[] = {edit(form, "leAddress"), edit(form, "leName"), form.findChild<QCheckBox*>("cbAdvanced"),
                        button(form, "pbOk"), button(form, "pbCancel")};
    // Compares neighbours, four pairs for the five widgets. The focus chain also holds widgets
    // that Tab doesn't stop at, such as labels and containers, so the inner loop skips these
    // before comparing.
    for (int i = 0; i + 1 < int(std::size(order)); ++i) {
        QWidget* next = order[i]->nextInFocusChain();
        while (next && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        QCOMPARE(next, order[i + 1]);
    }

    // Typed only after the checks on the empty dialog, so that the grabbed picture shows it filled
    // in.
    QTest::keyClicks(edit(form, "leAddress"), QStringLiteral("192.0.2.7"));
    xvmtest::grabForViewing(form, QStringLiteral("new-connection"));
}

void TstNewConnectionForm::typing_data()
{
    QTest::addColumn<QString>("nameFirst");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("nameAfter");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("ok");

    QTest::newRow("name follows the address") << "" << "10.0.0.5" << "" << "10.0.0.5" << true;
    QTest::newRow("name typed first stays") << "Office" << "10.0.0.5" << "" << "Office" << true;
    QTest::newRow("name typed after stays") << "" << "10.0.0.5" << "X" << "10.0.0.5X" << true;
    QTest::newRow("blank name") << "   " << "10.0.0.5" << "" << "   " << false;
    QTest::newRow("blank address") << "" << "  " << "" << "  " << false;
    QTest::newRow("blanks around kept") << " PC " << " host.example " << "" << " PC " << true;
    QTest::newRow("Internet ID as typed") << "" << "123456789" << "" << "123456789" << true;
}

void TstNewConnectionForm::typing()
{
    QFETCH(QString, nameFirst);
    QFETCH(QString, address);
    QFETCH(QString, nameAfter);
    TNewConnectionForm form;
    // The order matters: a name typed before the address must stop the following, one typed after
    // it must add to the copied text. An empty string sends no keys.
    QTest::keyClicks(edit(form, "leName"), nameFirst);
    QTest::keyClicks(edit(form, "leAddress"), address);
    QTest::keyClicks(edit(form, "leName"), nameAfter);
    QTEST(form.connectionTitle(), "title");
    QCOMPARE(form.connectionAddress(), address);
    QTEST(button(form, "pbOk")->isEnabled(), "ok");
    QFETCH(bool, ok);

    // OK accepts only what it enables.
    QSignalSpy accepted(&form, &QDialog::accepted);
    // Called directly because a click on a disabled button would never reach the slot. This way
    // the slot's own check is tested too.
    form.on_pbOk_clicked();
    QCOMPARE(accepted.size(), ok ? 1 : 0);
}

void TstNewConnectionForm::keysAndButtons_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("key"); // 0: the Cancel button
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("closed");

    QTest::newRow("Return accepts") << "pc1" << int(Qt::Key_Return) << int(QDialog::Accepted) << true;
    QTest::newRow("Enter accepts") << "pc1" << int(Qt::Key_Enter) << int(QDialog::Accepted) << true;
    // Rejected is also the result of a dialog that hasn't finished, so only the "closed" column
    // tells this row from a real rejection.
    QTest::newRow("Return without address") << "" << int(Qt::Key_Return) << int(QDialog::Rejected) << false;
    QTest::newRow("Escape rejects") << "pc1" << int(Qt::Key_Escape) << int(QDialog::Rejected) << true;
    QTest::newRow("Cancel rejects") << "pc1" << 0 << int(QDialog::Rejected) << true;
}

void TstNewConnectionForm::keysAndButtons()
{
    QFETCH(QString, address);
    QFETCH(int, key);
    TNewConnectionForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The name follows the address, so "pc1" alone fills both fields and enables OK.
    QTest::keyClicks(edit(form, "leAddress"), address);
    QSignalSpy finished(&form, &QDialog::finished);
    QSignalSpy accepted(&form, &QDialog::accepted);
    if (key)
        QTest::keyClick(&form, Qt::Key(key));
    else
        QTest::mouseClick(button(form, "pbCancel"), Qt::LeftButton);
    QFETCH(bool, closed);
    QCOMPARE(form.isVisible(), !closed);
    QTEST(form.result(), "result");
    // OK runs once for one key.
    QVERIFY(accepted.size() <= 1);
    // The finished signal comes for accepting and rejecting alike, so it must be absent exactly
    // when the dialog stayed open.
    QCOMPARE(finished.isEmpty(), !closed);
}

void TstNewConnectionForm::helpLinkOpensPage()
{
    TUrlCatcher catcher;
    // Taken from the constant, so the handler still catches the page if the address changes its
    // scheme.
    const QString scheme = QUrl(GlobalConst::InternetIdHelpUrl).scheme();
    QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    TNewConnectionForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* label = form.findChild<QLabel*>("lbAddress");
    // Emitted by hand, which spares finding the link's position inside the rich text. The "#" is
    // only the label's placeholder; the expected page comes from the constant.
    emit label->linkActivated(QStringLiteral("#"));
    // Comes before the comparison, since a failing QCOMPARE returns at once and would skip it.
    QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(GlobalConst::InternetIdHelpUrl)});
    QVERIFY(form.isVisible());
}

QTEST_MAIN(TstNewConnectionForm)
void TstNewConnectionForm::addressLabelRightToLeft()
{
    // The rich-text address label reads from the right in a right-to-left
    // window, its link kept.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // Runs on every way out, including the early return of a failing QVERIFY.
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    TNewConnectionForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* label = form.findChild<QLabel*>("lbAddress");
    QVERIFY(label->text().contains(QStringLiteral("<a href=")));
    // QLabel keeps its rich text in an internal document, reached here as a descendant object. It
    // depends on Qt's internals, hence the null check before use.
    auto* document = label->findChild<QTextDocument*>();
    QVERIFY(document);
    QCOMPARE(document->firstBlock().textDirection(), Qt::RightToLeft);
}

#include "tst_newconnectionform.moc"
