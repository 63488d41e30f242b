#pragma once

#include "upgradepagekit.h"

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;
class TSimpleUpgradeJob;

// The third page of the Host upgrade wizard: the outcome of a finished or
// stopped job, its cards, its Hosts in the groups "Needs attention",
// "Skipped" and "Updated", a hint when a Host did not come back, and the
// job's text report copied or saved. Retrying, selecting in the address
// book and a new upgrade are its window's to do. The page only reads the
// job. GUI thread only.
class TUpgradeReportPage : public QWidget
{
    Q_OBJECT

public:
    TUpgradeReportPage(const TSimpleUpgradeJob& job, QWidget* parent);

    // Shows the job as it is now; `bookCanSelect`: the address book can
    // select connections, so "Select in address book" is offered for the
    // failed Hosts.
    void buildReport(bool bookCanSelect);

public Q_SLOTS:
    void onCopyReportClicked();
    void onSaveReportClicked();

Q_SIGNALS:
    void retryClicked();
    void selectInBookClicked();
    void newUpgradeClicked();
    void closeClicked();

private:
    const TSimpleUpgradeJob& fJob;

    QLabel* fTitle = nullptr;
    QLabel* fCounts = nullptr;
    QLabel* fSummary = nullptr;
    QList<TUpgradePageKit::Card> fCards;
    QTreeWidget* fList = nullptr;
    QLabel* fNoResponseHint = nullptr;
    QPushButton* fRetryButton = nullptr;
    QPushButton* fSelectInBookButton = nullptr;
    QPushButton* fNewUpgradeButton = nullptr;
    QPushButton* fCopyButton = nullptr;
    QPushButton* fSaveButton = nullptr;
    QPushButton* fCloseButton = nullptr;
};
