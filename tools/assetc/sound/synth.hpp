#pragma once
// The synth's building blocks: one oscillator layer with its envelope, pitch glide and filters,
// and the effects that run over a finished mix. Everything is deterministic: noise is seeded.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetc::sound {

constexpr int kRate = 44100;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct Layer {
    Wave wave = Wave::Sine;
    double duty = 0.5;        // square: fraction of the period spent high
    double freq = 440;        // Hz; for noise the rate of new random values (white without freq=)
    double freqTo = 0;        // glide target in Hz, 0 for none
    double bend = 0;          // glide in semitones (used when freqTo is 0)
    double slide = 0;         // glide time in seconds, 0 = over the whole layer
    bool fixedPitch = false;  // drums: ignore the note's pitch
    double semis = 0;         // transposition against the note
    double attack = 0.002, decay = 0.05, sustain = 1, release = 0.05;
    double gain = 1;
    double start = 0;               // delay before the layer starts (patches)
    double len = 0;                 // gate time in seconds (patches); 0 = attack + decay
    double gate = 1;                // fraction of a score note that is held
    double lowFrom = 0, lowTo = 0;  // low-pass cutoff sweep in Hz, 0 = off
    double high = 0;                // high-pass cutoff in Hz, 0 = off
    double q = 0.707;
    double vibRate = 0, vibDepth = 0;  // Hz, semitones
    std::vector<double> arp;           // semitone offsets cycled every arpRate seconds
    double arpRate = 0.06;
    uint32_t seed = 1;
    double drive = 0;  // tanh saturation amount, 0 = clean
    int crush = 0;     // bits kept, 0 = off
};

// Seconds from the strike until the layer is silent, for a note held for gate seconds.
double layerSeconds(const Layer& layer, double gate);

// Adds the layer, struck at noteFreq and held for gate seconds, into out from sample at on.
// out grows as needed. noiseSalt varies the noise between hits of the same instrument.
void renderLayer(const Layer& layer, double noteFreq, double gate, double velocity, uint32_t noiseSalt,
                 std::vector<float>& out, size_t at);

enum class EffectKind { LowPass, HighPass, Echo, Drive, Crush };

struct Effect {
    EffectKind kind;
    double a = 0, b = 0, c = 0;  // lowpass/highpass: Hz, q; echo: delay s, feedback, wet; drive; bits
};

// Seconds of sound an effect adds after the input ends.
double effectTail(const Effect& e);
// Runs over the whole buffer; the buffer already holds room for the tail.
void applyEffect(const Effect& e, std::vector<float>& buf);

// Finishing: a loop folds everything past loopLength back onto its start so the end joins the
// start; a one-shot gets short fades at both ends so neither edge clicks.
void foldLoop(std::vector<float>& buf, size_t loopLength);
void fadeEdges(std::vector<float>& buf);
// Cuts the end where everything left is 60 dB below the peak (echo and release tails).
void trimSilence(std::vector<float>& buf);
std::vector<int16_t> toPcm16(const std::vector<float>& buf);

}  // namespace assetc::sound
