#include "textmessageform.h"

#include "ui_textmessageform.h"

#include "addressbook/connection.h"
#include "core/commonutils.h"
#include "widgets/appglobals.h"
#include "widgets/modal.h"
#include "widgets/windowregistry.h"

#include <QShortcut>
#include <QSysInfo>

TTextMessageForm* TTextMessageForm::ensure(QWidget* parent)
{
    if (!sInstance)
        sInstance = new TTextMessageForm(parent);
    return sInstance;
}

void TTextMessageForm::install(TWindowRegistry& registry)
{
    registry.registerMainAction(TMainAction::TextMessage, {{}, [](TConnection& connection) {
                                    TTextMessageForm* form = ensure(GlobalViewer::AppMainForm);
                                    form->addRecipient(connection.fRuntimeId);
                                    form->show();
                                    form->raise();
                                    form->activateWindow();
                                }});
}

QString TTextMessageForm::messageText(const QString& text)
{
    return TCommonUtils::stringsToDelphiCommaText(text.split(QLatin1Char('\n'), Qt::KeepEmptyParts));
}

QString TTextMessageForm::senderText()
{
    return TCommonUtils::getCurrentUserName() + QStringLiteral(" (") + QSysInfo::machineHostName() +
           QLatin1Char(')');
}

TTextMessageForm::TTextMessageForm(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_TTextMessageForm)
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    bindHeaderIcon(*ui->lbIcon, QStringLiteral(":/modes/modes/mode_send-message.svg"));
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &TTextMessageForm::onAccept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QWidget::close);
    connect(ui->btnRemove, &QPushButton::clicked, this, &TTextMessageForm::onRemove);
    connect(ui->lwRecipients, &QListWidget::itemSelectionChanged, this, &TTextMessageForm::updateUi);
    connect(ui->meText, &QPlainTextEdit::textChanged, this, &TTextMessageForm::updateUi);
    // Qt::CTRL is the Command key on macOS.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* send = new QShortcut(keys, this);
        send->setContext(Qt::WindowShortcut);
        connect(send, &QShortcut::activated, this, &TTextMessageForm::onAccept);
    }
    auto* remove = new QShortcut(QKeySequence(Qt::Key_Delete), ui->lwRecipients);
    remove->setContext(Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, &TTextMessageForm::onRemove);
    ui->meText->setFocus();
    updateUi();
}

TTextMessageForm::~TTextMessageForm()
{
    delete ui;
}

void TTextMessageForm::addRecipient(const QString& connectionId)
{
    if (!fRecipients.add(connectionId))
        return;
    syncRecipientList();
    updateTitle();
    updateUi();
}

void TTextMessageForm::syncRecipientList()
{
    fRecipients.fill(*ui->lwRecipients, *ui->gbRecipients);
}

void TTextMessageForm::updateTitle()
{
    setWindowTitle(tr("Text message - %1").arg(fRecipients.titleCaption()));
}

bool TTextMessageForm::hasText() const
{
    return !ui->meText->toPlainText().trimmed().isEmpty();
}

void TTextMessageForm::updateUi()
{
    ui->btnRemove->setEnabled(fRecipients.canRemove(*ui->lwRecipients));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(hasText());
}

void TTextMessageForm::onRemove()
{
    // Delete in the list acts as Remove does and only while Remove is
    // offered, so it cannot take a lone recipient, and with it the window
    // and the typed text.
    if (!fRecipients.canRemove(*ui->lwRecipients))
        return;
    fRecipients.remove(TRecipientList::selectedIds(*ui->lwRecipients));
    if (fRecipients.isEmpty()) {
        close();
        return;
    }
    syncRecipientList();
    updateTitle();
    updateUi();
}

void TTextMessageForm::onAccept()
{
    if (!hasText())
        return;
    if (fRecipients.count() > 1 &&
        Modal::question(this, tr("Text message"),
                        tr("Send the message to %n recipient(s)?", nullptr, fRecipients.count()),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    post();
    if (!ui->cbDoNotClose->isChecked())
        close();
}

void TTextMessageForm::post()
{
    fRecipients.send(CommandCode, messageText(ui->meText->toPlainText()), senderText());
}
