#pragma once

#include <QString>
#include <deque>

namespace quelt::tools {

// What the simulated scale's pan shows, driven by the simulator's commands.
//
// Without a settling time every weight is shown settled at once, as the
// tests need. With one, a weight is shown as a real scale shows a box put on
// it: when the pan holds another box it is lifted first (moving readings
// down, the empty pan settled for a moment), then a few moving readings
// rising to the weight, then the settled weight; "0", "off" and "zero" lift
// the box the same way. A station waits to see the pan emptied before it
// takes the next box, so two weights played in a row are two boxes.
class ScalePan {
public:
    struct Reading {
        double weight = 0;
        bool stable = true;
    };

    explicit ScalePan(int settleMs = 0, int decimals = 3);

    // Applies one command at the given time; false for an unknown one.
    bool apply(const QString& command, qint64 nowMs);
    // What the pan shows at the given time.
    Reading at(qint64 nowMs);

private:
    // A stretch of the pan's motion: towards a weight, moving or settled.
    struct Stretch {
        double to;
        qint64 ms;
        bool moving;
    };

    void place(double weight, qint64 nowMs);
    double unit() const;

    int settleMs_;
    int decimals_;
    double weight_ = 0;   // where the pan settled last
    bool jitter_ = false; // "unstable": the settled weight moving by one unit
    int tick_ = 0;
    std::deque<Stretch> motion_;
    qint64 stretchStart_ = 0;
    double stretchFrom_ = 0;
};

} // namespace quelt::tools
