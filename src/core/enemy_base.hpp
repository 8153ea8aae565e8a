#pragma once
// The common enemy record. Every enemy object derives from this and gets the same starting values;
// the text box writes CanMercy, HeadNum and BodyNum through markup.
#include <string>
#include <vector>

#include "core/common.hpp"

namespace quorvane {

// One entry of the ACT list.
struct ActEntry {
    std::string Name;
    Pages Text;
    double Alpha = 0;
    double ToAlpha = 0;

    void visitFields(qv::FieldVisitor& v) const;
};

class EnemyBase : public qv::Instance {
public:
    double MaxHp = 100;
    double Hp = 100;
    double Def = 1;
    std::string Name = "模型";
    std::vector<ActEntry> Comment{
        {"查看", {"[s]模型 一攻一防[n][w:30][s]他一蹦一跳地过来了"}},
        {"动作", {"[s][CanMercy]你摆了个非常酷的造型！[n][w:30][s]模型对你产生了共鸣！"}},
    };
    double Money = 1;
    double Exp = 1;
    bool CanMiss = false;
    bool CanMercy = false;
    double HeadNum = 0;
    double BodyNum = 0;

    // The defeat: the enemy vanishes, and 100 experience or more buy one level. The battle calls
    // it before this kill's experience is added.
    void Dust();

    // Derived enemies call these first from their own overrides: the creation places the enemy,
    // the step pulls the opacity and Hp back into range, whoever wrote them.
    void onCreate() override;
    void onStep() override;
    void visitFields(qv::FieldVisitor& v) const override;
};

// The battle's current enemy (the global Enemy), or nullptr.
EnemyBase* BattleEnemy();

}  // namespace quorvane
