#pragma once
// The two save files: Save1.ini for the player and the map, Save2.ini for the one special item and
// the one special contact. Only the save point writes them; nothing in the game reads them back.
#include <functional>
#include <string>
#include <vector>

#include "core/globals.hpp"

namespace quorvane {

// The name of the special item and contact that Save2.ini keeps.
extern const char* const kSpecialName;

// What Save_Get hands back besides the player fields: x1 the "Items1" number, x2 the "Phone1" text.
struct SavedExtras {
    std::vector<double> x1;
    std::vector<std::string> x2;
};

// Writes both files into dir (mapName: the Name of the current map), every key of its table in order. Each
// goes to a temporary file beside it first; only when both are written are they renamed over the old ones, so
// a save cut short (a crash, a kill, a full disk) leaves the previous pair whole. False, with error, when the
// folder cannot take them.
bool Save(const GameRecords& rec, const std::string& mapName, const std::string& dir, std::string* error);
// Save of the running game into its save folder; a failure prints one line and play goes on.
void Save();

// Runs in every save between writing the temporary files and renaming them (a test cuts a save
// short there); nothing by default.
void SetSaveInterruption(std::function<void()> between);

// Reads both files from dir into the player record and NextRoom; anything missing, malformed or
// unreadable reads as the tables' defaults. HP comes back full (from MaxHp).
SavedExtras Save_Get(GameRecords& rec, const std::string& dir);

}  // namespace quorvane
