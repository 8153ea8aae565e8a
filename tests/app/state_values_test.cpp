// The replay's view of the state: values only, in a fixed order, and the first difference named.
#include "app/state_values.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.hpp"
#include "runtime/game.hpp"

namespace quorvane::app {
namespace {

// The same object before and after a rename of its class and its field, and a type change.
struct Before : qv::Object<Before> {
    static constexpr const char* kName = "Before";
    double timer = 3;
    std::string State = "Attacking";
    void visitFields(qv::FieldVisitor& v) const override {
        v.field("timer", timer);
        v.field("State", State);
    }
};
// The name given here for Attacking is the very text that Before::State holds, so the enum and the
// string match as values. Whatever is not Decision is named Attacking.
enum class BattleState { Decision, Attacking };
std::string_view enumName(BattleState s) {
    return s == BattleState::Decision ? "Decision" : "Attacking";
}
struct After : qv::Object<After> {
    static constexpr const char* kName = "After";
    // An int 3 against the double 3 of Before: both must come out as the same value, or the change
    // of type alone would change the checksum.
    int clock = 3;
    BattleState Mode = BattleState::Attacking;
    void visitFields(qv::FieldVisitor& v) const override {
        v.field("clock", clock);
        v.field("Mode", Mode);
    }
};

// Holds a list and a nested record, so that the differences below have to name a place inside a
// field: ids[1] counts from 0, and y inside the record becomes Effects.y.
struct Sample : qv::Object<Sample> {
    static constexpr const char* kName = "Sample";
    std::vector<int> ids{7, 8};
    Point Effects{3, 4};
    void visitFields(qv::FieldVisitor& v) const override {
        v.field("ids", ids);
        v.record("Effects", [&] {
            v.field("x", Effects.x);
            v.field("y", Effects.y);
        });
    }
};

// Members are built in the order they are declared, so assets and platform must stay above game,
// whose constructor takes them.
struct Values : testing::Test {
    qv::AssetStore assets;
    qv::HeadlessPlatform platform;
    qv::Game game{assets, platform, 1};
};

TEST_F(Values, RenamesAndTypeChangesKeepTheChecksumAChangedValueDoesNot) {
    qv::HeadlessPlatform otherPlatform;
    qv::Game other{assets, otherPlatform, 1};
    game.create<Before>(0, 0, 0);
    After* after = other.create<After>(0, 0, 0);
    StateValues a = stateValues(game), b = stateValues(other);
    // Only the values are compared, as the two objects differ in class name and in field names.
    EXPECT_EQ(a[1].values, b[1].values);
    EXPECT_EQ(stateChecksum(a), stateChecksum(b));
    after->clock = 4;
    EXPECT_NE(stateChecksum(a), stateChecksum(stateValues(other)));
}

TEST_F(Values, TheFirstDifferenceNamesInstanceFieldAndBothValues) {
    Sample* s = game.create<Sample>(0, 0, 0);
    const std::string id = std::to_string(s->id());
    const StateValues recorded = stateValues(game);
    // Two equal states give an empty string, which is how a caller tells that nothing differs.
    EXPECT_EQ(firstDifference(stateValues(game), recorded), "");

    struct Case {
        void (*change)(Sample&, qv::Game&);
        std::string says;
    };
    // Sample does not visit x itself, so the third case shows that an instance's position is part
    // of the state too. In the fifth the added instance has the next id, and in the last a
    // destroyed one is gone without a frame being run.
    std::vector<Case> cases = {
        {[](Sample& sample, qv::Game&) { sample.Effects.y = 4.5; },
         "instance " + id + " (Sample), field Effects.y: 4.5 here, 4 in the recording"},
        {[](Sample& sample, qv::Game&) { sample.ids.pop_back(); },
         "instance " + id + " (Sample), field ids[1]: the end of the list here, 8 in the recording"},
        {[](Sample& sample, qv::Game&) { sample.x = -4; },
         "instance " + id + " (Sample), field x: -4 here, 0 in the recording"},
        {[](Sample&, qv::Game& g) { Records(g).Timer = 7; },
         "the global records, field Timer: 7 here, 0 in the recording"},
        {[](Sample&, qv::Game& g) { g.create<Sample>(0, 0, 0); },
         "instance " + std::to_string(s->id() + 1) + " (Sample) is not in the recording"},
        {[](Sample& sample, qv::Game&) { sample.destroy(); },
         "the recording has instance " + id + " (Sample) more"},
    };
    // Each change is made in a new game, so none adds to the one before. The new game is built
    // like the fixture's and its Sample must get the same id, or the expected texts would not fit.
    for (const Case& c : cases) {
        qv::HeadlessPlatform p;
        qv::Game g{assets, p, 1};
        Sample* fresh = g.create<Sample>(0, 0, 0);
        c.change(*fresh, g);
        EXPECT_EQ(firstDifference(stateValues(g), recorded), c.says);
    }
}

// The first case moves a sound from frame 41 to 42. In the second the first value without a
// partner is "Snd_Ding", so a sound lists its name before its frame. Sounds are counted from 1,
// unlike list items.
TEST(SoundValues, ASoundAFrameLateOrMissingChangesTheChecksumAndIsNamed) {
    const std::vector<qv::SoundLogEntry> heard = {{41, "Snd_Hurt", 1, false}, {50, "Snd_Ding", 0.5, false}};
    const StateValues recorded = {soundsEntry(heard)};
    struct Case {
        std::vector<qv::SoundLogEntry> now;
        const char* named;
    } cases[] = {
        {{{42, "Snd_Hurt", 1, false}, {50, "Snd_Ding", 0.5, false}},
         "the sounds started since the last check, field sound 1 frame: 42 here, 41 in the recording"},
        {{{41, "Snd_Hurt", 1, false}},
         "field after its last field: nothing here, \"Snd_Ding\" in the recording"},
        {{{41, "Snd_Hurt", 1, false}, {50, "Snd_Dong", 0.5, false}}, "sound 2 name: \"Snd_Dong\" here"},
    };
    for (const Case& c : cases) {
        const StateValues now = {soundsEntry(c.now)};
        EXPECT_NE(stateChecksum(now), stateChecksum(recorded)) << c.named;
        EXPECT_NE(firstDifference(now, recorded).find(c.named), std::string::npos)
            << firstDifference(now, recorded);
    }
    // The gain is not timing: a sound as loud or soft at the same frame is the same.
    std::vector<qv::SoundLogEntry> softer = heard;
    softer[1].gain = 0.2;
    EXPECT_EQ(stateChecksum({soundsEntry(softer)}), stateChecksum(recorded));
}

}  // namespace
}  // namespace quorvane::app
