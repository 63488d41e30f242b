/*
 * Makes the Status texts of one refresh and reuses them across rows. begin must come before text:
 * it fixes the clock, renews the captions and drops the counting texts of the previous refresh.
 * text then returns a ready caption or builds a counting text from the start second that stateSecs
 * supplies. Those seconds outlive a refresh and are keyed by item address, so forgetItems is
 * needed when items are replaced within the same run.
 */
#include "upgradestatustexts.h"

#include "sutext.h"

#include <algorithm>

namespace {

//% "Waiting for Host... %1 left"
constexpr TSuText StateWaiting{QT_TRID_NOOP("xvm.su.state-waiting"), "Waiting for Host... %1 left"};

} // namespace

QString TUpgradeStatusTexts::stateMark(TSuState state)
{
    // The mark of a state that the switch does not name.
    char16_t mark = 0x2013;
    switch (state) {
    case TSuState::Queued: mark = 0x25CB; break;
    case TSuState::LoggingIn:
    case TSuState::Sending:
    case TSuState::Waiting: mark = 0x21BB; break;
    case TSuState::Updated: mark = 0x2714; break;
    case TSuState::NotUpdated:
    case TSuState::CannotConnect: mark = 0x2716; break;
    case TSuState::NoResponse: mark = 0x26A0; break;
    default: break;
    }
    return QString(QChar(mark)) + QStringLiteral("  ");
}

QString TUpgradeStatusTexts::stateText(TSuState state)
{
    return stateMark(state) + TSimpleUpgradeJob::stateCaption(state);
}

void TUpgradeStatusTexts::begin(const TSimpleUpgradeJob& job)
{
    fNow = job.now();
    fNowSecs = fNow.toSecsSinceEpoch();
    fSending = TSimpleUpgradeJob::stateCaption(TSuState::Sending);
    fWaiting = suText(StateWaiting);
    // The state's number is the index, and the array ends at Stopped; text gives a state numbered
    // beyond it only its mark.
    for (int state = 0; state < int(fCaptions.size()); ++state)
        fCaptions[state] = stateText(static_cast<TSuState>(state));
    fSpans.clear();
    if (job.startTime() != fRun) {
        fRun = job.startTime();
        fSecs.clear();
    }
}

void TUpgradeStatusTexts::forgetItems()
{
    fSecs.clear();
}

std::optional<qint64> TUpgradeStatusTexts::stateSecs(const TSimpleUpgradeItem& item)
{
    // An item's state time and wait start are set as it enters its state and
    // stay while it is there.
    TItemSecs& secs = fSecs[&item];
    // The time is converted again only when the state differs, so a new time set within the same
    // state would go unnoticed.
    if (!secs.known || secs.state != item.state) {
        secs.known = true;
        secs.state = item.state;
        const QDateTime& time = item.state == TSuState::Waiting ? item.waitStart : item.stateTime;
        secs.secs = time.isValid() ? std::optional<qint64>(time.toSecsSinceEpoch()) : std::nullopt;
    }
    return secs.secs;
}

QString TUpgradeStatusTexts::text(const TSimpleUpgradeItem& item)
{
    const int state = int(item.state);
    qint64 span = 0;
    switch (item.state) {
    case TSuState::Sending: span = fNowSecs - stateSecs(item).value_or(fNowSecs); break;
    case TSuState::Waiting:
        // If the limit were 600, a start at 1000 and a clock at 1100 would leave 500. Without a
        // start time the full limit is shown.
        span = stateSecs(item).value_or(fNowSecs) + TSimpleUpgradeJob::WaitLimitSecs - fNowSecs;
        break;
    default: return state >= 0 && state < int(fCaptions.size()) ? fCaptions[state] : stateMark(item.state);
    }
    // Hosts started or reached in the same second share their text.
    span = std::max<qint64>(0, span);
    // The lowest bit separates the two kinds of text: a span of 65 gives key 130 for sending and
    // 131 for waiting.
    const qint64 key = span * 2 + (item.state == TSuState::Waiting ? 1 : 0);
    if (const auto known = fSpans.constFind(key); known != fSpans.cend())
        return *known;
    const QString time = TSimpleUpgradeJob::spanText(span);
    // The two-argument arg fills both places in one pass, so a percent sign in the caption is not
    // taken for a placeholder.
    QString status = item.state == TSuState::Sending
                         ? stateMark(item.state) + QStringLiteral("%1 %2").arg(fSending, time)
                         : stateMark(item.state) + fWaiting.arg(time);
    fSpans.insert(key, status);
    return status;
}
