/*
 * Builds one random string from a fixed character table, drawing from the generator it is given.
 */
#include "glitch_caption.hpp"

#include "runtime/random.hpp"

namespace quorvane {

std::string GlitchCaption(qv::Random& random) {
    long length = random.range(10, 30);
    std::string caption;
    caption.reserve(size_t(length));
    for (long i = 0; i < length; ++i) {
        // The upper bound can be drawn, hence the minus one.
        long pick = random.range(0, long(kGlitchCharacters.size()) - 1);
        caption += kGlitchCharacters[size_t(pick)];
    }
    return caption;
}

}  // namespace quorvane
