#pragma once
// The rig every puppet enemy shares: the puppet clock, the breathing and sway curves, and the list
// of parts a frame is assembled from. An object first composes its parts (pure layout, what tests
// read), then the rig draws them in order: scale 2, white blend, alpha and frame left to the
// renderer, which clamps alpha into 0..1 and wraps frame numbers around the frame count.
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "core/enemy_base.hpp"
#include "puppets/puppet.hpp"
#include "runtime/asset_ids.hpp"

namespace quorvane {

constexpr double kPartScale = 2;

// b = sin(w t) A - A: lifts a part between 0 and 2A pixels above its rest offset.
inline double Breath(double w, double amplitude, double t) {
    return std::sin(w * t) * amplitude - amplitude;
}
// Sideways drift (or a swing in degrees) of 3 either side.
inline double Sway(double w, double t) {
    return std::sin(w * t) * 3;
}

struct Corner {
    double x = 0, y = 0;
};

// One sprite placed at its origin, or (stretched) frame 0 mapped onto four corners given
// top-left, top-right, bottom-right, bottom-left.
struct PartDraw {
    qv::SpriteId sprite;
    int frame = 0;
    double x = 0, y = 0, rotation = 0, alpha = 1;
    bool stretched = false;
    Corner quad[4];
};

class Parts {
public:
    // No sprite (an unlisted selector value) adds nothing.
    void Part(qv::SpriteId sprite, int frame, double x, double y, double rotation, double alpha);
    void Legs(qv::SpriteId sprite, Corner tl, Corner tr, Corner br, Corner bl, double alpha);
    const std::vector<PartDraw>& list() const { return list_; }
    void clear() { list_.clear(); }

private:
    std::vector<PartDraw> list_;
};

// The sprite for a selector value 1..N, or none for 0 and anything unlisted.
qv::SpriteId Pick(int n, std::initializer_list<qv::SpriteId> oneBased);

// A part that a selector picks together with its own offset from the anchor.
struct Placed {
    qv::SpriteId sprite;
    double dx, dy;
};
// The entry for selector value 1..N, or null for 0 and anything unlisted.
template <size_t N>
const Placed* Select(int n, const Placed (&oneBased)[N]) {
    return n >= 1 && n <= int(N) ? &oneBased[n - 1] : nullptr;
}

// Clamps an alpha into 0..1 (the records the objects keep in range).
void ClampAlpha(Puppet& p);

class PuppetEnemy : public EnemyBase {
public:
    double timer = 0;  // the puppet clock: +1 at the start of every draw

    // The parts of the current frame, at the current clock, in drawing order.
    virtual void Compose(Parts& out) = 0;
    // Every record by its name, in drawing order (viewer, dump, tests).
    const std::vector<std::pair<const char*, Puppet*>>& Records() const { return records_; }
    Puppet* Record(std::string_view name) const;

    void onStep() override;
    void onDraw() override;
    void visitFields(qv::FieldVisitor& v) const override;

protected:
    // Called by each object's constructor, once per record, in drawing order.
    void Own(const char* name, Puppet& p) { records_.emplace_back(name, &p); }
    // The records this object keeps within 0..1, after the common clamps.
    virtual void ClampPuppets() = 0;

private:
    std::vector<std::pair<const char*, Puppet*>> records_;
    Parts parts_;
};

}  // namespace quorvane
