#include "core/enemy_base.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/catalogue.hpp"
#include "core/helpers.hpp"
#include "runtime/game.hpp"

namespace quorvane {

namespace {
constexpr double kExpPerLevel = 100;
}  // namespace

void EnemyBase::Dust() {
    alpha = 0;
    if (Player.Exp >= kExpPerLevel) {
        Player.Exp = std::fmod(Player.Exp, kExpPerLevel);
        Player.Lv += 1;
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

void EnemyBase::dumpFields(nlohmann::json& out) const {
    out["Name"] = Name;
    out["Hp"] = Hp;
    out["MaxHp"] = MaxHp;
    out["Def"] = Def;
    out["CanMiss"] = CanMiss;
    out["CanMercy"] = CanMercy;
    out["HeadNum"] = HeadNum;
    out["BodyNum"] = BodyNum;
}

EnemyBase* BattleEnemy() {
    if (!qv::Game::hasCurrent()) return nullptr;
    return qv::game().find<EnemyBase>(Enemy);
}

}  // namespace quorvane
