/*
 * Assembles the option pop-up's node tree in memory and hands its ownership to the caller. Child
 * paths and the box width come from the panel and item classes, so changes to those constants
 * carry over.
 */
#include "testing/ShortcutOptionPanelBuilder.h"

#include "testing/PrefabParts.h"
#include "ui/widgets/UIPanel.h"
#include "world/hud/ShortcutOptionItem.h"
#include "world/hud/UIShortcutOption_panel.h"

namespace zt::testing {

std::unique_ptr<PrefabBuilder> ShortcutOptionPanelPrefab(float cellHeight) {
    using Panel = UIShortcutOption_panel;
    auto prefab = std::make_unique<PrefabBuilder>(Panel::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    root.Add("UIShortcutOption_panel");
    prefabparts::Button(root.Child(Panel::CloseButtonPath));

    PrefabNode& body = root.Child(Panel::BodyPath).Active(false);
    body.Child("Grid").Add("UIGrid").Set("arrangement", 1).Set("cellHeight", cellHeight);
    body.Child("Background").Add("UISprite").Set("mWidth", Panel::BoxWidth).Set("mHeight", 100);
    PrefabNode& view = body.Child("List");
    PrefabNode& row = view.Child("Content").Child("Row");
    // This row is only the pattern the list view below receives as `itemTemplate`; keeping it
    // inactive stops the pattern itself from showing as an entry.
    row.Active(false);
    prefabparts::Button(row);
    row.Add("UIButton");  // the row answers taps only with a button of its own
    row.Add("ShortcutOptionItem");
    prefabparts::Label(row.Child(ShortcutOptionItem::NamePath));
    view.Add("UIPanel")
        .Set("mClipping", static_cast<int>(UIPanel::SoftClip))
        .Set("mClipRange", engine::Vector4(0, 0, 400, 400));
    view.Add("UIScrollView").Set("movement", 1);
    // The row has to exist by now, since the template refers to its node.
    view.Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 5);
    return prefab;
}

}  // namespace zt::testing
