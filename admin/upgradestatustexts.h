#pragma once

#include "simpleupgradejob.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <array>
#include <optional>

// The Status texts of the Host upgrade wizard's progress page: each state's
// mark and caption, a sending Host's time counting up and a waiting Host's
// time left counting down, by the job's clock. The page writes several
// thousand rows each second, so one refresh shares its texts between them:
// the captions are made once a refresh, each counting text once a span, and
// an item's seconds once a state (converting a local date-time asks the
// system's time zone). Items are known by their address within one run of
// the job. GUI thread only.
class TUpgradeStatusTexts
{
public:
    // The mark of the state and two blanks.
    static QString stateMark(TSuState state);
    // Mark and caption, as the report shows a state.
    static QString stateText(TSuState state);

    // Begins a refresh at the job's clock; a new run of the job forgets the
    // items of the last.
    void begin(const TSimpleUpgradeJob& job);
    // The item's text at the time of the refresh.
    QString text(const TSimpleUpgradeItem& item);
    // The time of the refresh.
    const QDateTime& now() const { return fNow; }
    // Forgets every item (the page made its rows again).
    void forgetItems();

private:
    // Seconds since the epoch of the time the item's current state counts
    // from (its wait start while waiting, else its state time); none when
    // that time is not set.
    std::optional<qint64> stateSecs(const TSimpleUpgradeItem& item);

    QDateTime fNow;
    qint64 fNowSecs = 0;
    QString fSending;
    QString fWaiting;
    std::array<QString, int(TSuState::Stopped) + 1> fCaptions; // stateText of each state
    // The sending and waiting texts made in this refresh, by their span.
    QHash<qint64, QString> fSpans;

    struct TItemSecs
    {
        bool known = false;
        TSuState state = TSuState::Queued;
        std::optional<qint64> secs;
    };
    QHash<const TSimpleUpgradeItem*, TItemSecs> fSecs;
    QDateTime fRun; // the start of the run the items belong to
};
