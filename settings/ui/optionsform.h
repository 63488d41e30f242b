#pragma once

#include <QDialog>

class QListWidgetItem;
class TWindowRegistry;
class Ui_TOptionsForm;

// "Options": the application-wide options that belong to no connection, on
// four pages (update and announcements, interface language and theme, the
// connection log, the backup of the address books). The widgets are the
// working copy: OK writes the nine keys into the options (for their
// deferred write), hands the log and backup switches to their services and
// applies the theme; a changed language takes effect at the next start.
// Cancel leaves every option as it was. Two things act at once, whatever
// the dialog's end: "Check for Updates now!" and "Retrieve all
// notifications".
//
// GUI thread only.
class TOptionsForm : public QDialog
{
    Q_OBJECT

public:
    explicit TOptionsForm(QWidget* parent = nullptr);
    ~TOptionsForm() override;

    // Registers "Options..." with the main window: the dialog over the main
    // window, run modally.
    static void install(TWindowRegistry& registry);

    // The options into the widgets, and the widgets into the options (OK).
    void load();
    void save();
    void updateLastCheckLabel();
    void updateNextCheckLabel();
    // Opens the backups folder of the folder typed, saved or not.
    void showBackupsFolder();

public slots:
    void on_lwNavigation_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void on_cbUpdatesKind_currentIndexChanged(int index);
    void on_btnResetNotifications_clicked();
    void on_btnBackupBrowse_clicked();

protected:
    // The clicks and hover underline of the three link labels; never
    // consumes the event.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initNavList();

    Ui_TOptionsForm* ui = nullptr;
};
