#include "driver.hpp"

#include "battle/enemy_base.hpp"
#include "camera.hpp"
#include "catalogue.hpp"
#include "helpers.hpp"
#include "runtime/format.hpp"
#include "runtime/game.hpp"

namespace quorvane {

namespace {
void PlaySelect() { LoadMusic(28, 1, false); }
}  // namespace

void Obj_Main::onCreate() {
    // The generator is seeded once, when the program starts (from the clock, or --seed): seeding
    // again per room would make replays differ.
    game().platform().setCaption("Quorvane");
    Camera = game().create<Obj_Camera>(0, 0, 0)->id();
    Mode = 0;
    visible = true;
    depth = kDebugOverlayDepth;
}

void Obj_Main::onStep() {
    qv::Input& in = game().input();
    Timer += 1;
    if (Player.Hp <= 0) {
        if (!Debug) {
            game().mixer().stopAll();
            game().gotoRoom("Room_GameOver");
        } else {
            Player.Hp = Player.MaxHp;
            Player.Kr = 0;
        }
    }
    if (in.pressed(qv::Key::Q) && Debug) {
        Mode = double((int(Mode) + 1) % 6);
        PlaySelect();
    }
    if (in.pressed(qv::Key::E) && Debug) {
        Mode = Mode == 0 ? 5 : Mode - 1;
        PlaySelect();
    }
    if (in.held(kDebugChordHeld1) && in.held(kDebugChordHeld2) && in.pressed(kDebugChordPress)) {
        PlaySelect();
        Debug = !Debug;
    }
    if (in.pressed(qv::Key::F2)) GameReload();
    if (in.pressed(qv::Key::F4)) game().platform().setFullscreen(!game().platform().fullscreen());
}

void Obj_Main::DrawLine(double y, const std::string& label, const std::string& value) const {
    const qv::Font* font = FontByName("Font_Text");
    if (!font) return;
    // Room coordinates: the overlay moves with the camera.
    game().renderer().drawText(*font, 20, y, label + value, Colors::White, 1);
}

void Obj_Main::onDraw() {
    if (!Debug) return;
    using qv::formatNumber;
    DrawLine(20, "DEBUG", "");
    DrawLine(40, "FPS:", formatNumber(game().platform().measuredFps()));
    switch (int(Mode)) {
    case 1:
        DrawLine(60, "PlayerX:", formatNumber(Player.x));
        DrawLine(80, "PlayerY:", formatNumber(Player.y));
        DrawLine(100, "PlayerState:", formatNumber(Player.State));
        break;
    case 2:
        DrawLine(60, "MouseX:", formatNumber(game().mouseX()));
        DrawLine(80, "MouseY:", formatNumber(game().mouseY()));
        break;
    case 3:
        // Outside a battle there is no enemy: only the first two lines.
        if (auto* e = game().find<EnemyBase>(Enemy)) {
            DrawLine(60, "EnemyX:", formatNumber(e->x));
            DrawLine(80, "EnemyY:", formatNumber(e->y));
            DrawLine(100, "EnemyHp:", formatNumber(e->Hp));
            DrawLine(120, "EnemyDef:", formatNumber(e->Def));
            DrawLine(140, "EnemyCanMercy:", formatNumber(e->CanMercy));
            DrawLine(160, "EnemyCanMiss:", formatNumber(e->CanMiss));
        }
        break;
    case 4: DrawLine(60, "State:", State); break;
    case 5:
        if (Obj_Camera* c = CurrentCamera()) {
            DrawLine(60, "CameraX:", formatNumber(c->x));
            DrawLine(80, "CameraY:", formatNumber(c->y));
        }
        break;
    default: break;
    }
}

void Obj_Main::dumpFields(nlohmann::json& out) const { out["Mode"] = Mode; }

void GameReload() {
    Wave = 3;
    BattleDialogue = kBattleDialogueInitial;
    Player.Hp = Player.MaxHp;
    Player.Kr = 0;
    State = States.Decision;
    Player.Items.clear();
    Player.Phone = PhoneBook{};
    RoomTemp = MapFlags{};
    qv::game().restart();
}

void Misc_ScreenBlur::onDrawEnd() {
    qv::Renderer& r = game().renderer();
    for (auto [dx, dy] : {std::pair{5, 5}, {-5, 5}, {5, -5}, {-5, -5}}) r.redrawFrame(dx, dy, 0.5);
}

Point Windows_GetPosition() {
    int x = 0, y = 0;
    qv::game().platform().windowPosition(x, y);
    return Point{double(x), double(y)};
}

void Windows_SetPosition(double x, double y) { qv::game().platform().setWindowPosition(int(x), int(y)); }

}  // namespace quorvane
