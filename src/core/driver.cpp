#include "driver.hpp"

#include <cctype>
#include <cstring>
#include <initializer_list>

#include "camera.hpp"
#include "catalogue.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "helpers.hpp"
#include "runtime/field_text.hpp"
#include "runtime/format.hpp"
#include "runtime/game.hpp"

namespace quorvane {

namespace {
void PlaySelect() {
    LoadMusic(Snd_Select, 1, false);
}
}  // namespace

void Obj_Main::onCreate() {
    // The generator is seeded once, when the program starts (from the clock, or --seed): seeding
    // again per room would make replays differ.
    game().platform().setCaption("Quorvane");
    Records(*this).Camera = game().create<Obj_Camera>(0, 0, 0)->id();
    Mode = 0;
    visible = true;
    depth = kDebugOverlayDepth;
}

void Obj_Main::onStep() {
    GameRecords& rec = Records(*this);
    qv::Input& in = game().input();
    rec.Timer += 1;
    if (rec.Player.Hp <= 0) {
        if (!rec.Debug) {
            game().mixer().stopAll();
            game().gotoRoom("Room_GameOver");
        } else {
            rec.Player.Hp = rec.Player.MaxHp;
            rec.Player.Kr = 0;
        }
    }
    if (in.pressed(qv::Key::Q) && rec.Debug) {
        Mode = (Mode + 1) % 6;
        PlaySelect();
    }
    if (in.pressed(qv::Key::E) && rec.Debug) {
        Mode = Mode == 0 ? 5 : Mode - 1;
        PlaySelect();
    }
    if (in.held(kDebugChordHeld1) && in.held(kDebugChordHeld2) && in.pressed(kDebugChordPress)) {
        PlaySelect();
        rec.Debug = !rec.Debug;
    }
    if (in.pressed(qv::Key::F2)) GameReload(game());
    if (in.pressed(qv::Key::F4)) game().platform().setFullscreen(!game().platform().fullscreen());
}

std::vector<DebugLine> Obj_Main::DebugLines() const {
    GameRecords& rec = Records(*this);
    using qv::formatNumber;
    std::vector<DebugLine> lines = {{20, "DEBUG"},
                                    {40, "FPS:" + formatNumber(game().platform().measuredFps())}};
    auto add = [&](double lineY, const char* label, const std::string& value) {
        lines.push_back({lineY, label + value});
    };
    // Fields of an instance, read through its field list, one a line from y 60 on: "EnemyHp:",
    // "CameraX:" (the field's name after the prefix, with a capital).
    auto addFields = [&](const char* prefix, const qv::Instance& in,
                         std::initializer_list<const char*> names) {
        double lineY = 60;
        for (const char* name : names) {
            std::string label = prefix + std::string(name) + ":";
            label[std::strlen(prefix)] = char(std::toupper(static_cast<unsigned char>(*name)));
            lines.push_back({lineY, label + qv::fieldText(in, name)});
            lineY += 20;
        }
    };
    switch (Mode) {
    case 1:
        add(60, "PlayerX:", formatNumber(rec.Player.x));
        add(80, "PlayerY:", formatNumber(rec.Player.y));
        add(100, "PlayerState:", formatNumber(rec.Player.State));
        break;
    case 2:
        add(60, "MouseX:", formatNumber(game().mouseX()));
        add(80, "MouseY:", formatNumber(game().mouseY()));
        break;
    case 3:
        // Outside a battle there is no enemy: only the first two lines.
        if (auto* e = game().find<EnemyBase>(rec.Enemy))
            addFields("Enemy", *e, {"x", "y", "Hp", "Def", "CanMercy", "CanMiss"});
        break;
    case 4:
        add(60, "State:", ToString(rec.State));
        break;
    case 5:
        if (Obj_Camera* c = CurrentCamera()) addFields("Camera", *c, {"x", "y"});
        break;
    default:
        break;
    }
    return lines;
}

void Obj_Main::onDraw() {
    if (!Records(*this).Debug) return;
    const qv::Font* font = FontById(Font_Text);
    if (!font) return;
    // Read before the view changes: the mouse page asks the view for room coordinates.
    std::vector<DebugLine> lines = DebugLines();
    // Pinned to the screen, not to the room: the title zooms and drifts its camera and the
    // battle shakes and turns it, which would push a room-placed overlay off screen or tilt it.
    // A dim backing under each line keeps the white text readable over the arena and the bones.
    qv::Renderer& r = game().renderer();
    const qv::View roomView = r.view();
    r.setView(qv::View{});
    for (const DebugLine& line : lines) {
        std::u32string text = qv::utf8ToU32(line.text);
        double w = qv::Renderer::textWidth(*font, text), h = qv::Renderer::textHeight(*font, text);
        r.drawRect(18, line.y - 1, 20 + w + 1, line.y + h, Colors::Black, 0.6);  // corners inclusive
        r.drawText(*font, 20, line.y, text, Colors::White, 1);
    }
    r.setView(roomView);
}

void Obj_Main::visitFields(qv::FieldVisitor& v) const {
    v.field("Mode", Mode);
}

void GameReload(qv::Game& game) {
    Records(game).ResetForRestart();
    game.restart();
}

void Misc_ScreenBlur::onDrawEnd() {
    game().renderer().redrawFrameCopies({{5, 5}, {-5, 5}, {5, -5}, {-5, -5}}, 0.5);
}

Point Windows_GetPosition() {
    int x = 0, y = 0;
    qv::game().platform().windowPosition(x, y);
    return Point{double(x), double(y)};
}

void Windows_SetPosition(double x, double y) {
    qv::game().platform().setWindowPosition(int(x), int(y));
}

}  // namespace quorvane
