#pragma once
// What the main soul and the additional soul share: the mode rules that the keys drive, the two
// collision boxes, the green mode's cover and shield, shots and trails, and the gravity mode's
// ground test. Each soul runs these pieces from its own events, with its own keys.
#include "core/common.hpp"
#include "core/soul_base.hpp"
#include "runtime/input.hpp"

namespace quorvane {

// The mode values (colour values; aimed yellow and run are one more than yellow and green).
namespace SoulMode {
constexpr Color Red = Colors::Red;
constexpr Color Cyan = Colors::Cyan;
constexpr Color Yellow = Colors::Yellow;
constexpr Color AimedYellow = Colors::Yellow + 1;
constexpr Color Orange = Colors::Orange;
constexpr Color Blue = Colors::Blue;
constexpr Color Green = Colors::Green;
constexpr Color Run = Colors::Green + 1;
}  // namespace SoulMode

// The four steering keys of one soul.
struct SoulKeys {
    qv::Key Left, Right, Up, Down;
};
constexpr SoulKeys kArrowKeys{qv::Key::Left, qv::Key::Right, qv::Key::Up, qv::Key::Down};
constexpr SoulKeys kLetterKeys{qv::Key::A, qv::Key::D, qv::Key::W, qv::Key::S};

class SoulBody : public SoulBase {
public:
    int Collision = qv::kNone;      // hit box, Obj_Player_Collision
    int JumpCollision = qv::kNone;  // gravity mode ground sensor, Obj_Player_Collision
    int st = 0;                     // frames since the last shot
    int minst = 8;                  // fewest frames between two shots
    bool use_re_force = true;       // a shot pushes the soul back
    double fire_re_force = 3;       // recoil speed of a shot
    double fire_delter = 0.15;      // recoil speed lost per frame
    bool isjumping = false;         // gravity mode: in the air
    int cover = qv::kNone;          // Obj_Sprite of Spr_SoulCover, one depth behind the soul
    int shield = qv::kNone;         // Obj_Player_Shield

    // A fading copy of this soul: the orange trail ("Normal") or the blue flash ("Big").
    int MakeShadow(const char* tag, Color colour, double angle) const;

    // A red heart with its boxes, cover and shield.
    void onCreate() override;
    void visitFields(qv::FieldVisitor& v) const override;

protected:
    void CreateBoxes();  // Collision and JumpCollision
    void CreateCoverShield();
    void RemoveSatellites();  // boxes, cover and shield
    void HideCoverShield();

    // Recoil decay, then the mode's response to the keys (attack turns).
    void SteerByMode(const SoulKeys& keys);
    void UpdateColour();
    // Hit box at the centre; ground sensor `sensorAcross` wide (in scale units) toward the feet.
    void PlaceBoxes(double sensorAcross);
    // The gravity mode's ground test: sets isjumping, lets a green platform carry the soul.
    // Returns whether the soul is grounded.
    bool GroundTest();

private:
    void MoveByKeys(const SoulKeys& keys, double step, double sign);
    void Shoot();
    void GravityStep(const SoulKeys& keys);
    void ShieldStep(const SoulKeys& keys);
};

}  // namespace quorvane
