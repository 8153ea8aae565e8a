/*
 * Keeps the walker still while a character's or block's text is open, and closes that text on a Z
 * press once its box reports its End, giving back movement and the OverWorld state.
 */
#include "dialogue.hpp"

#include "core/globals.hpp"
#include "runtime/game.hpp"
#include "text/text_box.hpp"
#include "view.hpp"
#include "walker.hpp"

namespace quorvane {

void Obj_OverWorldDialogue::onStep() {
    if (!InState(PlayState::Text)) return;
    GameRecords& rec = Records(*this);
    auto* walker = game().find<Obj_Player_Homo>(rec.Player.Homo);
    // Set again on each step in the Text state, so the freeze lasts until the closing Z.
    if (walker) walker->CanMove = false;
    auto* box = game().find<TextCreater>(rec.OverWorldDialogue);
    if (!box || !box->End || !game().input().pressed(qv::Key::Z)) return;
    box->Remove();
    rec.OverWorldDialogue = kNone;
    if (walker) walker->CanMove = true;
    rec.State = PlayState::OverWorld;
}

void Obj_OverWorldDialogue::onDraw() {
    if (InState(PlayState::Text)) DrawTextBackground(game().renderer(), false);
    if (InState(PlayState::SaveText)) DrawTextBackground(game().renderer(), true);
}

}  // namespace quorvane
