/*
 * Builds the battle scene and runs the player's turn as a state machine over the shared State. The
 * HUD moves it from Decision into a menu; the handlers here lead on to a strike, a text or back,
 * and a turn that does not end the battle passes to WaveIntro for the enemy's attack. Handlers
 * share the confirm guard in timer, and texts are held by id and looked up when needed. The
 * handlers run in a fixed order within a step, so a change of state can take effect in a later one
 * at once.
 */
#include "battle_system.hpp"

#include <algorithm>
#include <cmath>

#include "battle_hud.hpp"
#include "core/catalogue.hpp"
#include "core/enemy_base.hpp"
#include "core/helpers.hpp"
#include "runtime/format.hpp"
#include "runtime/game.hpp"
#include "soul/arena.hpp"
#include "soul/soul.hpp"
#include "text/text_box.hpp"
#include "waves/backdrop.hpp"
#include "waves/wave_host.hpp"

namespace quorvane {

namespace {

constexpr double kTypeSpeed = 5;
constexpr double kChoicePriority = 0.5;

// The aim line runs 10 pixels a frame; Z is taken until it leaves the board (frame 64), and a
// miss gives the menu back at frame 124.
constexpr double kAimStep = 10;
constexpr int kLastAimFrame = 64;
constexpr int kMissEnd = 124;
// These two count from the confirming press, as FightTimer restarts there. The drawing code
// repeats both as literals.
constexpr int kHitFrame = 60;
constexpr int kOutcomeFrame = 120;

bool Pressed(qv::Key k) {
    return qv::game().input().pressed(k);
}
void Choice() {
    PlaySound(Snd_Choice, kChoicePriority);
}
// X leaves a menu for the state it came from.
bool BackTo(PlayState state) {
    // X is not held back by the confirm guard. True tells the caller that the state has changed
    // and that it should stop.
    if (!Pressed(qv::Key::X)) return false;
    CurrentRecords().State = state;
    Choice();
    return true;
}
// Every battle text stands in the same place and types the same way.
int DialogueText(const Pages& pages) {
    return CreateText(61, 273, Layer.Dialogue, pages, Font_Dialogue, Snd_Voice, kTypeSpeed)->id();
}

// One step of a list cursor, clamped to the entries (the sound plays also at the ends).
void MoveCursor(int& cursor, int entries) {
    // With no entries, Down gives -1, so a caller must check the cursor before using it as an
    // index.
    if (Pressed(qv::Key::Up)) {
        cursor = std::max(0, cursor - 1);
        Choice();
    }
    if (Pressed(qv::Key::Down)) {
        cursor = std::min(entries - 1, cursor + 1);
        Choice();
    }
}

double ListAlpha(double i, double selected) {
    double distance = std::fabs(i - selected);
    return distance < 0.5 ? 1 : distance < 1.5 ? 0.7 : 0.5;
}

// The lower bound is applied first, so an empty list gives -1, and the cursor returns to 0 once
// entries exist.
void Clamp(int& cursor, int entries) {
    cursor = std::min(std::max(cursor, 0), entries - 1);
}

}  // namespace

const char* const kFleeText = "[s]溜了溜了溜了.";

std::string SpareText(double money) {
    return "[s]你赢了！你获得了 " + qv::formatNumber(money) + "块钱";
}

std::string KillText(double money, double exp) {
    return "[s]你赢了！你获得了 " + qv::formatNumber(money) + "块钱和 " + qv::formatNumber(exp) + "经验 .";
}

BattleSystem* CurrentBattle() {
    if (!qv::Game::hasCurrent()) return nullptr;
    return qv::game().first<BattleSystem>();
}

// With Atk 20 and Def 4 a centred hit does 5. At Aim 400 the distance 80 divides by 2.5 and leaves
// 2. As Aim moves in tens, 290 to 350 give full damage. A missing enemy or a Def of 0 counts as 1.
double BattleSystem::HitNum() const {
    double def = 1;
    if (const EnemyBase* e = BattleEnemy(); e && e->Def != 0) def = e->Def;
    return std::floor(Records(*this).Player.Atk / def * 1 / std::max(1.0, std::fabs(Aim - 320) / 32));
}

bool BattleSystem::ConfirmOpen() const {
    return timer >= 1 && Pressed(qv::Key::Z);
}

// If the HUD takes Z before this controller steps, timer is 0 and the menu's handler refuses the
// same press; the step then ends by raising timer to 1, which opens the guard again.
bool BattleSystem::TakeConfirm() {
    if (!ConfirmOpen()) return false;
    timer = 0;
    return true;
}

void BattleSystem::onCreate() {
    GameRecords& rec = Records(*this);
    qv::Game& g = game();
    rec.BackGround = CreateBackdrop();
    g.create<Obj_UI>(0, 0, Layer.UI);
    g.create<Obj_Arena_Mask>(0, 0, Layer.Bullet);
    rec.Arena = g.create<Obj_Arena_Arena>(320, 320, Layer.Arena)->id();
    rec.Player.Soul = g.create<Obj_Player_Soul>(320, 320, Layer.Player)->id();
    // Practice with the placeholder wave faces the basic enemy (and its music) instead.
    SummonEnemy(rec.PracticeBasics ? 1 : 3);
    // Comes after the arena and soul are created, because it resizes the one and places the other.
    // The battle thus opens with an attack, not with the menu.
    WaveIntro();
    depth = Layer.Arena - 1;
    timer = 0;
    BattleDialogue = Dialogue = kNone;
    FightMode = FightPhase::Idle;
    Aim = FightTimer = 0;
    ActShower = ItemShower = 0;
    RealActShower = RealItemShower = 0;
    ShownHpLoss = 0;
}

void BattleSystem::onStep() {
    EnemyBase* enemy = BattleEnemy();
    if (enemy && enemy->MaxHp != 0)
        ShownHpLoss = Lerp(ShownHpLoss, (enemy->MaxHp - enemy->Hp) * 100 / enemy->MaxHp, 10);
    StepMenuLine();
    // The state is read afresh for each handler, so a confirmed target already gets its first
    // StepFighting in this step. The guard, just set to 0, keeps that Z from also stopping the
    // aim.
    if (InState(PlayState::FightChooseEnemy)) StepFightChooseEnemy();
    if (InState(PlayState::Fighting)) StepFighting(enemy);
    if (InState(PlayState::ActChooseEnemy)) StepActChooseEnemy();
    if (InState(PlayState::ActMenu)) StepActMenu(enemy);
    if (InState(PlayState::ItemMenu)) StepItemMenu();
    if (InState(PlayState::MercyMenu)) StepMercyMenu(enemy);
    if (InState(PlayState::Dialogue)) StepDialogue();
    if (InState(PlayState::Win)) StepWin();
    EaseLists(BattleEnemy());  // a turn that began this step may have brought another enemy
    // Must stay last: raised any earlier, it would reopen the guard for a press already used in
    // this step.
    timer += 1;
}

void BattleSystem::StepMenuLine() {
    if (InState(PlayState::Decision)) {
        // The id doubles as the mark that the line is up, so one box is made per visit to
        // Decision. Leaving clears it, and the next visit shows the text then in the records.
        if (BattleDialogue == kNone) BattleDialogue = DialogueText({"[s]" + Records(*this).BattleDialogue});
        return;
    }
    if (auto* line = game().find<TextCreater>(BattleDialogue)) line->Remove();
    BattleDialogue = kNone;
}

// Within a handler each key is tested on its own, in order, but only while the state is still
// the handler's: a Z and an X in the same frame must not open a text and leave its menu at once.
void BattleSystem::StepFightChooseEnemy() {
    if (TakeConfirm()) {
        Records(*this).State = PlayState::Fighting;
        // Aim and FightTimer are not reset here, since both ways back to the menu, the miss and
        // the finished strike, leave them at 0.
        FightMode = FightPhase::Aiming;
        Choice();
        return;
    }
    BackTo(PlayState::Decision);
}

void BattleSystem::StepFighting(EnemyBase* enemy) {
    FightTimer += 1;
    if (FightMode == FightPhase::Aiming) {
        // Starting from 0, the line is at the centre, 320, on frame 32 and at 640 on frame 64.
        Aim += kAimStep;
        if (FightTimer <= kLastAimFrame && TakeConfirm()) {
            PlaySound(Snd_Slice, 0.6);
            // With the count back at 0 the miss test below fails, and the StepAttack call in this
            // step does nothing yet.
            FightTimer = 0;
            FightMode = FightPhase::Striking;
        }
        if (FightTimer >= kMissEnd) {
            Aim = FightTimer = 0;
            FightMode = FightPhase::Idle;
            Records(*this).State = PlayState::Decision;
        }
    }
    if (FightMode == FightPhase::Striking && enemy) StepAttack(enemy);
}

void BattleSystem::StepAttack(EnemyBase* enemy) {
    GameRecords& rec = Records(*this);
    // Tests for the exact frame, so the damage lands once; FightTimer rises by one each step and
    // passes 60 a single time.
    if (FightTimer == kHitFrame && !enemy->CanMiss) {
        LoadMusic(Snd_Damage, 1, false);
        enemy->Hp = std::max(0.0, enemy->Hp - HitNum());
    }
    if (FightTimer != kOutcomeFrame) return;
    if (enemy->Hp <= 0) {
        enemy->Dust();
        rec.Player.Money += enemy->Money;
        rec.Player.Exp += enemy->Exp;
        MusicStop(rec.Music);
        LoadMusic(Snd_Victory, 1, false);
        Say(KillText(enemy->Money, enemy->Exp));
        rec.State = PlayState::Win;
        return;
    }
    WaveIntro();
    // A survivor's turn ends here. Aim could not be cleared sooner, because HitNum reads it for
    // both the damage and the number drawn until now.
    Aim = FightTimer = 0;
}

void BattleSystem::StepActChooseEnemy() {
    if (TakeConfirm()) {
        Records(*this).State = PlayState::ActMenu;
        Choice();
        return;
    }
    BackTo(PlayState::Decision);
}

void BattleSystem::StepActMenu(EnemyBase* enemy) {
    int entries = enemy ? int(enemy->Comment.size()) : 0;
    MoveCursor(ActShower, entries);
    // The range is tested before TakeConfirm, so an empty list neither uses up the press nor
    // indexes with -1.
    if (enemy && ActShower >= 0 && ActShower < entries && TakeConfirm()) {
        Dialogue = DialogueText(enemy->Comment[size_t(ActShower)].Text);
        Records(*this).State = PlayState::Dialogue;
        Choice();
        return;
    }
    BackTo(PlayState::ActChooseEnemy);
}

void BattleSystem::StepItemMenu() {
    GameRecords& rec = Records(*this);
    ItemList& items = rec.Player.Items;
    MoveCursor(ItemShower, int(items.size()));
    // X is tested before Z here, so pressing both leaves the menu without using an item.
    if (BackTo(PlayState::Decision)) return;
    if (!TakeConfirm()) return;
    if (items.size() > 0) {
        size_t i = size_t(std::clamp(ItemShower, 0, int(items.size()) - 1));
        rec.State = PlayState::Dialogue;
        // The text and the healing are read before the entry can be erased, since afterwards i
        // would name the next item or none.
        Dialogue = DialogueText(items.Info[i]);
        rec.Player.Heal(items.Heal[i], true);
        items.Use[i] -= 1;
        // The last use removes the row. If it was the last of three, ItemShower is still 2 until
        // EaseLists brings it down to 1.
        if (items.Use[i] <= 0) items.erase(i);
    }
    Choice();
}

void BattleSystem::StepMercyMenu(EnemyBase* enemy) {
    GameRecords& rec = Records(*this);
    Obj_Player_Soul* soul = MainSoul();
    // The selection is kept on the soul: 1 spares, 2 flees. Without a soul it is 1 in each step.
    int entry = soul ? soul->choosen : 1;
    if (rec.CanFlee) {
        if (Pressed(qv::Key::Down)) {
            if (entry == 1) entry = 2;
            Choice();
        }
        if (Pressed(qv::Key::Up)) {
            if (entry == 2) entry = 1;
            Choice();
        }
        if (soul) soul->choosen = entry;
    }
    if (BackTo(PlayState::Decision)) return;
    if (!ConfirmOpen()) return;  // tested, not consumed: every way on leaves this menu
    if (entry == 1) {
        if (enemy && enemy->CanMercy) {
            enemy->alpha = 0.7;
            LoadMusic(Snd_Victory, 1, false);
            MusicStop(rec.Music);
            rec.Player.Money += enemy->Money;
            Say(SpareText(enemy->Money));
            rec.State = PlayState::Win;
        } else {
            // Trying to spare an enemy that does not allow it costs the turn, just as a failed
            // escape does below.
            WaveIntro();
        }
    } else if (game().random().range(1, 2) == 1) {
        if (soul) soul->Run();
        Say(kFleeText);
        rec.State = PlayState::Win;
    } else {
        WaveIntro();
    }
}

bool BattleSystem::CloseFinishedText() {
    auto* box = game().find<TextCreater>(Dialogue);
    // A box that no longer exists counts as finished, so the battle cannot get stuck on it. Z is
    // read without the guard; an unfinished text is what holds the press back.
    if ((box && !box->End) || !Pressed(qv::Key::Z)) return false;
    timer = 0;
    if (box) box->Remove();
    Dialogue = kNone;
    return true;
}

void BattleSystem::StepDialogue() {
    if (CloseFinishedText()) WaveIntro();
}

void BattleSystem::StepWin() {
    if (CloseFinishedText()) game().gotoRoom("Room_OverWorld");
}

void BattleSystem::EaseLists(EnemyBase* enemy) {
    // Each step covers a tenth of what is left: from 0 toward entry 1 the scroll goes 0.1, 0.19,
    // 0.271. The fades cover a twentieth.
    RealActShower += (ActShower - RealActShower) / 10;
    RealItemShower += (ItemShower - RealItemShower) / 10;
    if (enemy)
        for (size_t i = 0; i < enemy->Comment.size(); ++i) {
            ActEntry& a = enemy->Comment[i];
            a.ToAlpha = ListAlpha(double(i), ActShower);
            a.Alpha += (a.ToAlpha - a.Alpha) / 20;
        }
    ItemList& items = Records(*this).Player.Items;
    for (size_t i = 0; i < items.size(); ++i) {
        items.ToAlpha[i] = ListAlpha(double(i), ItemShower);
        items.Alpha[i] += (items.ToAlpha[i] - items.Alpha[i]) / 20;
    }
    // Catches lists that shrank during this step, such as a used-up item or a new enemy with fewer
    // entries, before the next step reads the cursors.
    Clamp(ActShower, enemy ? int(enemy->Comment.size()) : 0);
    Clamp(ItemShower, int(items.size()));
}

void BattleSystem::Say(const std::string& page) {
    Dialogue = DialogueText({page});
}

// Lists every data member the class declares, so a new one belongs here too.
void BattleSystem::visitFields(qv::FieldVisitor& v) const {
    v.field("timer", timer);
    v.field("BattleDialogue", BattleDialogue);
    v.field("Dialogue", Dialogue);
    v.field("FightMode", FightMode);
    v.field("FightTimer", FightTimer);
    v.field("Aim", Aim);
    v.field("ActShower", ActShower);
    v.field("ItemShower", ItemShower);
    v.field("RealActShower", RealActShower);
    v.field("RealItemShower", RealItemShower);
    v.field("ShownHpLoss", ShownHpLoss);
}

}  // namespace quorvane
