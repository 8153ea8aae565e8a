/*
 * Writes the player's progress to two INI files and reads it back. A save fills both files in
 * memory, writes both as temporaries and only then commits them, so a failed write is noticed
 * before either commit. The short Save gathers the records, map name and folder for the full one
 * and reports failures. Save_Get fills the records directly but returns the special item's uses
 * and the special contact for its caller to apply.
 */
#include "save.hpp"

#include <filesystem>
#include <utility>

#include "map.hpp"
#include "runtime/complain.hpp"
#include "runtime/game.hpp"
#include "runtime/ini.hpp"

namespace quorvane {

const char* const kSpecialName = "Oska";

namespace {

constexpr const char* kPlayerFile = "Save1.ini";
constexpr const char* kExtrasFile = "Save2.ini";

// Called between writing the temporaries and committing them; while it is empty, nothing happens
// there.
std::function<void()> g_interruption;

std::string PathIn(const std::string& dir, const char* file) {
    return (std::filesystem::path(dir) / file).string();
}

// Current Hp is not stored; Save_Get sets it to MaxHp, so loading heals fully.
void FillPlayerFile(const GameRecords& rec, const std::string& mapName, qv::IniFile& ini) {
    const PlayerRecord& p = rec.Player;
    ini.writeReal("Player", "x", p._x);
    ini.writeReal("Player", "y", p._y);
    ini.writeString("Player", "Name", p.Name);
    ini.writeReal("Player", "Lv", p.Lv);
    ini.writeReal("Player", "MaxHp", p.MaxHp);
    ini.writeReal("Player", "Money", p.Money);
    ini.writeReal("Player", "Exp", p.Exp);
    ini.writeString("Player", "Weapon", p.Weapon);
    ini.writeString("Player", "Armor", p.Armor);
    ini.writeString("Room", "Room", mapName);
}

// "Items1" holds the uses of the last special item (0 without one); "Phone1" the number 0, or the
// special name when a contact of that name is listed.
void FillExtrasFile(const GameRecords& rec, qv::IniFile& ini) {
    const PlayerRecord& p = rec.Player;
    // The 0 is written first and overwritten by each match, so the last one wins: uses of 2 and
    // then 5 leave 5.
    ini.writeReal("Items", "Items1", 0);
    for (size_t i = 0; i < p.Items.size(); ++i)
        if (p.Items.Name[i] == kSpecialName) ini.writeReal("Items", "Items1", p.Items.Use[i]);
    ini.writeReal("Phone", "Phone1", 0);
    for (const std::string& name : p.Phone.Name)
        if (name == kSpecialName) ini.writeString("Phone", "Phone1", kSpecialName);
}

}  // namespace

bool Save(const GameRecords& rec, const std::string& mapName, const std::string& dir, std::string* error) {
    qv::IniFile player, extras;
    player.create(PathIn(dir, kPlayerFile));
    extras.create(PathIn(dir, kExtrasFile));
    FillPlayerFile(rec, mapName, player);
    FillExtrasFile(rec, extras);
    // Stops at the first failure: if the player file cannot be written, the extras file is not
    // tried.
    if (!player.saveTemporary(error) || !extras.saveTemporary(error)) {
        player.discardTemporary();  // nothing half done stays behind
        return false;
    }
    if (g_interruption) g_interruption();
    // The player file is committed first, and the extras only if that worked. The result is true
    // only when both succeed.
    return player.commitTemporary(error) && extras.commitTemporary(error);
}

// Replaces the earlier callback; passing an empty function turns it off.
void SetSaveInterruption(std::function<void()> between) {
    g_interruption = std::move(between);
}

void Save() {
    qv::Game& g = qv::game();
    std::string error;
    // Checked first, because an empty folder would make PathIn give bare file names, relative to
    // the working directory.
    if (g.saveDir().empty()) {
        qv::complain("not saved: there is no folder for save files");
        return;
    }
    GameRecords& rec = Records(g);
    const auto* map = dynamic_cast<const OverWorldMap*>(g.find(rec.Room));
    if (!Save(rec, map ? map->Name : "", g.saveDir(), &error)) qv::complain("not saved: " + error);
}

// Loading without save files gives a new game's values, through the default passed with each key.
SavedExtras Save_Get(GameRecords& rec, const std::string& dir) {
    PlayerRecord& p = rec.Player;
    qv::IniFile player, extras;
    // A file that cannot be read is as good as none: every key takes its default.
    player.open(PathIn(dir, kPlayerFile));
    p._x = player.readReal("Player", "x", 320);
    p._y = player.readReal("Player", "y", 320);
    p.Name = player.readString("Player", "Name", "Lumo");
    p.Lv = player.readReal("Player", "Lv", 1);
    p.MaxHp = player.readReal("Player", "MaxHp", 20);
    p.Hp = p.MaxHp;
    p.Money = player.readReal("Player", "Money", 0);
    p.Exp = player.readReal("Player", "Exp", 0);
    p.Weapon = player.readString("Player", "Weapon", "Stick");
    p.Armor = player.readString("Player", "Armor", "Bandage");
    // Only the name is stored here; the map itself is built when OverWorldSystem is created and
    // passes NextRoom to SetMap.
    rec.NextRoom = player.readString("Room", "Room", "Basics");
    extras.open(PathIn(dir, kExtrasFile));
    // Phone1 is read as text because FillExtrasFile may have put either a number or a name there.
    return SavedExtras{{extras.readReal("Items", "Items1", 0)}, {extras.readString("Phone", "Phone1", "")}};
}

}  // namespace quorvane
