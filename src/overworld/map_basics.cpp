/*
 * Builds the map's instances on creation and keeps its one-time blocks from returning. The flags
 * in RoomTemp outlive the map: onCreate reads them to decide which blocks to make, and onEndStep
 * clears them once a block can no longer be found by its id. onEndStep also carries out the room
 * change requested through RoomGoto.
 */
#include "map_basics.hpp"

#include "assets/sprite_ids.hpp"
#include "core/globals.hpp"
#include "dialogue.hpp"
#include "menu.hpp"
#include "overworld_system.hpp"
#include "runtime/game.hpp"
#include "things.hpp"
#include "view.hpp"
#include "walker.hpp"

namespace quorvane {

void Map_Basics::onCreate() {
    qv::Game& g = game();
    GameRecords& rec = Records(*this);
    Name = "Basics";
    g.create<Obj_MenuActs>(320, 240, Depth.Top);
    // One deeper than the dialogue texts, so the frame is drawn behind them.
    g.create<Obj_OverWorldDialogue>(320, 240, Depth.Dialogue + 1);
    rec.Player.Homo = g.create<Obj_Player_Homo>(rec.Player._x, rec.Player._y, Depth.Player)->id();
    g.create<Obj_Npc>(128, 240, Depth.DownBG);
    g.create<Obj_SavePoint>(192, 240, Depth.DownBG);
    g.create<Obj_Block_Act3>(256, 240, Depth.DownBG);
    SetCollision(288, 208, 352, 272);
    // Only the first build sets the flags; later builds find Fst already true and keep what
    // onEndStep cleared.
    if (!rec.RoomTemp.Fst) rec.RoomTemp = MapFlags{true, true, true};
    SB1 = DB1 = kNone;
    if (rec.RoomTemp.CanSummon) SB1 = g.create<Obj_Block_Act1>(384, 240, Depth.DownBG)->id();
    if (rec.RoomTemp.CanDialogue) DB1 = g.create<Obj_Block_Act2>(448, 240, Depth.DownBG)->id();
}

// A used block never comes back; a room change asked for during the frame happens now, after
// every step of the frame.
void Map_Basics::onEndStep() {
    GameRecords& rec = Records(*this);
    if (!game().find(SB1)) rec.RoomTemp.CanSummon = false;
    if (!game().find(DB1)) rec.RoomTemp.CanDialogue = false;
    if (rec.RoomGoto.x1) {
        // The request is cleared before the change, so it is carried out once.
        rec.RoomGoto.x1 = false;
        game().gotoRoom(int(rec.RoomGoto.x2));
    }
}

void Map_Basics::onDraw() {
    game().renderer().drawSprite(Spr_Pixel, 0, 320, 240, kSheetXScale, kSheetYScale, 0, Colors::White);
}

void Map_Basics::visitFields(qv::FieldVisitor& v) const {
    v.field("Name", Name);
    v.field("SB1", SB1);
    v.field("DB1", DB1);
}

}  // namespace quorvane
