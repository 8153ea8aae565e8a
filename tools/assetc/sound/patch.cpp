/*
 * Turns the text of a patch into one mastered effect: lines become layers and effects, the layers
 * are mixed, and the mix is processed, trimmed, faded and levelled. Settings hold for the whole
 * patch wherever their line stands. The first bad line ends the work, and out is written only
 * after parsing succeeds.
 */
#include <algorithm>
#include <cmath>

#include "sound/master.hpp"
#include "sound/render.hpp"
#include "sound/text.hpp"

namespace assetc::sound {

bool renderPatch(const std::string& text, Rendered& out, std::string& error) {
    std::vector<Layer> layers;
    std::vector<Effect> effects;
    double every = 0, played = 1, length = 0;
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
        } else if (w[0] == "length" || w[0] == "played") {
            double& slot = w[0] == "length" ? length : played;
            ok = w.size() == 2 && parseNumber(w[1], slot) && slot > 0;
            why = "expected one positive number";
        } else if (w[0] == "every") {
            ok = w.size() == 2 && parseNumber(w[1], every) && every >= 1 && every == std::floor(every);
            why = "expected a whole number of frames";
        } else {
            why = "unknown word '" + w[0] + "' (layer, fx, every, played, length)";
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
    // Gate 0 means no note is held, so a layer lasts its own len or its attack plus decay. The
    // index as noise salt gives layers with equal seeds different noise.
    for (size_t i = 0; i < layers.size(); ++i)
        renderLayer(layers[i], layers[i].freq, 0, 1, uint32_t(i), out.samples, 0);
    runEffects(effects, out.samples);
    trimSilence(out.samples);
    // Done after the trim, to pad or cut, and before the fade, so a cut end is smoothed too.
    if (length > 0) out.samples.resize(size_t(length * kRate), 0.0f);
    fadeEdges(out.samples);
    masterEffect(out.samples, int(every), played);
    return true;
}

}  // namespace assetc::sound
