#pragma once

// "Manage bookmarks": the stored bookmarks as an editable table of names and
// paths, with rows added, deleted and moved. OK stores the rows that have
// both a name and a path, each path once (letter case aside, the first row
// wins); Cancel drops every change.

#include <QDialog>
#include <QString>

#include <memory>

class Ui_TFtpManageBookmarksForm;

class TFtpManageBookmarksForm : public QDialog
{
    Q_OBJECT

public:
    explicit TFtpManageBookmarksForm(QWidget* parent);
    ~TFtpManageBookmarksForm() override;

    // The table filled from the stored bookmarks.
    void load();
    void appendRow(const QString& name, const QString& path);
    // Swaps the current row with the one `offset` rows away, when there is
    // one, and follows it.
    void moveCurrentRow(int offset);

    void onAdd();
    void onDelete();
    void onMoveUp();
    void onMoveDown();
    void onAccept();

private:
    std::unique_ptr<Ui_TFtpManageBookmarksForm> ui;
};
