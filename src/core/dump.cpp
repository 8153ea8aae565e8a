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
    for (int i = 0; i < kPlayStateCount; ++i) {
        const char* name = ToString(PlayState(i));
        out[name] = name;
    }
    return out;
}
}  // namespace

nlohmann::json dumpGlobals(const GameRecords& rec) {
    return json{
        {"Player", ToJson(rec.Player)},
        {"Hurt", {{"Mode", rec.Hurt.Mode}, {"Num", rec.Hurt.Num}}},
        {"States", StateNamesJson()},
        {"State", ToString(rec.State)},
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
         {{"Changed", rec.Buttons.Changed},
          {"Fight", ToJson(rec.Buttons.Fight)},
          {"Act", ToJson(rec.Buttons.Act)},
          {"Items", ToJson(rec.Buttons.Items)},
          {"Mercy", ToJson(rec.Buttons.Mercy)}}},
        {"UISettings", {{"x", rec.UISettings.x}, {"y", rec.UISettings.y}}},
        {"RoomGoto", {{"x1", rec.RoomGoto.x1}, {"x2", rec.RoomGoto.x2}}},
        {"Debug", rec.Debug},
        {"CanFlee", rec.CanFlee},
        {"Camera", rec.Camera},
        {"BackGround", rec.BackGround},
        {"Arena", rec.Arena},
        {"Enemy", rec.Enemy},
        {"Timer", rec.Timer},
        {"BattleDialogue", rec.BattleDialogue},
        {"OverWorldDialogue", rec.OverWorldDialogue},
        {"Wave", rec.Wave},
        {"Music", rec.Music},
        {"Mask", rec.Mask},
        {"Room", rec.Room},
        {"NextRoom", rec.NextRoom},
        {"CameraFollowPlayer", rec.CameraFollowPlayer},
        {"RoomTemp",
         {{"Fst", rec.RoomTemp.Fst},
          {"CanSummon", rec.RoomTemp.CanSummon},
          {"CanDialogue", rec.RoomTemp.CanDialogue}}},
        {"DetermindText", rec.DetermindText},
    };
}

}  // namespace quorvane
