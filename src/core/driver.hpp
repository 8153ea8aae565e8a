#pragma once
// The frame driver, present in every room the game is played in, and the restart.
#include <string>
#include <vector>

#include "common.hpp"
#include "runtime/input.hpp"
#include "runtime/instance.hpp"

namespace quorvane {

// The hidden chord that switches debug mode: hold the first two, press the third.
constexpr qv::Key kDebugChordHeld1 = qv::Key::D;
constexpr qv::Key kDebugChordHeld2 = qv::Key::B;
constexpr qv::Key kDebugChordPress = qv::Key::G;

// The overlay sits in front of everything the rooms draw.
constexpr double kDebugOverlayDepth = -1000;

// One line of the debug overlay: its text and its height on the screen (always at x 20).
struct DebugLine {
    double y;
    std::string text;
};

class Obj_Main : public qv::Object<Obj_Main> {
public:
    static constexpr const char* kName = "Obj_Main";
    int Mode = 0;  // debug page 0 .. 5

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void visitFields(qv::FieldVisitor& v) const override;

    // The lines of the page shown now (whether or not debug mode is on).
    std::vector<DebugLine> DebugLines() const;
};

// Resets the fields a restart resets and starts the game again in the title room.
void GameReload(qv::Game& game);

// Draws the finished screen four more times, offset, for a blur. Nothing in the game creates it.
class Misc_ScreenBlur : public qv::Object<Misc_ScreenBlur> {
public:
    static constexpr const char* kName = "Misc_ScreenBlur";
    void onDraw() override {}
    void onDrawEnd() override;
};

Point Windows_GetPosition();
void Windows_SetPosition(double x, double y);

}  // namespace quorvane
