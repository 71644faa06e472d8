/*
 * Plays the weight on a simulated pan as a function of time. A command becomes a queue of timed
 * stretches that starts from what is shown at that moment; a later query drops the stretches that
 * have run out and interpolates within the current one. Queries change the state, so times must
 * not go backwards.
 */
#include "tools/scale_pan.h"

#include <cmath>

namespace quelt::tools {

namespace {
// How long the emptied pan stays settled between two boxes.
constexpr qint64 kEmptyPanMs = 600;
} // namespace

ScalePan::ScalePan(int settleMs, int decimals) : settleMs_(settleMs), decimals_(decimals) {}

double ScalePan::unit() const
{
    return 1.0 / std::pow(10.0, decimals_);
}

bool ScalePan::apply(const QString& command, qint64 nowMs)
{
    const QString c = command.trimmed().toLower();
    if (c == QLatin1String("unstable")) {
        jitter_ = true;
        return true;
    }
    if (c == QLatin1String("zero") || c == QLatin1String("off")) {
        place(0, nowMs);
        return true;
    }
    bool ok = false;
    const double w = QString(c).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(w))
        return false;
    place(w, nowMs);
    return true;
}

void ScalePan::place(double weight, qint64 nowMs)
{
    // Read before the queue is cleared, so a weight placed in mid-motion starts from what is
    // shown.
    const Reading shown = at(nowMs);
    jitter_ = false;
    motion_.clear();
    if (settleMs_ <= 0) {
        weight_ = weight;
        return;
    }
    stretchStart_ = nowMs;
    stretchFrom_ = shown.weight;
    if (shown.weight != 0 && weight != 0) {
        // Another box is on the pan: it is lifted first.
        motion_.push_back({0, settleMs_ / 2, true});
        motion_.push_back({0, kEmptyPanMs, false});
    }
    // With a settling time of 400 ms, 12.5 placed over 5 takes 200 ms down, 600 ms empty and 400
    // ms up, 1200 ms in all.
    motion_.push_back({weight, settleMs_, true});
    weight_ = weight;
}

ScalePan::Reading ScalePan::at(qint64 nowMs)
{
    while (!motion_.empty() && nowMs - stretchStart_ >= motion_.front().ms) {
        // Advances by the stretch's own length, not to nowMs, so late queries do not delay the
        // motion.
        stretchStart_ += motion_.front().ms;
        stretchFrom_ = motion_.front().to;
        motion_.pop_front();
    }
    const double jitter = (tick_++ % 2) ? unit() : -unit();
    if (motion_.empty())
        return jitter_ ? Reading{weight_ + jitter, false} : Reading{weight_, true};
    const Stretch& s = motion_.front();
    if (!s.moving)
        return {s.to, true};
    // Moving readings on the way, never past zero.
    const double t = double(nowMs - stretchStart_) / double(std::max<qint64>(1, s.ms));
    return {std::max(0.0, stretchFrom_ + (s.to - stretchFrom_) * t + jitter), false};
}

} // namespace quelt::tools
