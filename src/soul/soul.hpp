#pragma once
// The battle soul: the heart the player steers in the arena, its eight modes, and its satellites
// (hit box and ground sensor, green-mode cover and shield, shots, fading shadows).
#include <string>

#include "soul_body.hpp"

namespace quorvane {

// Invisible box following a soul (sprite Spr_SoulCollision, whose box is 2 across and 1 deep, 1 to
// 2 pixels toward the feet from its origin). At scale 1 on the soul's centre it is the hit box; at
// 7 x 0.5, 8 pixels toward the feet, it is the ground sensor: 14 pixels across, lying from 0.5 to
// 1 pixel past the soul's 16 x 16 square. Held against an edge (within 0.1 pixel of it) the
// sensor lies wholly past the edge: it touches the wall and not the interior, so the soul is
// grounded every frame; resting on a platform it dips into the platform's top. From half a pixel
// away on it only meets the edge line or stays short of it: not grounded.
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
    void visitFields(qv::FieldVisitor& v) const override;
};

// SoulBase is an Instance already, so the soul names itself instead of deriving from Object<T>.
class Obj_Player_Soul : public SoulBody {
public:
    static constexpr const char* kName = "Obj_Player_Soul";
    const char* objectName() const override { return kName; }

    int hurtt = 0;    // frames of the current invulnerability period
    int krt = 0;      // frames counted while KR is above 0
    int choosen = 1;  // MERCY line: 1 Spare, 2 Flee (written by the battle controller)

    // Flight from battle: the soul runs off to the left.
    void Run();
    void Flash(double angle) override;

    void onBeginStep() override;
    void onStep() override;
    void onEndStep() override;
    void visitFields(qv::FieldVisitor& v) const override;

private:
    void Blink();
    void PlaceOutsideAttack();
    void DrainKr();
    void LandSlam();
};

// The battle's soul: at (320, 320), depth Player of Layer, its handle in Player.Soul. The battle
// creates it after the arena (see CreateArena), so the walls push it before its ground test.
int CreateSoul();

// The soul named by Player.Soul, or nullptr.
Obj_Player_Soul* MainSoul();

}  // namespace quorvane
