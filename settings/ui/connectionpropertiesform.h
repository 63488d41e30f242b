#pragma once

#include "settings/connectionproperties.h"

#include <QDialog>
#include <QHash>
#include <QList>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidgetItem;
class QRadioButton;
class QSpinBox;
class TConnection;
class TConnectionManager;
class TOpts;
class TWindowRegistry;
class Ui_TConnectionPropertiesForm;

// The connection properties: one connection (single edit, with its General
// page and "Set as default for new connections"), several at once
// (multi-edit: every widget starts undetermined and only what the person
// changes is written) or the default connection that new connections start
// from (no list; with Restore Defaults). Ten pages behind a navigation
// list; the Internet-ID server and the proxy are edited in their own
// dialogs. What is shown and written is TConnectionPropertiesEdit's; this
// class moves it between the edit and the widgets.
//
// On OK (however the dialog is accepted) the connections are written
// through the connection manager and posted to the servers of their
// synchronised books, and the default connection is stored in the options
// where the mode says so; Cancel and Escape write nothing. The caller runs
// the dialog with Modal::run and announces the change
// (TConnectionManager::connectionsEdited).
//
// GUI thread only.
class TConnectionPropertiesForm : public QDialog
{
    Q_OBJECT

public:
    // Null `connections`: the default connection properties.
    TConnectionPropertiesForm(QList<TConnection*>* connections, TConnectionManager& manager, TOpts& options,
                              QWidget* parent = nullptr);
    ~TConnectionPropertiesForm() override;

    // Registers the dialog as the main window's connection-properties
    // dialog, over the program's connection manager and options.
    static void install(TWindowRegistry& registry);

    TConnectionPropertiesEdit& edit() { return fEdit; }

public slots:
    // Sets the "modified" marker on a widget or button group.
    void widgetChangedHandler(QObject& aWidget);
    void on_lwNavigation_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void on_pbChangeIdServer_clicked();
    void on_pbChangeInternetId_clicked();
    void on_pbProxy_clicked();
    void on_pbResetPort_clicked();
    void on_rbDirectConnection_clicked();
    void on_rbInternetConnection_clicked();
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_cbEnableFpsLimit_clicked();

private:
    void initNavList();
    // Multi-edit: every editing widget undetermined, marked when changed.
    void initModificationAlert();
    void setWidgetModificationHandler(QCheckBox& box, QGroupBox* group);
    void setWidgetModificationHandler(QLineEdit& edit, QGroupBox* group);
    void setWidgetModificationHandler(QComboBox& box, QGroupBox* group);
    void setWidgetModificationHandler(QRadioButton& button, QGroupBox* group);
    void setWidgetModificationHandler(QSpinBox& box, QGroupBox* group);
    void setWidgetModificationHandler(QButtonGroup& group);
    void initButtonGroups();
    void load();
    // Summary labels and enable rules.
    void updateUi();
    void save();
    // Both Internet-ID "Change..." buttons.
    void changeIdServer();

    // The widgets' values and back, by object name.
    void showValues(const TPropertyValues& values);
    TPropertyValues values() const;

    TConnectionPropertiesEdit fEdit;
    Ui_TConnectionPropertiesForm* ui = nullptr;
    QButtonGroup* fViewModeGroup = nullptr;
    QButtonGroup* fLocalCursorGroup = nullptr;
    QButtonGroup* fRemoteCursorGroup = nullptr;
    QButtonGroup* fKeyboardGroup = nullptr;
    // The widgets and button groups the pages' fields are shown in.
    QHash<QString, QObject*> fWidgets;
};
