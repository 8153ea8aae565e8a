#pragma once
// The sound numbers: a sound's id is its number. The game's own numbers are listed in numbers.txt
// beside the sources (NAME NUMBER a line); the other sounds take the numbers after the highest
// listed one, in the order of their names.
#include <string>
#include <vector>

namespace assetc::sound {

struct Numbered {
    int number = 0;
    std::string name;   // the source's stem
    std::string where;  // the line of numbers.txt or the source file, for messages
};

// names: the stems of the sources, sorted. Throws BuildError naming the line of numbers.txt that
// lists an unknown sound, a sound twice, or a number twice.
std::vector<Numbered> numberSounds(const std::string& srcDir, const std::vector<std::string>& names);

}  // namespace assetc::sound
