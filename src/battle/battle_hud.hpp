#pragma once
// The bottom strip of the battle: the four command buttons, and the name, level, HP bar, KR and
// HP numbers. In "Decision" it runs the button bar: Left and Right move the highlight, Z opens
// the chosen menu through the battle controller's confirm guard.
#include <string>

#include "core/globals.hpp"
#include "runtime/instance.hpp"

namespace quorvane {

constexpr Color kKrColor = qv::makeColor(197, 26, 234);

// The HP bar's pieces, in room pixels before the UISettings offset: red the whole bar, yellow
// the HP left, the KR part the last Kr points of it (only when Kr is not 0).
struct HpBarLayout {
    double barEnd;   // right end of the red bar: 277 + 1.2 x min(MaxHp, 99)
    double hpEnd;    // right end of the yellow part
    double krStart;  // left end of the KR part
    bool showKr;
    double labelX;  // Spr_Kr (HurtMode 2) or the numbers (HurtMode 1)
    double numbersX;
};
HpBarLayout LayoutHpBar(double hp, double maxHp, double kr, double hurtMode);

// "Hp / MaxHp". Leading zeros pad Hp to the digit count of MaxHp (up to three digits), so the
// numbers keep their width when HP drops below 10 or 100: "05 / 64", "007 / 150".
std::string HpNumbers(double hp, double maxHp);

class Obj_UI : public qv::Object<Obj_UI> {
public:
    static constexpr const char* kName = "Obj_UI";

    // The four button records of Buttons; the soul reads their on flags.
    ButtonRecord* Fight = nullptr;
    ButtonRecord* Act = nullptr;
    ButtonRecord* Items = nullptr;
    ButtonRecord* Mercy = nullptr;
    int choice = 1;       // 1 FIGHT, 2 ACT, 3 ITEM, 4 MERCY; kept across turns
    bool changed = true;  // the highlight still has to be written to the on flags

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void visitFields(qv::FieldVisitor& v) const override;

private:
    void TakeButtons();
    void DrawStatus() const;
};

}  // namespace quorvane
