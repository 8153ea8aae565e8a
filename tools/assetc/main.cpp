// qv_assetc: bakes the text sources under assets/ into what the game loads.
//   qv_assetc sprites SRC OUT [IDS]        sprite sources -> OUT/sprites.png + OUT/sprites.idx
//   qv_assetc fonts   SRC OUT TEXTS [IDS]  font table + the characters of TEXTS -> OUT/fonts/
//   qv_assetc sounds  SRC OUT [IDS]        patches and scores -> OUT/sounds/
//   qv_assetc icons   SRC SPRITE COLOUR OUT FILE   the desktop icon -> OUT/NxN/apps/FILE.png
// IDS is the C++ header of that kind's ids to generate for the game's code.
// Any bad source ends the run with one line naming the file, and exit code 1.
#include <cstdio>
#include <exception>
#include <string>

#include "build_fonts.hpp"
#include "build_icons.hpp"
#include "build_sprites.hpp"
#include "sound/build_sounds.hpp"

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    // The optional last argument, after `required` others.
    auto ids = [&](int required) {
        return argc == required + 1 ? std::string(argv[required]) : std::string();
    };
    try {
        if (command == "sprites" && (argc == 4 || argc == 5)) {
            assetc::buildSprites(argv[2], argv[3], ids(4));
            return 0;
        }
        if (command == "fonts" && (argc == 5 || argc == 6)) {
            assetc::buildFonts(argv[2], argv[3], argv[4], ids(5));
            return 0;
        }
        if (command == "sounds" && (argc == 4 || argc == 5))
            return assetc::buildSounds(argv[2], argv[3], ids(4));
        if (command == "icons" && argc == 7) {
            assetc::buildIcons(argv[2], argv[3], argv[4], argv[5], argv[6]);
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qv_assetc: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: qv_assetc sprites SRC OUT [IDS] | fonts SRC OUT TEXTS [IDS] | sounds SRC OUT [IDS] "
                 "| icons SRC SPRITE COLOUR OUT FILE\n");
    return 2;
}
