#include "dump.hpp"

#include "globals.hpp"
#include "runtime/field_json.hpp"

namespace quorvane {

namespace {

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
}

// Each state name is a field holding its own name.
void StateNamesFields(qv::FieldVisitor& v) {
    for (const char* name :
         {States.Decision, States.FightChooseEnemy, States.ActChooseEnemy, States.Fighting, States.ActMenu,
          States.ItemMenu, States.MercyMenu, States.Dialogue, States.Win, States.Attacking, States.OverWorld,
          States.Text, States.NextRoom, States.SaveText, States.Saving})
        v.field(name, name);
}

}  // namespace

void visitGlobals(qv::FieldVisitor& v) {
    v.record("Player", [&] { PlayerFields(v, Player); });
    v.record("Hurt", [&] {
        v.field("Mode", Hurt.Mode);
        v.field("Num", Hurt.Num);
    });
    v.record("States", [&] { StateNamesFields(v); });
    v.field("State", State);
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
        v.field("Changed", Buttons.Changed);
        Button(v, "Fight", Buttons.Fight);
        Button(v, "Act", Buttons.Act);
        Button(v, "Items", Buttons.Items);
        Button(v, "Mercy", Buttons.Mercy);
    });
    v.record("UISettings", [&] {
        v.field("x", UISettings.x);
        v.field("y", UISettings.y);
    });
    v.record("RoomGoto", [&] {
        v.field("x1", RoomGoto.x1);
        v.field("x2", RoomGoto.x2);
    });
    v.field("Debug", Debug);
    v.field("CanFlee", CanFlee);
    v.field("Camera", Camera);
    v.field("BackGround", BackGround);
    v.field("Arena", Arena);
    v.field("Enemy", Enemy);
    v.field("Timer", Timer);
    v.field("BattleDialogue", BattleDialogue);
    v.field("OverWorldDialogue", OverWorldDialogue);
    v.field("Wave", Wave);
    v.field("Music", Music);
    v.field("Mask", Mask);
    v.field("Room", Room);
    v.field("NextRoom", NextRoom);
    v.field("CameraFollowPlayer", CameraFollowPlayer);
    v.record("RoomTemp", [&] {
        v.field("Fst", RoomTemp.Fst);
        v.field("CanSummon", RoomTemp.CanSummon);
        v.field("CanDialogue", RoomTemp.CanDialogue);
    });
    v.field("DetermindText", DetermindText);
    v.field("PracticeBasics", PracticeBasics);
}

nlohmann::json dumpGlobals() {
    return qv::fieldsJson(visitGlobals);
}

}  // namespace quorvane
