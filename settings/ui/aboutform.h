#pragma once

#include <QDialog>
#include <QString>

class TWindowRegistry;
class Ui_TAboutForm;

// "About": the application's name, version and build, the maker's web site
// and copyright. The version line is a link that looks like plain text;
// clicking it shows the OpenSSL versions in use (the "Libraries" box).
// "License agreement..." opens the agreement over it.
//
// GUI thread only.
class TAboutForm : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* parent = nullptr);
    ~TAboutForm() override;

    // Registers "About..." and "License agreement..." with the main window:
    // each dialog over the main window, run modally.
    static void install(TWindowRegistry& registry);

    // "Version: 2.1.2.0 (70910)".
    static QString versionText();
    // The text of the "Libraries" box: the OpenSSL version Qt's network
    // module was built against, the one it uses, and the one the viewer's
    // own TLS code is linked with, each line ended by a line feed.
    static QString librariesText();

public slots:
    void on_lbVersion_linkActivated(const QString& link);
    void on_pbLicAgreement_clicked();

private:
    Ui_TAboutForm* ui = nullptr;
};
