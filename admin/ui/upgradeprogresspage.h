#pragma once

#include "upgradepagekit.h"

#include "admin/upgradestatustexts.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <limits>

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TSimpleUpgradeJob;
struct TSimpleUpgradeItem;

// The second page of the Host upgrade wizard: the running job live, one row
// per Host with its Status and details, the cards of the states, the bar and
// the elapsed time, and Stop. The page only reads the job; its window
// refreshes it each second and on every change of the job. A refresh writes
// only the cells whose text changed, which keeps a tick of several thousand
// Hosts short. GUI thread only.
class TUpgradeProgressPage : public QWidget
{
    Q_OBJECT

public:
    TUpgradeProgressPage(const TSimpleUpgradeJob& job, QWidget* parent);

    // Makes the rows of the job's items again.
    void buildProgressList();
    // Writes the job's state into the rows, cards, bar and texts; makes the
    // rows again when the job's items are other than the rows.
    void refreshProgress();

Q_SIGNALS:
    void stopClicked();
    void closeClicked();

private:
    // Writes the rows' changed cells; true when any changed.
    bool writeProgressRows(const QHash<QString, const TSimpleUpgradeItem*>& byId);

    const TSimpleUpgradeJob& fJob;
    TUpgradeStatusTexts fStatusTexts;

    // A row of the list and the texts it was given last.
    struct TProgressRow
    {
        QTreeWidgetItem* row = nullptr;
        QString connectionId;
        int build = std::numeric_limits<int>::min();
        QString status;
        QString detail;
        int role = -1;
    };
    QList<TProgressRow> fRows; // in the job's order

    QLabel* fTitle = nullptr;
    QLabel* fProgressText = nullptr;
    QProgressBar* fProgressBar = nullptr;
    QLabel* fWaitHint = nullptr;
    QList<TUpgradePageKit::Card> fCards;
    QTreeWidget* fList = nullptr;
    QLabel* fContinueHint = nullptr;
    QPushButton* fStopButton = nullptr;
    QPushButton* fCloseButton = nullptr;
};
