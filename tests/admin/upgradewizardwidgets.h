// Finding the Host upgrade wizard's widgets in its tests.
#pragma once

#include <QString>
#include <QTreeWidget>
#include <QWidget>

namespace xvmtest {

// The wizard's widget of that object name; a missing one ends the test run.
template<typename T>
T* child(QWidget* wizard, const char* name)
{
    T* widget = wizard->findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// The row of the list, at any depth, whose first column is the caption.
inline QTreeWidgetItem* rowByCaption(QTreeWidget* list, const QString& caption)
{
    const auto found = list->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace xvmtest
