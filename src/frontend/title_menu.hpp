#pragma once
// The title room's controller: the logo, the glitch stretch (a coin-spinning logo, a growing zoom
// and shake, a garbled window caption), the title hit at frame 360, then the main menu with Start,
// New Game and Credits. C skips to the title hit.
#include <string_view>
#include <vector>

#include "core/common.hpp"
#include "runtime/instance.hpp"

namespace quorvane {

class Obj_CreditsDrawer;

// The menu's own page (its field State, not the global state of play).
enum class TitlePage { Menu, Credits };
constexpr const char* ToString(TitlePage p) {
    return p == TitlePage::Credits ? "Credits" : "Menu";
}
constexpr std::string_view enumName(TitlePage p) {
    return ToString(p);
}

class Obj_Menu : public qv::Object<Obj_Menu> {
public:
    static constexpr const char* kName = "Obj_Menu";

    // The frames the timeline turns on.
    static constexpr int kIntroMusicAt = 60, kTitleHitAt = 360, kRiseAt = 420, kMenuAt = 480;

    int timer = 0;
    // The logo's spin angle during the glitch stretch; from the rise on, the background's fade (0 .. 180).
    double fade = 0;
    int Title = kNone;
    std::vector<int> Shadow;  // the title's trail, front first
    int Start = kNone, NewGame = kNone, Credits = kNone;
    int CreditsDrawer = kNone;
    int Choice = 1;  // 1 Start, 2 New Game, 3 Credits
    TitlePage State = TitlePage::Menu;

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void visitFields(qv::FieldVisitor& v) const override;

private:
    void StepGlitch();
    void TitleHit();
    void StepRise();
    void StepMenu();
    void StepCredits();
    Obj_CreditsDrawer* Drawer() const;
};

}  // namespace quorvane
