/*
 * Steps the pause menu as a small state machine: C toggles it, Choosen0 names the page whose keys
 * are read, and Choosen1 to Choosen4 hold one cursor each. Choosing an item action or a contact
 * goes through Show, which swaps the Menu flag for Dialogue and opens a text box. The walker stays
 * frozen through both phases, until C closes the menu or CloseMenuText ends the text. Items and
 * contacts come from the shared player record, whose parallel lists are indexed by cursor minus
 * one.
 */
#include "menu.hpp"

#include <algorithm>

#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "runtime/format.hpp"
#include "runtime/game.hpp"
#include "text/text_box.hpp"
#include "view.hpp"
#include "walker.hpp"

namespace quorvane {

namespace {
constexpr double kMenuTextDepth = 0;

bool Pressed(qv::Key k) {
    return qv::game().input().pressed(k);
}
void Select() {
    LoadMusic(Snd_Select, 0.6, false);
}
// Up and Down move a cursor one place within lo .. hi, with the sound also at the ends.
void MoveCursor(int& cursor, int lo, int hi) {
    if (Pressed(qv::Key::Up)) {
        cursor = std::max(lo, cursor - 1);
        Select();
    }
    if (Pressed(qv::Key::Down)) {
        cursor = std::min(hi, cursor + 1);
        Select();
    }
}
Obj_Player_Homo* Walker() {
    return qv::game().find<Obj_Player_Homo>(CurrentRecords().Player.Homo);
}
void LetWalk(bool can) {
    if (Obj_Player_Homo* w = Walker()) w->CanMove = can;
}
}  // namespace

std::string DescribeText(const std::string& item, double heal) {
    return "[s]" + item + " 使用后治疗 [Font:Font_Text]" + qv::formatNumber(heal) + " Hp";
}

std::string DropText(const std::string& item) {
    return "[s]你丢弃了 " + item;
}

void CreatePhone(const std::string& name, const Pages& info) {
    PhoneBook& phone = CurrentRecords().Player.Phone;
    if (std::find(phone.Name.begin(), phone.Name.end(), name) != phone.Name.end()) return;
    // Name and Info grow together because StepCell uses a position in Name to index Info. A
    // repeated name returned above, so the first contact's pages stay.
    phone.Name.push_back(name);
    phone.Info.push_back(info);
}

void Obj_MenuActs::onStep() {
    // An open menu text blocks C, and so does any play state but OverWorld. Each toggle starts
    // again at the main page, whichever page was left.
    if (Pressed(qv::Key::C) && !Dialogue && InState(PlayState::OverWorld)) {
        Select();
        Choosen0 = MenuPage::Main;
        Choosen1 = 1;
        Menu = !Menu;
        LetWalk(!Menu);
    }
    if (Menu) StepPage();
    // Runs even when StepPage has just opened a text. The Z that opened it does not close it as
    // long as the new box is not yet at its End.
    if (Dialogue) CloseMenuText();
}

// Each page's keys in the order of its table, while the page is still the one that took them.
void Obj_MenuActs::StepPage() {
    switch (Choosen0) {
    case MenuPage::Main:
        StepMain();
        break;
    case MenuPage::Items:
        StepItems();
        break;
    case MenuPage::ItemAction:
        StepItemAction();
        break;
    case MenuPage::Cell:
        StepCell();
        break;
    case MenuPage::Stat:
        if (Pressed(qv::Key::X)) {
            Choosen0 = MenuPage::Main;
            Select();
        }
        break;
    }
}

void Obj_MenuActs::StepMain() {
    MoveCursor(Choosen1, 1, 3);
    if (!Pressed(qv::Key::Z)) return;
    // The on-screen order differs from the enum's numbers, hence the table: cursor 2 gives
    // kChoices[1], which is Stat, though Stat is 5 and Cell is 4.
    static constexpr MenuPage kChoices[] = {MenuPage::Items, MenuPage::Stat, MenuPage::Cell};
    Choosen0 = kChoices[Choosen1 - 1];
    Choosen2 = Choosen4 = 1;
    Select();
}

void Obj_MenuActs::StepItems() {
    MoveCursor(Choosen2, 1, kItemRows);
    // Z on an empty row does nothing: with 3 items and the cursor on row 5, 5 <= 3 fails and the
    // page stays.
    if (Pressed(qv::Key::Z) && size_t(Choosen2) <= Records(*this).Player.Items.size()) {
        Choosen0 = MenuPage::ItemAction;
        Choosen3 = 1;
        Select();
        return;
    }
    if (Pressed(qv::Key::X)) {
        Choosen0 = MenuPage::Main;
        Choosen2 = 1;
        Select();
    }
}

void Obj_MenuActs::StepItemAction() {
    if (Pressed(qv::Key::Left)) {
        Choosen3 = std::max(1, Choosen3 - 1);
        Select();
    }
    if (Pressed(qv::Key::Right)) {
        Choosen3 = std::min(3, Choosen3 + 1);
        Select();
    }
    ItemList& items = Records(*this).Player.Items;
    const size_t i = size_t(Choosen2 - 1);
    if (Pressed(qv::Key::Z) && i < items.size()) {
        Select();
        if (Choosen3 == 1) {
            // The item's pages and healing are read before the entry can be erased, since
            // afterwards index i would mean the next item or none.
            Show(items.Info[i]);
            Records(*this).Player.Heal(items.Heal[i], true);
            items.Use[i] -= 1;
            // An item with 3 uses drops to 2 and stays; one with a single use reaches 0 and leaves
            // the list.
            if (items.Use[i] <= 0) items.erase(i);
        } else if (Choosen3 == 2) {
            Show({DescribeText(items.Name[i], items.Heal[i])});
        } else {
            Show({DropText(items.Name[i])});
            // Dropping removes the whole entry, whatever uses it has left.
            items.erase(i);
        }
        return;
    }
    if (Pressed(qv::Key::X)) {
        Choosen0 = MenuPage::Items;
        Choosen3 = 1;
        Select();
    }
}

void Obj_MenuActs::StepCell() {
    const PhoneBook& phone = Records(*this).Player.Phone;
    const int contacts = int(phone.Name.size());
    // The upper bound is at least 1, so with no contacts the cursor rests on 1; the check 1 <= 0
    // below then makes Z do nothing.
    MoveCursor(Choosen4, 1, std::max(1, contacts));
    if (Pressed(qv::Key::Z) && Choosen4 <= contacts) {
        LoadMusic(Snd_Call, 0.6, false);
        Show(phone.Info[size_t(Choosen4 - 1)]);
        return;
    }
    if (Pressed(qv::Key::X)) {
        Choosen0 = MenuPage::Main;
        Choosen4 = 1;
        Select();
    }
}

void Obj_MenuActs::Show(const Pages& pages) {
    Menu = false;
    Dialogue = true;
    DialogueText = OverWorldText(83, 340, kMenuTextDepth, pages, Font_Dialogue, Snd_Voice)->id();
}

void Obj_MenuActs::CloseMenuText() {
    auto* box = game().find<TextCreater>(DialogueText);
    // A box that no longer exists counts as finished, so Z can still hand control back to the
    // walker.
    if ((box && !box->End) || !Pressed(qv::Key::Z)) return;
    if (box) box->Remove();
    DialogueText = kNone;
    Dialogue = false;
    LetWalk(true);
    // The Z that closed the text is spent: the walker must not talk with it in this frame too.
    if (Obj_Player_Homo* w = Walker()) w->Wt = 0;
    Records(*this).State = PlayState::OverWorld;
}

void Obj_MenuActs::visitFields(qv::FieldVisitor& v) const {
    v.field("Menu", Menu);
    v.field("Choosen0", Choosen0);
    v.field("Choosen1", Choosen1);
    v.field("Choosen2", Choosen2);
    v.field("Choosen3", Choosen3);
    v.field("Choosen4", Choosen4);
    v.field("Dialogue", Dialogue);
    v.field("DialogueText", DialogueText);
}

}  // namespace quorvane
