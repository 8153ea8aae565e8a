// Phase 2 mixed the way an audio device plays it, faster than real time: the device pulls chunks
// of 512 samples on the game's own clock (735 samples a frame), two chunks ahead of the frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../waves/phase_two_fixture.hpp"
#include "assets/sprite_ids.hpp"
#include "projectiles/bullet.hpp"

namespace quorvane::testing {
namespace {

using qv::Mixer;

struct DeviceFight : PhaseTwoBattle {
    static constexpr int kChunk = 512;
    std::vector<float> chunk = std::vector<float>(2 * kChunk);
    long owed = 2 * kChunk;
    float peak = 0;

    void SetUp() override {
        PhaseTwoBattle::SetUp();
        game->mixer().setFrameClock(false);
    }
    void Frame() {
        game->stepFrame();
        for (owed += Mixer::kSamplesPerFrame; owed >= kChunk; owed -= kChunk) {
            game->mixer().mix(chunk.data(), kChunk);
            for (float x : chunk) peak = std::max(peak, std::abs(x));
        }
    }
    void PlayTo(double frame) {
        while (Wave() && Wave()->timer < frame) Frame();
    }
    int Voices(const char* name) const {
        int n = 0;
        for (const qv::VoiceInfo& v : game->mixer().voices()) n += v.name == name;
        return n;
    }
    // A beam at full strength: the body of a blaster's beam, opaque.
    bool BeamOut() const {
        bool out = false;
        game->each<Obj_Bullet>([&](Obj_Bullet& b) { out |= b.sprite == Spr_BeamBody && b.alpha >= 0.5; });
        return out;
    }
};

TEST_F(DeviceFight, NoVoiceIsPulledBackAndNothingClipsInTheWholeFight) {
    PlayTo(13200);
    ASSERT_TRUE(Wave());
    EXPECT_EQ(game->mixer().resyncs(), 0) << "a voice fell out of step with its frames";
    EXPECT_GT(peak, 0.5f) << "the fight was heard";
    EXPECT_LE(peak, Mixer::kCeiling + 1e-6f) << "under full scale";
}

TEST_F(DeviceFight, InABeamEveryHurtIsLoggedButAtMostTwoVoicesSound) {
    PlayTo(2655);
    const int before = Sounds("Snd_Hurt");
    int most = 0, beamFrames = 0;
    while (Wave()->timer < 2680) {
        Frame();
        beamFrames += BeamOut();
        most = std::max(most, Voices("Snd_Hurt"));
    }
    EXPECT_GE(beamFrames, 20) << "the soul sits in a beam";
    EXPECT_GE(Sounds("Snd_Hurt") - before, 20) << "a hurt nearly every frame, each one logged";
    EXPECT_LE(most, 2);
    EXPECT_LE(peak, Mixer::kCeiling + 1e-6f) << "under full scale";
}

}  // namespace
}  // namespace quorvane::testing
