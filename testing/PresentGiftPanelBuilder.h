#pragma once

namespace engine {
class GameObject;
}

namespace zt::testing {

// The gift panel built by code, inactive, with the panel script: the
// receiver's head and labels, the value grid with its power and friendship
// groups, the gift list with its row template (item slot, name, owned
// count, selection marker, price icon and price), the cost group, the count
// label with its shake, and every button.
engine::GameObject* PresentGiftPanelObject();

// The HUD block of the carry state built onto `hugRoot` (the HUD's "Hug"
// child): the state group with its set-down button and label, and the
// invitation button.
void BuildHugBlock(engine::GameObject* hugRoot);

}  // namespace zt::testing
