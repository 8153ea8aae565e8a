#pragma once
// The battle room's controller: it builds the scene, then runs the menus between attack turns
// (FIGHT with its aim bar, ACT, ITEM, MERCY) and the win, as a state machine over State.
#include <string>

#include "core/common.hpp"
#include "runtime/instance.hpp"

namespace quorvane {

class EnemyBase;

// Where FIGHT is after the target is chosen; the values are the game's (the dump shows them).
enum class FightPhase { Idle = 0, Aiming = 1, Striking = 2 };

class BattleSystem : public qv::Object<BattleSystem> {
public:
    static constexpr const char* kName = "BattleSystem";

    // The confirm guard: frames since a Z press was last consumed, +1 at the very end of every
    // step. A handler acts on Z only while it is at least 1 and sets it to 0, so one press opens
    // exactly one menu level, whoever (this controller or the HUD) steps first.
    int timer = 0;
    int BattleDialogue = kNone;  // text box of the menu line, while in "Decision"
    int Dialogue = kNone;        // text box of the current ACT, item, win or flee text
    FightPhase FightMode = FightPhase::Idle;
    int FightTimer = 0;                            // frames since the fight mode began
    double Aim = 0;                                // x of the aim line
    int ActShower = 0, ItemShower = 0;             // selections, from 0
    double RealActShower = 0, RealItemShower = 0;  // scroll positions, easing toward them
    double ShownHpLoss = 0;  // the enemy's lost HP in percent, eased (the green bar parts)

    // FIGHT damage for the current Aim: full Atk / Def within 32 pixels of the centre, then
    // falling as 32 / distance.
    double HitNum() const;
    // Z pressed this frame with the guard open; consumes the press (guard 0) when true.
    bool TakeConfirm();
    bool ConfirmOpen() const;

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void visitFields(qv::FieldVisitor& v) const override;

private:
    void StepMenuLine();
    void StepFightChooseEnemy();
    void StepFighting(EnemyBase* enemy);
    void StepAttack(EnemyBase* enemy);
    void StepActChooseEnemy();
    void StepActMenu(EnemyBase* enemy);
    void StepItemMenu();
    void StepMercyMenu(EnemyBase* enemy);
    void StepDialogue();
    void StepWin();
    bool CloseFinishedText();  // the finished Dialogue text goes on Z; true when it went
    void EaseLists(EnemyBase* enemy);
    void Say(const std::string& page);  // Dialogue = a one-page battle text

    void DrawTarget(const EnemyBase& enemy, bool withHpBar) const;
    void DrawFighting(const EnemyBase& enemy) const;
    void DrawActMenu(const EnemyBase& enemy) const;
    void DrawItemMenu() const;
    void DrawMercyMenu(const EnemyBase& enemy) const;
};

// The controller of the battle room, or nullptr.
BattleSystem* CurrentBattle();

// The battle texts, exactly as the game shows them.
std::string SpareText(double money);
std::string KillText(double money, double exp);
extern const char* const kFleeText;

}  // namespace quorvane
