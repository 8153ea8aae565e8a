#pragma once
// The battle soul: the heart the player steers in the arena, its eight modes, and its satellites
// (hit box and ground sensor, green-mode cover and shield, shots, fading shadows).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/globals.hpp"
#include "core/soul_base.hpp"

namespace quorvane {

// The mode values (colour values; aimed yellow and run are one more than yellow and green).
namespace SoulMode {
constexpr double Red = Colors::Red;
constexpr double Cyan = Colors::Cyan;
constexpr double Yellow = Colors::Yellow;
constexpr double AimedYellow = Colors::Yellow + 1;
constexpr double Orange = Colors::Orange;
constexpr double Blue = Colors::Blue;
constexpr double Green = Colors::Green;
constexpr double Run = Colors::Green + 1;
}  // namespace SoulMode

// Invisible box following the soul. The same 2 x 2 shape serves as the hit box (scale 1 at the
// soul's centre) and as the ground sensor (7 x 0.5: 14 pixels across, 1 deep, 8 pixels toward the
// feet, so it lies just past an edge the soul is held against and straddles it a pixel away).
class Obj_Player_Collision : public qv::Object<Obj_Player_Collision> {
public:
    static constexpr const char* kName = "Obj_Player_Collision";
    void onCreate() override;
};

// The green mode's shield; placed and turned by the soul, tested by arrows.
class Obj_Player_Shield : public qv::Object<Obj_Player_Shield> {
public:
    static constexpr const char* kName = "Obj_Player_Shield";
    void onCreate() override;
};

// A shot of the yellow modes. It flies until a yellow projectile takes it down (the projectile
// removes both); shots that leave the room far behind remove themselves.
class Obj_PBullet : public qv::Object<Obj_PBullet> {
public:
    static constexpr const char* kName = "Obj_PBullet";
    void onCreate() override;
    void onStep() override;
    void Remove() { destroy(); }
};

// A fading copy of the soul: trails ("Normal") and the blue flash of Dir/Slam ("Big", which swells).
class Obj_Player_Soul_Shadow : public qv::Object<Obj_Player_Soul_Shadow> {
public:
    static constexpr const char* kName = "Obj_Player_Soul_Shadow";
    std::string tag = "Normal";
    void onCreate() override;
    void onStep() override;
    void dumpFields(nlohmann::json& out) const override;
};

// SoulBase is an Instance already, so the soul names itself instead of deriving from Object<T>.
class Obj_Player_Soul : public SoulBase {
public:
    static constexpr const char* kName = "Obj_Player_Soul";
    const char* objectName() const override { return kName; }

    double hurtt = 0;   // frames of the current invulnerability period
    double krt = 0;     // frames counted while KR is above 0
    // State (the mode) comes from SoulBase
    double choosen = 1;  // MERCY line: 1 Spare, 2 Flee (written by the battle controller)
    int Collision = qv::kNone;      // hit box, Obj_Player_Collision
    int JumpCollision = qv::kNone;  // blue mode ground sensor, Obj_Player_Collision
    double st = 0;                  // frames since the last shot
    double minst = 8;               // fewest frames between two shots
    bool use_re_force = true;       // a shot pushes the soul back
    double fire_re_force = 3;       // recoil speed of a shot
    double fire_delter = 0.15;      // recoil speed lost per frame
    bool isjumping = false;         // blue mode: in the air
    // slam, temp0 come from SoulBase
    int cover = qv::kNone;   // Obj_Sprite of Spr_SoulCover, one depth behind the soul
    int shield = qv::kNone;  // Obj_Player_Shield

    // Flight from battle: the soul runs off to the left.
    void Run();
    void Flash(double angle) override;

    void onCreate() override;
    void onBeginStep() override;
    void onStep() override;
    void onEndStep() override;
    void dumpFields(nlohmann::json& out) const override;

private:
    void Blink();
    void PlaceOutsideAttack();
    void ModeControl();
    void MoveByKeys(double step, double sign);
    void Shoot();
    void BlueStep();
    void GreenStep();
    void DrainKr();
    void UpdateColour();
    void PlaceBoxes();
    void GroundTest();
};

Obj_Player_Soul* MainSoul();

}  // namespace quorvane
