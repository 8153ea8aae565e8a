#pragma once
// The game's records and the types they are made of (see GameRecords).
#include <string>
#include <vector>

#include "common.hpp"
#include "play_state.hpp"

namespace quorvane {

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
    // While a practice runs the fight ahead to a later movement, hits take nothing. Never set in
    // play, so it is no part of the state.
    bool Unhurt = false;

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

struct RoomRequest {
    bool x1 = false;  // a change is pending
    double x2 = 0;    // target room number
};

struct MapFlags {
    bool Fst = false;
    bool CanSummon = false;
    bool CanDialogue = false;
};

extern const char* const kBattleDialogueInitial;

// The game's records: everything more than one object needs, with the game's own names. Each
// game owns one set (qv::Game::records), made with the game and gone with it; a restart
// (GameReload) puts back only the fields ResetForRestart names, the others keep their values.
struct GameRecords {
    PlayerRecord Player;
    HurtDefaults Hurt;
    PlayState State = PlayState::Decision;
    bool Debug = false;
    bool CanFlee = false;
    int Camera = kNone;
    int BackGround = kNone;
    int Arena = kNone;
    int Enemy = kNone;
    int Timer = 0;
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
    // Practice: every attack turn is the placeholder wave, so the menus can be walked turn after turn.
    bool PracticeBasics = false;

    // Wave 3, the menu line's first text, full HP without KR, "Decision", no items or phone
    // entries, a fresh RoomTemp.
    void ResetForRestart();
};

// The records of a game, and of the game an instance belongs to.
GameRecords& Records(qv::Game& game);
GameRecords& Records(const qv::Instance& self);
// For free functions with neither at hand: the records of the game being run.
GameRecords& CurrentRecords();

void CreateItem(const std::string& name, const Pages& info, double heal, double uses);
ButtonRecord* Buttons_Get(int n);
void Buttons_Set(int n, double x, double y, double rotation);
void UI_Set(double x, double y);
Point UI_Get();
void FakeRoomGoto(double room);
// The state of play of the game being run is `state`; InAttackTurn: it is Attacking.
bool InState(PlayState state);
bool InAttackTurn();

}  // namespace quorvane
