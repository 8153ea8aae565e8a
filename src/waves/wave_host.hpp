#pragma once
// The enemy and the attack turns, as the wave controllers and the battle see them: which enemy a
// code summons, and the start and end of every attack turn. The game's composition installs the
// host that knows every enemy and every phase controller; with none installed these do nothing.
#include "runtime/instance.hpp"

namespace quorvane {

class WaveHost {
public:
    virtual ~WaveHost() = default;
    virtual int SummonEnemy(int code) = 0;
    virtual void WaveIntro() = 0;
    virtual void WaveEnd(qv::Instance& controller) = 0;
};

// The host stays owned by the caller; nullptr removes it.
void InstallWaveHost(WaveHost* host);

// Creates the enemy of a code (1 the basic enemy with the battle music, 2 .. 6 the boss puppet
// sets) at depth Monster and keeps it in Enemy; returns its handle. Other codes create nothing and
// leave Enemy alone. Callers destroy the previous enemy first.
int SummonEnemy(int code);
// Starts an attack turn: "Attacking", the next wave counter value, the soul back in the middle,
// the narrow box, and that value's controller (none past the last phase).
void WaveIntro();
// Ends an attack turn: the controller goes, the menu box comes back, "Decision".
void WaveEnd(qv::Instance& controller);

}  // namespace quorvane
