// What the battle controller draws in each menu state: target, aim board, slash, damage, lists.
#include <algorithm>
#include <cmath>
#include <functional>

#include "assets/sprite_ids.hpp"
#include "battle_system.hpp"
#include "core/catalogue.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "runtime/format.hpp"
#include "runtime/game.hpp"
#include "soul/arena.hpp"

namespace quorvane {

namespace {

constexpr Color kGrey = qv::makeColor(128, 128, 128);
constexpr Color kBarGreen = qv::makeColor(0, 255, 0);
// Distance between rows in the scrolling ACT and item lists; one step of the cursor scrolls by
// this much.
constexpr double kRowHeight = 40;

void Text(qv::Renderer& r, qv::FontId font, double x, double y, const std::string& s, Color c = Colors::White,
          double alpha = 1) {
    if (const qv::Font* f = FontById(font)) r.drawText(*f, x, y, s, c, alpha);
}

// Decoded from UTF-8 first, since a Chinese character takes several bytes but is one glyph.
// Without the font the width is 0, and whatever is placed after the text moves up to its start.
double TextWidth(qv::FontId font, const std::string& s) {
    const qv::Font* f = FontById(font);
    return f ? qv::Renderer::textWidth(*f, qv::utf8ToU32(s)) : 0;
}

void Sprite(qv::Renderer& r, qv::SpriteId sprite, double frame, double x, double y, Color c = Colors::White) {
    r.drawSprite(sprite, int(frame), x, y, 1, 1, 0, c, 1);
}

// A list row: "*" and the label, the row's top at y.
void Row(qv::Renderer& r, double starY, double labelY, const std::string& label, Color c, double alpha) {
    Text(r, Font_Text, 101, starY, "*", c, alpha);
    Text(r, Font_Dialogue, 130, labelY, label, c, alpha);
}

// The hop of MISS and of the damage number: up and back down onto y 160.
double Hop(double d, double fall) {
    // With fall 0.2 the text peaks about 31 pixels up at d = 12.5 and is back at d = 25; with 0.1
    // it rises 62.5 pixels and takes 50 frames. After that the formula would sink below 160, and
    // min holds it there.
    return std::min(160.0, 160 - d * (5 - fall * d));
}

// A red bar with its green part: the HP left, shrinking from the right by the shown loss.
void HpBar(qv::Renderer& r, double left, double top, double right, double bottom, double lost) {
    // The loss is in pixels. Both callers draw a bar 100 pixels wide, so ShownHpLoss, a
    // percentage, fits without scaling: a loss of 30 on the bar from 248 to 348 leaves green up to
    // 318. Another width would need a conversion.
    r.drawRect(left, top, right, bottom, Colors::Red);
    if (right - lost > left) r.drawRect(left, top, right - lost, bottom, kBarGreen);
}

// Into the mask when it exists, so that only the part inside the arena shows; directly otherwise.
void MaskedOrDirect(const std::function<void(qv::Renderer&)>& draw) {
    // The callback must draw with the renderer it is given, not fetch the game's own, or its
    // output would miss the mask.
    if (!DrawIntoMask(draw)) draw(qv::game().renderer());
}

}  // namespace

// The item list needs no enemy, so it comes before the null test; the other menus take the enemy
// by reference.
void BattleSystem::onDraw() {
    const EnemyBase* enemy = BattleEnemy();
    if (InState(PlayState::ItemMenu)) DrawItemMenu();
    if (!enemy) return;
    if (InState(PlayState::FightChooseEnemy)) DrawTarget(*enemy, true);
    if (InState(PlayState::ActChooseEnemy)) DrawTarget(*enemy, false);
    if (InState(PlayState::Fighting)) DrawFighting(*enemy);
    if (InState(PlayState::ActMenu)) DrawActMenu(*enemy);
    if (InState(PlayState::MercyMenu)) DrawMercyMenu(*enemy);
}

void BattleSystem::DrawTarget(const EnemyBase& enemy, bool withHpBar) const {
    qv::Renderer& r = game().renderer();
    Row(r, 274, 275, enemy.Name, enemy.CanMercy ? Colors::Yellow : Colors::White, 1);
    if (!withHpBar) return;
    // The bar starts 30 pixels after the measured name, so a long name pushes it right instead of
    // running into it.
    double left = 130 + TextWidth(Font_Dialogue, enemy.Name) + 30;
    HpBar(r, left, 275, left + 100, 296, ShownHpLoss);
    // Taken from the real HP, while the bar follows the eased loss, so after a hit the number can
    // be ahead of the bar. 45 of 60 HP gives 75, and a MaxHp of 0 gives 0 instead of a division by
    // zero.
    double percent = enemy.MaxHp != 0 ? enemy.Hp * 100 / enemy.MaxHp : 0;
    Text(r, Font_Text, left + 120, 271, qv::formatNumber(percent) + "%");
}

void BattleSystem::DrawFighting(const EnemyBase& enemy) const {
    qv::Renderer& r = game().renderer();
    Sprite(r, Spr_Traget, 0, 320, 320);
    // Integer division swaps the two images every ten frames: 0 to 9 show image 0, 10 to 19 image
    // 1.
    Sprite(r, Spr_TragetChoice, FightTimer / 10 % 2, Aim, 320);
    // Frame 64 is the last that takes Z (kLastAimFrame in the controller), so MISS starts its hop
    // on the frame after it.
    if (FightMode == FightPhase::Aiming && FightTimer > 64)
        Sprite(r, Spr_Miss, 0, 320, Hop(FightTimer - 64, 0.2), kGrey);
    if (FightMode != FightPhase::Striking) return;
    // Six images of ten frames each fill the 60 frames before the hit lands. The literals 60 and
    // 120 here match kHitFrame and kOutcomeFrame in the controller and must change with them.
    if (FightTimer < 60) {
        Sprite(r, Spr_Slice, FightTimer / 10, 320, 160);
        return;
    }
    if (FightTimer > 120) return;
    double d = FightTimer - 60;
    if (enemy.CanMiss) {
        Sprite(r, Spr_Miss, 0, 320, Hop(d, 0.2));
        return;
    }
    HpBar(r, 248, 113, 348, 134, ShownHpLoss);
    // Aim stands still while striking, so this is the same calculation that StepAttack takes from
    // the HP. The number is not cut to the HP that was left.
    std::string damage = qv::formatNumber(HitNum());
    double left = 320 - TextWidth(Font_Miss, damage) / 2, top = Hop(d, 0.1);
    for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        Text(r, Font_Miss, left + dx, top + dy, damage, Colors::Black);
    // Drawn after the four black copies, each one pixel off, which then show as an outline.
    Text(r, Font_Miss, left, top, damage, Colors::Red);
}

void BattleSystem::DrawActMenu(const EnemyBase& enemy) const {
    MaskedOrDirect([&](qv::Renderer& r) {
        for (size_t i = 0; i < enemy.Comment.size(); ++i) {
            // The row whose index equals the scroll position sits at 275. With RealActShower at 1,
            // entry 0 is at 235 and entry 2 at 315.
            double row = -RealActShower * kRowHeight + kRowHeight * double(i);
            Row(r, 274 + row, 275 + row, enemy.Comment[i].Name, Colors::White, enemy.Comment[i].Alpha);
        }
    });
}

void BattleSystem::DrawItemMenu() const {
    const ItemList& items = Records(*this).Player.Items;
    if (items.size() == 0) {
        Row(game().renderer(), 274, 275, "空空如也", Colors::White, 1);
        return;
    }
    MaskedOrDirect([&](qv::Renderer& r) {
        for (size_t i = 0; i < items.size(); ++i) {
            double rowY = 275 - RealItemShower * kRowHeight + kRowHeight * double(i);
            Row(r, rowY, rowY, items.Name[i], Colors::White, items.Alpha[i]);
            // The count follows the measured end of the name, so it does not line up between rows.
            Text(r, Font_Text, 130 + TextWidth(Font_Dialogue, items.Name[i]), rowY,
                 " X" + qv::formatNumber(items.Use[i]), Colors::White, items.Alpha[i]);
        }
    });
}

void BattleSystem::DrawMercyMenu(const EnemyBase& enemy) const {
    qv::Renderer& r = game().renderer();
    Row(r, 274, 275, "饶恕", enemy.CanMercy ? Colors::Yellow : Colors::White, 1);
    // StepMercyMenu lets the cursor move only under this same flag, so a hidden row cannot be
    // newly chosen.
    if (Records(*this).CanFlee) Row(r, 350, 351, "逃跑", Colors::White, 1);
}

}  // namespace quorvane
