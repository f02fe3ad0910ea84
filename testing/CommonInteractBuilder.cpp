/*
 * Builds the data of an interaction menu for use without the real assets: two configuration
 * objects, encoded field by field, and a prefab assembled node by node. The three functions are
 * independent and keep no state, but the object name, prefab name and node paths come from the
 * manager and panel classes, so they follow those classes when a constant changes.
 */
#include "testing/CommonInteractBuilder.h"

#include "features/social/CommonInteractManager.h"
#include "features/social/UICommonInteractPanel.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/PrefabParts.h"

namespace zt::testing {

ConfigObject CommonInteractiveObject(const std::vector<InteractButtonSpec>& buttons,
                                     const std::map<std::int32_t, std::vector<std::int32_t>>& listsByShowType) {
    // Field tag of each show type's list in ConfCommonInteractive.
    static const std::map<std::int32_t, std::uint32_t> tags = {
        {1, 13}, {2, 12}, {3, 14}, {4, 15}, {5, 16}, {6, 17}, {7, 18},
        {8, 19}, {9, 20}, {10, 21}, {11, 22}, {12, 23}, {13, 24}, {14, 25}};
    RowMessage conf;
    RowMessage list;
    for (const InteractButtonSpec& b : buttons)
        list.Message(1, RowMessage().Int32(1, b.type).String(2, b.desc).Int32(3, b.openLvId));
    conf.Message(11, list);
    // Show types must be 1 to 14, since `at` throws std::out_of_range for others. Types 1 and 2
    // have swapped tags, 13 and 12; from 3 on the tag is the type plus 11, so 14 gives 25.
    for (const auto& [showType, types] : listsByShowType) {
        RowMessage menu;
        for (std::int32_t type : types) menu.Int32(1, type);
        conf.Message(tags.at(showType), menu);
    }
    return {CommonInteractManager::ConfigName, "ConfCommonInteractive", conf.bytes()};
}

ConfigObject HudTriggerObject(const std::vector<std::int32_t>& triggerIds) {
    RowMessage data;
    for (std::int32_t id : triggerIds) data.Message(11, RowMessage().Int32(1, id));
    return {"ConfHudTriggerData", "ConfHudTriggerData", data.bytes()};
}

std::unique_ptr<PrefabBuilder> CommonInteractPanelPrefab(int cellHeight) {
    using Panel = UICommonInteractPanel;
    auto prefab = std::make_unique<PrefabBuilder>(CommonInteractManager::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    prefabparts::Label(root.Child(Panel::GuildPath));
    prefabparts::Label(root.Child(Panel::CityPath));
    root.Child(Panel::BgPath).Add("UISprite").Set("mHeight", 100);
    root.Child(Panel::CellPath).Add("UISprite").Set("mHeight", cellHeight);
    root.Child(Panel::ButtonGridPath).Add("UIGrid");
    // The template carries a UIButton on top of the parts that the close and mask buttons get, and
    // its label sits at the path named by CommonInteractButton.
    PrefabNode& templ = root.Child(Panel::ButtonTemplatePath);
    prefabparts::Button(templ);
    templ.Add("UIButton");
    prefabparts::Label(templ.Child(CommonInteractButton::LabelPath));
    prefabparts::Button(root.Child(Panel::ClosePath));
    prefabparts::Button(root.Child(Panel::MaskPath));
    // Added to the root last, once the child nodes of the panel are in place.
    root.Add("UICommonInteractPanel");
    return prefab;
}

}  // namespace zt::testing
