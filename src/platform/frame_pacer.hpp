#pragma once
// The 60 Hz schedule of the window: tick i is due at start + i * period, always counted from the
// start, so waiting errors never add up (no drift). When the game falls behind it catches up a few
// steps at once; a longer stall drops the backlog instead of racing to make it up.
//
// With vsync the display paces the loop and the schedule only detects lateness: the next tick
// counts as due half a period early, so the display's own small jitter never doubles or drops a
// step; the ticks after it only once their time has come, so a catch-up never runs ahead.
namespace qv {

class FramePacer {
public:
    FramePacer(double periodSeconds, int maxCatchUp, double slackSeconds)
        : period_(periodSeconds), maxCatchUp_(maxCatchUp), slack_(slackSeconds) {}

    void start(double now) {
        start_ = now;
        taken_ = 0;
    }
    // When the next tick may be taken; the caller waits until then.
    double nextTime() const { return start_ + double(taken_) * period_ - slack_; }
    // The steps due at now (1 .. maxCatchUp); ticks beyond that are skipped.
    int take(double now);
    void setSlack(double s) { slack_ = s; }
    long taken() const { return taken_; }

private:
    double period_;
    int maxCatchUp_;
    double slack_;
    double start_ = 0;
    long taken_ = 0;
};

}  // namespace qv
