// The HUD's HP line: bar lengths, the KR part, the numbers and their colours, the button frames.
#include "battle_fixture.hpp"

namespace quorvane::testing {
namespace {

// The bar starts at x 277. Its end follows maxHp and the yellow end follows hp, both capped at 99:
// 99 * 1.2 = 118.8, which is also what 150 gives. KR is cut from the end of the yellow part: 40 HP
// reach 277 + 48, and 5 KR take the last 6 pixels, from 277 + 42.
TEST(HpBar, LengthIs1Point2PerHpUpTo99) {
    const struct {
        double hp, maxHp, kr, hurtMode;
        double barEnd, hpEnd, krStart, numbersX;
    } table[] = {
        {64, 64, 0, 2, 277 + 76.8, 277 + 76.8, 277 + 76.8, 330 + 76.8},
        {150, 150, 0, 2, 277 + 118.8, 277 + 118.8, 277 + 118.8, 330 + 118.8},
        {99, 99, 0, 2, 277 + 118.8, 277 + 118.8, 277 + 118.8, 330 + 118.8},
        {40, 64, 5, 2, 277 + 76.8, 277 + 48, 277 + 42, 330 + 76.8},
        {40, 64, 5, 1, 277 + 76.8, 277 + 48, 277 + 42, 300 + 76.8},
    };
    for (auto row : table) {
        HpBarLayout l = LayoutHpBar(row.hp, row.maxHp, row.kr, row.hurtMode);
        EXPECT_NEAR(l.barEnd, row.barEnd, 1e-9) << row.maxHp;
        EXPECT_NEAR(l.hpEnd, row.hpEnd, 1e-9) << row.hp;
        EXPECT_NEAR(l.krStart, row.krStart, 1e-9) << row.kr;
        EXPECT_EQ(l.showKr, row.kr != 0);
        EXPECT_NEAR(l.numbersX, row.numbersX, 1e-9) << row.hurtMode;
        // The numbers stand 53 pixels after the bar's end, or 23 in hurt mode 1. The label sits 30
        // to their left, except in mode 1, where both share one x.
        EXPECT_NEAR(l.labelX, row.numbersX - (row.hurtMode == 1 ? 0 : 30), 1e-9);
    }
}

// Only the whole part is padded, to as many digits as maxHp has. A fraction is shown with two
// decimals after it, so 7.5 of 64 reads 07.50.
TEST(HpBar, NumbersPadHpToTheDigitsOfMaxHp) {
    const std::tuple<double, double, const char*> table[] = {
        {64, 64, "64 / 64"},     {5, 64, "05 / 64"},     {5, 9, "5 / 9"},
        {10, 64, "10 / 64"},     {50, 150, "050 / 150"}, {5, 150, "005 / 150"},
        {150, 150, "150 / 150"}, {0, 64, "00 / 64"},     {7.5, 64, "07.50 / 64"}};
    for (auto [hp, maxHp, text] : table) EXPECT_EQ(HpNumbers(hp, maxHp), text);
}

struct HudPixels : BattleFixture {
    // The fixture keeps drawing off, so this turns it on and runs one frame to get a picture of
    // the current state. Later reads of frame() see that same picture until another step.
    qv::Rgba Pixel(int x, int y) {
        game->setRasterEnabled(true);
        Steps(1);
        return game->renderer().frame().at(x, y);
    }
    // Both corners are included and the colour must match exactly. It draws nothing itself, so
    // call Pixel first after changing the state.
    bool AnyIn(int x0, int y0, int x1, int y1, qv::Rgba c) {
        const qv::Image& f = game->renderer().frame();
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (f.at(x, y) == c) return true;
        return false;
    }
};

constexpr qv::Rgba kYellow{255, 255, 0, 255}, kRed{255, 0, 0, 255}, kWhite{255, 255, 255, 255};
constexpr qv::Rgba kKr{197, 26, 234, 255}, kOrange{255, 160, 64, 255};

TEST_F(HudPixels, KrTakesTheEndOfTheYellowPartAndColoursTheNumbers) {
    rec().Player.Hp = 40;
    rec().Player.Kr = 5;
    // With 64 max HP the yellow part runs from 277 to 319, KR from there to 325, and the red rest
    // to 353.8. The three x values, 300, 322 and 340, each fall inside one of them.
    EXPECT_EQ(Pixel(300, 410), kYellow);
    EXPECT_EQ(game->renderer().frame().at(322, 410), kKr);
    EXPECT_EQ(game->renderer().frame().at(340, 410), kRed);
    EXPECT_TRUE(AnyIn(407, 400, 480, 418, kKr));  // "40 / 64"
    EXPECT_TRUE(AnyIn(370, 404, 384, 416, kKr));  // the KR label, tinted
    EXPECT_FALSE(AnyIn(407, 400, 480, 418, kWhite));

    rec().Player.Kr = 0;
    // Without KR the yellow reaches 325 again, so the same x changes colour. This call also draws
    // the frame that the next two checks search.
    EXPECT_EQ(Pixel(322, 410), kYellow);
    EXPECT_TRUE(AnyIn(407, 400, 480, 418, kWhite));
    EXPECT_FALSE(AnyIn(407, 400, 480, 418, kKr));
}

TEST_F(HudPixels, TheOffsetMovesTheWholeLine) {
    UI_Set(0, 50);
    EXPECT_EQ(Pixel(300, 460), kYellow);
    // The old place must have lost its yellow, or the bar would have been drawn twice instead of
    // moved.
    EXPECT_NE(game->renderer().frame().at(300, 410), kYellow);
}

// Button frames: the chosen one is lit outside attack turns only (its border turns yellow).
TEST_F(HudPixels, TheChosenButtonIsLitOnlyOutsideAttackTurns) {
    const int fightLeft = int(rec().Buttons.Fight.x) - 55, actLeft = int(rec().Buttons.Act.x) - 55,
              y = int(rec().Buttons.Fight.y);
    // FIGHT is already the chosen button here, but the first attack turn is still running.
    EXPECT_EQ(Pixel(fightLeft, y), kOrange);
    ToMenu();
    EXPECT_EQ(Pixel(fightLeft, y), kYellow);
    EXPECT_EQ(game->renderer().frame().at(actLeft, y), kOrange);
    Tap(qv::Key::Right);
    EXPECT_EQ(Pixel(actLeft, y), kYellow);
    EXPECT_EQ(game->renderer().frame().at(fightLeft, y), kOrange);
}

TEST_F(HudPixels, DuringAttackTurnsTheBarDoesNotAnswerKeys) {
    // The sound count shows that the keys were ignored, not that a move was made and then undone.
    int before = Sounds("Snd_Choice");
    Tap(qv::Key::Left);
    Tap(qv::Key::Z);
    EXPECT_EQ(hud().choice, 1);
    EXPECT_EQ(rec().State, PlayState::Attacking);
    EXPECT_EQ(Sounds("Snd_Choice"), before);
}

// The menus beside the bar: a spareable enemy's name (FIGHT and ACT targets) and the spare entry
// turn yellow; otherwise they are white.
TEST_F(HudPixels, ASpareableEnemyShowsYellowInTheTargetListsAndMercy) {
    ToMenu();
    for (bool spareable : {false, true}) {
        enemy().CanMercy = spareable;
        qv::Rgba shown = spareable ? kYellow : kWhite, other = spareable ? kWhite : kYellow;
        // Going right wraps round, so the second pass gets from button 4 back to button 1.
        for (int button : {1, 2, 4}) {
            while (hud().choice != button) Tap(qv::Key::Right);
            Tap(qv::Key::Z);
            // Called only to draw the open list; the colour it returns is not used.
            Pixel(0, 0);
            EXPECT_TRUE(AnyIn(130, 275, 160, 300, shown)) << button << spareable;
            EXPECT_FALSE(AnyIn(130, 275, 160, 300, other)) << button << spareable;
            // Leaves the list, so that Right moves along the bar again for the next button.
            Tap(qv::Key::X);
        }
    }
}

}  // namespace
}  // namespace quorvane::testing
