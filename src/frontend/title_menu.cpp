/*
 * Runs the title sequence and the main menu from a frame counter and a page state. Each step
 * advances the counter, which leads through glitch, title hit and rise to the menu or credits
 * page. The sprites are separate instances held by id: TitleHit makes them, and the later stages
 * ease them into place. The field fade has two uses, the coin's angle during the intro and the
 * background's opacity afterwards, so the rise has to reset it.
 */
#include "title_menu.hpp"

#include <algorithm>
#include <cmath>

#include "assets/sprite_ids.hpp"
#include "core/camera.hpp"
#include "core/catalogue.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/sprite.hpp"
#include "credits.hpp"
#include "glitch_caption.hpp"
#include "runtime/game.hpp"

namespace quorvane {

namespace {

constexpr double kEase = 10;
constexpr int kShadows = 10;
constexpr double kTitleY = 100, kTitleAwayY = -60;
constexpr double kEntryX = 80, kEntryAwayX = -180, kEntryStartX = -200;
constexpr double kEntryY[] = {240, 300, 360};
constexpr double kFadeFull = 180;

qv::Instance* Find(int id) {
    return qv::game().find(id);
}

// Moves a tenth of the remaining way per call: from -200 towards 80 the first call gives -172, the
// second -146.8. An id with no instance behind it is skipped.
void EaseX(int id, double x) {
    if (qv::Instance* in = Find(id)) in->x = Lerp(in->x, x, kEase);
}
void EaseY(int id, double y) {
    if (qv::Instance* in = Find(id)) in->y = Lerp(in->y, y, kEase);
}
void EaseTo(int id, double x, double y) {
    EaseX(id, x);
    EaseY(id, y);
}

int MakeTitleSprite(qv::SpriteId sprite, double x, double y) {
    int id = CreateSprite(sprite, x, y, 0);
    if (qv::Instance* in = Find(id)) in->xscale = in->yscale = 2;
    return id;
}

void PlaySelect() {
    LoadMusic(Snd_Select, 1, false);
}
}  // namespace

void Obj_Menu::onCreate() {
    CreditsDrawer = game().create<Obj_CreditsDrawer>(0, 0, 1)->id();
    // A restart can come from a screen whose music loops forever (game over, the menu itself):
    // the title starts in silence.
    game().mixer().stopAll();
    // Has to follow stopAll, which would silence it.
    LoadMusic(Snd_Logo, 1, false);
    depth += 1;
}

Obj_CreditsDrawer* Obj_Menu::Drawer() const {
    return game().find<Obj_CreditsDrawer>(CreditsDrawer);
}

void Obj_Menu::onStep() {
    timer += 1;
    if (timer == kIntroMusicAt) Records(*this).Music = LoadMusic(Snd_IntroMusic, 1, false);
    // On the hit frame this runs before TitleHit, so the real caption is set last and stays.
    if (timer >= kIntroMusicAt && timer <= kTitleHitAt) StepGlitch();
    // Skips the intro by going to the frame before the hit, not onto it. The next step then counts
    // up to the hit frame and TitleHit runs in the usual way, once.
    if (timer <= kTitleHitAt - 1 && game().input().pressed(qv::Key::C)) timer = kTitleHitAt - 1;
    if (timer == kTitleHitAt) TitleHit();
    // Starts on the hit frame itself, so it must come after TitleHit, which creates the sprites.
    if (timer >= kTitleHitAt && timer <= kMenuAt) StepRise();
    if (timer >= kMenuAt) {
        if (State == TitlePage::Menu) StepMenu();
        // Tested after StepMenu, so choosing the credits already runs their first step in the same
        // frame.
        if (State == TitlePage::Credits) StepCredits();
    }
}

// Shake and zoom grow together: the view shrinks from 640 x 480 to 320 x 240 over 300 frames.
void Obj_Menu::StepGlitch() {
    Camera_Shake(timer / 150.0, timer / 150.0, 5);
    double shrink = (timer - kIntroMusicAt) / 300.0;
    // After 150 frames shrink is 0.5 and the view is 480 x 360.
    Camera_Focus_Ext(320, 240, 640 - shrink * 320, 480 - shrink * 240, 1);
    game().platform().setCaption(GlitchCaption(game().random()));
}

void Obj_Menu::TitleHit() {
    GameRecords& rec = Records(*this);
    // Stop first: the handle is overwritten below, and the old track could no longer be reached
    // through the record.
    MusicStop(rec.Music);
    LoadMusic(Snd_TitleHit, 1, false);
    Camera_Shake(10, 10, 30);
    game().platform().setCaption("Quorvane");
    rec.Music = LoadMusic(Snd_MenuMusic, 1, true);
    Title = MakeTitleSprite(Spr_TitleName, 320, 240);
    for (int k = 0; k < kShadows; ++k) {
        int shadow = MakeTitleSprite(Spr_TitleName, 320, 240);
        // Hidden until StepRise lets the shadow join the trail.
        if (qv::Instance* in = Find(shadow)) in->alpha = 0;
        // Inserted at the front, so the shadow made last is the first to join.
        Shadow.insert(Shadow.begin(), shadow);
    }
    Start = MakeTitleSprite(Spr_MenuStart, kEntryStartX, kEntryY[0]);
    NewGame = MakeTitleSprite(Spr_MenuNewGame, kEntryStartX, kEntryY[1]);
    Credits = MakeTitleSprite(Spr_MenuCredits, kEntryStartX, kEntryY[2]);
}

// The view eases back; from the rise on the title climbs with its trail (one more shadow joins
// every two frames) and the entries slide in one after another.
void Obj_Menu::StepRise() {
    Camera_Focus_Ext(320, 240, 640, 480, kEase);
    if (timer >= kRiseAt) {
        // Drops the angle the coin had reached and holds the background invisible during the rise;
        // StepMenu then brings it up from 0.
        fade = 0;
        EaseY(Title, kTitleY);
        // Five frames into the rise the quotient is 2.5, so shadows 1 and 2 move. Each starts
        // later than the one before and so lags behind it, which forms the trail.
        for (int k = 1; k <= kShadows && (timer - kRiseAt) / 2.0 >= k; ++k) {
            int shadow = Shadow[size_t(k - 1)];
            EaseY(shadow, kTitleY);
            if (qv::Instance* in = Find(shadow)) in->alpha = 0.1;
        }
        EaseX(Start, kEntryX);
        if (timer >= kRiseAt + 10) EaseX(NewGame, kEntryX);
        if (timer >= kRiseAt + 20) EaseX(Credits, kEntryX);
    }
    // The trail ends here. Emptying the list along with the sprites leaves no ids of destroyed
    // instances behind.
    if (timer == kMenuAt) {
        for (int shadow : Shadow)
            if (qv::Instance* in = Find(shadow)) in->destroy();
        Shadow.clear();
    }
}

void Obj_Menu::StepMenu() {
    EaseY(Title, kTitleY);
    // One per step takes 180 steps to full opacity; StepCredits removes 2 per step, so leaving
    // takes half as long.
    fade = std::min(kFadeFull, fade + 1);
    const int entries[] = {Start, NewGame, Credits};
    for (int i = 0; i < 3; ++i) {
        // Repeated in every menu step, because it also brings the entries back after the credits
        // page has moved them away.
        EaseTo(entries[i], kEntryX, kEntryY[i]);
        if (qv::Instance* in = Find(entries[i])) {
            bool lit = Choice == i + 1;
            // The chosen entry grows towards 2.2 and the others return to 2; from 2 the first step
            // gives 2.02.
            in->xscale = in->yscale = Lerp(in->xscale, lit ? 2.2 : 2, kEase);
            in->alpha = Lerp(in->alpha, lit ? 1 : 0.7, kEase);
        }
    }
    qv::Input& keys = game().input();
    if (keys.pressed(qv::Key::Up)) {
        PlaySelect();
        // Stops at the ends without wrapping, though the sound plays there too.
        Choice = std::max(1, Choice - 1);
    }
    if (keys.pressed(qv::Key::Down)) {
        PlaySelect();
        Choice = std::min(3, Choice + 1);
    }
    if (keys.pressed(qv::Key::Z) || keys.pressed(qv::Key::Enter)) {
        PlaySelect();
        if (Choice == 1) {
            game().gotoRoom("Room_Battle");
            MusicStop(Records(*this).Music);
        } else if (Choice == 3) {
            State = TitlePage::Credits;
        }
    }
}

void Obj_Menu::StepCredits() {
    if (qv::Instance* in = Find(Credits)) in->alpha = 1;
    // Needed in each step to keep the page visible; going back to the menu just ends these calls.
    if (Obj_CreditsDrawer* drawer = Drawer()) drawer->Update();
    EaseY(Title, kTitleAwayY);
    fade = std::max(0.0, fade - 2);
    EaseX(Start, kEntryAwayX);
    EaseX(NewGame, kEntryAwayX);
    // The chosen entry stays on screen, moved to the upper left corner, while the other two slide
    // out.
    EaseTo(Credits, 30, 30);
    qv::Input& keys = game().input();
    if (keys.pressed(qv::Key::X) || keys.pressed(qv::Key::Backspace)) {
        PlaySelect();
        State = TitlePage::Menu;
    }
}

void Obj_Menu::onDraw() {
    qv::Renderer& r = game().renderer();
    if (timer <= kIntroMusicAt) {
        r.drawSprite(Spr_Logo, 0, 320, 240, 0.5, 0.5);
    } else if (timer <= kTitleHitAt) {
        // A coin turning about its horizontal axis, faster and faster: the logo on its face, the
        // title image on its back (stored upside down, so the negative scale shows it upright).
        fade += timer / 600.0;
        // With fade at 0 the sine is about 0.997, so the coin starts almost face on. A positive s
        // shows the logo, a negative one the title image, and its size gives the height.
        double s = std::sin(fade + 1.5);
        if (s * 0.5 >= 0) r.drawSprite(Spr_Logo, 0, 320, 240, 0.5, s * 0.5);
        if (s * 0.5 <= 0) r.drawSprite(Spr_Titles0, 0, 320, 240, 2, s * 2);
    }
    if (timer >= kRiseAt) {
        // One round takes about 419 frames. The 1.5 puts the vertical swing nearly a quarter turn
        // ahead, so the background moves in almost a circle of radius 10.
        double drift = 0.015 * timer;
        r.drawSprite(Spr_MenuBG1, 0, 320 + 10 * std::sin(drift), 240 + 10 * std::sin(drift + 1.5), 1, 1, 0,
                     Colors::White, fade / kFadeFull);
        r.drawSprite(Spr_MenuBGShadow, 0, 320, 240, 2, 2);
    }
}

void Obj_Menu::visitFields(qv::FieldVisitor& v) const {
    v.field("timer", timer);
    v.field("fade", fade);
    v.field("Title", Title);
    v.field("Shadow", Shadow);
    v.field("Start", Start);
    v.field("NewGame", NewGame);
    v.field("Credits", Credits);
    v.field("CreditsDrawer", CreditsDrawer);
    v.field("Choice", Choice);
    v.field("State", State);
}

}  // namespace quorvane
