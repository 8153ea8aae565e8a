// Phase 1.5 checked against its frame tables: the veil, the texts, the cut to the second puppet
// set, the reveal's pulses, the entrance under the flash and the hand-over to phase 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/font_ids.hpp"
#include "assets/sound_ids.hpp"
#include "assets/sprite_ids.hpp"
#include "core/globals.hpp"
#include "phase_one_five_fixture.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "text/text_box.hpp"
#include "waves/backdrop.hpp"
#include "waves/p15/p15_texts.hpp"
#include "waves/p15/zenk_idx.hpp"
#include "waves/p2/wave_p2.hpp"

namespace quorvane {
namespace {

// Follows phase 1.5 along its timer and compares the veil, the sheets, the puppets, the backdrop
// and the text boxes with the values due on named frames. The fixture supplies the running wave
// and the two puppet sets, the first valid until the cut at 3900 and the second from then until
// the hand-over at 6720. Instances are looked up through ids kept in the wave's fields, and a
// field may name a different instance later, so the tests look up again after a change or save the
// id first. The markup test needs no battle and reads the page tables directly. The tolerance here
// absorbs the rounding of alphas built up in many small steps.
constexpr double kTiny = 1e-9;

struct PhaseOneFive : testing::PhaseOneFiveBattle {
    // A missing instance gives -1, so it can't be mistaken for one that exists but is fully
    // transparent at 0.
    double Alpha(int id) {
        qv::Instance* in = Find(id);
        return in ? in->alpha : -1;
    }
};

TEST_F(PhaseOneFive, StartsFromWaveTwoUnderTheVeilWithTheStageOffScreen) {
    ASSERT_TRUE(Wave());
    EXPECT_EQ(rec().Wave, 3);
    EXPECT_EQ(Wave()->timer, Wave_P15::kStart + 1);
    ASSERT_TRUE(FirstSet());
    EXPECT_EQ(FirstSet()->Vosk.alpha, 0);
    EXPECT_NEAR(Alpha(Wave()->Top), 0.6, kTiny) << "the dark veil from the first frame";
    EXPECT_EQ(Alpha(Wave()->temp), 0);
    EXPECT_EQ(Alpha(Wave()->temp0), 0);
    EXPECT_EQ(rec().Player.x, -114);
    EXPECT_EQ(rec().Player.y, -114);
    RunTo(600);
    ASSERT_TRUE(game->mixer().isPlaying(rec().Music));
    // The music runs on the wave's clock at 60 frames a second, so frame 600 lies at 10 seconds.
    // The tolerance of 0.02 is a little more than one frame.
    EXPECT_NEAR(game->mixer().position(rec().Music), 600.0 / 60, 0.02);
}

TEST_F(PhaseOneFive, TheVeilStaysUntil3420AndIsBlackBy3470) {
    RunTo(3419);
    EXPECT_NEAR(Alpha(Wave()->Top), 0.6, kTiny);
    // The end of the fade is bracketed: not yet full at 3468, full at 3470.
    RunTo(3468);
    EXPECT_LT(Alpha(Wave()->Top), 1);
    RunTo(3470);
    EXPECT_NEAR(Alpha(Wave()->Top), 1, kTiny);
    RunTo(3899);
    EXPECT_TRUE(FirstSet());
    RunTo(3900);
    EXPECT_NEAR(Alpha(Wave()->Top), 1, kTiny) << "the cut happens under the black";
}

TEST_F(PhaseOneFive, VoskTurnsWhiteAndOnlyHisOverlayFadesOn) {
    RunTo(2799);
    // The reference points into the first set, so it must not be used past the cut at 3900.
    Puppet& vosk = FirstSet()->Vosk;
    // Forty steps of 0.025 make exactly 1, reached on the last frame before the overlay starts
    // down again.
    EXPECT_NEAR(vosk.temp3, 40 * 0.025, kTiny);
    RunTo(2800);
    EXPECT_TRUE(vosk.temp4);
    EXPECT_EQ(vosk.alpha, 0);
    EXPECT_EQ(vosk.temp1, 0);
    // The first step of 0.03 is taken on the same frame as the switch, so 1 itself is not seen at
    // 2800.
    EXPECT_NEAR(vosk.temp3, 0.97, kTiny);
    RunTo(2860);
    EXPECT_EQ(FirstSet()->HESK.temp0, 4);
    EXPECT_FALSE(FirstSet()->HESK.temp2);
    RunTo(3420);
    EXPECT_NEAR(FirstSet()->Zenk.alpha, 0.02, kTiny) << "the silhouette starts to rise";
}

TEST_F(PhaseOneFive, ThePuppetSetChangesAt3900) {
    RunTo(3899);
    // Saved before the cut so that the old set can be looked up by its id afterwards and shown to
    // be gone.
    const int first = rec().Enemy;
    ASSERT_TRUE(FirstSet());
    RunTo(3900);
    EXPECT_FALSE(Find(first));
    ASSERT_TRUE(SecondSet());
    EXPECT_EQ(SecondSet()->Irel.BodyNum, 0);
    EXPECT_EQ(game->count<Obj_Enemy_2>(), 0);
    qv::Instance* reveal = Find(Wave()->Zenk);
    ASSERT_TRUE(reveal);
    EXPECT_EQ(reveal->sprite, Spr_ZenkReveal);
    EXPECT_EQ(reveal->xscale, 2);
    EXPECT_TRUE(game->find<Obj_ZenkIdx>(Wave()->ZenkIdx));
}

TEST_F(PhaseOneFive, TheBlackSheetPulsesFourTimesClampedAtZeroAndOne) {
    RunTo(3899);
    std::vector<int> shown;  // frames below half alpha, per pulse
    bool under = false;
    // Counts the dips below half alpha and how long each lasts. A new entry is opened on the frame
    // that crosses downwards, before it is incremented, so back() never meets an empty vector and
    // the crossing frame counts too. Alphas 0.6, 0.4, 0.3, 0.6 would give one dip of 2 frames.
    while (Wave()->timer < 4140) {
        game->stepFrame();
        const double a = Alpha(Wave()->temp0);
        // The range check also catches a sheet that has disappeared, since Alpha then returns -1.
        ASSERT_GE(a, 0) << Wave()->timer;
        ASSERT_LE(a, 1) << Wave()->timer;
        if (a < 0.5 && !under) shown.push_back(0);
        under = a < 0.5;
        if (under) ++shown.back();
    }
    ASSERT_EQ(shown.size(), 4u);
    for (int frames : shown) {
        EXPECT_GE(frames, 25);
        EXPECT_LE(frames, 30);
    }
    RunTo(4199);
    EXPECT_NEAR(Alpha(Wave()->temp0), 0.96, kTiny);
}

TEST_F(PhaseOneFive, TheEntranceGivesWayToThePuppetUnderAWhiteFlash) {
    RunTo(4200);
    EXPECT_FALSE(game->find<Obj_ZenkIdx>(Wave()->ZenkIdx));
    // The same field held the reveal sprite at 3900, so the entrance has to be looked up anew
    // here.
    qv::Instance* entrance = Find(Wave()->Zenk);
    ASSERT_TRUE(entrance);
    EXPECT_EQ(entrance->sprite, Spr_ZenkEntrance);
    EXPECT_EQ(entrance->y, SecondSet()->Zenk.y - 97);
    EXPECT_EQ(entrance->frame, 0);
    RunTo(4215);
    EXPECT_EQ(Find(Wave()->Zenk)->frame, 1);
    RunTo(4319);
    EXPECT_EQ(SecondSet()->Zenk.alpha, 0);
    RunTo(4320);
    // Entrance and puppet change places within one frame, while the flash is at 0.95, one step of
    // 0.05 below full, and hides the jump.
    EXPECT_FALSE(Find(Wave()->Zenk));
    EXPECT_EQ(SecondSet()->Zenk.alpha, 1);
    EXPECT_NEAR(Alpha(Wave()->temp), 0.95, kTiny);
    // The heads advance three frames apart.
    RunTo(4323);
    EXPECT_EQ(SecondSet()->Zenk.HeadNum, 1);
    RunTo(4326);
    EXPECT_EQ(SecondSet()->Zenk.HeadNum, 2);
}

TEST_F(PhaseOneFive, TheActDisplayFadesInAndStepsSevenFrames) {
    RunTo(5309);
    Puppet& zenk = SecondSet()->Zenk;
    EXPECT_EQ(zenk.ShakeMode, 1);
    EXPECT_EQ(zenk.temp1, 0);
    RunTo(5340);
    EXPECT_EQ(zenk.temp1, 7);
    EXPECT_EQ(zenk.temp0, 0);
    EXPECT_EQ(zenk.temp2, 1);
    RunTo(5650);
    EXPECT_EQ(zenk.temp2, 0);
}

TEST_F(PhaseOneFive, BackdropRows) {
    // The pointer is kept for the whole test, so the backdrop must remain one instance through
    // both puppet sets.
    Obj_BG* bg = CurrentBackdrop();
    ASSERT_TRUE(bg);
    EXPECT_FALSE(bg->DrawDtm);
    EXPECT_EQ(bg->DtmAlpha, 0);
    RunTo(0);
    EXPECT_TRUE(bg->P15);
    RunTo(360);
    EXPECT_TRUE(bg->Grad1 && bg->Grad2);
    EXPECT_NEAR(bg->Grad1alpha, 1, kTiny);
    EXPECT_EQ(bg->Grad2y, -170);
    RunTo(600);
    // This alpha keeps growing past 1, so code that reads it can't take 1 as its upper limit.
    EXPECT_NEAR(bg->Grad2alpha, 5, kTiny) << "not clamped";
    EXPECT_TRUE(bg->DrawDtm);
    RunTo(3209);
    EXPECT_TRUE(bg->P15);
    RunTo(3210);
    EXPECT_FALSE(bg->P15);
    RunTo(4200);
    EXPECT_EQ(bg->Grad1alpha, 0);
    EXPECT_EQ(bg->Grad2alpha, 0);
    RunTo(4740);
    // 271 steps of 0.02 give 5.42. At one step a frame, both ends counted, the rise begins at
    // 4470.
    EXPECT_NEAR(bg->Grad2alpha, 271 * 0.02, kTiny);
    RunTo(5070);
    EXPECT_EQ(bg->Grad1c, Colors::Red);
    EXPECT_EQ(bg->Grad2c, Colors::Red);
    EXPECT_NEAR(bg->Grad1alpha, 0.7, kTiny);
}

TEST_F(PhaseOneFive, TheCloseUpPlaysItsFramesOnWhite) {
    RunTo(5520);
    qv::Instance* close = Find(Wave()->IrelIdx);
    ASSERT_TRUE(close);
    EXPECT_EQ(close->sprite, Spr_IrelAction);
    EXPECT_EQ(close->x, 470);
    EXPECT_EQ(close->y, SecondSet()->Irel.y - 97);
    EXPECT_EQ(close->depth, -2);
    EXPECT_EQ(close->alpha, 0);
    // The picture changes every 10 frames from 5560, climbs to 5 at 5600, and falls back to 4 at
    // 5610, where it stays. The pairs 5559 and 5560, and 5610 and 5649, pin the start and the
    // hold.
    const std::pair<int, double> frames[] = {{5559, 0}, {5560, 1}, {5570, 2}, {5580, 3},
                                             {5590, 4}, {5600, 5}, {5610, 4}, {5649, 4}};
    for (auto [frame, picture] : frames) {
        RunTo(frame);
        EXPECT_EQ(close->frame, picture) << frame;
    }
    // Only the alpha returns to 0. The instance lives on until the hand-over, which is why the
    // pointer from 5520 can still be read.
    EXPECT_EQ(close->alpha, 0) << "faded out again";
}

TEST_F(PhaseOneFive, TheLastLineSitsOnItsPanelUnderTheFinalFade) {
    RunTo(6240);
    qv::Instance* panel = Find(Wave()->DialogueBG);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->sprite, Spr_TextBackdrop);
    EXPECT_EQ(panel->rotation, 180);
    EXPECT_EQ(panel->depth, -1);
    qv::Instance* white = Find(Wave()->temp);
    ASSERT_TRUE(white);
    // Lower depths are drawn later, so at -2 this sheet covers both the panel and the text, which
    // share -1.
    EXPECT_EQ(white->depth, -2) << "above the line";
    EXPECT_EQ(Alpha(Wave()->Top), 1);
    RunTo(6480);
    EXPECT_EQ(white->blend, Colors::Black);
    RunTo(6520);
    // The screen is fully black 200 frames before the hand-over at 6720.
    EXPECT_NEAR(white->alpha, 1, kTiny);
}

// Every text box: where and when it stands, what it types with, and that all its pages show before
// it goes.
struct TextRow {
    // The box exists from frame from up to to - 1; on frame to it is already gone.
    int from, to;
    const Pages* pages;
    Point at;
    double depth;
    qv::FontId font;
    qv::SoundId voice;
    double speed;
};

TEST_F(PhaseOneFive, EachTextIsMadeAndRemovedOnItsFrameAndShowsEveryPage) {
    const TextRow rows[] = {
        {1200, 2800, &p15::kMonologue, p15::kMonologueAt, 200, Font_Monologue, Snd_VoiceDefault, 4},
        {2800, 3900, &p15::kBreakingOff, p15::kMonologueAt, 200, Font_Monologue, Snd_VoiceDefault, 4},
        {4380, 5650, &p15::kZenkArrives, p15::kMonologueAt, 200, Font_Monologue, Snd_VoiceDefault, 4},
        {6240, 6720, &p15::kLastLine, p15::kLastLineAt, -1, Font_Dialogue, Snd_Voice, 5},
    };
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.from);
        // The second row begins at 2800, the very frame the first row ended on. The timer is then
        // already there and the new box already stands, so the check for an empty stage applies
        // only where there is a gap before the row.
        if (Wave()->timer < row.from - 1) {
            RunTo(row.from - 1);
            EXPECT_EQ(game->count<TextCreater>(), 0);
        }
        RunTo(row.from);
        TextCreater* box = game->find<TextCreater>(Wave()->Dialogue);
        ASSERT_TRUE(box);
        // The id is kept because the wave's Dialogue field moves on to the next box, at 2800
        // within the same frame. A count of 1 there proves that the old box went as the new one
        // came.
        const int id = box->id();
        EXPECT_EQ(game->count<TextCreater>(), 1);
        EXPECT_EQ(box->x, row.at.x);
        EXPECT_EQ(box->y, row.at.y);
        EXPECT_EQ(box->depth, row.depth);
        EXPECT_EQ(box->Font, row.font.index);
        EXPECT_EQ(box->Sound, row.voice);
        EXPECT_EQ(box->Speed, row.speed);
        EXPECT_EQ(box->Text.size(), row.pages->size());
        int lastShown = -1;  // the frame the last page was complete
        while (Wave() && Wave()->timer < row.to - 1) {
            game->stepFrame();
            // This has to come before box->End is read: it stops the test if the box is gone, and
            // the raw pointer would then be dangling.
            ASSERT_TRUE(game->find<TextCreater>(id)) << "gone early at " << Wave()->timer;
            // Only the first frame with End set is recorded. If it is still -1 after the loop, the
            // box was removed before its last page had finished.
            if (lastShown < 0 && box->End) lastShown = Wave()->timer;
        }
        EXPECT_GT(lastShown, 0) << "the last page never showed whole";
        // The wave itself disappears on this frame, leaving no timer to run to, so a single step
        // from to - 1 is taken instead.
        if (row.to == Wave_P15::kHandOver) {
            game->stepFrame();
            EXPECT_FALSE(game->find<TextCreater>(id));
            break;
        }
        RunTo(row.to);
        EXPECT_FALSE(game->find<TextCreater>(id));
    }
}

// The pages' markup, as each text's table gives it.
struct Form {
    const Pages* pages;
    const char* opening;
    std::vector<std::string> endings;  // per page; "" for a page without a closing wait
};

bool EndsWith(const std::string& s, const std::string& end) {
    // The length is compared first because the sizes are unsigned: with a page shorter than the
    // ending, the subtraction would wrap round.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
int Count(const std::string& s, const std::string& part) {
    int n = 0;
    // The search resumes one character after each hit, so overlapping matches count as well.
    for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
    return n;
}

TEST(PhaseOneFiveTexts, PagesOpenAndCloseAsTheirTablesSay) {
    // The trailing space belongs to the ending, so a page that stops right after the bracket
    // fails.
    const std::string next = "[next] ";
    const Form forms[] = {
        {&p15::kMonologue,
         "[noskip][s]",
         {"[w:120]" + next, "[w:120]" + next, "[w:120]" + next, "[w:120]" + next, "[w:120]" + next,
          "[w:120]" + next, ""}},
        {&p15::kBreakingOff, "[noskip][s]", {"[w:120]" + next, "[w:130]" + next, "[w:180]" + next, ""}},
        {&p15::kZenkArrives,
         "[noskip][s]",
         {"[w:90]" + next, "[w:90]" + next, "[w:90]" + next, "[w:90]" + next, "[w:60]" + next,
          "[w:90]" + next, "[w:90]" + next, "[w:90]" + next, ""}},
        {&p15::kLastLine, "[noskip][nosound][s]", {""}},
    };
    for (const Form& form : forms) {
        // Fatal on purpose, because the loop below uses one index for both lists.
        ASSERT_EQ(form.pages->size(), form.endings.size());
        for (size_t p = 0; p < form.pages->size(); ++p) {
            const std::string& page = (*form.pages)[p];
            SCOPED_TRACE(page);
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test.
            EXPECT_EQ(page.rfind(form.opening, 0), 0u);
            const std::string& end = form.endings[p];
            if (!end.empty()) {
                EXPECT_TRUE(EndsWith(page, end));
            }
            EXPECT_EQ(Count(page, "[next]"), end.empty() ? 0 : 1) << "the last page stays";
        }
    }
    // The inner pauses: one of 60 or 30 frames on pages 2 to 6 of the monologue, 120 on its last;
    // one of 60 in the last line; none in Zenk's lines.
    for (size_t p = 1; p <= 5; ++p) {
        const std::string& page = p15::kMonologue[p];
        EXPECT_EQ(Count(page, "[w:"), 2) << page;
        EXPECT_EQ(Count(page, "[w:60]") + Count(page, "[w:30]"), 1) << page;
    }
    EXPECT_EQ(Count(p15::kMonologue[0], "[w:"), 1);
    EXPECT_EQ(Count(p15::kMonologue[6], "[w:120]"), 1);
    EXPECT_EQ(Count(p15::kLastLine[0], "[w:60]"), 1);
    // The bool is compared as 0 or 1: a page that moves on has exactly its closing wait, and the
    // last page has none.
    for (const std::string& page : p15::kZenkArrives) EXPECT_EQ(Count(page, "[w:"), EndsWith(page, next));
    EXPECT_EQ(Count(p15::kBreakingOff[3], "[w:"), 0) << "the broken page just stops";
}

TEST_F(PhaseOneFive, HandsOverToThePhaseTwoOpeningAt6720LeavingNothingBehind) {
    RunTo(6719);
    Wave_P15* w = Wave();
    EXPECT_EQ(rec().Wave, 3);
    // Copied while the wave still exists, because w dangles after the next step and the ids are
    // then the only way to ask for what it owned.
    const std::vector<int> owned{w->temp, w->temp0,   w->Top,     w->Dialogue,
                                 w->Zenk, w->ZenkIdx, w->IrelIdx, w->DialogueBG};
    EXPECT_TRUE(Find(w->Dialogue));
    EXPECT_TRUE(Find(w->DialogueBG));
    EXPECT_TRUE(Find(w->IrelIdx)) << "the close-up is faded out, not removed";
    game->stepFrame();
    EXPECT_FALSE(Wave());
    EXPECT_EQ(rec().Wave, 4);
    EXPECT_EQ(rec().State, PlayState::Attacking);
    EXPECT_EQ(game->count<Wave_P2>(), 1);
    ASSERT_TRUE(game->first<Wave_P2>());
    EXPECT_EQ(game->first<Wave_P2>()->timer, 0) << "its creation ran inside the last step";
    EXPECT_TRUE(game->find<Obj_Enemy_4>(rec().Enemy)) << "the opening's puppets replace the second set";
    EXPECT_EQ(game->count<Obj_Enemy_3>(), 0);
    for (int id : owned) EXPECT_FALSE(Find(id)) << id;
    EXPECT_EQ(game->count<TextCreater>(), 0);
    EXPECT_EQ(game->count<Obj_ZenkIdx>(), 0);
    EXPECT_EQ(rec().Player.x, 320);
    EXPECT_EQ(rec().Player.y, 320);
}

}  // namespace
}  // namespace quorvane
