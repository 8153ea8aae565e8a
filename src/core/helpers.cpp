/*
 * Builds and reads animation curves, and passes sound operations on to the mixer of the game being
 * run. A curve goes from AnimCreater through AnimGetChannel to AnimGetNum, and a missing channel
 * travels along as nullptr. The sound functions need a running game.
 */
#include "helpers.hpp"

#include <cmath>

#include "runtime/game.hpp"

namespace quorvane {

// Here count decides the number of channels: a missing point list gives a channel without points,
// and surplus lists are ignored. A point {500, 50} is stored as position 0.5, value 0.5.
AnimCurve AnimCreater(int count, const std::vector<std::vector<AnimPoint>>& points) {
    auto curve = std::make_shared<AnimCurveData>();
    for (int k = 0; k < count; ++k) {
        std::vector<qv::CurvePoint> pts;
        if (k < int(points.size()))
            for (const AnimPoint& p : points[k]) pts.push_back({p.x / 1000.0, p.y / 100.0});
        curve->channels.emplace_back(std::move(pts));
    }
    return curve;
}

const qv::CurveChannel* AnimGetChannel(const AnimCurve& curve, int k) {
    if (!AnimExists(curve) || k < 0 || k >= int(curve->channels.size())) return nullptr;
    return &curve->channels[size_t(k)];
}

double AnimGetNum(const qv::CurveChannel* channel, double position) {
    return channel ? channel->evaluate(position) : 0;
}

// The points stay in memory until the last holder lets go, so a channel read just before
// stays valid; the curve counts as gone at once.
void AnimDelete(const AnimCurve& curve) {
    if (curve) curve->deleted = true;
}
bool AnimExists(const AnimCurve& curve) {
    return curve && !curve->deleted;
}

int LoadMusic(qv::SoundId sound, double gain, bool loop) {
    return qv::game().mixer().play(sound, 1, loop, gain);
}

void MusicPosition(int handle, double seconds) {
    qv::game().mixer().setPosition(handle, seconds);
}
double MusicGetPosition(int handle) {
    return qv::game().mixer().position(handle);
}
void MusicLoud(int handle, double gain, double ms) {
    qv::game().mixer().setGain(handle, gain, ms);
}
void MusicStop(int handle) {
    qv::game().mixer().stop(handle);
}
bool MusicIsPlaying(int handle) {
    return qv::game().mixer().isPlaying(handle);
}
void MusicPaused(int handle) {
    qv::game().mixer().pause(handle);
}
void MusicContinue(int handle) {
    qv::game().mixer().resume(handle);
}

void MusicDebugger(int handle, double seconds) {
    if (!MusicIsPlaying(handle)) return;
    // Smaller drift is left alone, so the track is not repositioned on each call. The 1e-9 lets a
    // gap of 0.02 count even when rounding makes it slightly smaller.
    if (std::fabs(MusicGetPosition(handle) - seconds) >= 0.02 - 1e-9) MusicPosition(handle, seconds);
}

}  // namespace quorvane
