#include <nlohmann/json.hpp>

#include "dump.hpp"
#include "globals.hpp"

namespace quorvane {

namespace {
using nlohmann::json;

json ToJson(const ButtonRecord& b) {
    return {{"x", b.x}, {"y", b.y}, {"rotation", b.rotation}, {"on", b.on}};
}

json ToJson(const PlayerRecord& p) {
    const ItemList& it = p.Items;
    return json{
        {"Homo", p.Homo},
        {"Soul", p.Soul},
        {"x", p.x},
        {"y", p.y},
        {"_x", p._x},
        {"_y", p._y},
        {"State", p.State},
        {"Name", p.Name},
        {"Lv", p.Lv},
        {"MaxHp", p.MaxHp},
        {"Hp", p.Hp},
        {"Kr", p.Kr},
        {"Atk", p.Atk},
        {"Weapon", p.Weapon},
        {"Def", p.Def},
        {"Armor", p.Armor},
        {"Exp", p.Exp},
        {"Next", p.Next},
        {"Money", p.Money},
        {"Phone", {{"Name", p.Phone.Name}, {"Info", p.Phone.Info}}},
        {"HurtMode", p.HurtMode},
        {"Items",
         {{"Name", it.Name},
          {"Info", it.Info},
          {"Heal", it.Heal},
          {"Use", it.Use},
          {"Alpha", it.Alpha},
          {"ToAlpha", it.ToAlpha}}},
        {"Hurting", {{"is", p.Hurting.is}, {"cd", p.Hurting.cd}}},
        {"Hpcolor1", p.Hpcolor1},
        {"Hpcolor2", p.Hpcolor2},
    };
}
// Each state name is a field holding its own name.
json StateNamesJson() {
    json out = json::object();
    for (const char* name :
         {States.Decision, States.FightChooseEnemy, States.ActChooseEnemy, States.Fighting, States.ActMenu,
          States.ItemMenu, States.MercyMenu, States.Dialogue, States.Win, States.Attacking, States.OverWorld,
          States.Text, States.NextRoom, States.SaveText, States.Saving})
        out[name] = name;
    return out;
}
}  // namespace

nlohmann::json dumpGlobals() {
    return json{
        {"Player", ToJson(Player)},
        {"Hurt", {{"Mode", Hurt.Mode}, {"Num", Hurt.Num}}},
        {"States", StateNamesJson()},
        {"State", State},
        {"Layer",
         {{"Bottom", Layer.Bottom},
          {"UI", Layer.UI},
          {"Monster", Layer.Monster},
          {"Arena", Layer.Arena},
          {"Dialogue", Layer.Dialogue},
          {"Player", Layer.Player},
          {"Bullet", Layer.Bullet},
          {"Top", Layer.Top}}},
        {"Depth",
         {{"Bottom", Depth.Bottom},
          {"TrueBG", Depth.TrueBG},
          {"DownBG", Depth.DownBG},
          {"Player", Depth.Player},
          {"UpBG", Depth.UpBG},
          {"Dialogue", Depth.Dialogue},
          {"Top", Depth.Top}}},
        {"Buttons",
         {{"Changed", Buttons.Changed},
          {"Fight", ToJson(Buttons.Fight)},
          {"Act", ToJson(Buttons.Act)},
          {"Items", ToJson(Buttons.Items)},
          {"Mercy", ToJson(Buttons.Mercy)}}},
        {"UISettings", {{"x", UISettings.x}, {"y", UISettings.y}}},
        {"RoomGoto", {{"x1", RoomGoto.x1}, {"x2", RoomGoto.x2}}},
        {"Debug", Debug},
        {"CanFlee", CanFlee},
        {"Camera", Camera},
        {"BackGround", BackGround},
        {"Arena", Arena},
        {"Enemy", Enemy},
        {"Timer", Timer},
        {"BattleDialogue", BattleDialogue},
        {"OverWorldDialogue", OverWorldDialogue},
        {"Wave", Wave},
        {"Music", Music},
        {"Mask", Mask},
        {"Room", Room},
        {"NextRoom", NextRoom},
        {"CameraFollowPlayer", CameraFollowPlayer},
        {"RoomTemp",
         {{"Fst", RoomTemp.Fst}, {"CanSummon", RoomTemp.CanSummon}, {"CanDialogue", RoomTemp.CanDialogue}}},
        {"DetermindText", DetermindText},
    };
}

}  // namespace quorvane
