#pragma once

// One side of the file-manager window, the local or the remote computer: the
// folder shown as a sortable list (view, model and its sorting proxy), the
// path field, the drive list, the back and forward history with their
// menus, the special-folders menu, and which item was current in each
// folder it left. It keeps its widgets in step with its own state; what it
// shows and where it goes is the window's (TFtpForm), which holds two.
//
// GUI thread only.

#include <QHash>
#include <QList>
#include <QPalette>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QStandardItemModel;
class QToolButton;
class QTreeView;
class TFtpSortProxy;

class TFtpPane
{
public:
    // Data of a listing row's name item.
    enum TRole : int {
        PathRole = Qt::UserRole + 1, // "fn"
        KindRole = Qt::UserRole + 2, // "i_k"
        SizeRole = Qt::UserRole + 3, // "s", 64-bit
        TimeRole = Qt::UserRole + 4  // "dt_w", seconds since the epoch
    };

    // Back and forward enabled while their history has entries.
    void updateHistoryButtons();
    // The back and forward arrows of the current theme.
    void setNavigationIcons();
    // An inactive pane shows no selection stripe.
    void setSelectionVisible(bool visible);
    // The drive the path lies on becomes current in the drive list, without
    // a navigation.
    void selectDrive(const QString& folder);

    // The current row's path; empty for none and for the parent entry.
    QString currentItemPath() const;
    // The current row is remembered for the folder shown.
    void rememberSelection();
    // After a load: the row remembered for the new folder, else, going up,
    // the folder left (`previous`).
    void restoreSelection(const QString& previous);
    void selectByPath(const QString& itemPath);

    bool isLocal = false;
    QTreeView* view = nullptr;
    QComboBox* driveCombo = nullptr;
    QLineEdit* pathEdit = nullptr;
    QToolButton* backButton = nullptr;
    QToolButton* forwardButton = nullptr;
    QToolButton* rootButton = nullptr;
    QLabel* statusLabel = nullptr;
    QStandardItemModel* model = nullptr;
    TFtpSortProxy* proxy = nullptr;
    QMenu* specialMenu = nullptr;
    QString path;
    bool updatingDrives = false;
    QList<QString> backHistory;
    QList<QString> forwardHistory;
    QMenu* backMenu = nullptr;
    QMenu* forwardMenu = nullptr;
    QPalette basePalette;
    QHash<QString, QString> selectionMemory;
};
