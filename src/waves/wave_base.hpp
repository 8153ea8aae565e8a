#pragma once
// What every wave controller shares. A controller counts its frames in `timer` and runs its
// timeline against it; it owns a full-screen cover sheet `Top` and whatever sprites and text boxes
// it makes, and removes them before it hands over. Its step is always, in this order:
//   1. timer += 1 (while Counting());
//   2. keep the music at timer / 60 seconds (phases with music);
//   3. keys the phase answers at any frame;
//   4. the timeline;
//   5. per-frame maintenance (skipped once the controller has ended its turn).
#include "core/common.hpp"
#include "runtime/asset_ids.hpp"
#include "runtime/instance.hpp"
#include "timeline.hpp"

namespace quorvane {

class WaveBase : public qv::Instance {
public:
    int timer = 0;
    int Top = kNone;  // Obj_Sprite of Spr_Pixel over the whole screen; its alpha is the fade level

    void onStep() final;
    void visitFields(qv::FieldVisitor& v) const override;

    // Removes an owned sprite, text box or projectile if it still exists, and forgets it.
    static void Release(int& handle);

protected:
    virtual bool Counting() const { return true; }
    virtual bool KeepsMusicInStep() const { return false; }
    virtual void Keys() {}
    virtual void RunTimeline(const Timeline& tl) = 0;
    virtual void Maintain() {}

    // A sheet like Top: Spr_Pixel at the centre, 800 x 800 pixels, in a colour at an alpha.
    static int CreateSheet(Color colour, double sheetAlpha, double sheetDepth);
    // The phase's track from its frame 0 (gain 1, once), kept in Music.
    void StartMusic(qv::SoundId sound);
    // Cut-scenes put the arena and the soul out of view.
    void ParkOffStage();

    // Back to the battle menu.
    void EndTurn();
    // Straight into the next phase: the menu gets no turn in between.
    void HandOver();
};

}  // namespace quorvane
