/*
 * Builds the panel's object tree first and binds it afterwards. Each widget's component handle or
 * node is kept in a local while the tree grows, and the panel component, added last, receives
 * those locals as its field values.
 */
#include "testing/RevivePanelBuilder.h"

#include "testing/PrefabParts.h"
#include "world/hud/UIRevivePanel.h"

namespace zt::testing {

namespace {
PrefabComponentHandle LabelAt(PrefabNode& node) {
    return node.Add("UILabel").Set("mWidth", 400).Set("mHeight", 40);
}

// Returns the node, so the fields bound to these buttons are given an object; the countdown
// buttons below are bound by their UIButton handle instead.
PrefabNode& ButtonAt(PrefabNode& node) {
    prefabparts::Button(node);
    return node;
}

PrefabComponentHandle CountdownButton(PrefabNode& node) {
    node.Add("UISprite");
    node.Add("BoxCollider");
    auto button = node.Add("UIButton");
    LabelAt(node.Child("Label"));
    return button;
}
}  // namespace

std::unique_ptr<PrefabBuilder> RevivePanelPrefab() {
    auto prefab = std::make_unique<PrefabBuilder>(UIRevivePanel::PanelName);
    // The references to root, prop and single stay in use while further children are added, so
    // Child must not move nodes it has already returned.
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    auto title = LabelAt(root.Child("Title"));
    auto killer = LabelAt(root.Child("Killer"));
    PrefabNode& prop = root.Child("PropStyle");
    auto consume = LabelAt(prop.Child("ConsumeCount"));
    auto yuandi = LabelAt(prop.Child("InSituCount"));
    auto entrance = LabelAt(prop.Child("EntranceCount"));
    PrefabNode& inSitu = ButtonAt(prop.Child("InSitu"));
    auto propLast = CountdownButton(prop.Child("Countdown"));
    PrefabNode& single = root.Child("SingleStyle");
    auto singleEntrance = LabelAt(single.Child("EntranceCount"));
    auto singleLast = CountdownButton(single.Child("Countdown"));
    // These four buttons hang from the root and belong to neither style's subtree.
    PrefabNode& entranceBtn = ButtonAt(root.Child("Entrance"));
    PrefabNode& townBtn = ButtonAt(root.Child("Town"));
    PrefabNode& stronger = ButtonAt(root.Child("GetStronger"));
    PrefabNode& leave = ButtonAt(root.Child("Leave"));
    // Comes after the whole tree because each Set needs a handle or node created above.
    root.Add("UIRevivePanel")
        .Set("titleLabel", title)
        .Set("killerLabel", killer)
        .Set("consumeCountLabel", consume)
        .Set("yuandiCountLabel", yuandi)
        .Set("entranceCountLabel", entrance)
        .Set("singleEntranceCountLabel", singleEntrance)
        .Set("propStyleRoot", prop)
        .Set("singleStyleRoot", single)
        .Set("propLastBtn", propLast)
        .Set("singleLastBtn", singleLast)
        .Set("inSituBtn", inSitu)
        .Set("entranceBtn", entranceBtn)
        .Set("townBtn", townBtn)
        .Set("getStrongerBtn", stronger)
        .Set("leaveBtn", leave);
    return prefab;
}

}  // namespace zt::testing
