// Reads what the audio device played in the real-audio check (tests/window/audio.sh): each blow
// of the phase-2 opening must be heard within 0.02 s of its frame / 60, counted from the music's
// first sample (the music starts on frame 0), and nothing may reach full scale.
//
//   qv_heard_check RECORDING MUSIC.wav FRAME...
//
// RECORDING is raw stereo float32 at 44.1 kHz (parec --format=float32le). Prints one line per
// blow; exits 0 when everything holds, 1 when not, 2 on bad input.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kTolerance = 0.02;  // seconds
constexpr float kStart = 1e-4f;      // the first sample this loud starts the music

std::vector<char> ReadAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The left channel of the recording.
std::vector<float> ReadRecording(const char* path) {
    std::vector<char> bytes = ReadAll(path);
    std::vector<float> left(bytes.size() / 8);
    for (size_t i = 0; i < left.size(); ++i) std::memcpy(&left[i], bytes.data() + 8 * i, 4);
    return left;
}

// A 16-bit mono WAV as the asset builder writes it; empty when it is not one.
std::vector<float> ReadWav(const char* path) {
    std::vector<char> b = ReadAll(path);
    std::vector<float> out;
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size;
        std::memcpy(&size, b.data() + at + 4, 4);
        if (std::memcmp(b.data() + at, "data", 4) == 0) {
            for (size_t i = at + 8; i + 1 < std::min(b.size(), at + 8 + size); i += 2) {
                int16_t v;
                std::memcpy(&v, b.data() + i, 2);
                out.push_back(float(v) / 32768);
            }
            break;
        }
        at += 8 + size;
    }
    return out;
}

size_t FirstSound(const std::vector<float>& s) {
    size_t i = 0;
    while (i < s.size() && std::abs(s[i]) < kStart) ++i;
    return i;
}

// The sharpest rise of level within 0.25 s of `near` (a sample index): where the level over one
// millisecond stands highest above the loudest millisecond of the 15 ms before. In seconds.
double Onset(const std::vector<float>& s, double near) {
    const size_t ms = kRate / 1000;
    auto level = [&](size_t from) {
        double sum = 0;
        for (size_t i = from; i < from + ms && i < s.size(); ++i) sum += double(s[i]) * s[i];
        return std::sqrt(sum / double(ms));
    };
    size_t from = size_t(std::max(20.0 * ms, near - 0.25 * kRate)), to = size_t(near + 0.25 * kRate);
    double best = 0, at = 0;
    for (size_t i = from; i < to && i + ms < s.size(); i += ms) {
        double before = 1e-6;
        for (size_t k = 5; k <= 20; ++k) before = std::max(before, level(i - k * ms));
        if (level(i) / before > best) best = level(i) / before, at = double(i);
    }
    return at / kRate;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RECORDING MUSIC.wav FRAME...\n", argv[0]);
        return 2;
    }
    std::vector<float> heard = ReadRecording(argv[1]), music = ReadWav(argv[2]);
    if (music.empty()) {
        std::fprintf(stderr, "heard: %s is no 16-bit WAV\n", argv[2]);
        return 2;
    }
    float peak = 0;
    for (float x : heard) peak = std::max(peak, std::abs(x));
    const size_t start = FirstSound(heard), musicStart = FirstSound(music);
    const double heardSeconds = double(heard.size()) / kRate;
    std::printf("heard: %.2f s recorded, the music starts at %.3f s, peak %.3f\n", heardSeconds,
                double(start) / kRate, double(peak));
    bool ok = peak < 0.999f;
    if (start == 0 || start == heard.size()) {
        std::printf("heard: FAIL: %s\n",
                    start == 0 ? "the recording began after the music" : "nothing was heard");
        return 1;
    }
    if (!ok) std::printf("heard: FAIL: the output reached full scale\n");
    for (int i = 3; i < argc; ++i) {
        const double frame = std::atof(argv[i]), due = frame / 60;
        if (double(start) / kRate + due + 0.5 > heardSeconds) {
            std::printf("heard: FAIL: the recording ends before frame %g\n", frame);
            ok = false;
            continue;
        }
        // The same reading on the baked music shows how much of a miss is the reader's own.
        double inMusic = Onset(music, double(musicStart) + due * kRate) - double(musicStart) / kRate;
        double inHeard = Onset(heard, double(start) + due * kRate) - double(start) / kRate;
        bool near = std::abs(inHeard - due) <= kTolerance;
        std::printf("heard: frame %g is due at %.3f s: heard at %.3f s (the baked music reads %.3f s): %s\n",
                    frame, due, inHeard, inMusic, near ? "ok" : "FAIL");
        ok = ok && near;
    }
    return ok ? 0 : 1;
}
