#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

// The marriage confirmation panel as a prefab: the main group with its
// closing scale tween (0.3 s), the two heads (name, portrait, agreed mark),
// the agree button and its label, the cost group and its text, the ring
// slot and the close button.
std::unique_ptr<PrefabBuilder> MarryAffirmPanelPrefab();
// The divorce panel: the same heads, buttons, tween and cost group, and the tip.
std::unique_ptr<PrefabBuilder> BreakMarryPanelPrefab();
// The forced-divorce panel: heads, buttons, the price text and item slot, the tip.
std::unique_ptr<PrefabBuilder> ForceBreakPanelPrefab();
// The wedding march panel: the time label and the candy button with its
// picture, empty mark and count.
std::unique_ptr<PrefabBuilder> MarryMarchPanelPrefab();
// The candy shop: the list with its row template (picture, name, selected
// mark, currency, price), the count with its bump tween (0.2 s), the total,
// its currency and every button.
std::unique_ptr<PrefabBuilder> MarryCandyShopPrefab();
// The gift ladder panel: title, both portraits, the progress bar, the days
// and intimacy groups with their labels, the list with its row template
// (item slot, reward name, requirement, red dot, button and status mark with
// their labels) and the close button.
std::unique_ptr<PrefabBuilder> MarryAwardPanelPrefab();
// The marriage window: the single and couple views with their model views,
// names and stage icons, the matchmaker and wedding groups, the activity
// list with its row template (icon, name, text, button with label and red
// dot), the rule and close buttons.
std::unique_ptr<PrefabBuilder> MarryMainPanelPrefab();

}  // namespace zt::testing
