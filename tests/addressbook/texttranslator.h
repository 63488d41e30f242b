#pragma once

// A translator holding a few texts of its own, for a test that must see a
// text go through translation whatever a language's catalogue holds today.

#include <QHash>
#include <QString>
#include <QTranslator>

namespace xvmtest {

class TTextTranslator : public QTranslator
{
public:
    void add(const char* context, const char* source, const QString& translation)
    {
        fTexts.insert(key(context, source), translation);
    }

    bool isEmpty() const override { return fTexts.isEmpty(); }

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        return fTexts.value(key(context, source));
    }

private:
    static QString key(const char* context, const char* source)
    {
        return QString::fromUtf8(context) + QLatin1Char('\n') + QString::fromUtf8(source);
    }

    QHash<QString, QString> fTexts;
};

} // namespace xvmtest
