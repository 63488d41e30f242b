/*
 * Scans for the first character to drop and builds a filtered copy only if there is one.
 */
#include "terminalpaste.h"

namespace {

bool kept(QChar c)
{
    return c.category() != QChar::Other_Control || c == u'\t' || c == u'\r' || c == u'\n';
}

} // namespace

QString TTerminalPaste::clean(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && kept(text.at(first)))
        ++first;
    if (first == text.size())
        return text;
    QString out = text.left(first);
    out.reserve(text.size());
    // The character at first is already rejected, so copying resumes one past it.
    for (qsizetype i = first + 1; i < text.size(); ++i) {
        if (kept(text.at(i)))
            out.append(text.at(i));
    }
    return out;
}
