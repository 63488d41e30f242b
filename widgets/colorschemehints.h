#pragma once

#include <QObject>
#include <QPalette>

// Forcing the light or the dark colour scheme on the whole application, and
// hearing when the system scheme changes. Newer Qt has this in its style
// hints; where Qt lacks it, a forced scheme is applied as an application
// palette and the system's own palette is put back when the force is
// released (system scheme changes then arrive as palette changes).
class TColorSchemeHints : public QObject
{
    Q_OBJECT

public:
    // The values of Qt::ColorScheme.
    enum Scheme { Unknown = 0, Light = 1, Dark = 2 };

    static TColorSchemeHints* instance();

    // Light or Dark forces that scheme; Unknown follows the system again.
    void setColorScheme(Scheme scheme);
    Scheme forcedScheme() const { return fForced; }

    // The palettes a forced scheme uses where Qt cannot force one itself.
    static QPalette lightPalette();
    static QPalette darkPalette();

signals:
    void colorSchemeChanged();

private:
    explicit TColorSchemeHints(QObject* parent);

    Scheme fForced = Unknown;
    bool fSavedSystem = false;
    QPalette fSystemPalette;
};
