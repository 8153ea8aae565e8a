// Feeds any bytes to the input-script and replay reader, then plays what it read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/input_script.hpp"

using namespace quorvane::app;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    InputScript script;
    std::string error;
    if (!parseInputScript(in, script, error)) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    // The events come out by frame, each one once, and none after the last frame.
    const long last = script.lastFrame();
    ScriptPlayer player(script);
    size_t played = 0;
    long previous = -1;
    for (const TimedEvent& e : script.events) {
        if (e.frame < previous || e.frame > last) std::abort();
        if (e.frame != previous) player.play(e.frame, [&](const qv::InputEvent&) { ++played; });
        previous = e.frame;
    }
    if (played != script.events.size()) std::abort();
    return 0;
}
