#pragma once

// What the file-manager window tests read from and do to its panes, and how
// many listings the test Host's browse channel was asked for.

#include "ftptestsupport.h"

#include "filetransfer/ftpprotocol.h"
#include "filetransfer/ui/ftpform.h"

#include <QItemSelectionModel>
#include "filetransfer/ui/ftpsortproxy.h"

#include <QSortFilterProxyModel>
#include <QStringList>
#include <QTreeView>

namespace xvmtest {

// The names of a pane's rows, in the order shown.
inline QStringList rowsOf(const TFtpForm::TPane& pane)
{
    QStringList out;
    for (int row = 0; row < pane.proxy->rowCount(); ++row)
        out << pane.proxy->index(row, 0).data().toString();
    return out;
}

// Selects the rows with these names, in this order.
inline void select(TFtpForm::TPane& pane, const QStringList& names)
{
    QItemSelectionModel* model = pane.view->selectionModel();
    model->clearSelection();
    for (const QString& name : names) {
        for (int row = 0; row < pane.proxy->rowCount(); ++row) {
            const QModelIndex index = pane.proxy->index(row, 0);
            if (index.data().toString() == name)
                model->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
}

// Listings the browse channel (the first) was asked for.
inline int listings(const FtpHostFixture& host)
{
    int n = 0;
    for (const auto& m : host.files->records().value(0).received)
        n += m.code == FtpProtocol::CodeList ? 1 : 0;
    return n;
}

} // namespace xvmtest
