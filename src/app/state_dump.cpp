/*
 * Builds the JSON view of a running game in two layers. stateJson() gathers the game state from a
 * const game, and dumpJson() starts from that object and adds input, mixer and window data under
 * further keys. Field contents come from instanceJson() and dumpGlobals(); the code here decides
 * what is included and under which key.
 */
#include "app/state_dump.hpp"

#include "app/content.hpp"
#include "core/dump.hpp"
#include "runtime/field_json.hpp"

namespace quorvane::app {

using nlohmann::json;

namespace {

json inputJson(const qv::Input& input) {
    json held = json::array(), pressed = json::array();
    // Keys are visited in enum order, so both lists come out in that order whatever order the keys
    // went down in. A key may appear in both.
    for (int k = 0; k < int(qv::Key::Count); ++k) {
        if (input.held(qv::Key(k))) held.push_back(qv::keyName(qv::Key(k)));
        if (input.pressed(qv::Key(k))) pressed.push_back(qv::keyName(qv::Key(k)));
    }
    return {{"held", held},
            {"pressed", pressed},
            {"mouse", {input.mousePortX(), input.mousePortY()}},
            {"mouse_left", input.mouseHeld()}};
}

}  // namespace

json stateJson(const qv::Game& game) {
    json instances = json::array();
    // Instances that are no longer alive may still be in the game's list; they are left out, as in
    // stateValues().
    for (const auto& in : game.instances())
        if (in->alive()) instances.push_back(qv::instanceJson(*in));
    return {{"frame", game.frameNumber()},
            {"room", game.currentRoomName()},
            {"globals", dumpGlobals(game.records<GameRecords>())},
            {"instances", std::move(instances)}};
}

json dumpJson(qv::Game& game) {
    json j = stateJson(game);
    j["input"] = inputJson(game.input());
    json sounds = json::array();
    for (const auto& s : game.mixer().log())
        sounds.push_back({{"frame", s.frame}, {"name", s.name}, {"gain", s.gain}, {"loop", s.loop}});
    j["sounds"] = std::move(sounds);
    json voices = json::array();
    for (const auto& v : game.mixer().voices())
        voices.push_back({{"handle", v.handle},
                          {"name", v.name},
                          {"position", v.position},
                          {"gain", v.gain},
                          {"paused", v.paused}});
    j["voices"] = std::move(voices);
    j["resyncs"] = game.mixer().resyncs();
    qv::Platform& p = game.platform();
    j["window"] = {{"caption", p.caption()}, {"fullscreen", p.fullscreen()}, {"scale", p.scale()}};
    return j;
}

}  // namespace quorvane::app
