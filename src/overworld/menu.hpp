#pragma once
// The overworld's pause menu, opened and closed with C while walking: a summary panel and ITEM
// (use, describe, drop), STAT and CELL (call a contact).
#include <string>

#include "core/common.hpp"
#include "runtime/instance.hpp"

namespace quorvane {

// The pages of the menu, with the game's numbers.
enum class MenuPage { Main = 1, Items = 2, ItemAction = 3, Cell = 4, Stat = 5 };

class Obj_MenuActs : public qv::Object<Obj_MenuActs> {
public:
    static constexpr const char* kName = "Obj_MenuActs";
    static constexpr int kItemRows = 8;

    bool Menu = false;
    MenuPage Choosen0 = MenuPage::Main;
    int Choosen1 = 1;       // main list: 1 ITEM, 2 STAT, 3 CELL
    int Choosen2 = 1;       // ITEM row, 1 .. 8
    int Choosen3 = 1;       // action: 1 use, 2 describe, 3 drop
    int Choosen4 = 1;       // CELL entry, 1 .. the number of contacts
    bool Dialogue = false;  // a text opened from the menu is showing
    int DialogueText = kNone;

    void onStep() override;
    void onDraw() override;
    void visitFields(qv::FieldVisitor& v) const override;
    void Remove() { destroy(); }

private:
    void StepPage();
    void StepMain();
    void StepItems();
    void StepItemAction();
    void StepCell();
    void CloseMenuText();
    void Show(const Pages& pages);  // closes the menu and opens a menu text

    void DrawSummary() const;
    void DrawChoices() const;
    void DrawItems() const;
    void DrawCell() const;
    void DrawStat() const;
};

// Adds a contact to CELL unless one of that name is listed (names compared exactly).
void CreatePhone(const std::string& name, const Pages& info);

// The menu texts, exactly as the game shows them.
std::string DescribeText(const std::string& item, double heal);
std::string DropText(const std::string& item);

}  // namespace quorvane
