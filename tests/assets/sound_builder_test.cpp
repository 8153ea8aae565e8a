// The sound builder: sections that start on the game's frames, and noise that is really noise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "asset_test_util.hpp"

namespace {

using namespace qvtest;

// Writes a score or patch into a scratch folder, runs the asset tool's sounds command on it and
// judges the samples or the printed error. Sources that should build go through bake, which
// writes, runs and decodes; sources that should fail call runAssetc directly, since they leave
// only an exit code and text to check. Times become sample positions through kRate, with 60 frames
// to the second.
constexpr int kRate = 44100;

// Bakes one source file and returns its samples (the builder writes a plain 44-byte header).
std::vector<int16_t> bake(const ScratchDir& dir, const std::string& file, const std::string& text) {
    writeFile(dir / "src" / file, text);
    // EXPECT rather than ASSERT, as a fatal assertion cannot leave a function that returns a
    // value. After a failed run the tests' own size checks catch missing samples.
    RunResult r = runAssetc("sounds " + quoted(dir / "src") + " " + quoted(dir / "out"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::string wav = readFile(dir / "out" / "sounds" / (fs::path(file).stem().string() + ".wav"));
    std::vector<int16_t> samples;
    // Samples are little-endian. Going through uint8_t keeps a low byte of 0x80 or more from
    // spreading its sign over the high byte.
    for (size_t i = 44; i + 1 < wav.size(); i += 2)
        samples.push_back(int16_t(uint8_t(wav[i]) | uint8_t(wav[i + 1]) << 8));
    return samples;
}

// First sample at or after from that is clearly sounding.
size_t onset(const std::vector<int16_t>& s, size_t from) {
    while (from < s.size() && std::abs(s[from]) < 300) ++from;
    // Equals s.size() when nothing from there on reaches 300.
    return from;
}

TEST(SoundBuilder, ASectionStartsOnItsFrameWithItsOwnTempo) {
    ScratchDir dir;
    auto s = bake(dir, "Snd_Seams.score",
                  "tempo 120\nsteps 1\n"
                  "instrument beep sine env=0.0005,0.05,0,0.01\n"
                  "one: c5 - -\n"
                  "two: c5 c5\n"
                  "section a at=0\ntrack one beep\n"
                  "section b at=90f tempo=60\ntrack two beep\n");
    ASSERT_FALSE(s.empty());
    EXPECT_LT(onset(s, 0), size_t(kRate / 100));
    // The search starts at 0.5 s, behind the first beep, so it cannot find that one again. Frame
    // 90 is 90 / 60 s, sample 66150.
    EXPECT_NEAR(double(onset(s, kRate / 2)), 1.5 * kRate, 3) << "frame 90 is 1.5 s";
    // At the file's 120 bpm the second note would come at 2.0 s; the section's own 60 bpm puts it
    // at 2.5 s.
    EXPECT_NEAR(double(onset(s, size_t(1.6 * kRate))), 2.5 * kRate, 3) << "one beat of 60 bpm later";
}

TEST(SoundBuilder, ASectionThatRunsIntoTheNextIsAnError) {
    ScratchDir dir;
    // Four beats at 120 bpm last 2 s, but section b starts at frame 60, after 1 s.
    writeFile(dir / "src" / "Snd_Overlap.score",
              "tempo 120\nsteps 1\ninstrument beep sine\n"
              "long: c5 . . .\nshort: c5\n"
              "section a at=0\ntrack long beep\n"
              "section b at=60f\ntrack short beep\n");
    RunResult r = runAssetc("sounds " + quoted(dir / "src") + " " + quoted(dir / "out"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("Snd_Overlap.score"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("into section 'b'"), std::string::npos) << r.output;
}

TEST(SoundBuilder, AOneShotScoreEndsAtItsLengthAndALoopMayNotHaveOne) {
    ScratchDir dir;
    const std::string tune = "tempo 60\nsteps 1\ninstrument hum sine env=0.01,0.1,1,0.5\nlong: c4 . . .\n";
    auto s = bake(dir, "Snd_Cut.score", tune + "length 2.5\ntrack long hum\n");
    // The note is held for 4 s, so only the cut gives exactly 110250 samples, with no release
    // added behind it.
    EXPECT_EQ(s.size(), size_t(2.5 * kRate)) << "cut inside the held note";

    writeFile(dir / "src" / "Snd_Cut.score", tune + "loop\nlength 2.5\ntrack long hum\n");
    RunResult r = runAssetc("sounds " + quoted(dir / "src") + " " + quoted(dir / "out"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("no 'length'"), std::string::npos) << r.output;
}

TEST(SoundBuilder, NoiseWithoutItsOwnRateIsWhite) {
    ScratchDir dir;
    auto s = bake(dir, "Snd_Hiss.patch", "layer noise len=0.5 env=0.001,0.1,1,0.01\n");
    ASSERT_GT(s.size(), size_t(kRate / 4));
    size_t repeats = 0;
    // Noise that held each value for two samples would repeat about half the time, far over the 1%
    // allowed.
    for (size_t i = 1; i < s.size(); ++i) repeats += s[i] == s[i - 1];
    EXPECT_LT(repeats, s.size() / 100) << "a new random value every sample";
}

}  // namespace
