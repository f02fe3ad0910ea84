/*
 * Builds the object trees of the cutscene panels in code, one function per panel, each handing a
 * fresh prefab to its caller. The dialogue and skip trees take their child paths from constants of
 * the panel classes, so a path changed there changes the tree as well. The title card instead
 * wires its parts into fields of its root component by handle.
 */
#include "testing/CinemaPanelBuilder.h"

#include "features/cutscene/CDialogPanel.h"
#include "features/cutscene/CinemaManager.h"
#include "features/cutscene/CinemaPanels.h"

namespace zt::testing {

std::unique_ptr<PrefabBuilder> DialogPanelPrefab() {
    using P = CDialogPanel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Child(P::ContentPath).Add("NewUIRichLabel");
    root.Child(P::NamePath).Add("UILabel");
    root.Child(P::AvatarPath).Add("ZtUIAvatar");
    root.Child(P::GridPath).Add("UIGrid").Set("cellHeight", 40.0f).Set("arrangement", 1);
    PrefabNode& item = root.Child(P::TemplatePath).Active(false);
    item.Add("UIButton");
    item.Add("UIBranchItem");
    item.Child("Label").Add("UILabel");
    root.Child(P::NextPath).Add("UIButton");
    root.Child(P::SkipPath).Add("UIButton");
    root.Add(P::PanelName);
    return prefab;
}

std::unique_ptr<PrefabBuilder> TitlePanelPrefab() {
    // The children come first because the root component's fields refer to them: their handles and
    // nodes must exist before the Set calls below.
    auto prefab = std::make_unique<PrefabBuilder>(CinemaManager::TitlePanelName);
    PrefabNode& root = prefab->root();
    const PrefabComponentHandle name = root.Child("Name").Add("UILabel");
    const PrefabComponentHandle des = root.Child("Des").Add("UILabel");
    std::vector<PrefabValue> layouts;
    std::vector<PrefabValue> slots[4];
    // Layout names count from 1 while the array counts from 0: i = 0 makes "Layout1", whose single
    // texture goes into slots[0] and from there into the field "slots1". The layouts list keeps
    // the same order, so entry 0 is "Layout1" too.
    for (int i = 0; i < 4; ++i) {
        std::string layoutName = "Layout";
        layoutName += std::to_string(i + 1);
        PrefabNode& layout = root.Child(layoutName).Active(false);
        layouts.emplace_back(layout);
        slots[i].emplace_back(layout.Child("Slot0").Add("UITexture"));
    }
    PrefabNode& content = root.Child("Content").Active(false);
    root.Add(CinemaManager::TitlePanelName)
        .Set("nameLabel", name)
        .Set("desLabel", des)
        .Set("layoutRoots", PrefabValue::List(layouts))
        .Set("slots1", PrefabValue::List(slots[0]))
        .Set("slots2", PrefabValue::List(slots[1]))
        .Set("slots3", PrefabValue::List(slots[2]))
        .Set("slots4", PrefabValue::List(slots[3]))
        .Set("contentRoot", content);
    return prefab;
}

std::unique_ptr<PrefabBuilder> SkipPanelPrefab() {
    auto prefab = std::make_unique<PrefabBuilder>(CinemaManager::SkipPanelName);
    prefab->root().Child(CCinemaSkipPanel::ButtonPath).Add("UIButton");
    prefab->root().Add(CinemaManager::SkipPanelName);
    return prefab;
}

}  // namespace zt::testing
