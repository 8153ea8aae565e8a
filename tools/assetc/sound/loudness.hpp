#pragma once
// Loudness the usual broadcast way: the signal is K-weighted (a high shelf for the head, a
// high-pass for the ear's deafness to rumble), then its mean square over 400 ms blocks is read in
// LUFS. A sound is measured as the game plays it, the same signal on both channels, which reads
// 3 LU above the one-channel figure: a full-scale 1 kHz sine on both channels is 0 LUFS.
#include <vector>

namespace assetc::sound {

constexpr double kSilentLufs = -200;  // what silence, or a sound too short to measure, reads

// Integrated loudness: 400 ms blocks every 100 ms, leaving out blocks under -70 LUFS and then
// those 10 LU under the mean of the rest. kSilentLufs for a sound shorter than one block.
double integratedLoudness(const std::vector<float>& mono, int rate);

// The loudest 400 ms (momentary loudness) with silence around the sound, so that a sound
// shorter than a block counts as the moment it makes in the mix.
double momentaryMaxLoudness(const std::vector<float>& mono, int rate);

// The largest sample in dB of full scale.
double peakDbfs(const std::vector<float>& mono);

}  // namespace assetc::sound
