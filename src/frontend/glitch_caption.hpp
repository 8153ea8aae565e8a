#pragma once
// The window caption of the title's glitch stretch: a new string of random keyboard characters
// every frame.
#include <string>
#include <string_view>

namespace qv {
class Random;
}

namespace quorvane {

// The 92 characters, in the order of a US keyboard: tilde and backquote, each digit key with its
// shifted sign, the punctuation keys, then the letters in keyboard order, lower and upper case.
// Backslash and the double quote are left out.
inline constexpr std::string_view kGlitchCharacters =
    "~`1!2@3#4$5%6^7&8*9(0)-_=+[{]}|;:',<.>/?"
    "qwertyuiopasdfghjklzxcvbnm"
    "QWERTYUIOPASDFGHJKLZXCVBNM";

// 10 to 30 characters drawn uniformly from the table: one draw for the length, one per character.
std::string GlitchCaption(qv::Random& random);

}  // namespace quorvane
