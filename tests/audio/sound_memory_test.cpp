// The baked sounds stay in their files, mapped, until they are played: what plays is the file's
// samples, and a track takes memory only while a device plays it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../core/fixture.hpp"
#include "../support/scratch.hpp"
#include "runtime/asset_format.hpp"
#include "runtime/mixer.hpp"

namespace quorvane::testing {
namespace {

// The samples of a baked file read the plain way, after the builder's 44-byte header.
std::vector<int16_t> SamplesOfFile(const std::string& name) {
    const std::string bytes = qvtest::readFile(std::string(QV_ASSET_DIR) + "/sounds/" + name + ".wav");
    std::vector<int16_t> samples;
    for (size_t i = qv::baked::kWavHeaderBytes; i + 1 < bytes.size(); i += 2)
        samples.push_back(int16_t(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8));
    return samples;
}

// How much of the mapping that holds the sound's samples is in this process's memory, in KB.
long ResidentKb(const qv::SoundData& s) {
    const auto at = reinterpret_cast<uintptr_t>(s.samples().data());
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> from >> dash >> to && dash == '-') inside = from <= at && at < to;
        if (inside && line.rfind("Rss:", 0) == 0) return std::stol(line.substr(4));
    }
    ADD_FAILURE() << s.name << "'s samples lie in no mapping";
    return -1;
}

TEST(SoundMemory, EveryBakedSoundPlaysTheSamplesOfItsFileAlsoAfterLettingGo) {
    int sounds = 0;
    for (const qv::SoundData& s : BakedAssets().allSounds()) {
        if (s.name.empty()) continue;
        ++sounds;
        const std::vector<int16_t> file = SamplesOfFile(s.name);
        ASSERT_FALSE(file.empty()) << s.name;
        EXPECT_TRUE(std::equal(file.begin(), file.end(), s.samples().begin(), s.samples().end())) << s.name;
        s.data->letGo();  // the pages come back from the file, not as zeros
        EXPECT_TRUE(std::equal(file.begin(), file.end(), s.samples().begin(), s.samples().end()))
            << s.name << " after letting go";
    }
    EXPECT_GT(sounds, 30);
}

TEST(SoundMemory, ATrackIsInMemoryOnlyWhileADevicePlaysIt) {
    struct Case {
        const char* what;
        bool device;       // the samples are pulled by mix(), else the frame clock plays the voices
        long whilePlayed;  // KB at least, after ten seconds
    };
    const Case cases[] = {
        {"a device", true, 10 * 2 * qv::Mixer::kSampleRate / 1024},
        {"the frame clock (headless)", false, 0},
    };
    const qv::SoundData& track = *BakedAssets().sound("Snd_MusicP1");
    for (const Case& c : cases) {
        qv::Mixer mixer(BakedAssets());
        mixer.setFrameClock(!c.device);
        track.data->letGo();
        ASSERT_EQ(ResidentKb(track), 0) << c.what;
        const int h = mixer.play("Snd_MusicP1", 1, false);
        std::vector<float> chunk(2 * qv::Mixer::kSamplesPerFrame);
        for (long frame = 1; frame <= 600; ++frame) {
            if (c.device) mixer.mix(chunk.data(), qv::Mixer::kSamplesPerFrame);
            mixer.setFrame(frame);
        }
        const long played = ResidentKb(track);
        EXPECT_GE(played, c.whilePlayed) << c.what;
        EXPECT_LT(played, long(track.frameCount() * 2 / 1024 / 2)) << c.what << ": only what was played";
        mixer.stop(h);
        mixer.setFrame(601);
        EXPECT_EQ(ResidentKb(track), 0) << c.what << ": let go once silent";
    }
}

}  // namespace
}  // namespace quorvane::testing
