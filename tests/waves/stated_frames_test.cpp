// Every frame outcome that the tables of phase 2 and its pieces state ("fires after N", "meets on
// frame N", "gone N frames later"), checked in order on one run of the whole fight. A piece made on
// frame F that fires after N fires on F + N; one moving v a frame has moved k * v on F + k.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "assets/sprite_ids.hpp"
#include "core/camera.hpp"
#include "core/globals.hpp"
#include "phase_two_fixture.hpp"
#include "projectiles/blades.hpp"
#include "projectiles/blaster.hpp"
#include "projectiles/bone.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "soul/plateform.hpp"
#include "waves/p2/p2_pieces.hpp"
#include "waves/p2/wave_p2.hpp"

namespace quorvane {
namespace {

// Plays one phase 2 battle from its opening to the black screen and asks a yes-or-no question at
// each listed frame. The fixture's queries read the live pieces, the small builders below wrap
// them into checks, and the table pairs each check with a value of the controller's counter. The
// battle only steps forward, so the rows must be in frame order, and rows with the same frame look
// at the same state. This tolerance is for alphas, lengths and positions reached by repeated
// arithmetic, which can end a hair off the round number.
constexpr double kTiny = 1e-9;

// The queries change nothing in the battle, so several rows can use them on one frame. Those that
// read an alpha or a length return -1 when the piece isn't there, a value no real one has.
struct StatedFrames : testing::PhaseTwoBattle {
    // T has to be named at the call, because it can't be deduced from a lambda through
    // std::function.
    template <class T>
    int Count(std::function<bool(T&)> keep) {
        int n = 0;
        // The bool adds 0 or 1.
        game->each<T>([&](T& in) { n += keep(in); });
        return n;
    }
    // Equality picks out the single frame of the strike: a sword still waiting and one that has
    // already struck both count as 0. The sword of 1930 counts on 2030 but not on 2029.
    int Striking() {  // swords whose blade comes this frame
        return Count<Obj_Sword>([](Obj_Sword& s) { return s.timer == s.firetimer; });
    }
    // A blaster counts its wait in spawntimer, where swords and walls use timer.
    int Firing() {  // blasters firing this frame
        return Count<Obj_OrvathBlaster_Main>(
            [](Obj_OrvathBlaster_Main& b) { return b.spawntimer == b.firetimer; });
    }
    // For a wall, spawntimer is the length of the warning, not a running count: the wall of 2075
    // warns for 30 frames and is counted on 2105.
    int Rising() {  // walls raising their row this frame
        return Count<Obj_BoneWall>([](Obj_BoneWall& w) { return w.timer == w.spawntimer; });
    }
    // The hold is counted from the end of the warning, so both lengths add up: the wall of 2075
    // warns for 30 and holds for 10, and is counted on 2115.
    int Sinking() {  // walls whose row starts to sink this frame
        return Count<Obj_BoneWall>([](Obj_BoneWall& w) { return w.timer == w.spawntimer + w.firetimer; });
    }
    int CountBones(std::function<bool(Obj_Bone&)> keep) { return Count<Obj_Bone>(std::move(keep)); }
    // The fans and stacks of bars (half-length 90) in the rows a and b: a y for bars moving
    // sideways, an x for bars moving up and down. BarsMeeting counts those standing at `at` on
    // their way.
    int BarsIn(bool sideways, double a, double b) {
        // Counts the bars wherever they are along their way. Together with a BarsMeeting of 0 this
        // shows that all 20 exist and none has arrived, rather than that none were made.
        return CountBones([=](Obj_Bone& bone) {
            double row = sideways ? bone._y : bone._x;
            return bone._yscale == 90 && (row == a || row == b);
        });
    }
    int BarsMeeting(bool sideways, double a, double b, double at) {
        // The row is compared exactly because a bar doesn't move across it, while the place along
        // the way is a sum of many steps and gets the tolerance.
        return CountBones([=](Obj_Bone& bone) {
            double row = sideways ? bone._y : bone._x, along = sideways ? bone._x : bone._y;
            return bone._yscale == 90 && (row == a || row == b) && std::abs(along - at) < kTiny;
        });
    }
    // The half-length of the bones a wall raised, when there is one row of 31 of them.
    double RowLength() {
        // Only the first bone's length is returned, as a stand for the whole row. The lengths the
        // table expects fit a row that closes a third of the remaining gap each frame: 28.5 / 3 =
        // 9.5 after one frame, 1 - (2/3)^6 = 0.912 of 28.5 after six, and (2/3)^8 = 0.039 left
        // after eight frames of sinking.
        std::vector<double> row;
        game->each<Obj_Bone>([&](Obj_Bone& b) {
            if (!b.use_system_destroy && b.PositionTag == "Bottom") row.push_back(b.yscale);
        });
        // Any other count, such as two rows standing at once, gives -1, which misses every
        // expected length. On 2122 two walls stand, but the one of 2105 is still in its warning
        // and has no row to add.
        return row.size() == 31 ? row.front() : -1;
    }
    // Null when there are none or several, so a reading can't come from the wrong blaster.
    Obj_OrvathBlaster_Main* OnlyBlaster() {
        return game->count<Obj_OrvathBlaster_Main>() == 1 ? game->first<Obj_OrvathBlaster_Main>() : nullptr;
    }
    // The table treats a beam as harmful from alpha 0.5 up. A missing beam reads -1, which falls
    // on the harmless side.
    double BeamAlpha() {
        Obj_OrvathBlaster_Main* b = OnlyBlaster();
        qv::Instance* beam = b ? game->find(b->beem1) : nullptr;
        return beam ? beam->alpha : -1;
    }
    // Takes the first sword found, so it suits frames with a single sword. The table uses it on
    // 2059 and 2060, just before the row of 2068 counts exactly one.
    double BladeAlpha() {
        auto* s = game->first<Obj_Sword>();
        qv::Instance* blade = s ? game->find(s->bullet) : nullptr;
        return blade ? blade->alpha : -1;
    }
    // Colour and alpha are both needed: the veil of 2015 is black at 0.6, and the covers of 8370
    // and 11150 are both opaque but one is black and the other white.
    bool CoverIs(double alpha, Color blend) {
        return std::abs(Cover()->alpha - alpha) < kTiny && Cover()->blend == blend;
    }
    double CoverAlpha() { return Cover()->alpha; }
    // Reads -1 when the text object isn't there, which the row of 539 accepts as invisible; 540
    // and 560 need a real one.
    double Counter() {
        qv::Instance* c = game->find(Wave()->Text);
        return c ? c->alpha : -1;
    }
    bool Exists(int id) { return game->find(id) != nullptr; }
};

using Check = std::function<bool(StatedFrames&)>;
// The frame is the controller's counter, not the game's frame number, and the check runs after the
// step that brought the counter there. The text is printed when the check fails.
struct Outcome {
    double frame;
    const char* what;
    Check holds;
};

// The count must match exactly, so a stray extra sword fails the row as well. A row of 0 on the
// frame before, as on 2029 and 2030, pins the strike to its frame. The number is captured by value
// because the check outlives this call.
Check Strikes(int n) {
    return [n](StatedFrames& s) { return s.Striking() == n; };
}
// Counts only the blasters that fire on that very frame. The pairs of 2600, 2610 and 2620
// therefore give 2 each on 2650, 2660 and 2670, not a growing total.
Check Fires(int n) {
    return [n](StatedFrames& s) { return s.Firing() == n; };
}
// Counts walls, not bones, so a box closing from four sides gives 4.
Check Rises(int n) {
    return [n](StatedFrames& s) { return s.Rising() == n; };
}
// Walls made on different frames can still sink together when their sums differ: on 11720 the one
// of 11550 has reached 170 and the one of 11595 has reached 125.
Check Sinks(int n) {
    return [n](StatedFrames& s) { return s.Sinking() == n; };
}
// Ignores the colour; rows that depend on it use CoverIs.
Check CoverAt(double alpha) {
    return [alpha](StatedFrames& s) { return std::abs(s.CoverAlpha() - alpha) < kTiny; };
}
// The filter is copied into the check, so a row can pass a temporary lambda.
Check Bones(int n, std::function<bool(Obj_Bone&)> keep) {
    return [n, keep](StatedFrames& s) { return s.CountBones(keep) == n; };
}
// RemoveTime is the whole lifetime a bone was given, not the frames it has left. That is why
// pendulums made on 5600, 5660 and 5720 all match 200 on 5799, and why the count drops from 6 to 4
// when the first two go. Any other living bone with the same lifetime would be counted too, so
// pick a number that is unique on that frame.
bool Lives(Obj_Bone& b, double frames) {
    return b.RemoveTime == frames;
}

TEST_F(StatedFrames, EveryStatedFrameOutcomeHolds) {
    // A new row goes where its frame belongs in the order. For an exact moment, add one row for
    // the frame before and one for the frame itself.
    const Outcome table[] = {
        // The opening.
        {539, "the counter is still invisible", [](StatedFrames& s) { return s.Counter() < kTiny; }},
        {540, "the counter shows from 540", [](StatedFrames& s) { return s.Counter() > kTiny; }},
        {560, "and is opaque from 560", [](StatedFrames& s) { return s.Counter() == 1; }},
        {1900, "the stage is fully white at 1900", [](StatedFrames& s) { return s.CoverIs(1, Colors::White); }},

        // The first movement.
        {2014, "the veil is not black yet", [](StatedFrames& s) { return s.Cover()->blend != Colors::Black; }},
        {2015, "the veil has turned black by 2015", [](StatedFrames& s) { return s.CoverIs(0.6, Colors::Black); }},
        {2029, "the sword of 1930 waits", Strikes(0)},
        {2030, "the sword of 1930 strikes 100 frames after it was made", Strikes(1)},
        {2030, "the blasters of 2000 fire after 30", Fires(2)},
        {2030, "Irel swings on the strike", [](StatedFrames& s) { return s.Fight()->Irel.BodyNum == 2; }},
        {2032, "and follows through two frames later", [](StatedFrames& s) { return s.Fight()->Irel.BodyNum == 3; }},
        {2059, "the blade hurts until 29 frames after the strike",
         [](StatedFrames& s) { return s.BladeAlpha() >= 0.5 - kTiny; }},
        {2060, "and then no more", [](StatedFrames& s) { return s.BladeAlpha() < 0.5 - kTiny; }},
        {2068, "the sword is still there", [](StatedFrames& s) { return s.game->count<Obj_Sword>() == 1; }},
        {2069, "sword and blade are gone 39 frames after the strike",
         [](StatedFrames& s) { return s.game->count<Obj_Sword>() == 0; }},
        {2104, "the wall of 2075 is still warning", Rises(0)},
        {2105, "the wall of 2075 raises its row after 30", Rises(1)},
        {2106, "the row stands a third of its height after one frame",
         [](StatedFrames& s) { return std::abs(s.RowLength() - 28.5 / 3) < kTiny; }},
        {2111, "and 91 percent after six",
         [](StatedFrames& s) { return std::abs(s.RowLength() / 28.5 - 0.91) < 0.005; }},
        {2115, "and sinks it 10 frames later", Sinks(1)},
        {2122, "its bones keep 4 percent of their length after the 8 frames of sinking",
         [](StatedFrames& s) { return std::abs(s.RowLength() / 28.5 - 0.04) < 0.005; }},
        {2122, "both walls of 2075 and 2105 stand", [](StatedFrames& s) { return s.game->count<Obj_BoneWall>() == 2; }},
        {2123, "the wall of 2075 is gone 48 frames after it was made",
         [](StatedFrames& s) { return s.game->count<Obj_BoneWall>() == 1; }},
        {2239, "the stack of 2220 has not met yet",
         [](StatedFrames& s) { return s.BarsIn(false, 220, 420) == 20 && s.BarsMeeting(false, 220, 420, 320) == 0; }},
        {2240, "every bone of the 2220 stack reaches y 320 on 2240",
         [](StatedFrames& s) { return s.BarsMeeting(false, 220, 420, 320) == 20; }},
        {2649, "the blasters of 2600 wait", Fires(0)},
        {2650, "the blasters of 2600 fire 50 frames after they were made", Fires(2)},
        {2660, "those of 2610 too", Fires(2)},
        {2670, "and those of 2620", Fires(2)},
        {2769, "the veil is not white yet", [](StatedFrames& s) { return s.Cover()->blend != Colors::White; }},
        {2770, "the veil is opaque white from 2770", [](StatedFrames& s) { return s.CoverIs(1, Colors::White); }},
        {2829, "the crossed swords of 2380 and the blasters of 2490 have never fired",
         [](StatedFrames& s) {
             // The controller reuses these ids for different pieces: here bone1 and bone2 are
             // swords and bone3 and bone4 blasters, while on 4409 bone1 is the ceiling platform.
             // They are only meaningful at the frame of their row.
             Wave_P2& w = *s.Wave();
             auto* sword1 = s.game->find<Obj_Sword>(w.bone1);
             auto* sword2 = s.game->find<Obj_Sword>(w.bone2);
             auto* blaster3 = s.game->find<Obj_OrvathBlaster_Main>(w.bone3);
             auto* blaster4 = s.game->find<Obj_OrvathBlaster_Main>(w.bone4);
             // The bullet and beem1 ids stay kNone until the piece has fired, so this tells one
             // that never fired from one that has finished.
             return sword1 && sword2 && blaster3 && blaster4 && sword1->bullet == kNone &&
                    sword2->bullet == kNone && blaster3->beem1 == kNone && blaster4->beem1 == kNone;
         }},
        {2830, "and are removed at 2830",
         [](StatedFrames& s) {
             // Counts every sword and blaster, so nothing else of either kind may be standing on
             // this frame.
             return s.game->count<Obj_Sword>() == 0 && s.game->count<Obj_OrvathBlaster_Main>() == 0;
         }},

        // The second movement, first half.
        {2890, "the walls of 2860 raise their rows after 30", Rises(2)},
        {2940, "the wall of 2910 after 30", Rises(1)},
        {3089, "the fans of 3060 have not met yet",
         [](StatedFrames& s) { return s.BarsIn(true, 220, 420) == 20 && s.BarsMeeting(true, 220, 420, 320) == 0; }},
        {3090, "every bar of the fans of 3060 reaches x 320 on 3090",
         [](StatedFrames& s) { return s.BarsMeeting(true, 220, 420, 320) == 20; }},
        {3119, "the swords of 3090-3120 wait", Strikes(0)},
        {3120, "the sword of 3090 strikes after 30", Strikes(1)},
        {3150, "the sword of 3120 strikes after 30", Strikes(1)},
        {3330, "the sword of 3320 strikes after 10", Strikes(1)},
        {3350, "the sword of 3340 strikes after 10", Strikes(1)},
        {3364, "the blaster of 3310 opens its mouth 6 frames before it fires",
         [](StatedFrames& s) {
             auto* b = s.OnlyBlaster();
             return b && b->sprite == Spr_OrvathBlaster_Main_2;
         }},
        {3369, "and waits", Fires(0)},
        {3370, "the blaster of 3310 fires after 60", Fires(1)},
        {3376, "its beam is harmless 6 frames after firing", [](StatedFrames& s) { return s.BeamAlpha() < 0.5; }},
        {3377, "and harmful from 7 frames after", [](StatedFrames& s) { return s.BeamAlpha() >= 0.5; }},
        {3379, "it stands until 10 frames after firing", [](StatedFrames& s) { return s.OnlyBlaster()->speed == 0; }},
        {3380, "then backs off", [](StatedFrames& s) { return s.OnlyBlaster()->speed > 0; }},
        {3383, "its beam is at full alpha 13 frames after", [](StatedFrames& s) { return s.BeamAlpha() == 1; }},
        {3400, "the fade starts 30 frames after", [](StatedFrames& s) { return s.BeamAlpha() < 1; }},
        {3409, "the beam hurts until 39 frames after", [](StatedFrames& s) { return s.BeamAlpha() >= 0.5 - kTiny; }},
        {3410, "and no more", [](StatedFrames& s) { return s.BeamAlpha() < 0.5 - kTiny; }},
        {3418, "the blaster is still there", [](StatedFrames& s) { return s.OnlyBlaster() != nullptr; }},
        {3419, "and gone 49 frames after firing",
         [](StatedFrames& s) { return s.game->count<Obj_OrvathBlaster_Main>() == 0; }},
        {3650, "the blasters of 3600 fire after 50", Fires(2)},
        {3720, "those of 3670 after 50", Fires(2)},
        {3730, "those of 3680 after 50", Fires(2)},
        {3849, "the fans of 3830 have not met yet", [](StatedFrames& s) { return s.BarsMeeting(true, 220, 420, 320) == 0; }},
        {3850, "the fans of 3830 meet at x 320 on 3850",
         [](StatedFrames& s) { return s.BarsMeeting(true, 220, 420, 320) == 20; }},
        {3880, "the sword of 3850 strikes after 30", Strikes(1)},
        {3900, "the sword of 3870 strikes after 30", Strikes(1)},
        {4000, "the sword of 3998 strikes after 2", Strikes(1)},
        {4070, "the small blasters of 4010 fire after 60", Fires(2)},
        {4100, "those of 4040 after 60", Fires(2)},

        // The second movement, second half.
        {4360, "the blaster of 4300 fires after 60", Fires(1)},
        {4400, "the blaster of 4340 fires after 60", Fires(1)},
        {4409, "the ceiling platform is still there", [](StatedFrames& s) { return s.Exists(s.Wave()->bone1); }},
        {4410, "and goes on the frame of the slam back to the floor",
         [](StatedFrames& s) { return s.game->count<Obj_Plateform>() == 0; }},
        {4660, "the sword of 4630 strikes after 30", Strikes(1)},
        {4680, "the sword of 4650 strikes after 30", Strikes(1)},
        {4710, "the box of 4700 rises after 10", Rises(4)},
        {4735, "the box of 4725 rises after 10", Rises(4)},
        {4760, "the box of 4750 rises after 10", Rises(4)},
        {4780, "the two swords of 4750 strike after 30", Strikes(2)},
        {4785, "the two swords of 4755 strike after 30", Strikes(2)},
        {4795, "the blaster of 4760 fires after 35", Fires(1)},
        {4799, "the blaster of 4764 fires after 35", Fires(1)},
        {4810, "the diagonal walls of 4800 rise after 10", Rises(4)},
        {5110, "the blaster of 5020 fires after 90", Fires(1)},
        {5270, "the sword of 5250 strikes after 20", Strikes(1)},
        {5330, "the sword of 5310 strikes after 20", Strikes(1)},
        {5400, "the blasters of 5350 fire after 50", Fires(2)},
        {5410, "the blaster of 5360 fires after 50", Fires(1)},
        {5440, "the blasters of 5410 fire after 30", Fires(2)},
        {5480, "the sword of 5450 strikes after 30", Strikes(1)},
        {5500, "the sword of 5470 strikes after 30", Strikes(1)},

        // The third movement.
        {5565, "the white-out has settled into the veil of 0.7", CoverAt(0.7)},
        {5799, "the pendulums of 5600, 5660 and 5720 swing", Bones(6, [](Obj_Bone& b) { return Lives(b, 200); })},
        {5800, "those of 5600 go after 200 frames", Bones(4, [](Obj_Bone& b) { return Lives(b, 200); })},
        {5860, "the walls of 5840 rise after 20", Rises(2)},
        {6090, "the wall of 6060 rises after 30", Rises(1)},
        {6270, "the wall of 6240 rises after 30", Rises(1)},
        {6470, "the sword of 6430 strikes after 40", Strikes(1)},
        {6499, "the veil still stands at 0.7", CoverAt(0.7)},
        {6500, "the sword of 6460 strikes after 40", Strikes(1)},
        {6518, "the veil is gone by 6518", CoverAt(0)},
        {6560, "the wall of 6530 rises after 30", Rises(1)},
        {7089, "the gap volley of 7000 waits", Fires(0)},
        {7090, "the gap volley of 7000 and its blaster fire after 90", Fires(5)},
        {7180, "the volley of 7120 fires after 60", Fires(5)},
        {7260, "the volley of 7200 fires after 60", Fires(5)},
        {7330, "the blasters of 7280 fire after 50", Fires(2)},
        {7399, "the flash peaks at 0.9", CoverAt(0.9)},
        {7400, "and holds on 7400", CoverAt(0.9)},
        {7405, "and clears by 7405", CoverAt(0)},

        // The fourth movement.
        {7459, "the first circle blaster waits", Fires(0)},
        {7460, "the first circle blaster fires after 60", Fires(1)},
        {7600, "the last circle blaster of 7540 fires after 60", Fires(1)},
        {7929, "the ladder waits", Strikes(0)},
        {7930, "the first crossed pair of the ladder strikes after 30", Strikes(2)},
        {7950, "the last pair strikes after 30", Strikes(2)},
        {8119, "the swaying bones of 8000 stand", Bones(10, [](Obj_Bone& b) { return Lives(b, 120); })},
        {8120, "and go after 120 frames", Bones(0, [](Obj_Bone& b) { return Lives(b, 120); })},
        {8160, "the second circle's first blaster fires after 60", Fires(1)},
        {8369, "the cover is not opaque yet", [](StatedFrames& s) { return s.CoverAlpha() < 1 - kTiny; }},
        {8370, "the cover is opaque black from 8370", [](StatedFrames& s) { return s.CoverIs(1, Colors::Black); }},

        // The fifth movement.
        {9980, "the sword of 9950 strikes after 30", Strikes(1)},
        {10030, "the sword of 10000 strikes after 30", Strikes(1)},
        {10380, "the veil is gone by 10380", CoverAt(0)},
        {11149, "the cover is not white yet", [](StatedFrames& s) { return s.CoverAlpha() < 1 - kTiny; }},
        {11150, "the screen is white from 11150", [](StatedFrames& s) { return s.CoverIs(1, Colors::White); }},

        // The finale.
        {11332, "the white is clearing", [](StatedFrames& s) { return s.CoverAlpha() > kTiny; }},
        {11333, "and has cleared in 34 frames", CoverAt(0)},
        {11350, "the wall of the first random slam rises after 20", Rises(1)},
        {11640, "the sword of 11610 strikes after 30", Strikes(1)},
        {11660, "the sword of 11630 strikes after 30", Strikes(1)},
        {11719, "the walls of 11550-11595 hold", Sinks(0)},
        {11720, "the four walls go down together, 170 frames after 11550", Sinks(4)},
        {11759, "the bobbing bars of 11700 bob", Bones(2, [](Obj_Bone& b) { return Lives(b, 60); })},
        {11760, "and go after 60 frames", Bones(0, [](Obj_Bone& b) { return Lives(b, 60); })},
        {11840, "the box of 11830 rises after 10", Rises(4)},
        {11910, "the box of 11900 rises after 10", Rises(4)},
        {12179, "the volley waits", Fires(0)},
        {12180, "all eleven blasters of 11930-11980 and the one of 12000 fire on 12180", Fires(12)},
        {12200, "the camera is back at rest, untilted, on the plain screen",
         [](StatedFrames&) {
             // The camera is reached through globals, so the fixture argument goes unused. Exact
             // comparison is right here because the view has to be the plain 640 by 480 screen
             // again, not just close to it.
             Obj_Camera* c = CurrentCamera();
             return c && c->rotation == 0 && Camera_X() == 0 && Camera_Y() == 0 && Camera_Xscale() == 640 &&
                    Camera_Yscale() == 480;
         }},
        {12229, "the fired volley has faded away", [](StatedFrames& s) { return s.game->count<Obj_OrvathBlaster_Main>() == 0; }},
        {12449, "the tableau's glyphs stand", [](StatedFrames& s) {
             // The first id in bone1s must be the glyph at x 272; the row of 12450 follows that
             // same glyph without checking x again.
             auto* g = s.game->find<Obj_OrvathAttack>(s.Wave()->bone1s.front());
             return g && g->x == 272 && g->yspeed == 0;
         }},
        {12450, "the glyph at x 272 falls from 12450", [](StatedFrames& s) {
             // Y grows downward, so a positive yspeed is a fall.
             auto* g = s.game->find<Obj_OrvathAttack>(s.Wave()->bone1s.front());
             return g && g->yspeed > 0;
         }},
        {13140, "the screen is black from 13140", [](StatedFrames& s) { return s.CoverIs(1, Colors::Black); }},
    };
    double last = 0;
    for (const Outcome& o : table) {
        // RunTo can't go back: for an earlier frame it would take no step and then find the wrong
        // counter. Equal frames are allowed and take no step either.
        ASSERT_GE(o.frame, last) << "the table runs in frame order";
        last = o.frame;
        RunTo(o.frame);
        // A failed outcome is reported and the run goes on, so one pass shows every row that
        // doesn't hold.
        EXPECT_TRUE(o.holds(*this)) << o.frame << ": " << o.what;
    }
}

}  // namespace
}  // namespace quorvane
