/*
 * Looks a text up by its id, and by its English source when qtTrId hands the id back unchanged.
 */
#include "sutext.h"

#include <QCoreApplication>

QString suText(const TSuText& text)
{
    const QString translated = qtTrId(text.id);
    if (translated != QLatin1String(text.id))
        return translated;
    return QCoreApplication::translate("", text.english);
}
