// The title sequence: its timeline, the C skip and the garbled caption.
#include <set>

#include "core/driver.hpp"
#include "frontend/glitch_caption.hpp"
#include "frontend_fixture.hpp"

namespace quorvane::testing {
namespace {

using Title = FrontendFixture;

TEST_F(Title, TheTitleHitsAtFrame360WithItsCaptionMusicAndSprites) {
    Steps(359);
    // Kept because rec().Music names another sound after the hit: the intro must have stopped by
    // then while the new music plays.
    int intro = rec().Music;
    EXPECT_TRUE(game->mixer().isPlaying(intro));
    EXPECT_EQ(menu()->Title, kNone);
    EXPECT_NE(platform.caption(), "Quorvane");
    EXPECT_EQ(Started("Snd_Logo"), 1);
    EXPECT_EQ(Started("Snd_IntroMusic"), 1);
    EXPECT_EQ(Started("Snd_TitleHit"), 0);
    Steps(1);
    EXPECT_EQ(menu()->timer, 360);
    EXPECT_NE(game->find(menu()->Title), nullptr);
    EXPECT_EQ(menu()->Shadow.size(), 10u);
    EXPECT_EQ(platform.caption(), "Quorvane");
    EXPECT_EQ(Started("Snd_TitleHit"), 1);
    EXPECT_TRUE(Looped("Snd_MenuMusic"));
    EXPECT_FALSE(game->mixer().isPlaying(intro));
    EXPECT_TRUE(game->mixer().isPlaying(rec().Music));
    // By frame 560 the trail has removed its ten shadows and the caption has stayed plain.
    Steps(200);
    EXPECT_EQ(platform.caption(), "Quorvane");
    EXPECT_TRUE(menu()->Shadow.empty());
}

TEST_F(Title, TheCaptionIsANewStringOfTableCharactersEveryFrameOfTheGlitch) {
    // Frame 59 is the last with the plain caption; the loop then covers frames 60 to 359, one
    // caption each.
    Steps(59);
    EXPECT_EQ(platform.caption(), "Quorvane");
    std::set<std::string> seen;
    for (int f = 60; f < 360; ++f) {
        Steps(1);
        std::string caption = platform.caption();
        ASSERT_GE(caption.size(), 10u) << f;
        ASSERT_LE(caption.size(), 30u) << f;
        for (char c : caption) ASSERT_NE(kGlitchCharacters.find(c), std::string_view::npos) << c;
        seen.insert(caption);
    }
    // Of 300 captions a few may repeat by chance, but one held for two frames at a time would give
    // only about 150.
    EXPECT_GT(seen.size(), 290u);
}

TEST(GlitchCharacters, HoldAllNinetyTwoKeysButBackslashAndQuote) {
    EXPECT_EQ(kGlitchCharacters.size(), 92u);
    // A set drops duplicates, so equal sizes mean that no character is listed twice. The
    // substrings below pin the order as well.
    EXPECT_EQ(std::set<char>(kGlitchCharacters.begin(), kGlitchCharacters.end()).size(), 92u);
    EXPECT_EQ(kGlitchCharacters.find('\\'), std::string_view::npos);
    EXPECT_EQ(kGlitchCharacters.find('"'), std::string_view::npos);
    EXPECT_EQ(kGlitchCharacters.substr(0, 4), "~`1!");
    EXPECT_EQ(kGlitchCharacters.substr(40, 3), "qwe");
    EXPECT_EQ(kGlitchCharacters.back(), 'M');
}

struct Skip {
    int frame;        // C pressed in this frame
    bool introMusic;  // whether the intro music has started by the title hit
};

// C sets the timer to 359 from wherever it stands, and the ordinary step to 360 then brings the
// title. The intro music starts in frame 60, so a skip in frame 59 jumps over it for good, while
// one in frame 60 still lets it start.
TEST_F(Title, CUpToFrame359JumpsToTheTitleHitOnTheNextFrame) {
    for (Skip s : {Skip{1, false}, Skip{59, false}, Skip{60, true}, Skip{200, true}, Skip{359, true}}) {
        SetUp();
        // Press runs the frame the key lands in, so one frame fewer is stepped here; for frame 1
        // that is none.
        Steps(s.frame - 1);
        Press(qv::Key::C);
        EXPECT_EQ(menu()->timer, 359) << s.frame;
        EXPECT_EQ(menu()->Title, kNone) << s.frame;
        Steps(1);
        EXPECT_EQ(menu()->timer, 360) << s.frame;
        EXPECT_NE(game->find(menu()->Title), nullptr) << s.frame;
        EXPECT_EQ(platform.caption(), "Quorvane") << s.frame;
        EXPECT_EQ(Started("Snd_IntroMusic"), s.introMusic ? 1 : 0) << s.frame;
    }
}

TEST_F(Title, CAfterTheHitChangesNothing) {
    Steps(400);
    Press(qv::Key::C);
    // The timer just counts on from 400; a jump back to 359 would bring the title hit round again.
    EXPECT_EQ(menu()->timer, 401);
    EXPECT_EQ(Started("Snd_TitleHit"), 1);
}

TEST_F(Title, TheTitleRisesWithItsTrailAndTheEntriesSlideInOneAfterAnother) {
    // At 430 the entries are caught mid-way: Start and NewGame have left x -200, while Credits
    // still waits there.
    Steps(430);
    qv::Instance* title = game->find(menu()->Title);
    qv::Instance* front = game->find(menu()->Shadow.front());  // shadow 1, the first to follow
    qv::Instance* last = game->find(menu()->Shadow.back());
    ASSERT_TRUE(title && front && last);
    // y grows downwards, so a smaller y is higher on the screen.
    EXPECT_LT(title->y, 240);
    EXPECT_GT(front->y, title->y);  // the trail follows behind
    EXPECT_EQ(last->y, 240);        // not yet due
    EXPECT_GT(game->find(menu()->Start)->x, -200);
    EXPECT_GT(game->find(menu()->NewGame)->x, -200);  // from 430 on
    EXPECT_EQ(game->find(menu()->Credits)->x, -200);
}

TEST_F(Title, TheBackgroundFadesInOver180FramesAfter480) {
    Steps(480);
    // Frame 480 itself adds the first 1, so 180 is reached in frame 659 and then held.
    EXPECT_NEAR(menu()->fade, 1, 1e-9);
    Steps(179);
    EXPECT_EQ(menu()->fade, 180);
    Steps(20);
    EXPECT_EQ(menu()->fade, 180);
}

TEST_F(Title, EnteringTheTitleSilencesMusicLeftFromTheScreenBefore) {
    int leftover = game->mixer().play("Snd_GameOverMusic", 1, true);
    GameReload(*game);
    Steps(1);
    EXPECT_FALSE(game->mixer().isPlaying(leftover));
    // The count covers the whole run: one logo from the fixture's own start and one from the
    // reload, so the title really began anew.
    EXPECT_EQ(Started("Snd_Logo"), 2);
}

}  // namespace
}  // namespace quorvane::testing
