/*
 * Makes the samples themselves: oscillators and noise shaped by filters and an envelope, effects
 * over a whole buffer, and the finishing steps that fold, fade, trim and convert it. renderLayer
 * adds to the buffer it is given, so layers and notes mix by being rendered one after another, and
 * effects then change the mix in place. Oscillator phase runs from 0 to 1, and times are in
 * seconds until multiplied by kRate.
 */
#include "sound/synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetc::sound {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Removes most of the aliasing of a hard edge at phase 0 (polynomial band-limited step).
double polyBlep(double t, double dt) {
    // t is the phase and dt its step per sample. Only samples within one step of the wrap are
    // changed: the correction climbs from 0 to 1 before the edge, jumps to -1 and returns to 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

struct Rng {
    uint32_t state;
    double next() {  // xorshift32, uniform in -1 .. 1
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return double(state) / 2147483648.0 - 1;
    }
};

// State-variable filter (trapezoidal), stable under fast cutoff sweeps.
struct Svf {
    // Call tune before run: with the coefficients at 0 the low-pass output is 0. tune leaves the
    // state in ic1 and ic2 alone, so a sweep does not restart the filter.
    double a1 = 0, a2 = 0, a3 = 0, k = 1.4142, ic1 = 0, ic2 = 0;
    void tune(double hz, double q) {
        hz = std::clamp(hz, 10.0, kRate * 0.45);
        double g = std::tan(std::numbers::pi * hz / kRate);
        k = 1 / q;
        a1 = 1 / (1 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    // Returns the low-pass output; high-pass is input - k*band - low.
    double run(double v0, double* high = nullptr) {
        double v3 = v0 - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        if (high) *high = v0 - k * v1 - v2;
        return v2;
    }
};

// Straight attack to 1, squared fall to sustain, squared release after gate. With attack 0.01,
// decay 0.1 and sustain 0.5, t = 0.06 gives d = 0.5 and a level of 0.5 + 0.5 * 0.25 = 0.625. The
// release starts from the level reached at gate, so a note let go early does not jump.
double envelope(const Layer& l, double t, double gate) {
    auto held = [&](double u) {
        if (u < l.attack) return u / l.attack;
        double d = (u - l.attack) / std::max(l.decay, 1e-6);
        if (d >= 1) return l.sustain;
        return l.sustain + (1 - l.sustain) * (1 - d) * (1 - d);
    };
    if (t < gate) return held(t);
    double r = (t - gate) / std::max(l.release, 1e-6);
    if (r >= 1) return 0;
    return held(gate) * (1 - r) * (1 - r);
}

double shape(const Layer& l, double x) {
    if (l.drive > 0) x = std::tanh(l.drive * x) / std::tanh(l.drive);
    return x;
}

double crush(double x, int bits) {
    double levels = std::ldexp(1.0, bits - 1);
    return std::round(x * levels) / levels;
}

// How long the note is held: a patch layer's own length, a score note's share, or one strike.
double heldSeconds(const Layer& l, double gate) {
    return l.len > 0 ? l.len : gate > 0 ? gate * l.gate : l.attack + l.decay;
}

}  // namespace

double layerSeconds(const Layer& l, double gate) {
    return l.start + heldSeconds(l, gate) + l.release;
}

void renderLayer(const Layer& l, double noteFreq, double gate, double velocity, uint32_t noiseSalt,
                 std::vector<float>& out, size_t at) {
    double held = heldSeconds(l, gate);
    double seconds = held + l.release;
    size_t n = size_t(seconds * kRate);
    size_t from = at + size_t(std::llround(l.start * kRate));
    if (out.size() < from + n) out.resize(from + n, 0.0f);

    // Noise follows no note: without its own freq= it is white (a new value every sample).
    double pitch = l.fixedPitch ? l.freq : l.wave == Wave::Noise ? kRate / 2.0 : noteFreq;
    double f0 = pitch * std::exp2(l.semis / 12);
    double f1 = l.freqTo > 0 ? l.freqTo : f0 * std::exp2(l.bend / 12);
    // The pitch moves by equal ratios: a bend of 12 over 0.5 s doubles it in 22050 samples at 44.1
    // kHz, and there it stays. Without slide the glide takes the whole sound.
    double glideSamples = (l.slide > 0 ? l.slide : seconds) * kRate;
    double glide = std::pow(f1 / f0, 1 / glideSamples);  // per-sample frequency ratio

    std::vector<double> arpRatio;
    for (double s : l.arp) arpRatio.push_back(std::exp2(s / 12));
    size_t arpStep = size_t(std::max(1.0, l.arpRate * kRate));

    Rng rng{(l.seed * 2654435761u) ^ (noiseSalt * 40503u) ^ 0x9e3779b9u};
    // xorshift never leaves 0, so that state is replaced.
    if (rng.state == 0) rng.state = 1;
    double held_noise = rng.next();
    Svf low, high;
    bool sweep = l.lowTo > 0 && l.lowTo != l.lowFrom;
    if (l.lowFrom > 0) low.tune(l.lowFrom, l.q);
    if (l.high > 0) high.tune(l.high, 0.707);

    double freq = f0, phase = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kRate;
        // Vibrato and arpeggio act on this copy, so they do not build up in the gliding freq.
        double f = freq;
        if (i < glideSamples) freq *= glide;
        if (l.vibDepth > 0) f *= std::exp2(l.vibDepth * std::sin(kTwoPi * l.vibRate * t) / 12);
        if (!arpRatio.empty()) f *= arpRatio[(i / arpStep) % arpRatio.size()];
        double dt = std::min(f / kRate, 0.5);

        double x = 0;
        switch (l.wave) {
        case Wave::Sine:
            x = std::sin(kTwoPi * phase);
            break;
        case Wave::Square: {
            x = phase < l.duty ? 1 : -1;
            x += polyBlep(phase, dt);
            x -= polyBlep(std::fmod(phase + 1 - l.duty, 1.0), dt);
            break;
        }
        case Wave::Saw:
            x = 2 * phase - 1 - polyBlep(phase, dt);
            break;
        case Wave::Triangle:
            x = 4 * std::abs(phase - 0.5) - 1;
            break;
        case Wave::Noise:
            x = held_noise;
            break;
        }
        phase += dt;
        if (phase >= 1) {
            phase -= 1;
            held_noise = rng.next();
        }
        // At dt 0.5 the phase wraps only every second sample; drawing here as well gives each
        // sample a new value.
        if (l.wave == Wave::Noise && dt >= 0.5) held_noise = rng.next();

        x = shape(l, x);
        if (l.lowFrom > 0) {
            // The cutoff also moves by ratio: from 8000 to 500 Hz it passes 2000 halfway.
            if (sweep && i % 32 == 0) low.tune(l.lowFrom * std::pow(l.lowTo / l.lowFrom, t / seconds), l.q);
            x = low.run(x);
        }
        if (l.high > 0) high.run(x, &x);
        x *= envelope(l, t, held) * l.gain * velocity;
        if (l.crush > 0) x = crush(x, l.crush);
        out[from + i] += float(x);
    }
}

double effectTail(const Effect& e) {
    if (e.kind != EffectKind::Echo || e.b <= 0) return 0;
    // Repeats until the echo has fallen by 60 dB.
    return e.a * std::ceil(std::log(0.001) / std::log(std::min(e.b, 0.95)));
}

void applyEffect(const Effect& e, std::vector<float>& buf) {
    switch (e.kind) {
    case EffectKind::LowPass:
    case EffectKind::HighPass: {
        Svf f;
        f.tune(e.a, e.b > 0 ? e.b : 0.707);
        for (float& s : buf) {
            double high;
            double low = f.run(s, &high);
            s = float(e.kind == EffectKind::LowPass ? low : high);
        }
        break;
    }
    case EffectKind::Echo: {
        size_t d = std::max<size_t>(1, size_t(std::llround(e.a * kRate)));
        // A ring of d samples: each slot is read d samples after it was written, then overwritten.
        // With b 0.5 and c 0.4 a click comes back at 0.4, 0.2, 0.1. The buffer does not grow, so
        // echoes past its end are dropped.
        std::vector<float> line(d, 0.0f);
        for (size_t i = 0; i < buf.size(); ++i) {
            float delayed = line[i % d];
            line[i % d] = float(buf[i] + delayed * e.b);
            buf[i] += float(delayed * e.c);
        }
        break;
    }
    case EffectKind::Drive:
        for (float& s : buf) s = float(std::tanh(e.a * s) / std::tanh(e.a));
        break;
    case EffectKind::Crush:
        for (float& s : buf) s = float(crush(s, int(e.a)));
        break;
    }
}

void foldLoop(std::vector<float>& buf, size_t loopLength) {
    if (loopLength == 0) return;
    // The modulo lets a tail longer than the loop wrap more than once: with a loop of 1000, sample
    // 2300 lands on 300.
    for (size_t i = loopLength; i < buf.size(); ++i) buf[i % loopLength] += buf[i];
    buf.resize(loopLength);
}

void fadeEdges(std::vector<float>& buf) {
    // 2 ms in, 8 ms out: short enough to keep an attack sharp, long enough to hide the edge.
    size_t in = std::min(buf.size() / 2, size_t(kRate * 0.002));
    // Each fade takes at most half the buffer, so the two do not overlap in a short sound.
    size_t out = std::min(buf.size() / 2, size_t(kRate * 0.008));
    for (size_t i = 0; i < in; ++i) buf[i] *= float(i) / float(in);
    for (size_t i = 0; i < out; ++i) buf[buf.size() - 1 - i] *= float(i) / float(out);
}

// Cuts only the end, up to the last sample above a thousandth of the peak (-60 dB). A silent
// buffer has a peak of 0 and comes out empty.
void trimSilence(std::vector<float>& buf) {
    float top = 0;
    for (float s : buf) top = std::max(top, std::abs(s));
    size_t end = buf.size();
    while (end > 0 && std::abs(buf[end - 1]) <= top * 0.001f) --end;
    buf.resize(end);
}

std::vector<int16_t> toPcm16(const std::vector<float>& buf) {
    std::vector<int16_t> pcm(buf.size());
    for (size_t i = 0; i < buf.size(); ++i)
        pcm[i] = int16_t(std::lrint(std::clamp(buf[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

}  // namespace assetc::sound
