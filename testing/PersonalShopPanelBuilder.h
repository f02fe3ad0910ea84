#pragma once

#include "platform/engine/GameObject.h"

namespace zt::testing {

// The personal shop's buy-side windows as their prefabs give them, on
// `root`, under the child names the classes declare:
//   - the shop panel: currency bar, an empty sell-view object, the buy view
//     (tree, item and listing lists with their row templates and item
//     slots, three filter lists in their containers, the sort tabs with
//     rotating arrows, search button, in-stock toggle), the two tabs and the
//     close button;
//   - the buy dialog: item slot, labels, count field and six buttons;
//   - the search dialog: exit button, keyword field and the result list.
// The roots are left inactive, without the panel script.
struct PersonalShopPanelBuilder {
    static void ShopPanel(engine::GameObject* root);
    static void BuyDialog(engine::GameObject* root);
    static void SearchPanel(engine::GameObject* root);
};

}  // namespace zt::testing
