/*
 * Runs the overworld from the shared play state: NextRoom counts a fade and then rebuilds the map,
 * SaveText waits for the save point's text to be closed, and Saving shows the panel and writes the
 * files. SetMap clears the old map's instances, puts the state back to OverWorld and builds the
 * named map. The Z presses that drive saving go through TakeZ, whose timer keeps one press from
 * being used twice in a frame. The timer therefore has to advance at the end of onStep, after the
 * state handlers.
 */
#include "overworld_system.hpp"

#include <algorithm>
#include <cmath>

#include "assets/sprite_ids.hpp"
#include "core/camera.hpp"
#include "core/catalogue.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "dialogue.hpp"
#include "map.hpp"
#include "map_basics.hpp"
#include "menu.hpp"
#include "runtime/format.hpp"
#include "save.hpp"
#include "text/text_box.hpp"
#include "things.hpp"
#include "view.hpp"
#include "walker.hpp"

namespace quorvane {

namespace {
constexpr double kFadeInFrames = 20;
}  // namespace

void SetMap(const std::string& name) {
    qv::Game& g = qv::game();
    GameRecords& rec = CurrentRecords();
    if (qv::Instance* map = g.find(rec.Room)) {
        map->destroy();
        KillAll<Obj_Block_Act1>();
        KillAll<Obj_Block_Act2>();
        KillAll<Obj_Block_Act3>();
        KillAll<Obj_SavePoint>();
        KillAll<Obj_Npc>();
        // Each build makes its menu, dialogue holder, walker and probe anew, and the solids of its
        // characters and its map again: none of the old ones may stay, nor an open text.
        KillAll<Obj_MenuActs>();
        KillAll<Obj_OverWorldDialogue>();
        KillAll<Obj_Player_Homo>();
        KillAll<Obj_Player_Homo_Collision>();
        KillAll<TextCreater>();
        KillAll<Obj_Block>();
        rec.OverWorldDialogue = kNone;
    }
    // Reset before building, so an unknown name leaves no stale id behind, only an empty room in
    // the OverWorld state.
    rec.Room = kNone;
    rec.State = PlayState::OverWorld;
    if (name == "Basics") rec.Room = g.create<Map_Basics>(0, 0, Depth.Bottom)->id();
}

Obj_Block* SetCollision(double x1, double y1, double x2, double y2) {
    // The block is placed by its centre and stretched from kSize: corners (288, 208) and (352,
    // 272) give centre (320, 240) and a scale of 64 / kSize each way. The absolute differences
    // allow the corners in either order.
    auto* block = qv::game().create<Obj_Block>((x1 + x2) / 2, (y1 + y2) / 2, Depth.DownBG);
    block->xscale = std::fabs(x1 - x2) / Obj_Block::kSize;
    block->yscale = std::fabs(y1 - y2) / Obj_Block::kSize;
    return block;
}

void OverWorldSystem::onCreate() {
    // In front of the map, the walker, the blocks and the menu: the fade also covers a text whose
    // room tag sent the walker away.
    depth = Depth.Top - 1;
    SetMap(Records(*this).NextRoom);
    Wt = St = timer = 0;
}

bool OverWorldSystem::TakeZ() {
    // A taken press sets timer to 0, so a second call in the same frame fails until onStep has
    // counted it up again.
    if (!game().input().pressed(qv::Key::Z) || timer < 1) return false;
    timer = 0;
    return true;
}

void OverWorldSystem::onStep() {
    GameRecords& rec = Records(*this);
    if (InState(PlayState::NextRoom)) {
        Wt += 1;
        if (Wt >= kFadeFrames) {
            Wt = 0;
            // SetMap also leaves the NextRoom state, which ends the fade and stops this count.
            SetMap(rec.NextRoom);
        }
    }
    if (InState(PlayState::SaveText)) StepSaveText();
    // Entered in the same frame that StepSaveText switches to Saving; the Z which closed the text
    // is already taken, so it cannot save as well.
    if (InState(PlayState::Saving)) StepSaving();
    if (rec.CameraFollowPlayer)
        if (auto* walker = game().find<Obj_Player_Homo>(rec.Player.Homo))
            Camera_MoveTo(walker->x - 320, walker->y - 240);
    timer += 1;
}

void OverWorldSystem::StepSaveText() {
    GameRecords& rec = Records(*this);
    auto* box = game().find<TextCreater>(rec.OverWorldDialogue);
    // A missing box counts as finished, so the save panel can still be reached.
    if (box && !box->End) return;
    if (!TakeZ()) return;
    if (box) box->Remove();
    rec.OverWorldDialogue = kNone;
    rec.State = PlayState::Saving;
}

// One Z saves; the panel then closes by itself at 60 (58 frames after the save) or on the next Z.
void OverWorldSystem::StepSaving() {
    GameRecords& rec = Records(*this);
    if (St == 0 && TakeZ()) {
        St = 1;
        LoadMusic(Snd_Save, 1, false);
        Save();
    }
    if (St == 0) return;
    // Also counts in the saving frame, so St goes from 1 to 2 there. The TakeZ below cannot close
    // the panel in that frame, since the save has just taken the press.
    St += 1;
    if (St >= kSavedPanelEnd || TakeZ()) {
        timer = St = 0;
        rec.State = PlayState::OverWorld;
        if (auto* walker = game().find<Obj_Player_Homo>(rec.Player.Homo)) walker->CanMove = true;
    }
}

void OverWorldSystem::onDraw() {
    qv::Renderer& r = game().renderer();
    // The black reaches full strength before the map is swapped: Wt 10 gives 0.5, Wt 20 gives 1,
    // and min holds it there until 30.
    if (InState(PlayState::NextRoom))
        r.drawSprite(Spr_Pixel, 0, ViewX() + 320, ViewY() + 240, kSheetXScale, kSheetYScale, 0, Colors::Black,
                     std::min(1.0, Wt / kFadeInFrames));
    if (InState(PlayState::Saving)) DrawSavePanel();
}

void OverWorldSystem::DrawSavePanel() const {
    GameRecords& rec = Records(*this);
    qv::Renderer& r = game().renderer();
    const double vx = ViewX(), vy = ViewY();
    // Corners are inclusive, hence the - 1: width 428 runs from 105 to 532. The three calls below
    // leave a black edge of 1 pixel, a white one of 5 and a black inside.
    auto centred = [&](double w, double h, qv::Color c) {
        r.drawRect(vx + 319 - w / 2, vy + 205 - h / 2, vx + 319 + w / 2 - 1, vy + 205 + h / 2 - 1, c);
    };
    centred(428, 178, Colors::Black);
    centred(426, 176, Colors::White);
    centred(416, 166, Colors::Black);
    const qv::Color colour = St == 0 ? Colors::White : Colors::Yellow;
    auto text = [&](qv::FontId font, double tx, double ty, const std::string& s) {
        if (const qv::Font* f = FontById(font)) r.drawText(*f, vx + tx, vy + ty, s, colour);
    };
    // The cast goes sideways from the instance to its map part and gives null when no map is
    // found, so the name is then left blank.
    const auto* map = dynamic_cast<const OverWorldMap*>(game().find(rec.Room));
    text(Font_Text, 138, 143, rec.Player.Name);
    text(Font_Text, 278, 143, "LV" + qv::formatNumber(rec.Player.Lv));
    text(Font_Text, 138, 183, map ? map->Name : "");
    if (St == 0)
        text(Font_Dialogue, 158, 243, "存档");
    else
        text(Font_Dialogue, 168, 248, "档案已保存");
}

void OverWorldSystem::visitFields(qv::FieldVisitor& v) const {
    v.field("Wt", Wt);
    v.field("St", St);
    v.field("timer", timer);
}

}  // namespace quorvane
