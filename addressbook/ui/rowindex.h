#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QStandardItem;
class QStandardItemModel;

// The column-0 items of a QStandardItemModel, at every level, by the text of
// one data role (the address-book trees keep a record's run-time id there),
// so that a row is found without walking the model. The index is read anew
// at the first look-up after the model's rows or that role changed; changes
// of other roles (texts, icons) leave it as it is. Items without the role are
// not indexed.
// GUI thread only.
class TRowIndex : public QObject
{
    Q_OBJECT

public:
    TRowIndex(QStandardItemModel& model, int role, QObject* parent = nullptr);
    ~TRowIndex() override;

    // The items whose role holds the key, in the model's order (parents
    // before children); none when no item does.
    QList<QStandardItem*> items(const QString& key);
    QStandardItem* first(const QString& key);

private:
    void markStale() { fStale = true; }
    void rebuild();

    QStandardItemModel& fModel;
    const int fRole;
    bool fStale = true;
    QHash<QString, QList<QStandardItem*>> fItems;
};
