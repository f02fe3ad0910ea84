/*
 * Builds the attribute page as a prefab tree and the demo configuration that goes with it. Most
 * node paths come from constants of the component classes, so a path changed there moves the node
 * here too. Templates are built from the inside out, because each one is referred to by a handle
 * that must exist first: the tip goes into the cell, the cell into the grid, and the grid into the
 * list. The configuration is written as XML objects whose property keys reappear as keys of the
 * text tables.
 */
#include "testing/AttributePageBuilder.h"

#include <string>
#include <utility>

#include "config/records/item_digit.pb.h"
#include "config/records/static_string.pb.h"

#include "features/growth/attributes/CAttributeGrid.h"
#include "features/growth/attributes/CAttributeInfo.h"
#include "features/growth/attributes/CAttributeTabPanel.h"

namespace zt::testing {

void AttributePage(PrefabNode& page) {
    using Tab = CAttributeTabPanel;
    page.Add("CAttributeTabPanel");
    PrefabNodePaths paths(page);
    for (const char* path : {Tab::RoleNamePath, Tab::PowerPath, Tab::HpTextPath, Tab::ExpTextPath})
        paths.At(path).Add("UILabel");
    for (const char* path : {Tab::HpSliderPath, Tab::ExpSliderPath}) paths.At(path).Add("UISlider");
    paths.At(Tab::PortraitPath).Add("UITexture");
    paths.At(Tab::PortraitPath).Add("UITextureController");

    PrefabNode& tip = paths.At("Tip").Active(false);
    const PrefabComponentHandle tipLabel = tip.Add("UILabel");
    PrefabNode& templates = paths.At("Templates").Active(false);
    PrefabNode& cell = templates.Child("Cell");
    cell.Child(CAttributeInfo::NamePath).Add("UILabel");
    cell.Child(CAttributeInfo::ValuePath).Add("UILabel");
    cell.Child(CAttributeInfo::PressPath).Add("BoxCollider");
    // The tip is referred to and not nested in the cell, so the template carries no tip of its
    // own.
    const PrefabComponentHandle info = cell.Add("CAttributeInfo").Set("tipsObject", tip).Set("tipsLabel", tipLabel);
    PrefabNode& grid = templates.Child("Grid");
    grid.Child(CAttributeGrid::LeftPath);
    grid.Child(CAttributeGrid::RightPath);
    const PrefabComponentHandle gridComponent = grid.Add("CAttributeGrid").Set("infoPrefab", info);
    PrefabNode& line = paths.At("Scroll/Line").Active(false);
    // GridsPath is joined under "Scroll/", which puts the list beside the separator template at
    // "Scroll/Line".
    paths.At(std::string("Scroll/") + Tab::GridsPath)
        .Add("CAttributeGridList")
        .Set("gridPrefab", gridComponent)
        .Set("linePrefab", line);
}

// The descriptor calls make sure the two generated message types are linked in and registered,
// since the objects below name their types only as strings.
void AddDemoAttributeConfig(DevLayoutBuilder& dev) {
    (void)cfg::ConfPackPropAttributes::descriptor();
    (void)cfg::ConfStaticString::descriptor();
    // The key serves as both prop_id and value. The extra text is pasted in verbatim right after
    // the value attribute, so it has to begin with a space.
    auto part = [](const std::string& key, const std::string& extra = {}) {
        return "<prop_parts prop_id=\"" + key + "\" value=\"" + key + "\"" + extra + "/>";
    };
    dev.Object(CAttributeTabPanel::ConfigName, "ConfPackPropAttributes",
               "<ConfPackPropAttributes><prop_attributes>" + part("ePackAttributeType_Occupation") +
                   part("ePackAttributeType_Power") + "</prop_attributes><prop_attributes>" + part("PROPERTY_MAX_HP") +
                   part("PROPERTY_PHYSICAL_ATTACK|PROPERTY_MAGIC_ATTACK",
                        " value1=\"spell\" postfix0=\"_MIN\" postfix1=\"_MAX\"") +
                   part("PROPERTY_PHYSICAL_DEFENCE") + part("PROPERTY_MAGIC_DEFENCE") +
                   "</prop_attributes><player_occ><occ_part occ_type=\"OCCUPATION_XIANYI\" value=\"portrait_xianyi\"/>"
                   "<occ_part occ_type=\"OCCUPATION_WUSHENG\" value=\"portrait_wusheng\"/></player_occ>"
                   "</ConfPackPropAttributes>");
    // Keys and texts go into the attributes unescaped, so they must not contain double quotes,
    // ampersands or less-than signs.
    auto texts = [](std::initializer_list<std::pair<const char*, const char*>> entries) {
        std::string xml = "<ConfStaticString>\n";
        for (const auto& [key, value] : entries)
            xml += std::string("  <static_str_list key=\"") + key + "\" value=\"" + value + "\"/>\n";
        return xml + "</ConfStaticString>";
    };
    // PROPERTY_PHYSICAL_ATTACK_MAX is the attack key with the "_MAX" of postfix1 appended, so it
    // has to change together with that postfix.
    dev.Object("Growth", "ConfStaticString",
               texts({{"PROPERTY_MAX_HP", "Max HP"},
                      {"PROPERTY_PHYSICAL_ATTACK", "Attack"},
                      {"PROPERTY_PHYSICAL_ATTACK_MAX", "Max attack"},
                      {"PROPERTY_MAGIC_ATTACK", "Spell"},
                      {"PROPERTY_PHYSICAL_DEFENCE", "Defence"},
                      {"PROPERTY_MAGIC_DEFENCE", "Resistance"}}));
    dev.Object("Bag", "ConfStaticString",
               texts({{"ePackStaticKey_FightAbility", "Power {value}"},
                      {"ePackAttributeType_Occupation", "Class"},
                      {"ePackAttributeType_Power", "Rating"}}));
}

}  // namespace zt::testing
