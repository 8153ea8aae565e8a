#pragma once
// What the controls page calls the game controller in use and its buttons.
#include <string>

namespace qv {

struct PadLabels {
    std::string name;  // the device's own name; "" when no controller is connected
    std::string confirm = "A", back = "B", menu = "Start";
    std::string steer = "D-pad / left stick";
};

}  // namespace qv
