#pragma once
// What stands on an overworld map besides the walker: solid blocks, the non-player character, the
// save point and the three event blocks that act when the walker's probe overlaps them.
#include <string>

#include "assets/font_ids.hpp"
#include "assets/sound_ids.hpp"
#include "core/common.hpp"
#include "runtime/instance.hpp"

namespace quorvane {

// A 64 x 64 solid at scale 1, origin at its centre; it blocks only the walker's probe.
class Obj_Block : public qv::Object<Obj_Block> {
public:
    static constexpr const char* kName = "Obj_Block";
    static constexpr double kSize = 64;
    void onCreate() override;
    void Remove() { destroy(); }
};

// The event blocks: a flat square of their colour, drawn at 32 times a 2 x 2 base, with a mark
// on it that tells what it does.
class EventBlock : public qv::Instance {
public:
    void onCreate() override;
    void onDraw() override;
    void Remove() { destroy(); }

protected:
    virtual int Mark() const = 0;  // the frame of the mark drawn on the square
};

// Starts a battle.
class Obj_Block_Act1 : public EventBlock {
public:
    static constexpr const char* kName = "Obj_Block_Act1";
    const char* objectName() const override { return kName; }
    void onCreate() override;

protected:
    int Mark() const override { return 0; }
};

// Shows its dialogue.
class Obj_Block_Act2 : public EventBlock {
public:
    static constexpr const char* kName = "Obj_Block_Act2";
    const char* objectName() const override { return kName; }
    Pages Dialogue{"[s]请马上修改我！"};
    void onCreate() override;
    void visitFields(qv::FieldVisitor& v) const override;

protected:
    int Mark() const override { return 1; }
};

// Rebuilds the map Name with the walker at (_x, _y).
class Obj_Block_Act3 : public EventBlock {
public:
    static constexpr const char* kName = "Obj_Block_Act3";
    const char* objectName() const override { return kName; }
    std::string Name = "Basics";
    double _x = 320, _y = 320;
    void onCreate() override;
    void visitFields(qv::FieldVisitor& v) const override;

protected:
    int Mark() const override { return 2; }
};

class Obj_Npc : public qv::Object<Obj_Npc> {
public:
    static constexpr const char* kName = "Obj_Npc";
    Pages Dialogue{"[s]请马上修改我！"};
    int Font = Font_EnemyDialogue.index;
    qv::SoundId Snd = Snd_VoiceMonster;
    int timer = 0;
    int Collision = kNone;  // its own invisible solid, the size of its picture

    void onCreate() override;
    void onStep() override;
    void visitFields(qv::FieldVisitor& v) const override;
    void Remove() { destroy(); }

private:
    void FitCollision();
};

class Obj_SavePoint : public qv::Object<Obj_SavePoint> {
public:
    static constexpr const char* kName = "Obj_SavePoint";
    int timer = 0;
    int Collision = kNone;  // an invisible solid, 0.6 of a block

    void onCreate() override;
    void onStep() override;
    void visitFields(qv::FieldVisitor& v) const override;
    void Remove() { destroy(); }
};

}  // namespace quorvane
