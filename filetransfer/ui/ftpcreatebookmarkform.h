#pragma once

// "Add bookmark": a title and a folder path for a new bookmark. OK is
// enabled only while both, without surrounding white space, are non-empty.

#include <QDialog>
#include <QString>

#include <memory>

class Ui_TFtpCreateBookmarkForm;

class TFtpCreateBookmarkForm : public QDialog
{
    Q_OBJECT

public:
    TFtpCreateBookmarkForm(const QString& title, const QString& path, QWidget* parent);
    ~TFtpCreateBookmarkForm() override;

    // The two fields without white space at their ends.
    QString bookmarkName() const;
    QString bookmarkPath() const;

    void updateOkEnabled();

private:
    std::unique_ptr<Ui_TFtpCreateBookmarkForm> ui;
};
