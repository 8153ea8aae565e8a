/*
 * Plays the game-over sequence from one frame counter: the step starts sounds, burst, music and
 * closing line at fixed frames, and drawing chooses its picture by the same counter. The pieces
 * are objects of their own that move and remove themselves. Position and colour of the heart are
 * read from the player record throughout, so that record must keep them until the restart.
 */
#include "game_over.hpp"

#include <algorithm>

#include "assets/sprite_ids.hpp"
#include "core/catalogue.hpp"
#include "core/driver.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "runtime/game.hpp"
#include "text/text_box.hpp"

namespace quorvane {

namespace {
constexpr double kTypingSpeed = 8;
constexpr double kTitleFadeLength = 30;
constexpr double kGravity = 0.3, kFallenY = 500;

constexpr const char* kClosingLines[] = {
    "[s]请马上修改我！",     "[s]修改啊快点修改！！！",
    "[s]怎么还没修改我 =(",  "[s]悄悄告诉你按下 f2可以开启 debug哦",
    "[s]真的有人会看这里吗",
};
}  // namespace

void GameOverSystem::onStep() {
    qv::Game& g = game();
    // Counted before the tests, so each equality below holds in a single step.
    timer += 1;
    if (timer == kCrackAt) PlaySound(Snd_Die, 0.6);
    if (timer == kBurstAt) Burst();
    if (timer == kTitleAt) LoadMusic(Snd_GameOverMusic, 1, true);
    if (timer == kLineAt) {
        // Both ends can be drawn, 1 to 5 here, hence the minus one at the index.
        long pick = g.random().range(1, long(std::size(kClosingLines)));
        Dialogue =
            CreateText(100, 348, depth, {kClosingLines[pick - 1]}, Font_Dialogue, Snd_Voice, kTypingSpeed)
                ->id();
    }
    if (timer >= kTitleAt && g.input().released(qv::Key::Z)) GameReload(g);
    if (g.input().pressed(qv::Key::F2)) GameReload(g);
    if (g.input().pressed(qv::Key::F4)) g.platform().setFullscreen(!g.platform().fullscreen());
}

void GameOverSystem::Burst() {
    GameRecords& rec = Records(*this);
    PlaySound(Snd_Break, 0.6);
    long pieces = game().random().range(7, 10);
    for (long i = 0; i < pieces; ++i) {
        auto* piece = game().create<Obj_Soul_Pieces>(rec.Player.x, rec.Player.y, 0);
        piece->blend = rec.Player.State;
        // Replaces the 0 set by onCreate. Negative is upward, so most pieces first rise.
        piece->yspeed = double(game().random().range(-8, 3));
        piece->frame = double(i);  // each piece starts its tumble at another angle
    }
}

// Between the burst and the title this draws nothing; the pieces are then the only picture left of
// the heart.
void GameOverSystem::onDraw() {
    GameRecords& rec = Records(*this);
    qv::Renderer& r = game().renderer();
    if (timer <= kCrackAt) {
        r.drawSprite(Spr_Soul, 0, rec.Player.x, rec.Player.y, 1, 1, 0, rec.Player.State);
    } else if (timer <= kBurstAt) {
        r.drawSprite(Spr_Soul_Broken, 0, rec.Player.x, rec.Player.y, 1, 1, 0, rec.Player.State);
    } else if (timer >= kTitleAt) {
        // Frame 180 gives 0, 195 gives 0.5, and from 210 on it stays 1.
        double a = std::min(1.0, (timer - kTitleAt) / kTitleFadeLength);
        r.drawSprite(Spr_DeathText, 0, 320, 35, 1, 1, 0, Colors::White, a);
    }
}

void GameOverSystem::visitFields(qv::FieldVisitor& v) const {
    v.field("timer", timer);
    v.field("Dialogue", Dialogue);
}

void Obj_Soul_Pieces::onCreate() {
    sprite = Spr_Soul_Piece;
    // A slow tumble through the shard's frames.
    frameSpeed = 0.2;
    // A draw of -137 becomes -1.37 pixels per frame.
    xspeed = double(game().random().range(-300, 300)) / 100;
    yspeed = 0;
}

void Obj_Soul_Pieces::onStep() {
    // Gravity acts before the move: a piece started at -8 first moves by -7.7 and rises for 26
    // steps before it falls.
    yspeed += kGravity;
    x += xspeed;
    y += yspeed;
    if (y >= kFallenY) destroy();
}

void Obj_Soul_Pieces::visitFields(qv::FieldVisitor& v) const {
    v.field("xspeed", xspeed);
    v.field("yspeed", yspeed);
}

}  // namespace quorvane
