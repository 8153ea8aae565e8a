// The puppet viewer: one boss enemy at its starting pose (the phase-1.5 group spread out as its
// phase stands it), breathing, with keys that step through the objects, the members and their
// frames, hands, modes and overlays. For looking at the art and the joins.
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
        if (in.pressed(Key::Z)) SetHead(p, Cycle(p.HeadNum, 1, 28));
        if (in.pressed(Key::X)) SetHead(p, Cycle(p.HeadNum, -1, 28));
        if (in.pressed(Key::S)) p.BodyNum = Cycle(p.BodyNum, 1, 9);
        if (in.pressed(Key::A)) p.BodyNum = Cycle(p.BodyNum, -1, 9);
        if (in.pressed(Key::W)) p.Hand1Num = Cycle(p.Hand1Num, 1, 5);
        if (in.pressed(Key::E)) p.Hand2Num = Cycle(p.Hand2Num, 1, 5);
        if (in.pressed(Key::C)) p.ShakeMode = Cycle(p.ShakeMode, 1, 3);
        if (in.pressed(Key::L)) p.LegNum = Cycle(p.LegNum, 1, 4);
        if (in.pressed(Key::I)) p.IpadNum = Cycle(p.IpadNum, 1, 3);
        if (in.pressed(Key::B)) p.BoneNum = Cycle(p.BoneNum, 1, 2);
        if (in.pressed(Key::F)) p.FireNum1 = Cycle(p.FireNum1, 1, 8);
        auto* act = dynamic_cast<Obj_Enemy_3*>(e);
        if (in.pressed(Key::P)) {
            if (act && &p == &act->Zenk)
                StepActDisplay(p);
            else
                TogglePropsOf(p);
        }
        if (act && act->Zenk.temp0 > 0)
            act->Zenk.temp1 = double(game().frameNumber() / 5 % 8);  // its 8 frames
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
        r.drawText(*font, 8, 456, "L legs  I tablet  B bone  F fire  P props and overlays  G show/hide",
                   0x9E8A8A, 1);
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
        // The phase-1.5 group as its phase shows it: HESK in the left place, the guest at his
        // faint most. Zenk's silhouette stands over Vosk's head and waits for G.
        if (auto* e = game().find<Obj_Enemy_2>(enemy_)) {
            e->HESK.x = 170;
            e->Bran.alpha = 0.6;
        }
    }

    // Records with a head cross-fade change heads through it, and let it run.
    static void SetHead(Puppet& p, int n) {
        if (!p.ChangeHead) {
            p.HeadNum = n;
            return;
        }
        p.ChangeHead(n);
        p.temp2 = 1;
    }

    static void TogglePropsOf(Puppet& p) {
        double on = p.Bonealpha > 0 || p.OBalpha > 0 || p.Bone1 > 0 || p.temp3 > 0 ? 0 : 1;
        p.Bone1 = p.Bone2 = p.Bonealpha = p.OBalpha = p.Firealpha = p.Actalpha = p.Heal1alpha = p.Heal2alpha =
            on;
        p.temp3 = on;  // the phase-1.5 Vosk's white overlay
        if (on > 0 && p.Bonex > 640) p.Bonex = 320;
    }

    // Phase 1.75's Zenk: the act index unfolding, then the act sprite, then neither.
    static void StepActDisplay(Puppet& p) {
        bool index = p.temp0 > 0, act = p.temp2 > 0;
        p.temp0 = !index && !act ? 1 : 0;
        p.temp2 = index ? 1 : 0;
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
