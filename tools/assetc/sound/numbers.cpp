/*
 * Reads the optional number table into a map by name, throwing at the first line that breaks a
 * rule, then walks the names once to pair each with its listed number or the next free one.
 * Because the whole table is read before that walk, a sound without a line cannot take a number
 * that a later line claims.
 */
#include "sound/numbers.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "build_error.hpp"
#include "source_lines.hpp"

namespace fs = std::filesystem;

namespace assetc::sound {

std::vector<Numbered> numberSounds(const std::string& srcDir, const std::vector<std::string>& names) {
    const std::string table = (fs::path(srcDir) / "numbers.txt").string();
    // This check and the binary search below work only on sorted names. A stem comes twice when,
    // say, door.patch and door.score sit side by side.
    if (auto twice = std::adjacent_find(names.begin(), names.end()); twice != names.end())
        throw BuildError((fs::path(srcDir) / *twice).string(), "two sources make this sound");
    std::map<std::string, Numbered> listed;
    std::set<int> taken;
    if (fs::exists(table))
        for (const SourceLine& line : readSourceLines(table)) {
            if (line.words.empty()) continue;
            if (line.words.size() != 2) throw BuildError(table, line.number, "expected: NAME NUMBER");
            const std::string& name = line.words[0];
            const int number = parseInt(line.words[1], table, line.number);
            if (!std::binary_search(names.begin(), names.end(), name))
                throw BuildError(table, line.number, name + " has no .patch or .score here");
            if (number < 0) throw BuildError(table, line.number, "sound numbers are 0 or more");
            if (!taken.insert(number).second)
                throw BuildError(table, line.number, "sound number " + line.words[1] + " is used twice");
            if (!listed.emplace(name, Numbered{number, name, table + ":" + std::to_string(line.number)})
                     .second)
                throw BuildError(table, line.number, name + " is listed twice");
        }

    // With 0 and 5 listed, the first unlisted sound gets 6: gaps are not filled. Without a table
    // the count starts at 0.
    int next = taken.empty() ? 0 : *taken.rbegin() + 1;
    std::vector<Numbered> out;
    for (const std::string& name : names) {
        auto it = listed.find(name);
        out.push_back(it != listed.end() ? it->second
                                         : Numbered{next++, name, (fs::path(srcDir) / name).string()});
    }
    return out;
}

}  // namespace assetc::sound
