// The game layer's one object in the game: made on first use, the same one after, one per game,
// gone with its game.
#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/game.hpp"

namespace {

int g_alive = 0;

struct Notes {
    Notes() { ++g_alive; }
    ~Notes() { --g_alive; }
    int value = 7;
};

struct Slot : testing::Test {
    qv::AssetStore assets;
    qv::HeadlessPlatform platform;
};

TEST_F(Slot, OneObjectPerGameMadeOnFirstUseAndGoneWithTheGame) {
    {
        qv::Game first(assets, platform, 1);
        qv::Game second(assets, platform, 2);
        EXPECT_EQ(g_alive, 0);
        first.records<Notes>().value = 3;
        EXPECT_EQ(g_alive, 1);
        EXPECT_EQ(&first.records<Notes>(), &first.records<Notes>());
        EXPECT_EQ(second.records<Notes>().value, 7);
        const qv::Game& seen = first;
        EXPECT_EQ(seen.records<Notes>().value, 3);
        EXPECT_EQ(g_alive, 2);
    }
    EXPECT_EQ(g_alive, 0);
}

TEST_F(Slot, AskingForAnotherTypeIsAnError) {
    qv::Game game(assets, platform, 1);
    game.records<Notes>();
    EXPECT_THROW(game.records<int>(), std::logic_error);
}

}  // namespace
