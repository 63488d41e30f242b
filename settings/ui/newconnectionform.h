#pragma once

#include <QDialog>
#include <QString>

class QKeyEvent;
class Ui_TNewConnectionForm;

// "New connection": the name and the address (IP address, Internet-ID or
// DNS name) of a connection to add, and whether to go on to its full
// properties. The dialog changes no data; the caller reads the three
// accessors once it was accepted. OK needs a name and an address that are
// not blank; the texts come back as typed. The name follows the typed
// address until the person edits the name.
//
// GUI thread only.
class TNewConnectionForm : public QDialog
{
    Q_OBJECT

public:
    explicit TNewConnectionForm(QWidget* parent = nullptr);
    ~TNewConnectionForm() override;

    QString connectionTitle() const;
    QString connectionAddress() const;
    bool showAdvanced() const;

    // OK is enabled only while neither the name nor the address is blank.
    void updateUi();

public slots:
    void on_pbOk_clicked();
    void on_pbCancel_clicked();
    void on_leName_textEdited(const QString& text);
    void on_leAddress_textEdited(const QString& text);
    void on_lbAddress_linkActivated(const QString& link);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool isComplete() const;

    Ui_TNewConnectionForm* ui = nullptr;
};
