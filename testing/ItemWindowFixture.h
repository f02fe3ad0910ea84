#pragma once

#include <memory>
#include <string>
#include <vector>

#include "testing/ItemFixture.h"
#include "testing/PrefabBuilder.h"

namespace zt::testing {

class UiPanelFixture;

// The item windows as their prefabs bring them, shared by tests and the
// demo: the item slot (normal members 0 to 12 and bag members 17 to 25;
// icons, pictures and marks are sprites, texts labels, member 0 also a
// 60 × 60 texture), the role window with its bag page, the full tips, the
// small tips bubble and the obtain-path window.
class ItemWindowFixture {
public:
    // Members and the slot script on `node`; the button is on the node itself.
    // Members 13 to 16 (marks of list rows) only with `rowMarks`.
    static void ItemSlot(PrefabNode& node, bool needButton, bool needShowTips = false, bool showFullTips = false,
                         bool rowMarks = false);
    // The role window ("UIpackage_panel") with room for `cells` bag cells at once.
    static std::unique_ptr<PrefabBuilder> PackagePanel(int cells = 100);
    static std::unique_ptr<PrefabBuilder> ItemTipsPanel();
    // The bubble's background is 200 × 100 centred on its window; the area
    // is the 1000 × 600 region centred on the panel's origin.
    static std::unique_ptr<PrefabBuilder> SmallTipsPanel();
    static std::unique_ptr<PrefabBuilder> ItemPathsPanel();

    // The panels' configuration rows and prefabs for the UI manager.
    static void Install(UiPanelFixture& ui);

    // The tips buttons: one detail row per (type, caption) and one key
    // listing types in order.
    struct TipsKey {
        std::string key;
        std::vector<std::string> types;
    };
    struct TipsButton {
        std::string type, caption, param1, param2;
    };
    static void TipsButtons(ItemFixtureBuilder& items, const std::vector<TipsKey>& keys,
                            const std::vector<TipsButton>& buttons);
    // Qualities 0 to 5: "frame<q>"/"bg<q>" (and "frame<q>b"/"bg<q>b"),
    // colour codes from white to red; icons "unbind", "green", "yellow".
    static void ItemClasses(ItemFixtureBuilder& items);
    // The demo's and the tests' potion buttons: key "potion" lists use, then sell.
    static void DefaultTipsButtons(ItemFixtureBuilder& items);
    static constexpr const char* PotionTipsKey = "potion";
};

}  // namespace zt::testing
