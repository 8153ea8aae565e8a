#pragma once
// What every attack piece shares beyond the arena piece's rules: its damage settings, the hit
// test against the souls' hit boxes and being shot down by the yellow soul's shots. Each kind runs
// these pieces in its own order from its own events.
#include "core/common.hpp"
#include "runtime/asset_ids.hpp"
#include "soul/arena_piece.hpp"

namespace quorvane {

// The colour decides the colour rule of a hit.
class Projectile : public ArenaPiece {
public:
    // The Hurt defaults at the moment of creation (made before it joins its game: the game being run).
    Projectile();
    double HurtNum;
    double HurtType;
    bool MenuHurt = false;  // also hurts outside attack turns

    void visitFields(qv::FieldVisitor& v) const override;

protected:
    // Contact with a soul's hit box while hurting is allowed and the piece is opaque enough:
    // OnHit of the player record, which applies the colour rule.
    void hitTest();
    // A yellow piece touched by shots: each touching shot is removed, and the piece through Remove.
    // Returns true when it was removed.
    bool shotDownTest();
};

// Gives an arena piece kind its object name, as qv::Object does for plain instances.
template <class T, class Base = Projectile>
class ProjectileObject : public Base {
public:
    const char* objectName() const override { return T::kName; }
};

// A sound at a gain, never looped.
void PlayAtGain(qv::SoundId sound, double gain);

// Removes what a handle names, if it still exists: through its own Remove for attack pieces.
void RemoveHandle(int id);

}  // namespace quorvane
