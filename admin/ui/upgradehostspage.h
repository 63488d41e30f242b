#pragma once

#include "addressbook/connection.h"

#include <QList>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPoint;
class QPushButton;
class QTreeWidget;
class TConnectionManager;

// The first page of the Host upgrade wizard: the connections whose Host can
// be upgraded to the target, under the filters "Show up-to-date Hosts" and
// "Show offline Hosts", each with a check mark, the counter of checked rows
// and Update. Which rows are listed and checked is TUpgradeHostList's; the
// page keeps the marks of listed rows across refills, and the first fill
// after clear turns the filters on so that the preselection shows. It reads
// the address books and changes nothing in them. GUI thread only.
class TUpgradeHostsPage : public QWidget
{
    Q_OBJECT

public:
    TUpgradeHostsPage(TConnectionManager& manager, QWidget* parent);

    // What the next fills start from: the run-time ids of the connections
    // the wizard was opened with, whether it was opened without a
    // selection, and the target (0 or less: none).
    void setPreselection(const QList<QString>& ids, bool openedWithoutSelection);
    void setTarget(int version, const QString& text);

    // Empties the list: the next fill is a first fill.
    void clear();
    // (Re)builds the list.
    void fillHosts();
    void updateSelectedCount();
    void setAllChecks(bool checked);

public Q_SLOTS:
    void onHostsContextMenu(const QPoint& position);
    // The checked connections still in the address books go to
    // updateRequested; none: a message.
    void onUpdateClicked();

Q_SIGNALS:
    // A filter was switched by the person (not by a fill).
    void filtersChanged();
    // `includeUpToDate`: "Show up-to-date Hosts" is checked.
    void updateRequested(const QList<TConnection*>& connections, bool includeUpToDate);
    void cancelClicked();

private:
    void setRowsChecked(bool onlySelected, bool checked);

    TConnectionManager& fManager;
    QList<QString> fPreselection;
    bool fOpenedWithoutSelection = false;
    int fTargetVersion = 0;
    QString fTargetText;
    // Set while the page itself rebuilds the list or changes marks: the
    // handlers of the list's and the filters' signals then do nothing.
    bool fFilling = false;

    QLabel* fTitle = nullptr;
    QCheckBox* fShowUpToDate = nullptr;
    QCheckBox* fShowOffline = nullptr;
    QTreeWidget* fList = nullptr;
    QLabel* fLinks = nullptr;
    QLabel* fSelectedCount = nullptr;
    QPushButton* fUpdateButton = nullptr;
    QPushButton* fCancelButton = nullptr;
};
