// The menu's panels; every position is relative to the view and every text white unless noted.
#include "assets/sprite_ids.hpp"
#include "core/catalogue.hpp"
#include "core/globals.hpp"
#include "menu.hpp"
#include "runtime/format.hpp"
#include "runtime/game.hpp"
#include "view.hpp"

namespace quorvane {

namespace {

using qv::formatNumber;

// Adds the view's corner to a view position, so the panels stay put on screen when the camera
// moves. A font that is not found draws nothing.
void Text(qv::FontId font, double vx, double vy, const std::string& text, double scale = 1) {
    if (const qv::Font* f = FontById(font))
        qv::game().renderer().drawText(*f, ViewX() + vx, ViewY() + vy, text, Colors::White, 1, scale, scale);
}

// Measures at scale 1, after decoding the UTF-8 so that characters are counted and not bytes. A
// missing font gives 0, which matches Text drawing nothing for it.
double TextWidth(qv::FontId font, const std::string& text) {
    const qv::Font* f = FontById(font);
    return f ? qv::Renderer::textWidth(*f, qv::utf8ToU32(text)) : 0;
}

double TextHeight(qv::FontId font, const std::string& text) {
    const qv::Font* f = FontById(font);
    return f ? qv::Renderer::textHeight(*f, qv::utf8ToU32(text)) : 0;
}

void Cursor(double vx, double vy) {
    qv::game().renderer().drawSprite(Spr_Soul, 0, ViewX() + vx, ViewY() + vy, 1, 1, 0, Colors::Red);
}

// Same order as the kChoices table in StepMain; the two must change together, or a label would
// open another page.
constexpr const char* kChoiceLabels[] = {"ITEM", "STAT", "CELL"};
constexpr double kChoiceY[] = {191, 227, 263};

}  // namespace

void Obj_MenuActs::onDraw() {
    if (Menu) {
        DrawSummary();
        DrawChoices();
        // ItemAction keeps the item list on screen, since its choices are the line at the bottom
        // of that same panel.
        if (Choosen0 == MenuPage::Items || Choosen0 == MenuPage::ItemAction) DrawItems();
        if (Choosen0 == MenuPage::Cell) DrawCell();
        if (Choosen0 == MenuPage::Stat) DrawStat();
    } else if (Dialogue) {
        DrawTextBackground(game().renderer(), true);
    }
}

void Obj_MenuActs::DrawSummary() const {
    const PlayerRecord& p = Records(*this).Player;
    // The twelve numbers read as three nested rectangles, left, top, right, bottom: the second is
    // 1 pixel inside the first, the third 6 pixels inside the second.
    DrawPanel(game().renderer(), {31, 51, 174, 162, 32, 52, 173, 161, 38, 58, 167, 155});
    Text(Font_Text, 44, 63, p.Name, 19.0 / 18);
    Text(Font_OWMenu2, 46, 94, "LV  " + formatNumber(p.Lv));
    Text(Font_OWMenu2, 46, 112, "HP  " + formatNumber(p.Hp) + "/" + formatNumber(p.MaxHp));
    Text(Font_OWMenu2, 46, 130, "$   " + formatNumber(p.Money));
}

void Obj_MenuActs::DrawChoices() const {
    DrawPanel(game().renderer(), {31, 167, 173, 316, 32, 168, 172, 315, 38, 174, 167, 309});
    for (int i = 0; i < 3; ++i) Text(Font_Text, 83, kChoiceY[i], kChoiceLabels[i]);
    // On the other pages the labels stay but the cursor moves into the open page's panel.
    if (Choosen0 != MenuPage::Main) return;
    const char* label = kChoiceLabels[Choosen1 - 1];
    // Half the label's height is added to the row's top: a label 20 high in the STAT row puts the
    // cursor at 227 + 10 = 237.
    Cursor(63, kChoiceY[Choosen1 - 1] + TextHeight(Font_Text, label) / 2);
}

void Obj_MenuActs::DrawItems() const {
    const ItemList& items = Records(*this).Player.Items;
    DrawPanel(game().renderer(), {187, 51, 534, 424, 188, 52, 533, 423, 194, 58, 527, 418});
    for (int i = 0; i < kItemRows; ++i) {
        // The row cursor shows only while a row is being chosen; in ItemAction it gives way to the
        // one on the action line. Rows are 35 apart, so row 3 (i = 2) has its cursor at 162 and
        // its name at 153.
        if (Choosen0 == MenuPage::Items && Choosen2 == i + 1) Cursor(220, 92 + 35 * i);
        Text(Font_Text, 240, 80 + 35 * i, "*");
        if (size_t(i) < items.size()) {
            const std::string& name = items.Name[size_t(i)];
            Text(Font_Dialogue, 262, 83 + 35 * i, name);
            // The uses follow directly after the name, so the offset is measured in the name's
            // font, not in the font the uses are drawn with.
            Text(Font_Text, 262 + TextWidth(Font_Dialogue, name), 83 + 35 * i,
                 " X" + formatNumber(items.Use[size_t(i)]));
        } else {
            Text(Font_Dialogue, 262, 83 + 35 * i, "-");
        }
    }
    Text(Font_Dialogue, 240, 370, "使用    描述    丢弃");
    // Each step is as wide as the first label with its trailing spaces, so the spacing here must
    // match the line above. Choice 3 lies two such widths to the right of 220.
    if (Choosen0 == MenuPage::ItemAction)
        Cursor(220 + (Choosen3 - 1) * TextWidth(Font_Dialogue, "使用    "), 380);
}

void Obj_MenuActs::DrawCell() const {
    const PhoneBook& phone = Records(*this).Player.Phone;
    DrawPanel(game().renderer(), {187, 51, 534, 324, 188, 52, 533, 323, 194, 58, 527, 318});
    for (size_t i = 0; i < phone.Name.size(); ++i) {
        // Contacts are 30 apart and have no placeholder rows: the second (i = 1) has its cursor at
        // 122 and its name at 112.
        if (Choosen4 == int(i) + 1) Cursor(220, 92 + 30 * double(i));
        Text(Font_Dialogue, 240, 82 + 30 * double(i), phone.Name[i]);
    }
}

void Obj_MenuActs::DrawStat() const {
    const PlayerRecord& p = Records(*this).Player;
    DrawPanel(game().renderer(), {187, 51, 534, 470, 188, 52, 533, 469, 194, 58, 527, 463});
    // Scale factors of about 1.083 and 1.056. The decimal points matter: 13 / 12 in integers would
    // be 1.
    constexpr double kSmall = 13.0 / 12, kLarge = 19.0 / 18;
    Text(Font_Text, 214, 86, p.Name, kSmall);
    Text(Font_Text, 214, 146, "LV " + formatNumber(p.Lv), kSmall);
    Text(Font_Text, 214, 178, "HP " + formatNumber(p.Hp) + "/" + formatNumber(p.MaxHp), kSmall);
    Text(Font_Text, 214, 242, "AT " + formatNumber(p.Atk), kSmall);
    Text(Font_Text, 382, 242, "EXP:" + formatNumber(p.Exp), kSmall);
    Text(Font_Text, 214, 274, "DF " + formatNumber(p.Def), kSmall);
    Text(Font_Text, 382, 274, "NEXT:" + formatNumber(p.Next), kSmall);
    Text(Font_Text, 214, 335, "WEAPON:" + p.Weapon, kLarge);
    Text(Font_Text, 214, 367, "ARMOR:" + p.Armor, kLarge);
    Text(Font_Text, 214, 407, "MONEY:" + formatNumber(p.Money), kLarge);
}

}  // namespace quorvane
