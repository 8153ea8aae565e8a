/*
 * Walks the game's records through a field visitor, so that one list of names serves whichever
 * visitor is passed. visitGlobals opens a named record for each group and leaves the player, the
 * buttons and the state names to local helpers. dumpGlobals runs the same walk to build JSON. The
 * records come in as const, so the walk only reads them.
 */
#include "dump.hpp"

#include "globals.hpp"
#include "runtime/field_json.hpp"

namespace quorvane {

namespace {

// The lambda captures by reference, so the visitor has to run it before record returns; the same
// holds for the other records here.
void Button(qv::FieldVisitor& v, const char* name, const ButtonRecord& b) {
    v.record(name, [&] {
        v.field("x", b.x);
        v.field("y", b.y);
        v.field("rotation", b.rotation);
        v.field("on", b.on);
    });
}

void PlayerFields(qv::FieldVisitor& v, const PlayerRecord& p) {
    v.field("Homo", p.Homo);
    v.field("Soul", p.Soul);
    v.field("x", p.x);
    v.field("y", p.y);
    v.field("_x", p._x);
    v.field("_y", p._y);
    v.field("State", p.State);
    v.field("Name", p.Name);
    v.field("Lv", p.Lv);
    v.field("MaxHp", p.MaxHp);
    v.field("Hp", p.Hp);
    v.field("Kr", p.Kr);
    v.field("Atk", p.Atk);
    v.field("Weapon", p.Weapon);
    v.field("Def", p.Def);
    v.field("Armor", p.Armor);
    v.field("Exp", p.Exp);
    v.field("Next", p.Next);
    v.field("Money", p.Money);
    // A nested record keeps the phone's Name apart from the player's own Name above.
    v.record("Phone", [&] {
        v.field("Name", p.Phone.Name);
        v.field("Info", p.Phone.Info);
    });
    v.field("HurtMode", p.HurtMode);
    const ItemList& it = p.Items;
    v.record("Items", [&] {
        v.field("Name", it.Name);
        v.field("Info", it.Info);
        v.field("Heal", it.Heal);
        v.field("Use", it.Use);
        v.field("Alpha", it.Alpha);
        v.field("ToAlpha", it.ToAlpha);
    });
    v.record("Hurting", [&] {
        v.field("is", p.Hurting.is);
        v.field("cd", p.Hurting.cd);
    });
    v.field("Hpcolor1", p.Hpcolor1);
    v.field("Hpcolor2", p.Hpcolor2);
    // Handed over without a name, unlike the fields above.
    v.unlisted(p.Unhurt);
}

// Each state name is a field holding its own name.
void StateNamesFields(qv::FieldVisitor& v) {
    // The cast needs the play states to be numbered from 0 without gaps up to kPlayStateCount - 1.
    for (int i = 0; i < kPlayStateCount; ++i) {
        const char* name = ToString(PlayState(i));
        v.field(name, name);
    }
}

}  // namespace

// The list is kept by hand: a field added to GameRecords stays out of the walk until it gets a
// line here.
void visitGlobals(qv::FieldVisitor& v, const GameRecords& rec) {
    v.record("Player", [&] { PlayerFields(v, rec.Player); });
    v.record("Hurt", [&] {
        v.field("Mode", rec.Hurt.Mode);
        v.field("Num", rec.Hurt.Num);
    });
    v.record("States", [&] { StateNamesFields(v); });
    // The game's play state, which is separate from the State inside the Player record.
    v.field("State", rec.State);
    // Layer and Depth are constants rather than part of rec, so these two groups read the same for
    // any records passed in. They share some names with different values: Player is 150 here and
    // 200 in Depth, and the record name tells them apart.
    v.record("Layer", [&] {
        v.field("Bottom", Layer.Bottom);
        v.field("UI", Layer.UI);
        v.field("Monster", Layer.Monster);
        v.field("Arena", Layer.Arena);
        v.field("Dialogue", Layer.Dialogue);
        v.field("Player", Layer.Player);
        v.field("Bullet", Layer.Bullet);
        v.field("Top", Layer.Top);
    });
    v.record("Depth", [&] {
        v.field("Bottom", Depth.Bottom);
        v.field("TrueBG", Depth.TrueBG);
        v.field("DownBG", Depth.DownBG);
        v.field("Player", Depth.Player);
        v.field("UpBG", Depth.UpBG);
        v.field("Dialogue", Depth.Dialogue);
        v.field("Top", Depth.Top);
    });
    v.record("Buttons", [&] {
        v.field("Changed", rec.Buttons.Changed);
        Button(v, "Fight", rec.Buttons.Fight);
        Button(v, "Act", rec.Buttons.Act);
        Button(v, "Items", rec.Buttons.Items);
        Button(v, "Mercy", rec.Buttons.Mercy);
    });
    v.record("UISettings", [&] {
        v.field("x", rec.UISettings.x);
        v.field("y", rec.UISettings.y);
    });
    v.record("RoomGoto", [&] {
        v.field("x1", rec.RoomGoto.x1);
        v.field("x2", rec.RoomGoto.x2);
    });
    v.field("Debug", rec.Debug);
    v.field("CanFlee", rec.CanFlee);
    // Camera and Enemy hold instance handles, which other code looks up with find, so the walk
    // gives the handle and not the fields of the instance behind it.
    v.field("Camera", rec.Camera);
    v.field("BackGround", rec.BackGround);
    v.field("Arena", rec.Arena);
    v.field("Enemy", rec.Enemy);
    v.field("Timer", rec.Timer);
    v.field("BattleDialogue", rec.BattleDialogue);
    v.field("OverWorldDialogue", rec.OverWorldDialogue);
    v.field("Wave", rec.Wave);
    v.field("Music", rec.Music);
    v.field("Mask", rec.Mask);
    v.field("Room", rec.Room);
    v.field("NextRoom", rec.NextRoom);
    v.field("CameraFollowPlayer", rec.CameraFollowPlayer);
    v.record("RoomTemp", [&] {
        v.field("Fst", rec.RoomTemp.Fst);
        v.field("CanSummon", rec.RoomTemp.CanSummon);
        v.field("CanDialogue", rec.RoomTemp.CanDialogue);
    });
    v.field("DetermindText", rec.DetermindText);
    v.field("PracticeBasics", rec.PracticeBasics);
}

// The lambda is needed because fieldsJson supplies the visitor while visitGlobals also wants the
// records.
nlohmann::json dumpGlobals(const GameRecords& rec) {
    return qv::fieldsJson([&](qv::FieldVisitor& v) { visitGlobals(v, rec); });
}

}  // namespace quorvane
