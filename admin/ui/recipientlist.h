#pragma once

#include "session/commandcode.h"

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QWidget;

// The recipients of a window that sends one command to many Hosts (power
// control, text messages): connection run-time ids in the order they were
// added, each at most once. An id stays when its connection leaves the
// address books: it is then neither listed nor sent to, but still counted.
// Connections are looked up in GlobalViewer::ConnectionManager. GUI thread
// only.
class TRecipientList
{
public:
    // False, changing nothing, for an empty id or one already in the list
    // (exact, case-sensitive comparison).
    bool add(const QString& id);
    void remove(const QStringList& ids);

    const QList<QString>& ids() const { return fIds; }
    int count() const { return int(fIds.size()); }
    bool isEmpty() const { return fIds.isEmpty(); }

    // Refills the list widget: one item per recipient whose connection is in
    // the address books, its caption as text and its id under Qt::UserRole,
    // sorted by caption; the group around it is shown only for 2 or more
    // recipients.
    void fill(QListWidget& list, QWidget& group) const;
    // The caption of the first recipient's connection (the first added, not
    // the first shown); "-" when there is none or it is gone.
    QString titleCaption() const;
    // Removing is offered for 2 or more recipients with a listed one selected.
    bool canRemove(const QListWidget& list) const;
    // The ids of the selected items.
    static QStringList selectedIds(const QListWidget& list);

    // Sends the command with two strings to every recipient whose connection
    // is in the address books, in the order of addition, neither waiting for
    // nor reading a reply. Logged-on or not is the command channel's matter.
    void send(TCommandCode code, const QString& s1, const QString& s2) const;

private:
    QList<QString> fIds;
};

// The header icon of these windows: the SVG drawn at 32 x 32 into the label,
// and drawn again whenever the theme changes (the theme re-inks the icons).
void bindHeaderIcon(QLabel& label, const QString& svgPath);
