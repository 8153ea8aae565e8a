// The puppet viewer: one boss enemy at its starting pose, breathing, with keys that step through
// the objects, the members and their frames, hands and modes. For looking at the art and the joins.
#include "puppets/viewer.hpp"

#include <string>

#include "core/catalogue.hpp"
#include "puppets/puppets.hpp"
#include "runtime/format.hpp"

namespace quorvane {

namespace {

using qv::Key;

int Cycle(int v, int step, int count) {
    return ((v + step) % count + count) % count;
}

class Obj_PuppetViewer : public qv::Object<Obj_PuppetViewer> {
public:
    static constexpr const char* kName = "Obj_PuppetViewer";

    void onCreate() override { Summon(); }

    void onStep() override {
        qv::Input& in = game().input();
        for (auto [key, step] : {std::pair{Key::Right, 1}, {Key::Left, -1}})
            if (in.pressed(key)) {
                object_ = Cycle(object_, step, 5);
                Summon();
            }
        PuppetEnemy* e = game().find<PuppetEnemy>(enemy_);
        if (!e || e->Records().empty()) return;
        int n = int(e->Records().size());
        if (in.pressed(Key::Down)) member_ = Cycle(member_, 1, n);
        if (in.pressed(Key::Up)) member_ = Cycle(member_, -1, n);
        Puppet& p = *e->Records()[size_t(member_ % n)].second;
        if (in.pressed(Key::Z)) p.HeadNum = Cycle(p.HeadNum, 1, 28);
        if (in.pressed(Key::X)) p.HeadNum = Cycle(p.HeadNum, -1, 28);
        if (in.pressed(Key::S)) p.BodyNum = Cycle(p.BodyNum, 1, 9);
        if (in.pressed(Key::A)) p.BodyNum = Cycle(p.BodyNum, -1, 9);
        if (in.pressed(Key::W)) p.Hand1Num = Cycle(p.Hand1Num, 1, 5);
        if (in.pressed(Key::E)) p.Hand2Num = Cycle(p.Hand2Num, 1, 5);
        if (in.pressed(Key::C)) p.ShakeMode = Cycle(p.ShakeMode, 1, 3);
        if (in.pressed(Key::L)) p.LegNum = Cycle(p.LegNum, 1, 4);
        if (in.pressed(Key::I)) p.IpadNum = Cycle(p.IpadNum, 1, 3);
        if (in.pressed(Key::B)) p.BoneNum = Cycle(p.BoneNum, 1, 2);
        if (in.pressed(Key::F)) p.FireNum1 = Cycle(p.FireNum1, 1, 8);
        if (in.pressed(Key::P)) TogglePropsOf(p);
        if (in.pressed(Key::G)) p.alpha = p.alpha > 0.5 ? 0 : 1;
        p.FireNum2 = 1 + int(game().frameNumber() / 2 % 2);  // the fire flickers as the phase plays it
    }

    void onDraw() override {
        const qv::Font* font = FontById(Font_UI);
        PuppetEnemy* e = game().find<PuppetEnemy>(enemy_);
        if (!font || !e) return;
        qv::Renderer& r = game().renderer();
        std::string line = std::string(e->objectName()) + "  t " + qv::formatNumber(e->timer);
        r.drawText(*font, 8, 6, line, 0xFFFFFF, 1);
        if (e->Records().empty()) return;
        auto& [name, p] = e->Records()[size_t(member_) % e->Records().size()];
        auto field = [](const char* n, double v) {
            return std::string(n) + " " + qv::formatNumber(v) + "  ";
        };
        std::string info = std::string(name) + ": " + field("Head", p->HeadNum) + field("Body", p->BodyNum) +
                           field("Mode", p->ShakeMode) + field("Hand1", p->Hand1Num) +
                           field("Hand2", p->Hand2Num) + field("Leg", p->LegNum) + field("Ipad", p->IpadNum) +
                           field("Fire", p->FireNum1);
        r.drawText(*font, 8, 22, info, 0x40A0FF, 1);
        r.drawText(*font, 8, 440, "<> object  ^v member  Z/X head  A/S body  W/E hands  C mode", 0x9E8A8A, 1);
        r.drawText(*font, 8, 456, "L legs  I tablet  B bone  F fire  P props  G show/hide", 0x9E8A8A, 1);
    }

    void visitFields(qv::FieldVisitor& v) const override {
        v.field("object_", object_);
        v.field("member_", member_);
        v.field("enemy_", enemy_);
    }

private:
    void Summon() {
        if (qv::Instance* old = game().find(enemy_)) old->destroy();
        enemy_ = CreatePuppetEnemy(object_ + 1, 0, 0);
        member_ = 0;
    }

    static void TogglePropsOf(Puppet& p) {
        double on = p.Bonealpha > 0 || p.OBalpha > 0 || p.Bone1 > 0 ? 0 : 1;
        p.Bone1 = p.Bone2 = p.Bonealpha = p.OBalpha = p.Firealpha = p.Actalpha = p.Heal1alpha = p.Heal2alpha =
            on;
        if (on > 0 && p.Bonex > 640) p.Bonex = 320;
    }

    int object_ = 0;
    int member_ = 0;
    int enemy_ = qv::kNone;
};

}  // namespace

void BuildPuppetViewer(qv::Game& g) {
    g.create<Obj_PuppetViewer>(0, 0, 0);
}

}  // namespace quorvane
