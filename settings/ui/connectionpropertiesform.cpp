/*
 * Shows the settings that TPropertyPages describes in real widgets and reads them back, while
 * fEdit holds the connections being edited and says what is offered. Values travel as a map keyed
 * by object name: load() passes fEdit's map to showValues(), and save() collects the widgets with
 * values() once the dialog is accepted. fWidgets joins names to objects and must be filled before
 * either runs. In a multi-edit a changed widget gets a dynamic property that values() reports as
 * modified. updateUi() derives the summary labels and enabled states from fEdit and the widgets.
 */
#include "connectionpropertiesform.h"

#include "ui_connectionpropertiesform.h"

#include "internetidsettingsform.h"
#include "proxysettingsform.h"

#include "addressbook/connection.h"
#include "options/opts.h"
#include "session/connectionmanager.h"
#include "widgets/modal.h"
#include "widgets/windowregistry.h"

#include <QButtonGroup>
#include <QStandardItemModel>

namespace {

const char* const kModified = "modified";

// Unchecks a radio button even where it is exclusive with its siblings.
void uncheck(QRadioButton& button)
{
    // A checked auto-exclusive button ignores setChecked(false), so the exclusivity is lifted for
    // the change and then put back as it was.
    const bool exclusive = button.autoExclusive();
    button.setAutoExclusive(false);
    button.setChecked(false);
    button.setAutoExclusive(exclusive);
}

} // namespace

TConnectionPropertiesForm::TConnectionPropertiesForm(QList<TConnection*>* connections, TConnectionManager& manager,
                                                     TOpts& options, QWidget* parent)
    : QDialog(parent)
    , fEdit(connections, manager, options)
    , ui(new Ui_TConnectionPropertiesForm)
{
    ui->setupUi(this);
    // "Windows security" shows a stored choice but cannot be chosen.
    if (auto* model = qobject_cast<QStandardItemModel*>(ui->cbAuthMethod->model()))
        model->item(3)->setEnabled(false);
    connect(this, &QDialog::accepted, this, &TConnectionPropertiesForm::save);
    // Has to follow setupUi(), which creates the buttons, and precede the loop below, which finds
    // the groups by their object names.
    initButtonGroups();

    for (const QString& name : TPropertyPages::widgets()) {
        // A name with no object on the form is left out of fWidgets, and so out of values() too.
        if (QObject* w = findChild<QObject*>(name))
            fWidgets.insert(name, w);
    }

    ui->cbSetDefault->setVisible(fEdit.offersSetAsDefault());
    initNavList();
    load();
    if (!fEdit.offersRestoreDefaults())
        ui->buttonBox->button(QDialogButtonBox::RestoreDefaults)->hide();
    setWindowTitle(fEdit.title());
}

TConnectionPropertiesForm::~TConnectionPropertiesForm()
{
    delete ui;
}

void TConnectionPropertiesForm::install(TWindowRegistry& registry)
{
    registry.registerPropertiesDialog(
        [](QList<TConnection*>* connections, QWidget* parent) -> std::unique_ptr<QDialog> {
            // Tested each time a dialog is requested, not at registration, so the request can
            // yield null instead of a dialog.
            if (!GlobalViewer::ConnectionManager || !GlobalViewer::Opt)
                return nullptr;
            return std::make_unique<TConnectionPropertiesForm>(connections, *GlobalViewer::ConnectionManager,
                                                               *GlobalViewer::Opt, parent);
        });
}

void TConnectionPropertiesForm::initButtonGroups()
{
    // Numbers the buttons from 0 in the order given. TPropertyPages stores or converts those ids,
    // so reordering a list changes what saved settings mean. In the first group rbStretch has id
    // 1, which is stored as RenderMode 2.
    const auto group = [this](const char* name, std::initializer_list<QRadioButton*> buttons) {
        // The form as parent deletes the group and lets findChild() reach it.
        auto* g = new QButtonGroup(this);
        g->setObjectName(QString::fromLatin1(name));
        g->setExclusive(true);
        int id = 0;
        for (QRadioButton* b : buttons)
            g->addButton(b, id++);
        return g;
    };
    fViewModeGroup = group("fViewModeGroup", {ui->rbNormal, ui->rbStretch, ui->rbFullscreen, ui->rbFullscreenStretch});
    fLocalCursorGroup =
        group("fLocalCursorGroup", {ui->rbLocalCurRemoteShape, ui->rbLocalCurPoint, ui->rbLocalCurStandard});
    fRemoteCursorGroup =
        group("fRemoteCursorGroup", {ui->rbRemoteCurViewOnly, ui->rbRemoteCurAlways, ui->rbRemoteCurNever});
    fKeyboardGroup = group("fKeyboardGroup", {ui->rbKbdInputScanCode, ui->rbKbdInputUnicode});
}

void TConnectionPropertiesForm::initNavList()
{
    ui->lwNavigation->clear();
    for (const int index : fEdit.pages()) {
        auto* item = new QListWidgetItem(TPropertyPages::navigationText(index), ui->lwNavigation);
        item->setData(TPropertyPages::PageRole, index);
    }
    // Done last, because it triggers the slot below, which needs the page index already set on the
    // item. Rows and page indexes can differ: with General left out, row 0 carries index 1.
    ui->lwNavigation->setCurrentRow(0);
}

void TConnectionPropertiesForm::on_lwNavigation_currentItemChanged(QListWidgetItem* current, QListWidgetItem*)
{
    if (!current)
        return;
    const QVariant data = current->data(TPropertyPages::PageRole);
    if (!data.isValid())
        return;
    const int index = data.toInt();
    if (index < 0 || index >= ui->stackedWidget->count())
        return;
    // The page index serves directly as the stack position, so the form's pages must be in TPage
    // order.
    ui->stackedWidget->setCurrentIndex(index);
    if (QLayout* layout = ui->stackedWidget->widget(index)->layout()) {
        // Keeps the contents of a page shorter than the dialog at the top instead of spread over
        // its height.
        layout->setAlignment(Qt::AlignTop);
        layout->update();
    }
}

void TConnectionPropertiesForm::load()
{
    showValues(fEdit.load());
    // Handlers are attached only after the values are shown: a spin box also signals changes made
    // by code and would otherwise be marked before anyone touched it.
    if (fEdit.isMultiEdit())
        initModificationAlert();
    updateUi();
}

void TConnectionPropertiesForm::showValues(const TPropertyValues& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // A key without a widget gives null; each cast then fails and the entry is skipped.
        QObject* object = fWidgets.value(it.key());
        const TPropertyValue& v = it.value();
        if (auto* edit = qobject_cast<QLineEdit*>(object)) {
            edit->setText(v.text);
        } else if (auto* box = qobject_cast<QCheckBox*>(object)) {
            // The third state is allowed only while the box is partial, so a box with a definite
            // value just toggles between on and off.
            box->setTristate(v.check == Qt::PartiallyChecked);
            box->setCheckState(v.check);
        } else if (auto* radio = qobject_cast<QRadioButton*>(object)) {
            if (v.check == Qt::Unchecked)
                uncheck(*radio);
            else
                radio->setChecked(true);
        } else if (auto* combo = qobject_cast<QComboBox*>(object)) {
            combo->setCurrentIndex(v.number);
        } else if (auto* spin = qobject_cast<QSpinBox*>(object)) {
            spin->setValue(v.number);
        } else if (auto* group = qobject_cast<QButtonGroup*>(object)) {
            // Ids start at 0, so -1 finds no button and leads to the branch that unchecks the
            // current one. An exclusive group does not let its checked button go, hence the switch
            // off and on around it.
            if (QAbstractButton* button = group->button(v.number)) {
                button->setChecked(true);
            } else if (QAbstractButton* checked = group->checkedButton()) {
                group->setExclusive(false);
                checked->setChecked(false);
                group->setExclusive(true);
            }
        }
    }
}

TPropertyValues TConnectionPropertiesForm::values() const
{
    TPropertyValues values;
    for (auto it = fWidgets.cbegin(); it != fWidgets.cend(); ++it) {
        QObject* object = it.value();
        TPropertyValue& v = values[it.key()];
        // A widget that was never marked lacks the property, and the invalid variant reads as
        // false.
        v.modified = object->property(kModified).toBool();
        if (auto* edit = qobject_cast<QLineEdit*>(object))
            v.text = edit->text();
        else if (auto* box = qobject_cast<QCheckBox*>(object))
            v.check = box->checkState();
        else if (auto* radio = qobject_cast<QRadioButton*>(object))
            v.check = radio->isChecked() ? Qt::Checked : Qt::Unchecked;
        else if (auto* combo = qobject_cast<QComboBox*>(object))
            v.number = combo->currentIndex();
        else if (auto* spin = qobject_cast<QSpinBox*>(object))
            v.number = spin->value();
        else if (auto* group = qobject_cast<QButtonGroup*>(object))
            v.number = group->checkedId();
    }
    return values;
}

void TConnectionPropertiesForm::initModificationAlert()
{
    // The undetermined states were shown by load(); each widget now waits
    // for the person's change.
    const TPropertyValues undetermined = TPropertyPages::undetermined();
    // Only the keys are used. cbFpsLimit and the General page's widgets are not among them, so
    // they get no handler.
    for (auto it = undetermined.cbegin(); it != undetermined.cend(); ++it) {
        QObject* object = fWidgets.value(it.key());
        if (auto* edit = qobject_cast<QLineEdit*>(object)) {
            // A placeholder shows only while the edit is empty. The handler removes it at the
            // first edit, which tells an untouched edit from one emptied on purpose.
            edit->setPlaceholderText(tr("Not modified"));
            setWidgetModificationHandler(*edit, nullptr);
        } else if (auto* box = qobject_cast<QCheckBox*>(object)) {
            setWidgetModificationHandler(*box, nullptr);
        } else if (auto* radio = qobject_cast<QRadioButton*>(object)) {
            setWidgetModificationHandler(*radio, nullptr);
        } else if (auto* combo = qobject_cast<QComboBox*>(object)) {
            setWidgetModificationHandler(*combo, nullptr);
        } else if (auto* spin = qobject_cast<QSpinBox*>(object)) {
            setWidgetModificationHandler(*spin, nullptr);
        } else if (auto* group = qobject_cast<QButtonGroup*>(object)) {
            setWidgetModificationHandler(*group);
        }
    }
}

void TConnectionPropertiesForm::setWidgetModificationHandler(QCheckBox& box, QGroupBox*)
{
    // clicked is not sent for setCheckState(), so showing values sets no marker.
    connect(&box, &QCheckBox::clicked, this, [this, &box] {
        // The first click left it checked; from now on it only toggles.
        box.setTristate(false);
        widgetChangedHandler(box);
    });
}

void TConnectionPropertiesForm::setWidgetModificationHandler(QLineEdit& edit, QGroupBox*)
{
    // textEdited, unlike textChanged, is not sent for setText(), so only typed changes set the
    // marker.
    connect(&edit, &QLineEdit::textEdited, this, [this, &edit] {
        edit.setPlaceholderText(QString());
        widgetChangedHandler(edit);
    });
}

void TConnectionPropertiesForm::setWidgetModificationHandler(QComboBox& box, QGroupBox*)
{
    // activated is sent even when the current item is picked again, so confirming the shown choice
    // marks the box as well.
    connect(&box, &QComboBox::activated, this, [this, &box] { widgetChangedHandler(box); });
}

void TConnectionPropertiesForm::setWidgetModificationHandler(QRadioButton& button, QGroupBox*)
{
    connect(&button, &QRadioButton::clicked, this, [this, &button] { widgetChangedHandler(button); });
}

void TConnectionPropertiesForm::setWidgetModificationHandler(QSpinBox& box, QGroupBox*)
{
    // valueChanged is also sent when setValue() changes the number, which lets the port's reset
    // button mark the box.
    connect(&box, &QSpinBox::valueChanged, this, [this, &box] { widgetChangedHandler(box); });
}

void TConnectionPropertiesForm::setWidgetModificationHandler(QButtonGroup& group)
{
    // The marker goes on the group, not on the clicked button, because the group's name is the
    // field's marker in TPropertyPages.
    connect(&group, &QButtonGroup::idClicked, this, [this, &group] { widgetChangedHandler(group); });
}

void TConnectionPropertiesForm::widgetChangedHandler(QObject& aWidget)
{
    // No handler takes the marker off again: typing the old text back still counts as a change.
    aWidget.setProperty(kModified, true);
}

void TConnectionPropertiesForm::updateUi()
{
    const QString idServer = fEdit.idServerSummary();
    ui->lbIdServer1->setText(idServer);
    ui->lbIdServer2->setText(idServer);
    ui->lbProxy->setText(fEdit.proxySummary());
    // The General page's values are meant for a single connection, so its radio buttons steer the
    // address and ID edits only in that mode.
    if (fEdit.mode() == TPropertyPages::TMode::SingleEdit) {
        ui->leIpAddress->setEnabled(ui->rbDirectConnection->isChecked());
        const bool internetId = ui->rbInternetConnection->isChecked();
        ui->leId->setEnabled(internetId);
        ui->pbChangeIdServer->setEnabled(internetId);
    }
    // A partially checked box (multi-edit) counts as checked.
    ui->cbFpsLimit->setEnabled(ui->cbEnableFpsLimit->checkState() != Qt::Unchecked);
}

void TConnectionPropertiesForm::save()
{
    fEdit.save(values(), ui->cbSetDefault->isChecked());
}

void TConnectionPropertiesForm::changeIdServer()
{
    TInternetIdSettingsForm form(fEdit.idSettings(), this);
    // On cancel nothing is handed back to fEdit. After acceptance updateUi() has to run, since it
    // alone copies the summaries into the labels.
    if (Modal::run(form) != QDialog::Accepted)
        return;
    fEdit.acceptIdSettings(form.settings());
    updateUi();
}

void TConnectionPropertiesForm::on_pbChangeIdServer_clicked()
{
    changeIdServer();
}

void TConnectionPropertiesForm::on_pbChangeInternetId_clicked()
{
    changeIdServer();
}

void TConnectionPropertiesForm::on_pbProxy_clicked()
{
    TProxySettingsForm form(fEdit.proxySettings(), this);
    if (Modal::run(form) != QDialog::Accepted)
        return;
    fEdit.acceptProxySettings(form.settings());
    updateUi();
}

void TConnectionPropertiesForm::on_pbResetPort_clicked()
{
    // In multi-edit a changed value marks the spin box.
    ui->sbHostPort->setValue(TConnection::DefaultPort);
}

void TConnectionPropertiesForm::on_rbDirectConnection_clicked()
{
    updateUi();
}

void TConnectionPropertiesForm::on_rbInternetConnection_clicked()
{
    updateUi();
}

void TConnectionPropertiesForm::on_buttonBox_clicked(QAbstractButton* button)
{
    // The slot gets clicks on every button of the box; the others are ignored here.
    if (ui->buttonBox->standardButton(button) != QDialogButtonBox::RestoreDefaults)
        return;
    if (Modal::question(this, tr("Confirm restore"), tr("Are you sure you want to restore default parameters?"),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    showValues(fEdit.restoreDefaults());
    // Setting the widgets from code sends no clicked signal, so the slots that refresh the enabled
    // states do not run by themselves.
    updateUi();
}

void TConnectionPropertiesForm::on_cbEnableFpsLimit_clicked()
{
    updateUi();
}
