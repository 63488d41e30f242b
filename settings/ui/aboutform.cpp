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
    setWindowTitle(tr("About ") + GlobalConst::AppNameViewer);
    ui->lbTitle->setText(QStringLiteral("<h1>") + GlobalConst::AppNameViewer.toHtmlEscaped() +
                         QStringLiteral("</h1>"));
    ui->lbFeedback->setText(QStringLiteral("Web site: <a href=\"%1\">%2</a>")
                                .arg(GlobalConst::MainSiteUrl.toHtmlEscaped(),
                                     GlobalConst::SiteUrlTitle.toHtmlEscaped()));
}

TAboutForm::~TAboutForm()
{
    delete ui;
}

void TAboutForm::install(TWindowRegistry& registry)
{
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
    return tr("Version: ") + GlobalConst::VersionText + QStringLiteral(" (") +
           QString::number(GlobalConst::XmlDocVersion) + QLatin1Char(')');
}

QString TAboutForm::librariesText()
{
    return tr("Qt OpenSSL build version: ") + QSslSocket::sslLibraryBuildVersionString() + QLatin1Char('\n') +
           tr("Qt OpenSSL version: ") + QSslSocket::sslLibraryVersionString() + QLatin1Char('\n') +
           tr("External OpenSSL version: ") + QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION_STRING)) +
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
