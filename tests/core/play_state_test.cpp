// The state of play shows under the game's own names, one for each state.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.hpp"

namespace quorvane::testing {
namespace {

// Compares the text ToString gives for each play state with a fixed list, using the same index for
// both, so the list must follow the order of the enum.
TEST(PlayStateNames, EachStateHasItsOwnName) {
    const char* const names[] = {"Decision", "FightChooseEnemy", "ActChooseEnemy", "Fighting",
                                 "ActMenu",  "ItemMenu",         "MercyMenu",      "Dialogue",
                                 "Win",      "Attacking",        "OverWorld",      "Text",
                                 "NextRoom", "SaveText",         "Saving"};
    ASSERT_EQ(std::size(names), size_t(kPlayStateCount));
    for (int i = 0; i < kPlayStateCount; ++i) EXPECT_EQ(std::string(ToString(PlayState(i))), names[i]);
}

TEST(PlayStateNames, AValueOutsideTheStatesHasNoName) {
    // One past the last state and one before the first both give an empty string, not null, from
    // which std::string could not be built.
    EXPECT_EQ(std::string(ToString(PlayState(kPlayStateCount))), "");
    EXPECT_EQ(std::string(ToString(PlayState(-1))), "");
}

}  // namespace
}  // namespace quorvane::testing
