/*
 * Fills the About dialog with the name, version and site link, and opens two modal boxes over it:
 * the library versions and the license agreement. install() gives the registry two handlers that
 * create a dialog on the stack, so it exists only while it is open. The labels set in the
 * constructor hold HTML, which is why the values put into them are escaped first.
 */
#include "aboutform.h"

#include "ui_aboutform.h"

#include "core/globalconst.h"
#include "widgets/appglobals.h"
#include "widgets/modal.h"
#include "widgets/windowregistry.h"
#include "settings/ui/licagreement.h"

#include <QSslSocket>

#include <openssl/crypto.h>

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent), ui(new Ui_TAboutForm)
{
    ui->setupUi(this);
    // Looks like the window's ordinary text: its colour, no underline.
    ui->lbVersion->setText(QStringLiteral("<a href=\"#\" style=\"color: %1; text-decoration: none;\">")
                               .arg(palette().color(QPalette::WindowText).name()) +
                           versionText().toHtmlEscaped() + QStringLiteral("</a>"));
    setWindowTitle(tr("About %1").arg(GlobalConst::AppNameViewer));
    ui->lbTitle->setText(QStringLiteral("<h1>") + GlobalConst::AppNameViewer.toHtmlEscaped() +
                         QStringLiteral("</h1>"));
    ui->lbFeedback->setText(tr("Web site: %1")
                                .arg(QStringLiteral("<a href=\"%1\">%2</a>")
                                         .arg(GlobalConst::MainSiteUrl.toHtmlEscaped(),
                                              GlobalConst::SiteUrlTitle.toHtmlEscaped())));
}

TAboutForm::~TAboutForm()
{
    // Frees only the struct of widget pointers; the widgets are children of the form and go with
    // it.
    delete ui;
}

void TAboutForm::install(TWindowRegistry& registry)
{
    // The main form is looked up when the entry is chosen, not at registration, so install() may
    // run before it exists.
    registry.registerMenuEntry(TWindowRegistry::TMenuEntry::About, [] {
        TAboutForm form(GlobalViewer::AppMainForm);
        Modal::run(form);
    });
    registry.registerMenuEntry(TWindowRegistry::TMenuEntry::LicenseAgreement, [] {
        TLicAgreement form(GlobalViewer::AppMainForm);
        Modal::run(form);
    });
}

QString TAboutForm::versionText()
{
    //: %1 is the program's version, %2 the version of its address-book files
    return tr("Version: %1 (%2)").arg(GlobalConst::VersionText).arg(GlobalConst::XmlDocVersion);
}

QString TAboutForm::librariesText()
{
    // Qt can load OpenSSL at run time, so its build version and the version in use may differ. The
    // last line asks the library this program itself calls.
    return tr("Qt OpenSSL build version: %1").arg(QSslSocket::sslLibraryBuildVersionString()) + QLatin1Char('\n') +
           tr("Qt OpenSSL version: %1").arg(QSslSocket::sslLibraryVersionString()) + QLatin1Char('\n') +
           tr("External OpenSSL version: %1").arg(QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION_STRING))) +
           QLatin1Char('\n');
}

void TAboutForm::on_lbVersion_linkActivated(const QString&)
{
    Modal::message(this, QMessageBox::Information, tr("Libraries"), librariesText());
}

void TAboutForm::on_pbLicAgreement_clicked()
{
    TLicAgreement agreement(this);
    Modal::run(agreement);
}
