/*
 * Defeat, range limits and field lists of enemies, plus the lookup of the enemy whose id the game
 * records hold.
 */
#include "core/enemy_base.hpp"

#include <algorithm>
#include <cmath>

#include "core/catalogue.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "runtime/game.hpp"

namespace quorvane {

namespace {
constexpr double kExpPerLevel = 100;
}  // namespace

void EnemyBase::Dust() {
    GameRecords& rec = Records(*this);
    alpha = 0;
    // One call buys one level at most, since the remainder drops every full hundred: Exp 250
    // becomes 50 and Lv rises by 1, not 2.
    if (rec.Player.Exp >= kExpPerLevel) {
        rec.Player.Exp = std::fmod(rec.Player.Exp, kExpPerLevel);
        rec.Player.Lv += 1;
        LoadMusic(Snd_Dust, 1, false);
    }
}

void EnemyBase::onCreate() {
    x = 320;
    y = 240;
}

void EnemyBase::onStep() {
    alpha = std::max(0.0, std::min(alpha, 1.0));
    Hp = std::max(0.0, std::min(Hp, MaxHp));
}

void ActEntry::visitFields(qv::FieldVisitor& v) const {
    v.field("Name", Name);
    v.field("Text", Text);
    v.field("Alpha", Alpha);
    v.field("ToAlpha", ToAlpha);
}

void EnemyBase::visitFields(qv::FieldVisitor& v) const {
    v.field("MaxHp", MaxHp);
    v.field("Hp", Hp);
    v.field("Def", Def);
    v.field("Name", Name);
    v.field("Comment", Comment);
    v.field("Money", Money);
    v.field("Exp", Exp);
    v.field("CanMiss", CanMiss);
    v.field("CanMercy", CanMercy);
    v.field("HeadNum", HeadNum);
    v.field("BodyNum", BodyNum);
}

EnemyBase* BattleEnemy() {
    // Asked while no game is running, the answer is nullptr; the test has to come first because
    // CurrentRecords needs a running game.
    if (!qv::Game::hasCurrent()) return nullptr;
    return qv::game().find<EnemyBase>(CurrentRecords().Enemy);
}

}  // namespace quorvane
