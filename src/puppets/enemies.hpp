#pragma once
// The five boss enemies, one per stage of the fight. Each is the common enemy record plus one
// puppet record per character, created with the starting pose of its stage.
#include "puppets/rig.hpp"

namespace quorvane {

// Phases 0.5 and 1: Vosk, HESK and Irel.
class Obj_Enemy_1 : public PuppetEnemy {
public:
    static constexpr const char* kName = "Obj_Enemy_1";
    const char* objectName() const override { return kName; }
    Obj_Enemy_1();
    void Compose(Parts& out) override;

    Puppet Vosk = PuppetAt(170, 240, 1);
    Puppet HESK = PuppetAt(326, 246, 1);
    Puppet Irel = PuppetAt(470, 240, 1);

protected:
    void ClampPuppets() override;
};

// Phase 1.5: Vosk in the middle with his monologue, HESK, Irel, the guest Bran and the silhouette
// of Zenk. Vosk, HESK and Irel change heads by a cross-fade (ChangeHead, temp0, temp1) that the
// step advances.
class Obj_Enemy_2 : public PuppetEnemy {
public:
    static constexpr const char* kName = "Obj_Enemy_2";
    const char* objectName() const override { return kName; }
    Obj_Enemy_2();
    void onStep() override;
    void Compose(Parts& out) override;

    Puppet Vosk = PuppetAt(320, 246, 1);
    Puppet HESK = PuppetAt(320, 240, 1);
    Puppet Irel = PuppetAt(470, 240, 1);
    Puppet Zenk = PuppetAt(470, 240, 0);
    Puppet Bran = PuppetAt(400, 246, 0);

protected:
    void ClampPuppets() override;
};

// Phase 1.75: Zenk joins on the left with two body sets and its act display; HESK, Irel.
class Obj_Enemy_3 : public PuppetEnemy {
public:
    static constexpr const char* kName = "Obj_Enemy_3";
    const char* objectName() const override { return kName; }
    Obj_Enemy_3();
    void Compose(Parts& out) override;

    Puppet HESK = PuppetAt(320, 240, 1);
    Puppet Irel = PuppetAt(470, 240, 1);
    Puppet Zenk = PuppetAt(170, 240, 1);

protected:
    void ClampPuppets() override;
};

// The opening of phase 2: HESK with its tablet, Irel with its flying bone, Zenk.
class Obj_Enemy_4 : public PuppetEnemy {
public:
    static constexpr const char* kName = "Obj_Enemy_4";
    const char* objectName() const override { return kName; }
    Obj_Enemy_4();
    void Compose(Parts& out) override;

    Puppet HESK = PuppetAt(326, 240, 1);
    Puppet Irel = PuppetAt(470, 240, 1);
    Puppet Zenk = PuppetAt(170, 240, 1);

protected:
    void ClampPuppets() override;
};

// Phase 2: the three members, the guest Orvath and the still figure of the departed Vosk.
class Obj_Enemy_5 : public PuppetEnemy {
public:
    static constexpr const char* kName = "Obj_Enemy_5";
    const char* objectName() const override { return kName; }
    Obj_Enemy_5();
    void Compose(Parts& out) override;

    Puppet HESK = PuppetAt(326, 240, 1);
    Puppet Irel = PuppetAt(470, 240, 1);
    Puppet Zenk = PuppetAt(170, 240, 1);
    Puppet Orvath = PuppetAt(360, 240, 1);
    Puppet Vosk = PuppetAt(120, 240, 0);

protected:
    void ClampPuppets() override;

private:
    void ComposeOrvath(Parts& out);
    void ComposeVosk(Parts& out) const;
    void ComposeHESK(Parts& out) const;
    void ComposeIrel(Parts& out) const;
    void ComposeZenk(Parts& out) const;
};

}  // namespace quorvane
