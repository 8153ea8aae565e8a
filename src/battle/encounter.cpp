#include "encounter.hpp"

#include "assets/sound_ids.hpp"
#include "assets/sprite_ids.hpp"
#include "core/camera.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "runtime/game.hpp"

namespace quorvane {

namespace {
constexpr double kFightX = 49, kFightY = 453;  // the soul's place beside FIGHT
}

void Obj_BattleIndex::onCreate() {
    GameRecords& rec = Records(*this);
    timer = 0;
    if (const Obj_Camera* camera = CurrentCamera()) {
        rec.Player.x -= camera->x;
        rec.Player.y -= camera->y;
    }
    // The battle met here is fought turn by turn against the basic enemy, as the practice is. The
    // wave counter has run on through the opening battle (each turn added one), and the phases
    // it could still reach either start nothing or, phase 2, never end: the walker could then
    // never win and come back to the map it left. The basic enemy can be spared, and the win
    // leads back to the overworld, where the used battle block stays gone.
    rec.PracticeBasics = true;
}

void Obj_BattleIndex::onStep() {
    timer += 1;
    if (timer < kRushAt && timer % 5 == 0) LoadMusic(Snd_Blip, 0.6, false);
    if (timer == kRushAt) LoadMusic(Snd_Encounter, 1, false);
    if (timer == kBattleAt) game().gotoRoom("Room_Battle");
    Records(*this).State = PlayState::Decision;
}

// The heart shows on frames 1-5, 11-15 and 21-25, then glides from frame 30 and is gone at 60.
void Obj_BattleIndex::onDraw() {
    PlayerRecord& p = Records(*this).Player;
    qv::Renderer& r = game().renderer();
    if (timer <= kRushAt && timer % 10 >= 1 && timer % 10 <= 5)
        r.drawSprite(Spr_Soul, 0, p.x, p.y, 1, 1, 0, Colors::Red, 1);
    if (timer >= kRushAt && timer <= kFadedAt) {
        p.x = Lerp(p.x, kFightX, 10);
        p.y = Lerp(p.y, kFightY, 10);
        r.drawSprite(Spr_Soul, 0, p.x, p.y, 1, 1, 0, Colors::Red, 1 - double(timer - kRushAt) / kRushAt);
    }
}

void Obj_BattleIndex::visitFields(qv::FieldVisitor& v) const {
    v.field("timer", timer);
}

}  // namespace quorvane
