#pragma once
// The controller's buttons of the actions a pad has: the first kPadActionCount of kActions
// (confirm, back, the pause menu, skip, heal). The directions stay on the D-pad and the left stick.
// Buttons go by SDL's numbers for them and are saved by SDL's names ("a", "leftshoulder").
#include <array>
#include <cstddef>
#include <string>

#include "platform/keymap.hpp"
#include "runtime/pad_labels.hpp"

namespace qv {

constexpr size_t kPadActionCount = 5;
static_assert(kActions[0].key == Key::Z && kActions[1].key == Key::X && kActions[2].key == Key::Escape &&
                  kActions[3].key == Key::C && kActions[4].key == Key::H,
              "the pad's actions lead the list");

// One button per pad action, in the order of kActions.
using PadBindings = std::array<int, kPadActionCount>;

// A, B, Start, Y and X.
PadBindings defaultPadBindings();
// "a", "start"; "" for a number no button has.
std::string buttonId(int button);
// -1 for a name no button has.
int buttonFromId(const std::string& id);
// The labels of a controller SDL knows nothing more of.
PadLabels plainPadLabels();

// Moves a pad action to a button. Refused, with a one-line reason naming the buttons by `labels`,
// when another action holds it or it is one of the D-pad's; a no-op when it already holds it.
bool rebindButton(PadBindings& bindings, size_t action, int button, const PadLabels& labels,
                  std::string& why);

}  // namespace qv
