#pragma once
// The global records: everything more than one object needs. They live from program start to
// program end; a restart (GameReload) resets only the fields it names.
#include <string>
#include <vector>

#include "runtime/image.hpp"
#include "runtime/instance.hpp"

namespace quorvane {

using qv::Color;
using qv::kNone;

// Colour names of projectiles, the soul's modes and markup.
namespace Colors {
constexpr Color White = 0xFFFFFF;
constexpr Color Black = 0x000000;
constexpr Color Red = qv::makeColor(255, 0, 0);
constexpr Color Yellow = qv::makeColor(255, 255, 0);
constexpr Color Cyan = qv::makeColor(0, 255, 255);
constexpr Color Aqua = Cyan;
constexpr Color Orange = qv::makeColor(255, 160, 64);
constexpr Color Blue = qv::makeColor(0, 0, 255);
constexpr Color Green = qv::makeColor(0, 128, 0);
constexpr Color Purple = qv::makeColor(128, 0, 128);
}  // namespace Colors

// Pages of text with markup, as text boxes take them.
using Pages = std::vector<std::string>;

// Six parallel arrays, always of equal length; entry i is one kind of item.
struct ItemList {
    std::vector<std::string> Name;
    std::vector<Pages> Info;
    std::vector<double> Heal;
    std::vector<double> Use;
    std::vector<double> Alpha;
    std::vector<double> ToAlpha;
    size_t size() const { return Name.size(); }
    void clear();
    void erase(size_t i);  // from all six arrays
};

struct PhoneBook {
    std::vector<std::string> Name;
    std::vector<Pages> Info;
};

struct HurtingRecord {
    bool is = false;  // a hit is being shown
    double cd = 0;    // length of the protection after that hit; 0: not protected
};

// A projectile as the contact rule sees it.
struct HitInfo {
    Color color;
    double HurtNum;
    double HurtType;
};

struct PlayerRecord {
    int Homo = kNone;  // the overworld walker
    int Soul = kNone;  // the battle soul
    double x = 320, y = 320;
    double _x = 320, _y = 320;
    Color State = Colors::Red;  // the soul's colour
    std::string Name = "Lumo";
    double Lv = 12;
    double MaxHp = 64;
    double Hp = 64;
    double Kr = 0;
    double Atk = 30;
    std::string Weapon = "Stick";
    double Def = 30;
    std::string Armor = "Bandage";
    double Exp = 0;
    double Next = 10;
    double Money = 0;
    PhoneBook Phone;
    double HurtMode = 2;
    ItemList Items;
    HurtingRecord Hurting;
    Color Hpcolor1 = Colors::Red;
    Color Hpcolor2 = Colors::Yellow;

    void Heal(double amount, bool withSound);
    void Move(double dx, double dy);
    void MoveTo(double x, double y);
    void Hurt(double amount, bool withSound, double type, double cooldown);
    void OnHit(const HitInfo& projectile);
    void SetState(Color mode, bool withSound);
    void Dir(double angle, bool withSound, bool withFlash);
    void Slam(double angle, bool withFlash);
    int MakeExtraSoul(double x, double y);
};

// Damage every new projectile copies: Mode into HurtType, Num into HurtNum.
struct HurtDefaults {
    double Mode = 2;
    double Num = 1;
};

// The fifteen state names; each field holds its own name.
struct StateNames {
    const char* Decision = "Decision";
    const char* FightChooseEnemy = "FightChooseEnemy";
    const char* ActChooseEnemy = "ActChooseEnemy";
    const char* Fighting = "Fighting";
    const char* ActMenu = "ActMenu";
    const char* ItemMenu = "ItemMenu";
    const char* MercyMenu = "MercyMenu";
    const char* Dialogue = "Dialogue";
    const char* Win = "Win";
    const char* Attacking = "Attacking";
    const char* OverWorld = "OverWorld";
    const char* Text = "Text";
    const char* NextRoom = "NextRoom";
    const char* SaveText = "SaveText";
    const char* Saving = "Saving";
};

// Battle drawing depths.
struct LayerDepths {
    double Bottom = 400, UI = 350, Monster = 300, Arena = 250, Dialogue = 200, Player = 150, Bullet = 100,
           Top = 50;
};

// Overworld drawing depths.
struct OverworldDepths {
    double Bottom = 350, TrueBG = 300, DownBG = 250, Player = 200, UpBG = 150, Dialogue = 100, Top = 50;
};

struct ButtonRecord {
    double x, y, rotation;
    bool on = false;
};

struct ButtonBar {
    bool Changed = false;
    ButtonRecord Fight{88, 453, 0};
    ButtonRecord Act{241, 453, 0};
    ButtonRecord Items{401, 453, 0};
    ButtonRecord Mercy{556, 453, 0};
};

struct Point {
    double x = 0, y = 0;
};

struct RoomRequest {
    bool x1 = false;  // a change is pending
    double x2 = 0;    // target room number
};

struct MapFlags {
    bool Fst = false;
    bool CanSummon = false;
    bool CanDialogue = false;
};

extern PlayerRecord Player;
extern HurtDefaults Hurt;
extern const StateNames States;
extern std::string State;
extern const LayerDepths Layer;
extern const OverworldDepths Depth;
extern bool Debug;
extern bool CanFlee;
extern int Camera;
extern int BackGround;
extern int Arena;
extern int Enemy;
extern double Timer;
extern std::string BattleDialogue;
extern int OverWorldDialogue;
extern double Wave;
extern int Music;
extern ButtonBar Buttons;
extern Point UISettings;
extern int Mask;
extern RoomRequest RoomGoto;
extern int Room;
extern std::string NextRoom;
extern bool CameraFollowPlayer;
extern MapFlags RoomTemp;
extern Pages DetermindText;
// Practice: every attack turn is the placeholder wave, so the menus can be walked turn after turn.
extern bool PracticeBasics;

extern const char* const kBattleDialogueInitial;

// Back to the values at program start (tests, and nothing else: a restart is GameReload).
void ResetGlobals();

void CreateItem(const std::string& name, const Pages& info, double heal, double uses);
ButtonRecord* Buttons_Get(int n);
void Buttons_Set(int n, double x, double y, double rotation);
void UI_Set(double x, double y);
Point UI_Get();
void FakeRoomGoto(double room);
// The battle state is Attacking.
bool InAttackTurn();

}  // namespace quorvane
