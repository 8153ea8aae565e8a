#pragma once
// What the controls page calls the game controller in use and its buttons.
#include <string>
#include <vector>

namespace qv {

struct PadLabels {
    std::string name;                  // the device's own name; "" when no controller is connected
    std::vector<std::string> buttons;  // what is printed on each button, by the platform's number for it
    std::string steer = "D-pad / left stick";

    // "?" for a button it has no label for.
    std::string button(int b) const {
        return b >= 0 && size_t(b) < buttons.size() ? buttons[size_t(b)] : "?";
    }
};

}  // namespace qv
