#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

// The sell side of the personal shop as its prefabs bring it.
// The sell view's widgets and its script on `node`: the bag list (rows of
// an item slot that is also the row's button), the listing list (rows with
// advertise and select buttons, name, slot, time-out mark and price), the
// two empty hints and the listing count. The shop panel puts it on a child.
void PersonalSellViewParts(PrefabNode& node);
// A root carrying only the sell view.
std::unique_ptr<PrefabBuilder> PersonalSellViewPrefab();
// The listing dialog: price and count fields with their plus and minus
// buttons, the slot, name, guide price with its no-guide hint, total, cost,
// end time and the close, list, re-list and withdraw buttons.
std::unique_ptr<PrefabBuilder> PersonalShopSellItemPanelPrefab();
// The advertise dialog: close and confirm buttons and the four channel toggles.
std::unique_ptr<PrefabBuilder> PersonalShopADPanelPrefab();

}  // namespace zt::testing
