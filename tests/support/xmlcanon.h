#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace xvmtest {

// QDom keeps the attributes of an element in a hash, so their order in a
// document QDom writes itself changes from run to run (the viewer's writers
// put them in the order the records set them). This puts the attributes of
// every start tag in name order and leaves every other byte as it is, so two
// documents can be compared byte for byte.
inline QByteArray sortAttributes(const QByteArray& document)
{
    static const QRegularExpression tag(QStringLiteral(R"re(<([A-Za-z_][\w.\-]*)((?:\s+[\w.\-:]+="[^"]*")+)(\s*/?>))re"));
    static const QRegularExpression attr(QStringLiteral(R"re(\s+([\w.\-:]+)="([^"]*)")re"));
    const QString text = QString::fromUtf8(document);
    QString out;
    out.reserve(text.size());
    qsizetype last = 0;
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        QList<QPair<QString, QString>> attrs;
        for (auto a = attr.globalMatch(m.captured(2)); a.hasNext();) {
            const QRegularExpressionMatch am = a.next();
            attrs.append({am.captured(1), am.captured(2)});
        }
        std::sort(attrs.begin(), attrs.end());
        out += QLatin1Char('<') + m.captured(1);
        for (const auto& p : std::as_const(attrs))
            out += QLatin1Char(' ') + p.first + QStringLiteral("=\"") + p.second + QLatin1Char('"');
        out += m.captured(3);
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out.toUtf8();
}

// Replaces the non-empty text of every element `name` by "*" and hands all
// the texts out, for secrets whose written form changes with every write.
inline QByteArray maskElementText(const QByteArray& document, const QString& name, QStringList* texts = nullptr)
{
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(QRegularExpression::escape(name)));
    const QString text = QString::fromUtf8(document);
    QString out;
    qsizetype last = 0;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (texts)
            texts->append(m.captured(1));
        if (m.capturedLength(1) == 0)
            continue;
        out += QStringView(text).mid(last, m.capturedStart(1) - last);
        out += QLatin1Char('*');
        last = m.capturedEnd(1);
    }
    out += QStringView(text).mid(last);
    return out.toUtf8();
}

} // namespace xvmtest
