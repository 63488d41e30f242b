/*
 * Hands out the system clipboard only while a GUI application object exists.
 */
#include "clipboardaccess.h"

#include <QClipboard>
#include <QGuiApplication>

QClipboard* ClipboardAccess::appClipboard()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    return QGuiApplication::clipboard();
}
