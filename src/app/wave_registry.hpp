#pragma once
// The one place that knows every enemy and every phase controller: the wave host of the game.
namespace quorvane {

// Makes it the wave host.
void InstallWaveRegistry();
// Does a wave counter value have a phase controller?
bool HasWaveController(double wave);

}  // namespace quorvane
