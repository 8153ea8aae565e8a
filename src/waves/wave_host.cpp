/*
 * Forwards summoning and the start and end of turns to one installed host, which must outlive its
 * stay in g_host.
 */
#include "wave_host.hpp"

namespace quorvane {

namespace {
WaveHost* g_host = nullptr;
}  // namespace

void InstallWaveHost(WaveHost* host) {
    g_host = host;
}

int SummonEnemy(int code) {
    return g_host ? g_host->SummonEnemy(code) : qv::kNone;
}

void WaveIntro() {
    if (g_host) g_host->WaveIntro();
}

void WaveEnd(qv::Instance& controller) {
    if (g_host) g_host->WaveEnd(controller);
}

}  // namespace quorvane
