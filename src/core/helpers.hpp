#pragma once
// Easing, curves and the sound operations every screen uses.
#include <memory>
#include <vector>

#include "runtime/asset_ids.hpp"
#include "runtime/curve.hpp"

namespace quorvane {

// One easing step: a + (b - a) / c. Stored back every frame, it closes 1/c of the gap.
inline double Lerp(double a, double b, double c) {
    return a + (b - a) / c;
}
inline double func1(double x, double a, double b) {
    return a * x + b;
}
inline double func2(double x, double a, double b, double c) {
    return a * x * x + b * x + c;
}

// Curves: authors write positions in thousandths and values in hundredths.
struct AnimPoint {
    double x, y;
};
// A curve may be held in several places; AnimDelete ends it for every holder at once.
struct AnimCurveData {
    std::vector<qv::CurveChannel> channels;
    bool deleted = false;
};
using AnimCurve = std::shared_ptr<AnimCurveData>;
AnimCurve AnimCreater(int count, const std::vector<std::vector<AnimPoint>>& points);
// nullptr for a deleted curve or a channel it does not have; AnimGetNum reads that as 0.
const qv::CurveChannel* AnimGetChannel(const AnimCurve& curve, int k);
double AnimGetNum(const qv::CurveChannel* channel, double position);
void AnimDelete(const AnimCurve& curve);
bool AnimExists(const AnimCurve& curve);

// Sounds started by number (the catalogue's Snd_ ids): priority 1, gain at once. Returns the handle.
int LoadMusic(qv::SoundId sound, double gain, bool loop);
void MusicPosition(int handle, double seconds);
double MusicGetPosition(int handle);
void MusicLoud(int handle, double gain, double milliseconds);
void MusicStop(int handle);
bool MusicIsPlaying(int handle);
void MusicPaused(int handle);
void MusicContinue(int handle);
// Keeps a playing track within 0.02 s of the choreography.
void MusicDebugger(int handle, double seconds);

}  // namespace quorvane
