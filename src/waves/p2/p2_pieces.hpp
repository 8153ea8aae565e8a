#pragma once
// The two small objects of the phase-2 opening: the shards knocked off the soul, and the counter
// that falls from 64 to 32 under it.
#include "runtime/instance.hpp"

namespace quorvane {

// A shard: drops briefly, then flies up ever faster and fades out.
class Obj_P2_1 : public qv::Object<Obj_P2_1> {
public:
    static constexpr const char* kName = "Obj_P2_1";
    double hs = 0, vs = 5;

    void onCreate() override;
    void onStep() override;
    void visitFields(qv::FieldVisitor& v) const override;
};

// The counter: "64/N", always drawn from the left edge that "64/64" would have.
class Obj_P2_2 : public qv::Object<Obj_P2_2> {
public:
    static constexpr const char* kName = "Obj_P2_2";
    double Number = 64;

    void onDraw() override;
    void visitFields(qv::FieldVisitor& v) const override;
    double LeftEdge() const;
};

}  // namespace quorvane
