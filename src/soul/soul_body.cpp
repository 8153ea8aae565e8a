/*
 * Turns keys into position, facing and satellite placement for a battle heart. SteerByMode picks
 * the response from State and leaves speed and direction set but not applied. GravityStep relies
 * on isjumping from the latest GroundTest, and GroundTest reads the sensor where PlaceBoxes last
 * put it, so steering, placing and testing feed each other from frame to frame. Satellites are
 * kept as ids and looked up at each use, so one that no longer exists is skipped.
 */
#include "soul_body.hpp"

#include <algorithm>
#include <cmath>

#include "arena.hpp"
#include "assets/sound_ids.hpp"
#include "assets/sprite_ids.hpp"
#include "core/angles.hpp"
#include "core/helpers.hpp"
#include "core/sprite.hpp"
#include "runtime/collision.hpp"
#include "runtime/game.hpp"
#include "soul.hpp"
#include "soul/plateform.hpp"

namespace quorvane {

namespace {

// Angles here come out of floating-point sums, so quarter turns are matched within a millionth
// instead of exactly.
bool Near(double a, double b) {
    return std::abs(a - b) < 1e-6;
}
}  // namespace

// Only the position is taken from the soul; colour and angle come from the caller, so a flash can
// differ from the heart's current look.
int SoulBody::MakeShadow(const char* tag, Color colour, double angle) const {
    auto* s = game().create<Obj_Player_Soul_Shadow>(x, y, Layer.Player);
    s->x = x;
    s->y = y;
    s->tag = tag;
    s->blend = colour;
    s->rotation = angle;
    return s->id();
}

void SoulBody::onCreate() {
    sprite = Spr_Soul;
    mask = sprite;  // the containment's shape stays the heart's square whatever heart is shown
    frameSpeed = 0;
    blend = Colors::Red;
    CreateBoxes();
    CreateCoverShield();
}

void SoulBody::CreateBoxes() {
    Collision = game().create<Obj_Player_Collision>(x, y, Layer.Bullet)->id();
    JumpCollision = game().create<Obj_Player_Collision>(x, y, Layer.Bullet)->id();
}

// Both pieces start at opacity 0 until ShieldStep raises them to 1. ShieldStep never lowers them
// again, so leaving the green mode takes a call to HideCoverShield.
void SoulBody::CreateCoverShield() {
    cover = CreateSprite(Spr_SoulCover, x, y, depth + 1);
    if (qv::Instance* c = game().find(cover)) c->alpha = 0;
    auto* s = game().create<Obj_Player_Shield>(x, y, Layer.Bullet - 1);
    s->alpha = 0;
    shield = s->id();
}

void SoulBody::RemoveSatellites() {
    for (int piece : {Collision, JumpCollision, cover, shield})
        if (qv::Instance* in = game().find(piece)) in->destroy();
}

void SoulBody::HideCoverShield() {
    for (int piece : {cover, shield})
        if (qv::Instance* in = game().find(piece)) in->alpha = 0;
}

void SoulBody::SteerByMode(const SoulKeys& keys) {
    const qv::Input& in = game().input();
    // Decay runs before a new shot, so a recoil of 3 starts whole and, at 0.15 a frame, is gone
    // after about 20 frames. The floor of 0 keeps it from turning into a forward push. Testing
    // blend covers both yellow modes, which UpdateColour gives the same colour.
    if (use_re_force && blend == Colors::Yellow) speed = std::max(0.0, speed - fire_delter);
    bool slow = in.held(qv::Key::X);
    switch (State) {
    case SoulMode::Red:
        MoveByKeys(keys, slow ? 1 : 2, 1);
        break;
    case SoulMode::Cyan:
        MoveByKeys(keys, slow ? 1 : 2, -1);
        break;
    case SoulMode::Yellow:
    case SoulMode::AimedYellow: {
        st += 1;
        if (State == SoulMode::Yellow) {
            rotation = 180;
        } else {
            double mx = game().mouseX(), my = game().mouseY();
            // Screen y grows downward, hence the negated difference. A mouse straight to the right
            // gives rotation 90, from which Shoot derives direction 0.
            rotation = std::atan2(-(my - y), mx - x) / kDegToRad + 90;
        }
        MoveByKeys(keys, slow ? 0.75 : 1.5, 1);
        if (in.pressed(qv::Key::Z) && st >= minst) Shoot();
        break;
    }
    case SoulMode::Orange: {
        const struct {
            qv::Key key;
            double dir;
        } drifts[] = {{keys.Left, 180}, {keys.Right, 0}, {keys.Up, 90}, {keys.Down, 270}};
        // A press, not a hold, sets the drift, so the heart keeps moving at 2 after the key is
        // released. If two keys go down in one frame, the later entry wins.
        for (const auto& d : drifts)
            if (in.pressed(d.key)) {
                direction = d.dir;
                speed = 2;
            }
        MakeShadow("Normal", blend, rotation);
        break;
    }
    case SoulMode::Blue:
        GravityStep(keys);
        break;
    case SoulMode::Green:
        ShieldStep(keys);
        break;
    default:
        break;  // run: the soul's own placement moves it
    }
}

// Opposite keys cancel out, and a diagonal moves the full step on both axes. A sign of -1 reverses
// every key, which is the cyan mode's whole difference from red.
void SoulBody::MoveByKeys(const SoulKeys& keys, double step, double sign) {
    const qv::Input& in = game().input();
    double s = step * sign;
    if (in.held(keys.Left)) x -= s;
    if (in.held(keys.Right)) x += s;
    if (in.held(keys.Up)) y -= s;
    if (in.held(keys.Down)) y += s;
}

void SoulBody::Shoot() {
    LoadMusic(Snd_SoulShot, 0.6, false);
    st = 0;
    auto* shot = game().create<Obj_PBullet>(x, y, Layer.Player);
    shot->rotation = rotation - 180;
    shot->speed = 8;
    // In plain yellow, rotation 180 gives the shot rotation 0 and direction 90, straight up; the
    // recoil below then gets 270, exactly opposite.
    shot->direction = Wrap360(shot->rotation + 90);
    if (use_re_force) {
        speed = fire_re_force;
        direction = Wrap360(rotation + 90);
    }
}

void SoulBody::GravityStep(const SoulKeys& keys) {
    const qv::Input& in = game().input();
    // A grounded heart restarts from 0 each frame; an airborne one gains 0.15 up to 5. A slam
    // replaces both with 15, beyond that cap.
    speed = isjumping && !slam ? std::min(5.0, speed + 0.15) : 0;
    speed = slam ? 15 : std::min(speed, 5.0);
    // The feet point along direction, the way gravity pulls: 270 gives 360, wrapped to 0, an
    // upright heart. At anything but a quarter turn, no key below moves it or makes it jump.
    rotation = direction + 90;
    double d = Wrap360(rotation);

    double step = in.held(qv::Key::X) ? 1 : 2;
    bool upright = Near(d, 0) || Near(d, 180), sideways = Near(d, 90) || Near(d, 270);
    if (upright) {
        if (in.held(keys.Left)) x -= step;
        if (in.held(keys.Right)) x += step;
    } else if (sideways) {
        if (in.held(keys.Up)) y -= step;
        if (in.held(keys.Down)) y += step;
    }

    // The key that points away from the floor.
    bool jumpHeld = false;
    if (Near(d, 0))
        jumpHeld = in.held(keys.Up);
    else if (Near(d, 90))
        jumpHeld = in.held(keys.Left);
    else if (Near(d, 180))
        jumpHeld = in.held(keys.Down);
    else if (Near(d, 270))
        jumpHeld = in.held(keys.Right);
    // Negative speed runs against gravity. While the key is held the rise slows from -5 to -4.85
    // and onward; letting go cuts it to 0, so the length of the hold sets the height.
    if (jumpHeld && !isjumping) speed = -5;
    if (speed < 0 && !jumpHeld && !slam) speed = 0;

    // Feet inside a platform: back out against gravity. A platform is a finite bar, so the walk out
    // is short; the cap only guards against a broken shape.
    constexpr int kBackOutCap = 100000;
    // Requiring speed 0 leaves a heart alone while it rises or falls through a platform. With
    // gravity at 270 the vector is (0, 1): the probe sits at y + 8 and each pass lifts the heart
    // by 0.1.
    double gx = std::cos(direction * kDegToRad), gy = -std::sin(direction * kDegToRad);
    for (int i = 0;
         i < kBackOutCap && speed == 0 && qv::collisionPoint<Obj_Plateform>(game(), x + 8 * gx, y + 8 * gy);
         ++i) {
        x -= 0.1 * gx;
        y -= 0.1 * gy;
    }
}

void SoulBody::ShieldStep(const SoulKeys& keys) {
    const qv::Input& in = game().input();
    for (int piece : {cover, shield})
        if (qv::Instance* p = game().find(piece)) {
            p->alpha = 1;
            p->x = x;
            p->y = y;
        }
    auto* s = game().find(shield);
    if (!s) return;
    // The shield keeps its last facing until another press. For presses in the same frame the
    // later check wins, so Right beats the rest.
    if (in.pressed(keys.Up)) s->rotation = 0;
    if (in.pressed(keys.Down)) s->rotation = 180;
    if (in.pressed(keys.Left)) s->rotation = 90;
    if (in.pressed(keys.Right)) s->rotation = 270;
}

// Run keeps the previous colour, since its value only marks a mode.
void SoulBody::UpdateColour() {
    if (State == SoulMode::Run) return;
    blend = State == SoulMode::AimedYellow ? SoulMode::Yellow : State;
}

void SoulBody::PlaceBoxes(double sensorAcross) {
    if (qv::Instance* box = game().find(Collision)) {
        box->x = x;
        box->y = y;
    }
    if (qv::Instance* sensor = game().find(JumpCollision)) {
        // Rotation minus 90 points to the feet: rotation 0 puts the sensor at (x, y + 8), rotation
        // 90 at (x + 8, y).
        double a = (rotation - 90) * kDegToRad;
        sensor->x = x + 8 * std::cos(a);
        sensor->y = y - 8 * std::sin(a);
        sensor->rotation = rotation;
        sensor->xscale = sensorAcross;
        sensor->yscale = 0.5;
    }
}

// Call PlaceBoxes first, as the sensor is tested where it stands. Without a sensor the soul counts
// as airborne.
bool SoulBody::GroundTest() {
    qv::Instance* sensor = game().find(JumpCollision);
    bool grounded = false;
    if (sensor) {
        Obj_Plateform* carrier = nullptr;
        game().each<Obj_Plateform>([&](Obj_Plateform& p) {
            if (!qv::placeMeeting(*sensor, sensor->x, sensor->y, p)) return;
            grounded = true;
            if (!carrier && p.tag == "Green") carrier = &p;
        });
        // Only the first green platform touched carries the soul, so overlapping ones don't add
        // up. With x at 101 and temp1 at 100, the soul moves 2.
        if (carrier) {
            x += 2 * (carrier->x - carrier->temp1);
            y += 2 * (carrier->y - carrier->temp2);
        }
        // An arena edge counts as floor only while the sensor is clear of the interior; otherwise
        // a heart floating inside near an edge could pass for grounded.
        grounded =
            grounded || (qv::placeMeeting<Obj_Arena_Collision>(game(), *sensor, sensor->x, sensor->y) &&
                         !qv::placeMeeting<Obj_Arena_MainCollision>(game(), *sensor, sensor->x, sensor->y));
    }
    isjumping = !grounded;
    return grounded;
}

void SoulBody::visitFields(qv::FieldVisitor& v) const {
    SoulBase::visitFields(v);
    v.field("Collision", Collision);
    v.field("JumpCollision", JumpCollision);
    v.field("st", st);
    v.field("minst", minst);
    v.field("use_re_force", use_re_force);
    v.field("fire_re_force", fire_re_force);
    v.field("fire_delter", fire_delter);
    v.field("isjumping", isjumping);
    v.field("cover", cover);
    v.field("shield", shield);
}

}  // namespace quorvane
