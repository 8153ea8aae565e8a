#include "globals.hpp"

namespace quorvane {

const char* const kBattleDialogueInitial = "请马上修改我!";

PlayerRecord Player;
HurtDefaults Hurt;
const StateNames States;
std::string State = "Decision";
const LayerDepths Layer;
const OverworldDepths Depth;
bool Debug = false;
bool CanFlee = false;
int Camera = kNone;
int BackGround = kNone;
int Arena = kNone;
int Enemy = kNone;
double Timer = 0;
std::string BattleDialogue = kBattleDialogueInitial;
int OverWorldDialogue = kNone;
double Wave = 3;
int Music = kNone;
ButtonBar Buttons;
Point UISettings;
int Mask = kNone;
RoomRequest RoomGoto;
int Room = kNone;
std::string NextRoom = "Basics";
bool CameraFollowPlayer = false;
MapFlags RoomTemp;
Pages DetermindText = {"[s]请马上修改我！"};
bool PracticeBasics = false;

void ResetGlobals() {
    Player = PlayerRecord{};
    Hurt = HurtDefaults{};
    State = States.Decision;
    Debug = CanFlee = false;
    Camera = BackGround = Arena = Enemy = kNone;
    Timer = 0;
    BattleDialogue = kBattleDialogueInitial;
    OverWorldDialogue = kNone;
    Wave = 3;
    Music = kNone;
    Buttons = ButtonBar{};
    UISettings = Point{};
    Mask = kNone;
    RoomGoto = RoomRequest{};
    Room = kNone;
    NextRoom = "Basics";
    CameraFollowPlayer = false;
    RoomTemp = MapFlags{};
    DetermindText = {"[s]请马上修改我！"};
    PracticeBasics = false;
}

void ItemList::clear() {
    *this = ItemList{};
}

void ItemList::erase(size_t i) {
    if (i >= size()) return;
    Name.erase(Name.begin() + long(i));
    Info.erase(Info.begin() + long(i));
    Heal.erase(Heal.begin() + long(i));
    Use.erase(Use.begin() + long(i));
    Alpha.erase(Alpha.begin() + long(i));
    ToAlpha.erase(ToAlpha.begin() + long(i));
}

void CreateItem(const std::string& name, const Pages& info, double heal, double uses) {
    ItemList& it = Player.Items;
    it.Name.push_back(name);
    it.Info.push_back(info);
    it.Heal.push_back(heal);
    it.Use.push_back(uses);
    it.Alpha.push_back(0.7);
    it.ToAlpha.push_back(1);
}

ButtonRecord* Buttons_Get(int n) {
    switch (n) {
    case 1:
        return &Buttons.Fight;
    case 2:
        return &Buttons.Act;
    case 3:
        return &Buttons.Items;
    case 4:
        return &Buttons.Mercy;
    default:
        return nullptr;
    }
}

void Buttons_Set(int n, double x, double y, double rotation) {
    Buttons.Changed = true;
    if (ButtonRecord* b = Buttons_Get(n)) {
        b->x = x;
        b->y = y;
        b->rotation = rotation;
    }
}

void UI_Set(double x, double y) {
    UISettings = Point{x, y};
}
Point UI_Get() {
    return UISettings;
}

void FakeRoomGoto(double room) {
    RoomGoto.x1 = true;
    RoomGoto.x2 = room;
}

bool InAttackTurn() {
    return State == States.Attacking;
}

}  // namespace quorvane
