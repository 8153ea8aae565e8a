#include "practice.hpp"

#include <cmath>

#include "arena.hpp"
#include "core/catalogue.hpp"
#include "core/globals.hpp"
#include "soul.hpp"
#include "soul/plateform.hpp"

namespace quorvane {

namespace {

// Keys: R I Y U O B G choose the mode (red, cyan, yellow, aimed yellow, orange, blue, green);
// J turns gravity a quarter, K slams toward the floor of the current gravity, T turns the box,
// M changes its size, P sends in a green platform, L a purple one.
class Obj_SoulPractice : public qv::Object<Obj_SoulPractice> {
public:
    static constexpr const char* kName = "Obj_SoulPractice";
    double gravity = 0;
    bool wide = false;

    void onCreate() override {
        CreateArena();
        CreateSoul();
        Records(*this).State = PlayState::Attacking;
        if (Obj_Arena_Arena* a = CurrentArena()) a->Resize(155, 125);
    }

    void onStep() override {
        GameRecords& rec = Records(*this);
        const qv::Input& in = game().input();
        using qv::Key;
        const struct {
            Key key;
            Color mode;
        } modes[] = {{Key::R, SoulMode::Red},         {Key::I, SoulMode::Cyan},   {Key::Y, SoulMode::Yellow},
                     {Key::U, SoulMode::AimedYellow}, {Key::O, SoulMode::Orange}, {Key::B, SoulMode::Blue},
                     {Key::G, SoulMode::Green}};
        for (const auto& m : modes)
            if (in.pressed(m.key)) {
                rec.Player.SetState(m.mode, true);
                gravity = 0;
            }
        if (in.pressed(Key::J)) {
            gravity = std::fmod(gravity + 90, 360);
            rec.Player.Dir(gravity, true, true);
        }
        if (in.pressed(Key::K)) rec.Player.Slam(gravity, true);
        Obj_Arena_Arena* a = CurrentArena();
        if (a && in.pressed(Key::T)) a->rotation = a->rotation == 0 ? 45 : 0;
        if (a && in.pressed(Key::M)) {
            wide = !wide;
            a->Resize(wide ? 320 : 155, wide ? 180 : 125);
        }
        if (in.pressed(Key::P) || in.pressed(Key::L)) {
            auto* p = game().create<Obj_Plateform>(160, 350, Layer.Player);
            p->tag = in.pressed(Key::P) ? "Green" : "Purple";
            p->xspeed = 1;
            p->RemoveTime = 600;
        }
    }

    void onDraw() override {
        const qv::Font* f = FontById(Font_Plain);
        if (!f) return;
        game().renderer().drawText(*f, 20, 20, "R I Y U O B G: modes   J: turn gravity   K: slam");
        game().renderer().drawText(*f, 20, 44, "T: turn the box   M: resize it   P / L: platforms");
    }

    void visitFields(qv::FieldVisitor& v) const override {
        v.field("gravity", gravity);
        v.field("wide", wide);
    }
};

}  // namespace

void BuildSoulPractice(qv::Game& g) {
    g.create<Obj_SoulPractice>(0, 0, Layer.Bottom);
}

}  // namespace quorvane
