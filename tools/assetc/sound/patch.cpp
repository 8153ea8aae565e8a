#include <algorithm>

#include "sound/render.hpp"
#include "sound/text.hpp"

namespace assetc::sound {

bool renderPatch(const std::string& text, Rendered& out, std::string& error) {
    std::vector<Layer> layers;
    std::vector<Effect> effects;
    double level = 0.9, length = 0;
    for (const Line& line : splitLines(text)) {
        const auto& w = line.words;
        std::string why;
        bool ok = false;
        if (w[0] == "layer") {
            layers.emplace_back();
            ok = parseLayer(w, 1, layers.back(), why);
        } else if (w[0] == "fx") {
            effects.emplace_back();
            ok = parseEffect(w, 1, effects.back(), why);
        } else if (w[0] == "level" || w[0] == "length") {
            ok = w.size() == 2 && parseNumber(w[1], w[0] == "level" ? level : length);
            why = "expected one number";
        } else {
            why = "unknown word '" + w[0] + "' (layer, fx, level, length)";
        }
        if (!ok) {
            error = "line " + std::to_string(line.number) + ": " + why;
            return false;
        }
    }
    if (layers.empty()) {
        error = "no layer";
        return false;
    }
    out = Rendered{};
    for (size_t i = 0; i < layers.size(); ++i)
        renderLayer(layers[i], layers[i].freq, 0, 1, uint32_t(i), out.samples, 0);
    runEffects(effects, out.samples);
    trimSilence(out.samples);
    if (length > 0) out.samples.resize(size_t(length * kRate), 0.0f);
    fadeEdges(out.samples);
    normalise(out.samples, level);
    return true;
}

}  // namespace assetc::sound
