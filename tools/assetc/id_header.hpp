#pragma once
// The generated C++ header of one kind of asset: a constant per asset holding the id the loader
// gives it (Spr_Logo, Snd_Hurt, Font_Text), and the names by id, which the game compares with the
// baked files at start-up.
#include <string>
#include <vector>

namespace assetc {

struct IdKind {
    const char* type;    // "qv::SpriteId"
    const char* prefix;  // "Spr_": every name of the kind starts so, which makes it an identifier
    const char* table;   // "kSpriteNames"
    const char* about;   // the header's first comment: where the ids come from
};

struct IdEntry {
    int id = 0;
    std::string name;
    std::string where;  // the source that defines it, for messages
};

// Writes the header at path, or leaves it untouched when its text would not change, so that baking
// art under the same names recompiles nothing. Throws BuildError naming a source whose name cannot
// be an identifier, or two assets with one id.
void writeIdHeader(const std::string& path, const IdKind& kind, const std::vector<IdEntry>& entries);

}  // namespace assetc
