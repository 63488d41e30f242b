/*
 * Puts a text editor on top of a recipient window and turns the typed text into one command for
 * the listed recipients. The main action finds the single window through ensure and hands it a
 * connection's run-time id. Each edit runs updateUi, which enables OK by canSend; onAccept tests
 * the same condition for OK and the send keys, asks for confirmation, then lets post read the
 * editor and send before the window may close.
 */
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
    // The QPointer turns null when the window is destroyed, so the next call builds a new one. The
    // parent counts only for that call; an existing window keeps its own.
    if (!sInstance)
        sInstance = new TTextMessageForm(parent);
    return sInstance;
}

void TTextMessageForm::install(TWindowRegistry& registry)
{
    registry.registerMainAction(TMainAction::TextMessage, {{}, [](TConnection& connection) {
                                    ensure(GlobalViewer::AppMainForm)->addAndShow(connection.fRuntimeId);
                                }});
}

QString TTextMessageForm::messageText(const QString& text)
{
    // "a\n\nb" becomes three strings, the middle one empty; an empty text becomes one empty
    // string.
    return TCommonUtils::stringsToDelphiCommaText(text.split(QLatin1Char('\n'), Qt::KeepEmptyParts));
}

QString TTextMessageForm::senderText()
{
    return TCommonUtils::getCurrentUserName() + QStringLiteral(" (") + QSysInfo::machineHostName() +
           QLatin1Char(')');
}

TTextMessageForm::TTextMessageForm(QWidget* parent)
    : TRecipientForm(parent)
    , ui(new Ui_TTextMessageForm)
{
    ui->setupUi(this);
    // Must follow setupUi, which creates the widgets handed over here.
    bindRecipients({ui->lbIcon, ui->lwRecipients, ui->gbRecipients, ui->btnRemove, ui->buttonBox},
                   QStringLiteral(":/modes/modes/mode_send-message.svg"));
    connect(ui->meText, &QPlainTextEdit::textChanged, this, &TTextMessageForm::updateUi);
    // Qt::CTRL is the Command key on macOS.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* send = new QShortcut(keys, this);
        send->setContext(Qt::WindowShortcut);
        connect(send, &QShortcut::activated, this, &TTextMessageForm::onAccept);
    }
    auto* remove = new QShortcut(QKeySequence(Qt::Key_Delete), ui->lwRecipients);
    // Delete acts only while the recipient list itself has the focus, so in the editor the key
    // still deletes text.
    remove->setContext(Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, &TTextMessageForm::onRemove);
    ui->meText->setFocus();
    updateUi();
}

TTextMessageForm::~TTextMessageForm()
{
    delete ui;
}

QString TTextMessageForm::titleText(const QString& caption) const
{
    return tr("Text message - %1").arg(caption);
}

bool TTextMessageForm::hasText() const
{
    // Trimming serves this test only; post sends the text with its outer blanks and line feeds.
    return !ui->meText->toPlainText().trimmed().isEmpty();
}

bool TTextMessageForm::canSend() const
{
    return hasText() && !recipients().isEmpty();
}

void TTextMessageForm::updateUi()
{
    TRecipientForm::updateUi();
    // Set after the base class has updated, so canSend has the last word on OK.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(canSend());
}

bool TTextMessageForm::mayCloseWithoutRecipients()
{
    return !hasText() ||
           Modal::question(this, tr("Text message"),
                           tr("No recipients are left. Close the window and discard the message?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void TTextMessageForm::onAccept()
{
    // The send keys act while OK is disabled: they are ignored the same way.
    if (!canSend())
        return;
    if (!confirmSending(tr("Text message"),
                        tr("Send the message to %n recipient(s)?", nullptr, int(recipients().size()))))
        return;
    post();
    if (!ui->cbDoNotClose->isChecked())
        close();
}

void TTextMessageForm::post()
{
    recipientList().send(TCommandCode::TextMessage, messageText(ui->meText->toPlainText()), senderText());
}
