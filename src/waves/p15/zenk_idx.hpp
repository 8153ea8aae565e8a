#pragma once
// The emblem of the fourth member: Spr_P15 in the middle of a ring of 36 ones and zeros that fly in
// one a frame from far out, settle at a gently breathing radius of about 200 and turn
// counter-clockwise by a degree a frame, each digit standing radially.
#include <vector>

#include "core/common.hpp"
#include "runtime/instance.hpp"

namespace quorvane {

class Obj_ZenkIdx : public qv::Object<Obj_ZenkIdx> {
public:
    static constexpr const char* kName = "Obj_ZenkIdx";
    static constexpr int kDigits = 36;
    static constexpr double kFar = 400;  // where every digit starts
    static constexpr Point kCentre{320, 120};

    double timer = 0;
    std::vector<double> radius = std::vector<double>(kDigits, kFar);  // digit i (1..36) at [i - 1]

    void onStep() override;
    void onDraw() override;
    void visitFields(qv::FieldVisitor& v) const override;

    // Digit i (1..36): its character, its direction from the centre (degrees counter-clockwise)
    // and the point it stands on.
    static char32_t Digit(int i);
    double Direction(int i) const;
    Point At(int i) const;
};

}  // namespace quorvane
