#pragma once
// The enemy and the attack turns: which enemy object a code summons, and the start and end of
// every attack turn (the wave controllers run the turns in between).
#include "runtime/instance.hpp"

namespace quorvane {

// Practice: every attack turn is the placeholder wave, so the menus can be walked turn after turn.
extern bool PracticeBasics;

// Creates the enemy of a code (1 the basic enemy with the battle music, 2 .. 6 the boss puppet
// sets) at depth Monster and keeps it in Enemy; returns its handle. Other codes create nothing and
// leave Enemy alone. Callers destroy the previous enemy first.
int SummonEnemy(int code);
// Does a wave counter value have a phase controller?
bool HasWaveController(double wave);
// Starts an attack turn: "Attacking", the next wave counter value, the soul back in the middle,
// the narrow box, and that value's controller (none past the last phase).
void WaveIntro();
// Ends an attack turn: the controller goes, the menu box comes back, "Decision".
void WaveEnd(qv::Instance& controller);

}  // namespace quorvane
