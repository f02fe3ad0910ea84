/*
 * Builds the hot-pot windows as prefabs. A shared helper names each prefab and puts the UIPanel on
 * its root, then the builder adds the nodes and finally the window's script. Prefab names come
 * from GuildHotpotController, so they follow the names the controller holds, while script names
 * are literals here.
 */
#include "testing/HotpotPanelBuilder.h"

#include "features/guild/GuildHotpotController.h"
#include "features/guild/UIGuildHotpotFoodPanel.h"
#include "features/guild/UIGuildHotpotGatherPanel.h"
#include "features/guild/UIGuildHotpotPlayersPanel.h"
#include "testing/ItemWindowFixture.h"

namespace zt::testing {

namespace {
void Label(PrefabNode& node) { node.Add("UILabel").Set("mWidth", 200).Set("mHeight", 40); }
// Sprite, collider and button share one node: the sprite gives the look, and the collider is what
// lets the node receive clicks.
void Button(PrefabNode& node) {
    node.Add("UISprite").Set("mWidth", 60).Set("mHeight", 40);
    node.Add("BoxCollider");
    node.Add("UIButton");
}
std::unique_ptr<PrefabBuilder> Panel(const char* name) {
    auto prefab = std::make_unique<PrefabBuilder>(name);
    prefab->root().Add("UIPanel");
    return prefab;
}
}  // namespace

std::unique_ptr<PrefabBuilder> HotpotPartyPanelPrefab() {
    auto prefab = Panel(GuildHotpotController::PartyPanelName);
    prefab->root().Add("UIguild_hotpot_party_panel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> HotpotGatherPanelPrefab() {
    using P = UIGuildHotpotGatherPanel;
    auto prefab = Panel(GuildHotpotController::GatherPanelName);
    PrefabNode& root = prefab->root();
    PrefabNodePaths paths(root);
    Button(paths.At(P::ButtonPath));
    paths.At(P::SpritePath).Add("UISprite");
    Label(paths.At(P::ButtonLabelPath));
    paths.At(P::SliderPath).Add("UISlider");
    root.Add("UIGuildHotpotGatherPanel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> HotpotFoodPanelPrefab() {
    using P = UIGuildHotpotFoodPanel;
    auto prefab = Panel(GuildHotpotController::FoodPanelName);
    PrefabNode& root = prefab->root();
    PrefabNodePaths paths(root);
    paths.At(P::SpritePath).Add("UISprite");
    for (const char* path : {P::GiverPath, P::HintPath, P::DescPath, P::EatCountPath}) Label(paths.At(path));
    ItemWindowFixture::ItemSlot(paths.At(P::ItemPath), false, false, false, true);
    for (const char* path : {P::PutBackPath, P::GivePath, P::EatPath, P::AcceptPath, P::RefusePath})
        Button(paths.At(path));
    Label(paths.At(P::RefuseLabelPath));
    // The toggle gets no sprite here, just the collider it needs to be clicked.
    PrefabNode& toggle = paths.At(P::TogglePath);
    toggle.Add("BoxCollider");
    toggle.Add("UIToggle");
    root.Add("UIGuildHotpotFoodPanel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> HotpotPlayersPanelPrefab() {
    auto prefab = Panel(GuildHotpotController::PlayersPanelName);
    PrefabNode& root = prefab->root();
    PrefabNode& list = root.Child(UIGuildHotpotPlayersPanel::ListPath);
    // The row is inactive so that the template itself does not show up as an entry in the list.
    PrefabNode& row = list.Child("Row").Active(false);
    Label(row.Child("Name"));
    // The list has a UIPanel of its own besides the root's, since a scroll view works on the panel
    // of its own node. The list view then takes the hidden row as its template, one entry per
    // line.
    list.Add("UIPanel");
    list.Add("UIScrollView");
    list.Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 8).Set("maxPerLine", 1);
    root.Add("UIGuildHotpotPlayersPanel");
    return prefab;
}

}  // namespace zt::testing
