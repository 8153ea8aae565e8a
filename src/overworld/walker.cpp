/*
 * Steers the walker and turns what it meets into changes of the shared game records. Each step
 * first puts the probe back on the walker, then moves, picks the animation frame, tries the event
 * blocks and last the Z key. The order matters: Animate reads the sprite and walktimer that Walk
 * sets, and the overlap and reach tests need the position after the move. A text, a battle or a
 * map change starts by setting State, with the id of an opened text box kept in the records.
 */
#include "walker.hpp"

#include "assets/sprite_ids.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "menu.hpp"
#include "runtime/game.hpp"
#include "text/text_box.hpp"
#include "things.hpp"
#include "view.hpp"

namespace quorvane {

namespace {
constexpr double kSubStep = 0.1;
constexpr double kReach = 20;
// The probe: a 2-pixel column stretched to 20 pixels across (a 1-pixel base cannot be centred).
constexpr double kProbeXScale = 10;

// Walking moves in tenths of a pixel; counted as whole tenths so that speed 3 takes exactly 31.
constexpr int SubSteps(double speed) {
    return int(speed * 10 + 0.5);
}

// Exactly one of dx and dy is nonzero; y grows downward, so Up is negative.
void Offset(Way way, double d, double& dx, double& dy) {
    dx = way == Way::Left ? -d : way == Way::Right ? d : 0;
    dy = way == Way::Up ? -d : way == Way::Down ? d : 0;
}

bool Pressed(qv::Key k) {
    return qv::game().input().pressed(k);
}
}  // namespace

void Obj_Player_Homo_Collision::onCreate() {
    sprite = Spr_Player_Homo_Collision;
    visible = false;
    blend = Colors::Cyan;
    xscale = kProbeXScale;
    yscale = 1;
}

void Obj_Player_Homo::onCreate() {
    sprite = Spr_Player_Homo_Walk1;
    frameSpeed = 0;  // the frame is set by hand
    Speed = 2;
    Wt = walktimer = 0;
    CanMove = true;
    Collision = game().create<Obj_Player_Homo_Collision>(x, y, -1)->id();
}

// The probe is an instance of its own and does not follow by itself, so this runs after every
// change of position here.
void Obj_Player_Homo::ResetCollision() {
    if (auto* probe = game().find<Obj_Player_Homo_Collision>(Collision)) {
        probe->x = x;
        probe->y = y;
    }
}

qv::Shape Obj_Player_Homo::ProbeShape() const {
    auto* probe = game().find<Obj_Player_Homo_Collision>(Collision);
    return probe ? qv::shapeAt(*probe, x, y) : qv::Shape{};
}

bool Obj_Player_Homo::CheckCollision(Way way) {
    auto* probe = game().find<Obj_Player_Homo_Collision>(Collision);
    // Without a probe the way counts as free, so the walker could pass through solids but would
    // not get stuck.
    if (!probe) return true;
    double dx, dy;
    Offset(way, kSubStep, dx, dy);
    return qv::placeMeeting<Obj_Block>(game(), *probe, x + dx, y + dy) == nullptr;
}

void Obj_Player_Homo::onStep() {
    ResetCollision();
    Walk();
    Animate();
    TouchBlocks();
    Interact();
    GameRecords& rec = Records(*this);
    // x and y follow the walker every step, while _x and _y are set only when a block or a save
    // point acts.
    rec.Player.x = x;
    rec.Player.y = y;
    // Counted after Interact, so in the first step back in OverWorld Wt is still 0 there and Z is
    // refused. The press that closed a text therefore cannot open it again.
    Wt += 1;
    if (!InState(PlayState::OverWorld)) Wt = 0;
}

void Obj_Player_Homo::Walk() {
    qv::Input& in = game().input();
    Speed = in.held(qv::Key::X) ? 4 : 3;
    if (!CanMove) {
        walktimer = 0;
        frame = 0;
        return;
    }
    struct Facing {
        qv::Key key;
        Way way;
        qv::SpriteId look;
        double xscale;
    };
    // One sideways sprite serves both ways; xscale -1 mirrors it for Right.
    static constexpr Facing kFacings[] = {{qv::Key::Up, Way::Up, Spr_Player_Homo_Walk3, 1},
                                          {qv::Key::Down, Way::Down, Spr_Player_Homo_Walk1, 1},
                                          {qv::Key::Left, Way::Left, Spr_Player_Homo_Walk2, 1},
                                          {qv::Key::Right, Way::Right, Spr_Player_Homo_Walk2, -1}};
    bool walking = false;
    // The arrows do not exclude each other. Up and Right together move a full step each, giving a
    // diagonal, and the later entry decides the look, here Right. Left and Right together cancel
    // out in the open.
    for (const Facing& f : kFacings) {
        if (!in.held(f.key)) continue;
        walking = true;
        Step(f.way);
        sprite = f.look;
        xscale = f.xscale;
    }
    // This depends on the keys, not on distance covered, so walking against a solid still
    // animates.
    if (walking) {
        walktimer += 1;
    } else {
        walktimer = 0;
        frame = 0;
    }
}

// Tenths of a pixel while the way is free: the walker stops less than 0.1 pixel short of a solid.
void Obj_Player_Homo::Step(Way way) {
    double dx, dy;
    Offset(way, kSubStep, dx, dy);
    // The way is tested before every tenth, and k runs up to and including SubSteps: with X held
    // that is 41 tenths, 4.1 pixels at most.
    for (int k = 0; k <= SubSteps(Speed) && CheckCollision(way); ++k) {
        x += dx;
        y += dy;
        ResetCollision();
    }
}

// Up and down: frames 0, 1, 0, 2 for ten steps each; sideways: 0, 1. Standing shows 0.
void Obj_Player_Homo::Animate() {
    if (walktimer == 0) {
        frame = 0;
        return;
    }
    if (sprite == Spr_Player_Homo_Walk2) {
        if (walktimer % 20 == 0) frame = 0;
        if (walktimer % 20 == 10) frame = 1;
        return;
    }
    static constexpr int kUpDown[] = {0, 1, 0, 2};
    // Between multiples of ten the frame stays. At walktimer 30 the index is 30 / 10 = 3, giving
    // frame 2; at 40 it wraps to index 0.
    if (walktimer % 10 == 0) frame = kUpDown[(walktimer % 40) / 10];
}

void Obj_Player_Homo::TouchBlocks() {
    GameRecords& rec = Records(*this);
    qv::Game& g = game();
    // Taken once for all three passes, since nothing below moves the walker. The passes do not
    // exclude each other: when blocks of several kinds overlap, the last pass decides State.
    const qv::Shape probe = ProbeShape();
    auto overlaps = [&](const qv::Instance& block) {
        return qv::shapesOverlap(probe, qv::shapeAt(block, block.x, block.y));
    };
    g.each<Obj_Block_Act1>([&](Obj_Block_Act1& block) {
        if (!overlaps(block)) return;
        // Removed at the touch, or a walker standing on it would set it off again.
        block.Remove();
        rec.Player._x = x;
        rec.Player._y = y;
        FakeRoomGoto(2);  // the encounter room, which leads into the battle
        rec.State = PlayState::Decision;
    });
    g.each<Obj_Block_Act2>([&](Obj_Block_Act2& block) {
        if (!overlaps(block)) return;
        MusicStop(rec.Music);
        rec.State = PlayState::Text;
        rec.OverWorldDialogue =
            OverWorldText(83, 30, Depth.Dialogue, block.Dialogue, Font_Dialogue, Snd_Voice)->id();
        block.Remove();
    });
    g.each<Obj_Block_Act3>([&](Obj_Block_Act3& block) {
        if (!overlaps(block)) return;
        MusicLoud(rec.Music, 0, 1000);
        rec.State = PlayState::NextRoom;
        CanMove = false;
        rec.NextRoom = block.Name;
        // The block's target, not the walker's own position as for a battle: where the walker is
        // to stand on the next map.
        rec.Player._x = block._x;
        rec.Player._y = block._y;
        block.Remove();
    });
}

// Within reach: one of the four points 20 pixels right, left, below or above lies inside it.
template <class T>
bool Obj_Player_Homo::InReach(const T& thing) const {
    // From (100, 100) the points are (120, 100), (80, 100), (100, 120) and (100, 80). Facing plays
    // no part, and a small thing lying diagonally is missed.
    const qv::Shape s = qv::shapeAt(thing, thing.x, thing.y);
    return qv::pointInShape(s, x + kReach, y) || qv::pointInShape(s, x - kReach, y) ||
           qv::pointInShape(s, x, y + kReach) || qv::pointInShape(s, x, y - kReach);
}

void Obj_Player_Homo::Interact() {
    GameRecords& rec = Records(*this);
    qv::Game& g = game();
    auto mayTalk = [&] {
        const Obj_MenuActs* menu = g.first<Obj_MenuActs>();
        // Nor while a menu text shows: the Z that used an item must not also talk.
        const bool menuBusy = menu && (menu->Menu || menu->Dialogue);
        return Pressed(qv::Key::Z) && InState(PlayState::OverWorld) && Wt >= 1 && !menuBusy;
    };
    bool savePoint = false;
    g.each<Obj_SavePoint>([&](Obj_SavePoint& s) { savePoint = savePoint || InReach(s); });
    if (savePoint && mayTalk()) {
        Wt = 0;
        CanMove = false;
        rec.Player._x = x;
        rec.Player._y = y;
        rec.State = PlayState::SaveText;
        rec.OverWorldDialogue =
            OverWorldText(83, 340, Depth.Dialogue, rec.DetermindText, Font_Dialogue, Snd_Voice)->id();
    }
    // After a save point has answered, State is SaveText and Wt is 0, so mayTalk fails below and
    // one Z never opens both texts.
    bool npc = false;
    g.each<Obj_Npc>([&](Obj_Npc& n) { npc = npc || InReach(n); });
    if (!npc || !mayTalk()) return;
    Wt = 0;
    CanMove = false;
    g.each<Obj_Npc>([&](Obj_Npc& n) {
        if (!InReach(n)) return;
        rec.State = PlayState::Text;
        rec.OverWorldDialogue =
            OverWorldText(83, 30, Depth.Dialogue, n.Dialogue, qv::FontId{n.Font}, n.Snd)->id();
    });
}

void Obj_Player_Homo::visitFields(qv::FieldVisitor& v) const {
    v.field("Speed", Speed);
    v.field("CanMove", CanMove);
    v.field("Wt", Wt);
    v.field("walktimer", walktimer);
    v.field("Collision", Collision);
}

}  // namespace quorvane
