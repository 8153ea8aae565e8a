#pragma once
// The characters every font must carry: printable ASCII, every non-ASCII character in the string
// and character literals of the game's code, and the extra characters listed for texts the code
// does not hold yet.
#include <map>
#include <string>

namespace assetc {

// Code point -> where it was first seen (for the message when no face has it).
using CharacterSet = std::map<char32_t, std::string>;

// Throws BuildError on unreadable files or malformed UTF-8.
CharacterSet collectCharacters(const std::string& srcDir, const std::string& extraCharsFile);

// The non-ASCII code points inside the literals of one C++ source text; comments are skipped.
void scanLiterals(const std::string& text, const std::string& file, CharacterSet& out);

}  // namespace assetc
