#pragma once
// Shared reading of the sound sources: lines of words, layer and effect settings.
#include <string>
#include <vector>

#include "sound/synth.hpp"

namespace assetc::sound {

struct Line {
    int number;
    std::vector<std::string> words;
};

// Splits into non-empty lines of whitespace-separated words; a word starting with '#' starts a
// comment (so sharps like f#4 stay notes).
std::vector<Line> splitLines(const std::string& text);

bool parseNumber(const std::string& word, double& value);
// "WAVE key=value ..." from words[from] on.
bool parseLayer(const std::vector<std::string>& words, size_t from, Layer& layer, std::string& error);
// "lowpass HZ [Q]", "highpass HZ [Q]", "echo DELAY FEEDBACK WET", "drive K", "crush BITS".
bool parseEffect(const std::vector<std::string>& words, size_t from, Effect& effect, std::string& error);

// Renders the effects over buf after making room for their tails.
void runEffects(const std::vector<Effect>& effects, std::vector<float>& buf);

}  // namespace assetc::sound
