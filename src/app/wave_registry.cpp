/*
 * Supplies the game's wave host: it creates enemies by code, starts an attack turn and ends it. A
 * turn raises the wave counter, readies soul and arena and creates the phase controller for the
 * new count; WaveEnd destroys that controller and gives the menu back. State, counter and enemy id
 * live in the shared game records.
 */
#include "wave_registry.hpp"

#include <cmath>

#include "battle/enemy_basics.hpp"
#include "core/catalogue.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "puppets/puppets.hpp"
#include "runtime/game.hpp"
#include "soul/arena.hpp"
#include "soul/soul.hpp"
#include "waves/p05/wave_p05.hpp"
#include "waves/p1/wave_p1.hpp"
#include "waves/p15/wave_p15.hpp"
#include "waves/p2/wave_p2.hpp"
#include "waves/wave_basics.hpp"
#include "waves/wave_host.hpp"

namespace quorvane {

namespace {

// Gives every controller class the same plain function signature, so PhaseOf can hand back a start
// function without creating anything. HasWaveController relies on that.
template <class T>
qv::Instance* Start() {
    return qv::game().create<T>(0, 0, Layer.Bottom);
}

using PhaseStart = qv::Instance* (*)();

// The phase controller of a wave counter value, listed here as the phases are written:
// 1 Wave_P05, 2 Wave_P1, 3 Wave_P15, 4 Wave_P2. Any other value has none.
PhaseStart PhaseOf(double wave) {
    // Without this test the cast would cut 1.5 down to 1 and start Wave_P05.
    if (wave != std::floor(wave)) return nullptr;
    switch (int(wave)) {
    case 1:
        return Start<Wave_P05>;
    case 2:
        return Start<Wave_P1>;
    case 3:
        return Start<Wave_P15>;
    case 4:
        return Start<Wave_P2>;
    default:
        return nullptr;
    }
}

class Registry : public WaveHost {
public:
    // Code 3, which the battle asks for outside practice, becomes puppet stage 2. A code below 1
    // returns kNone and leaves the recorded enemy as it was.
    int SummonEnemy(int code) override {
        GameRecords& rec = CurrentRecords();
        int id = kNone;
        if (code == 1) {
            id = qv::game().create<Obj_Enemy_Basics>(0, 0, Layer.Monster)->id();
            rec.Music = LoadMusic(Snd_BattleMusic, 1, true);
        } else if (code > 1) {
            id = CreatePuppetEnemy(code - 1, 0, 0);  // codes 2 .. 6 are the stages 1 .. 5
        }
        if (id == kNone) return kNone;
        rec.Enemy = id;
        return id;
    }

    void WaveIntro() override {
        GameRecords& rec = CurrentRecords();
        rec.State = PlayState::Attacking;
        // Raised before the lookup, so a counter at 0 starts phase 1.
        rec.Wave += 1;
        if (SoulBase* soul = CurrentSoul()) {
            soul->x = 320;
            soul->y = 320;
            soul->alpha = 1;
        }
        if (Obj_Arena_Arena* a = CurrentArena()) a->Resize(155, 125);
        if (rec.PracticeBasics)
            Start<Wave_Basics>();
        else if (PhaseStart start = PhaseOf(rec.Wave))
            start();
    }

    void WaveEnd(qv::Instance& controller) override {
        controller.destroy();
        CurrentRecords().State = PlayState::Decision;
        // The phase may have left the arena elsewhere, so it is put back at the centre as well as
        // widened for the menu text.
        if (Obj_Arena_Arena* a = CurrentArena()) {
            a->MoveTo(320, 320);
            a->Resize(560, 125);
        }
    }
};

// The host is installed by address, so the object is static and outlives every battle.
Registry g_registry;

}  // namespace

void InstallWaveRegistry() {
    InstallWaveHost(&g_registry);
}

bool HasWaveController(double wave) {
    return PhaseOf(wave) != nullptr;
}

}  // namespace quorvane
