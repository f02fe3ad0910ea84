/*
 * Builds the player info window and the separate mount panel as prefab trees and registers both
 * with the UI fixture. Window makes the root, the close button and the tabs, then lends its path
 * map to one helper for the property page and one for the pet page, so both add to the same tree.
 * The mount tab has no page in that tree; mounts are shown by the tree MountPanel builds. Many
 * paths are literals here, while slots, rows and templates use the constants of their classes, and
 * the two kinds must fit together.
 */
#include "testing/PlayerInfoWindowBuilder.h"

#include <string>

#include "features/pets/PetPropertyTabItem.h"
#include "features/pets/PetPropertyZizhiTemplate.h"
#include "features/social/UIPlayerMountInfoPanel.h"
#include "features/social/UIplayerinfo_panel.h"
#include "features/social/UIplayerinfo_property.h"
#include "testing/ItemWindowFixture.h"
#include "testing/PrefabParts.h"
#include "testing/UiPanelFixture.h"

namespace zt::testing {

using prefabparts::Button;
using prefabparts::Label;

namespace {

void PropertyPage(PrefabNodePaths& at) {
    using P = UIplayerinfo_property;
    at.At("PropertyPage/Avatar");
    // The upper bound is included, so n runs from 0 to 10 and gives eleven slots; the number
    // stands between the prefix and the suffix without padding.
    for (int n = 0; n <= 10; ++n)
        ItemWindowFixture::ItemSlot(at.At(std::string("PropertyPage/") + P::SlotPrefix + std::to_string(n) + P::SlotSuffix), true);
    for (const char* button : {"PropertyPage/PerfectStrengthBtn", "PropertyPage/GemBtn"}) Button(at.At(button));
    // The tip's node comes into being as the parent of its caption, which reuses the caption name
    // of the property rows.
    Label(at.At(std::string("PropertyPage/") + P::TipPath + "/" + PlayerInfoPropItem::CaptionPath));
    for (const char* label : {"PropertyPage/Power", "PropertyPage/Name"}) Label(at.At(label));
    at.At(std::string("PropertyPage/") + P::ListPath);
    // The cast makes cellHeight a float value in the prefab whatever type LineHeight has;
    // maxPerLine stays an integer.
    at.At(std::string("PropertyPage/") + P::GroupTemplatePath)
        .Add("UIGrid")
        .Set("maxPerLine", 2)
        .Set("cellHeight", static_cast<float>(P::LineHeight));
    at.At(std::string("PropertyPage/") + P::SeparatorTemplatePath).Add("UISprite");
    PrefabNode& row = at.At(std::string("PropertyPage/") + P::RowTemplatePath);
    Button(row);
    row.Add("UIButton");
    // Child adds directly under the row without telling the path map, so these names must be
    // single names, and a later At for them would make duplicates.
    for (const char* label : {PlayerInfoPropItem::CaptionPath, PlayerInfoPropItem::ValuePath}) Label(row.Child(label));
    at.At("PropertyPage/Occupation").Add("UITexture");
    at.At("PropertyPage/Occupation").Add("UITextureController");
}

void PetPage(PrefabNodePaths& at) {
    for (const char* label : {"PetPage/Info/Power", "PetPage/Info/Name", "PetPage/Info/Skin"}) Label(at.At(label));
    for (const char* tab : {"PetPage/Attribute/Tabs/Attr", "PetPage/Attribute/Tabs/Talent"}) at.At(tab).Add("UITab");
    for (const char* label : {"PetPage/Attribute/AttrPage/Level", "PetPage/Attribute/AttrPage/Exp",
                              "PetPage/Attribute/TalentPage/Rank"})
        Label(at.At(label));
    at.At("PetPage/Attribute/AttrPage/ExpBar").Add("UIProgressBar");
    PrefabNode& row = at.At("PetPage/Attribute/AttrPage/Row");
    Button(row);
    Label(row.Child(PetPropertyTabItem::NameLabelPath));
    Label(row.Child(PetPropertyTabItem::ValueLabelPath));
    row.Add("PetPropertyTabItem");
    at.At("PetPage/Attribute/AttrPage/Table").Add("UITable");
    // The first three grids become children of the table made just above, in the order listed,
    // because a node keeps its children in order of creation.
    for (const char* grid : {"PetPage/Attribute/AttrPage/Table/Grid1", "PetPage/Attribute/AttrPage/Table/Grid2",
                             "PetPage/Attribute/AttrPage/Table/Grid3", "PetPage/Attribute/TalentPage/Grid",
                             "PetPage/Attribute/SkillGrid", "PetPage/Skin/Grid"})
        at.At(grid).Add("UIGrid");
    // This row and the one on the attribute page share the name Row but stay separate nodes, since
    // the map is keyed by the full path. The progress bar sits on the row itself, not on a child.
    PrefabNode& aptitude = at.At("PetPage/Attribute/TalentPage/Row");
    aptitude.Add("UIProgressBar");
    Label(aptitude.Child(PetPropertyZizhiTemplate::NameLabelPath));
    Label(aptitude.Child(PetPropertyZizhiTemplate::ValueLabelPath));
    aptitude.Add("PetPropertyZizhiTemplate");
    ItemWindowFixture::ItemSlot(at.At("PetPage/Attribute/SkillTemplate"), true);
    Label(at.At("PetPage/Skin/Count"));
    ItemWindowFixture::ItemSlot(at.At("PetPage/Skin/Template"), true);
    at.At("PetPage/Avatar");
}

}  // namespace

std::unique_ptr<PrefabBuilder> PlayerInfoWindowBuilder::Window() {
    auto prefab = std::make_unique<PrefabBuilder>(UIplayerinfo_panel::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    Button(at.At("CloseBtn"));
    at.At("Tabs").Add("UITabGroup").Set("callOnStart", false);
    // Position has to come before Add in the chain: it returns the node, while Add returns a
    // handle to the new component. The tabs are spaced 100 units apart downwards, at 0, -100 and
    // -200.
    at.At("Tabs/Property").Position(engine::Vector3(0, 0, 0)).Add("UITab");
    at.At("Tabs/Pet").Position(engine::Vector3(0, -100, 0)).Add("UITab");
    at.At("Tabs/Mount").Position(engine::Vector3(0, -200, 0)).Add("UITab");
    PropertyPage(at);
    PetPage(at);
    root.Add("UIplayerinfo_panel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> PlayerInfoWindowBuilder::MountPanel() {
    auto prefab = std::make_unique<PrefabBuilder>(UIPlayerMountInfoPanel::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    at.At("Avatar");
    // Creates List as the missing parent, so the next line finds it. The row is still empty when
    // itemTemplate takes its id, and the slot parts added afterwards belong to the template all
    // the same.
    PrefabNode& row = at.At("List/Row");
    at.At("List").Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 10).Set("maxPerLine", 1);
    ItemWindowFixture::ItemSlot(row, true, false, false, true);
    for (const char* label : {"Count", "Name", "Speed", "Power", "Property", "Layer"}) Label(at.At(label));
    root.Add("UIPlayerMountInfoPanel");
    return prefab;
}

// The mount panel's layer 3 lies directly above the info window's 2.
void PlayerInfoWindowBuilder::Install(UiPanelFixture& ui) {
    ui.Panel(UIplayerinfo_panel::PanelName, 2, false, true);
    ui.Prefab(UIplayerinfo_panel::PanelName, *Window());
    ui.Panel(UIPlayerMountInfoPanel::PanelName, 3);
    ui.Prefab(UIPlayerMountInfoPanel::PanelName, *MountPanel());
}

}  // namespace zt::testing
