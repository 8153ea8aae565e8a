/*
 * Runs the command bar and draws the bottom strip of the battle screen. Each step refreshes the
 * button records if they changed and, in Decision, writes the highlight, reads the arrows and
 * turns a confirmed choice into the menu state that the battle controller then handles. Drawing
 * goes on in every state, with the bar geometry worked out separately from the drawing calls.
 */
#include "battle_hud.hpp"

#include <algorithm>

#include "assets/sprite_ids.hpp"
#include "battle_system.hpp"
#include "core/catalogue.hpp"
#include "runtime/format.hpp"
#include "runtime/game.hpp"

namespace quorvane {

namespace {

constexpr double kPixelsPerHp = 1.2;
constexpr double kLongestBarHp = 99;
// Entry 0 is a filler, so the button numbers 1 to 4 index the array directly.
constexpr qv::SpriteId kButtonSprite[] = {{}, Spr_Fight, Spr_Act, Spr_Items, Spr_Mercy};

}  // namespace

// With MaxHp 50 the bar is 60 pixels and ends at 337; 25 HP reach 307, and a Kr of 10 covers the
// last 12 of those, from 295. Above 99 the bar stops growing and each HP takes fewer pixels. A
// MaxHp of 0 gives empty parts instead of a division by zero.
HpBarLayout LayoutHpBar(double hp, double maxHp, double kr, double hurtMode) {
    double b = std::min(maxHp, kLongestBarHp) * kPixelsPerHp;
    double left = maxHp > 0 ? b * hp / maxHp : 0;
    double krPart = maxHp > 0 ? b * kr / maxHp : 0;
    HpBarLayout l;
    l.barEnd = 277 + b;
    l.hpEnd = 277 + left;
    l.krStart = 277 + left - krPart;
    l.showKr = kr != 0;
    l.labelX = 300 + b;
    l.numbersX = hurtMode == 1 ? 300 + b : 330 + b;
    return l;
}

std::string HpNumbers(double hp, double maxHp) {
    std::string zeros;
    // The two-zero case must come first, since 7 of 150 also meets the test for one zero.
    if (maxHp >= 100 && hp < 10)
        zeros = "00";
    else if ((maxHp >= 100 && hp < 100) || (maxHp >= 10 && hp < 10))
        zeros = "0";
    return zeros + qv::formatNumber(hp) + " / " + qv::formatNumber(maxHp);
}

void Obj_UI::onCreate() {
    TakeButtons();
    choice = 1;
    changed = true;
}

void Obj_UI::TakeButtons() {
    Fight = Buttons_Get(1);
    Act = Buttons_Get(2);
    Items = Buttons_Get(3);
    Mercy = Buttons_Get(4);
}

void Obj_UI::onStep() {
    GameRecords& rec = Records(*this);
    // Done before the state test, because onDraw uses these pointers in every state.
    if (rec.Buttons.Changed) TakeButtons();
    if (rec.State != PlayState::Decision) return;
    if (changed) {
        changed = false;
        // Written before the arrows are read, so a move made this step reaches the on flags in the
        // next Decision step.
        for (int n = 1; n <= 4; ++n) Buttons_Get(n)->on = n == choice;
    }
    const qv::Input& in = game().input();
    if (in.pressed(qv::Key::Left)) {
        PlaySound(Snd_Choice, 1);
        changed = true;
        choice -= 1;
    }
    if (in.pressed(qv::Key::Right)) {
        PlaySound(Snd_Choice, 1);
        changed = true;
        choice += 1;
    }
    // Wraps round: Left from 1 lands on 4, Right from 4 on 1.
    if (choice < 1) choice = 4;
    if (choice > 4) choice = 1;
    BattleSystem* battle = CurrentBattle();
    // Taking the confirm closes the guard, so the menu opened here cannot act on the same press.
    if (battle && battle->TakeConfirm()) {
        PlaySound(Snd_Choice, 1);
        const PlayState menus[] = {PlayState::FightChooseEnemy, PlayState::ActChooseEnemy,
                                   PlayState::ItemMenu, PlayState::MercyMenu};
        rec.State = menus[choice - 1];
    }
}

void Obj_UI::onDraw() {
    qv::Renderer& r = game().renderer();
    const ButtonRecord* buttons[] = {nullptr, Fight, Act, Items, Mercy};
    bool attacking = Records(*this).State == PlayState::Attacking;
    for (int n = 1; n <= 4; ++n) {
        if (!buttons[n]) continue;
        // Tests choice rather than the on flags, so the picture follows a key press without
        // waiting for them. During an attack no button is lit.
        int image = !attacking && n == choice ? 1 : 0;
        r.drawSprite(kButtonSprite[n], image, buttons[n]->x, buttons[n]->y, 1, 1, buttons[n]->rotation);
    }
    DrawStatus();
}

void Obj_UI::DrawStatus() const {
    GameRecords& rec = Records(*this);
    qv::Renderer& r = game().renderer();
    double ox = rec.UISettings.x, oy = rec.UISettings.y;
    if (const qv::Font* f = FontById(Font_UI))
        r.drawText(*f, 30 + ox, 400 + oy, rec.Player.Name + "   Lv " + qv::formatNumber(rec.Player.Lv));
    r.drawSprite(Spr_Hp, 0, 255 + ox, 410 + oy);

    HpBarLayout l = LayoutHpBar(rec.Player.Hp, rec.Player.MaxHp, rec.Player.Kr, rec.Player.HurtMode);
    // The order matters: the full bar, then the HP over it, then the KR part over the end of the
    // HP.
    r.drawRect(277 + ox, 400 + oy, l.barEnd + ox, 420 + oy, rec.Player.Hpcolor1);
    if (l.hpEnd > 277) r.drawRect(277 + ox, 400 + oy, l.hpEnd + ox, 420 + oy, rec.Player.Hpcolor2);
    if (l.showKr && l.hpEnd > l.krStart)
        r.drawRect(l.krStart + ox, 400 + oy, l.hpEnd + ox, 420 + oy, kKrColor);

    Color numbers = rec.Player.Kr != 0 ? kKrColor : Colors::White;
    if (rec.Player.HurtMode != 1) r.drawSprite(Spr_Kr, 0, l.labelX + ox, 410 + oy, 1, 1, 0, numbers);
    if (const qv::Font* f = FontById(Font_UI))
        r.drawText(*f, l.numbersX + ox, 400 + oy, HpNumbers(rec.Player.Hp, rec.Player.MaxHp), numbers);
}

void Obj_UI::visitFields(qv::FieldVisitor& v) const {
    // Fight .. Mercy point into the global Buttons, which the global records list.
    v.unlisted(Fight);
    v.unlisted(Act);
    v.unlisted(Items);
    v.unlisted(Mercy);
    v.field("choice", choice);
    v.field("changed", changed);
}

}  // namespace quorvane
