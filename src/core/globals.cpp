/*
 * Gives access to a game's one set of records and offers small operations on it. The free
 * functions go through CurrentRecords, so they need a running game, and what they write is seen by
 * whatever reads the records next.
 */
#include "globals.hpp"

#include "runtime/game.hpp"

namespace quorvane {

const char* const kBattleDialogueInitial = "请马上修改我!";

const LayerDepths Layer;
const OverworldDepths Depth;

void GameRecords::ResetForRestart() {
    Wave = 3;
    BattleDialogue = kBattleDialogueInitial;
    // Refills to the present MaxHp; Lv, Exp and Money are kept.
    Player.Hp = Player.MaxHp;
    Player.Kr = 0;
    State = PlayState::Decision;
    Player.Items.clear();
    Player.Phone = PhoneBook{};
    RoomTemp = MapFlags{};
}

GameRecords& Records(qv::Game& game) {
    return game.records<GameRecords>();
}

GameRecords& Records(const qv::Instance& self) {
    return Records(self.game());
}

GameRecords& CurrentRecords() {
    return Records(qv::game());
}

void ItemList::clear() {
    *this = ItemList{};
}

void ItemList::erase(size_t i) {
    // Name's length stands for all six arrays, which holds only while they are equally long.
    // Entries after i move down by one, so an index kept from before the call may name another
    // item.
    if (i >= size()) return;
    Name.erase(Name.begin() + long(i));
    Info.erase(Info.begin() + long(i));
    Heal.erase(Heal.begin() + long(i));
    Use.erase(Use.begin() + long(i));
    Alpha.erase(Alpha.begin() + long(i));
    ToAlpha.erase(ToAlpha.begin() + long(i));
}

// Appends to all six arrays, keeping them in step. The same name twice makes two entries.
void CreateItem(const std::string& name, const Pages& info, double heal, double uses) {
    ItemList& it = CurrentRecords().Player.Items;
    it.Name.push_back(name);
    it.Info.push_back(info);
    it.Heal.push_back(heal);
    it.Use.push_back(uses);
    it.Alpha.push_back(0.7);
    it.ToAlpha.push_back(1);
}

ButtonRecord* Buttons_Get(int n) {
    GameRecords& rec = CurrentRecords();
    switch (n) {
    case 1:
        return &rec.Buttons.Fight;
    case 2:
        return &rec.Buttons.Act;
    case 3:
        return &rec.Buttons.Items;
    case 4:
        return &rec.Buttons.Mercy;
    default:
        return nullptr;
    }
}

void Buttons_Set(int n, double x, double y, double rotation) {
    // Raised even when n is outside 1 to 4 and no button moves.
    CurrentRecords().Buttons.Changed = true;
    if (ButtonRecord* b = Buttons_Get(n)) {
        b->x = x;
        b->y = y;
        b->rotation = rotation;
    }
}

void UI_Set(double x, double y) {
    CurrentRecords().UISettings = Point{x, y};
}
Point UI_Get() {
    return CurrentRecords().UISettings;
}

// Only notes the request. A second call before it is taken up replaces the target.
void FakeRoomGoto(double room) {
    GameRecords& rec = CurrentRecords();
    rec.RoomGoto.x1 = true;
    rec.RoomGoto.x2 = room;
}

bool InState(PlayState state) {
    return CurrentRecords().State == state;
}

bool InAttackTurn() {
    return InState(PlayState::Attacking);
}

}  // namespace quorvane
