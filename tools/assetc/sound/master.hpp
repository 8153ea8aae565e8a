#pragma once
// Brings a finished sound to the loudness plan of assets/sounds/README.md: music to its
// integrated loudness, an effect to the loudness of its loudest moment, nothing above the ceiling.
#include <vector>

namespace assetc::sound {

constexpr double kMusicLufs = -16;   // integrated
constexpr double kEffectLufs = -14;  // loudest 400 ms
constexpr double kCeilingDbfs = -1;  // sample peak

// Music may have its rare peaks over the ceiling taken down; an effect instead stops where its
// peak meets the ceiling (a short click that cannot get louder cleanly). The effect meets the plan
// as heard: everyFrames > 0, as a run of starts that many frames apart (a typing voice); played,
// at the gain the game always gives it.
void masterMusic(std::vector<float>& buf);
void masterEffect(std::vector<float>& buf, int everyFrames, double played);

}  // namespace assetc::sound
