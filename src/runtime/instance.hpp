#pragma once
// Instances: the objects of the game. Every object kind is a small class deriving from Instance
// (through Object<T>, which gives it its name) and overriding the events it needs.
#include <string>

#include "fields.hpp"
#include "image.hpp"

namespace qv {

class Game;

// The value every absent instance or handle holds.
constexpr int kNone = -4;

class Instance {
public:
    virtual ~Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    virtual const char* objectName() const = 0;

    // Events. create runs inside Game::create, before it returns.
    virtual void onCreate() {}
    virtual void onBeginStep() {}
    virtual void onStep() {}
    virtual void onEndStep() {}
    virtual void onDraw();  // default: the instance's own sprite with its properties
    // After every draw: a last pass over the finished frame (screen-wide effects).
    virtual void onDrawEnd() {}
    virtual void onUser(int /*n*/) {}
    // The object's own fields (see fields.hpp); the standard properties are listed by the run time.
    virtual void visitFields(FieldVisitor& /*v*/) const {}
    // The standard properties, then the object's own fields: what the dump and the checksum read.
    void visitAll(FieldVisitor& v) const;

    // Standard properties.
    double x = 0, y = 0;
    double depth = 0;
    bool visible = true;
    int sprite = -1;   // sprite index, -1 none
    int mask = -1;     // collision sprite, -1: use sprite
    double frame = 0;  // image index; advanced by frameSpeed after the end step
    double frameSpeed = 1;
    double xscale = 1, yscale = 1;
    double rotation = 0;  // degrees counter-clockwise
    Color blend = 0xFFFFFF;
    double alpha = 1;
    double speed = 0;      // pixels per frame along direction; may be negative
    double direction = 0;  // degrees, kept in 0 .. 360

    int id() const { return id_; }
    bool alive() const { return alive_; }
    long createdFrame() const { return createdFrame_; }
    // Remove the instance: it finishes the event it is in and takes part in no later one.
    void destroy();

    Game& game() const { return *game_; }

    // Sets speed and direction from a velocity, and the reverse.
    double hspeed() const;
    double vspeed() const;
    void setVelocity(double hs, double vs);

protected:
    Instance() = default;

private:
    friend class Game;
    Game* game_ = nullptr;
    int id_ = kNone;
    int kind_ = -1;  // the number of its class (Game)
    bool alive_ = true;
    long createdFrame_ = 0;
};

// Gives an object kind its name: struct Obj_Foo : Object<Obj_Foo> { static constexpr const char* kName = ...
// }.
template <class T>
class Object : public Instance {
public:
    const char* objectName() const override { return T::kName; }
};

}  // namespace qv
