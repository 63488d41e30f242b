/*
 * Keeps the functions that open windows in maps keyed by action or menu entry, and runs them on
 * request. Registration stores or erases an entry and then emits changed(), even if nothing
 * differs from before. Opening an action or menu entry looks it up and calls a copy; a missing
 * entry opens nothing.
 */
#include "windowregistry.h"

#include <QDialog>

TWindowRegistry::TWindowRegistry(QObject* parent) : QObject(parent) {}

TWindowRegistry::~TWindowRegistry() = default;

void TWindowRegistry::registerMainAction(TMainAction action, TMainActionWindow window)
{
    // An empty open removes the entry even when canOpen is set, so openMainAction() can call
    // window.open without a test.
    if (window.open)
        fMainActions[action] = std::move(window);
    else
        fMainActions.erase(action);
    Q_EMIT changed();
}

bool TWindowRegistry::hasMainAction(TMainAction action) const
{
    return fMainActions.find(action) != fMainActions.end();
}

bool TWindowRegistry::openMainAction(TMainAction action, TConnection& connection) const
{
    const auto found = fMainActions.find(action);
    if (found == fMainActions.end())
        return false;
    // Copied: what it opens may register or remove entries meanwhile.
    const TMainActionWindow window = found->second;
    if (window.canOpen && !window.canOpen(connection))
        return false;
    window.open(connection);
    return true;
}

void TWindowRegistry::registerPropertiesDialog(PropertiesDialog dialog)
{
    fPropertiesDialog = std::move(dialog);
    Q_EMIT changed();
}

bool TWindowRegistry::hasPropertiesDialog() const
{
    return bool(fPropertiesDialog);
}

std::unique_ptr<QDialog> TWindowRegistry::propertiesDialog(QList<TConnection*>* connections, QWidget* parent) const
{
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (!fPropertiesDialog)
        return nullptr;
    return fPropertiesDialog(connections, parent);
}

void TWindowRegistry::registerMenuEntry(TMenuEntry entry, std::function<void()> open)
{
    if (open)
        fMenuEntries[entry] = std::move(open);
    else
        fMenuEntries.erase(entry);
    Q_EMIT changed();
}

bool TWindowRegistry::hasMenuEntry(TMenuEntry entry) const
{
    return fMenuEntries.find(entry) != fMenuEntries.end();
}

void TWindowRegistry::openMenuEntry(TMenuEntry entry) const
{
    const auto found = fMenuEntries.find(entry);
    if (found == fMenuEntries.end())
        return;
    // The copy keeps the function alive if it replaces or removes its own entry while it runs.
    const std::function<void()> open = found->second;
    open();
}
