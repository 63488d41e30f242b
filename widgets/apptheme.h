#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>
#include <QStyle>

// The process-wide light or dark state of the user interface: follows the
// system colour scheme or forces one, keeps the ink of SVG icons in step,
// hands out the colours of fixed roles and tells windows when the state
// changed.
class TAppTheme : public QObject
{
    Q_OBJECT

public:
    enum TMode { System = 0, Light = 1, Dark = 2 };
    // Fixed to int: a value outside the roles is valid and gives no colour.
    enum TRole : int {
        Ink = 0,
        SecondaryText,
        MutedText,
        Accent,
        Success,
        Warning,
        Error,
        StatusIdle,
        StatusOk,
        StatusWarning,
        StatusError,
        RoleCount
    };

    static TAppTheme* instance();
    static void init(TMode savedMode);
    static bool modeFromArguments(const QList<QString>& args, TMode& mode);
    static TMode modeFromString(const QString& text);

    void setMode(TMode mode);
    TMode mode() const { return fMode; }
    void refreshState();

    QColor color(TRole role) const;
    QString colorName(TRole role) const;
    // The style's standard icon (of the widget's style, else the
    // application's). In the dark state an icon drawn as a one-colour glyph
    // comes back re-inked in the ink colour at 16, 24 and 32 pixels (scales 1
    // and 2); a full-colour picture comes back unchanged.
    QIcon standardIcon(QStyle::StandardPixmap pixmap, const QWidget* widget) const;
    bool isDark() const { return fDark; }

    Q_INVOKABLE void notifyChanged();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void changed();

private:
    explicit TAppTheme(QObject* parent);
    void applyScheme();

    TMode fMode = System;
    bool fDark = false;
    bool fSchemeForced = false;
    bool fInitialized = false;
    bool fReady = false;
};
