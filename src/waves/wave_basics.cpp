/*
 * Runs a turn in two stages, split by startbattle. While it is false, Counting holds timer at 0
 * and Keys waits for the line to finish and for Z. That press removes the text and lets the count
 * begin; at frame 180 RunTimeline removes the bubble and the sheet and ends the turn.
 */
#include "wave_basics.hpp"

#include "assets/sprite_ids.hpp"
#include "core/catalogue.hpp"
#include "projectiles/factory.hpp"
#include "runtime/game.hpp"
#include "text/text_box.hpp"

namespace quorvane {

namespace {
constexpr double kTurnLength = 180;
}  // namespace

void Wave_Basics::onCreate() {
    timer = 0;
    startbattle = false;
    Dialogue =
        CreateText(415, 90, Layer.Dialogue, {"[color:black]请马上修改我!"}, Font_Enemy, Snd_VoiceMonster, 5)
            ->id();
    Dialogue_Back = CreateSprite(Spr_SpeechBubble, 385, 80, Layer.Dialogue + 1);
    Top = CreateSheet(Colors::Black, 0, Layer.Top);
}

void Wave_Basics::Keys() {
    qv::Instance* bubble = game().find(Dialogue_Back);
    if (startbattle) {
        if (bubble) bubble->alpha = 0;
        return;
    }
    if (bubble) bubble->alpha = 1;
    auto* line = game().find<TextCreater>(Dialogue);
    if (line && line->End && game().input().pressed(qv::Key::Z)) {
        Release(Dialogue);
        // onStep counts before it calls Keys, so timer is still 0 on the frame of the press and
        // becomes 1 on the next.
        startbattle = true;
    }
}

void Wave_Basics::RunTimeline(const Timeline& tl) {
    if (!tl.at(kTurnLength)) return;
    // Every turn makes a new bubble and sheet: take these along, or they pile up, hidden.
    Release(Dialogue_Back);
    Release(Top);
    EndTurn();
}

void Wave_Basics::visitFields(qv::FieldVisitor& v) const {
    WaveBase::visitFields(v);
    v.field("startbattle", startbattle);
    v.field("Dialogue", Dialogue);
    v.field("Dialogue_Back", Dialogue_Back);
}

}  // namespace quorvane
