/*
 * Assembles the role window's prefab for tests: a root with labels, bars, buttons and a currency
 * bar, placed at the paths that the window's own classes define. The one variable part is the
 * number of configured-button slots. The currency bar's content comes from the builder of the
 * equipment promotion window, so a change there shows up here too.
 */
#include "testing/RoleWindowBuilder.h"

#include <string>

#include "features/growth/attributes/UIRolePanelButton.h"
#include "features/growth/attributes/UIrole_panel.h"
#include "platform/runtime/StringFormat.h"
#include "testing/EquipPromoteWindowBuilder.h"

namespace zt::testing {

std::unique_ptr<PrefabBuilder> RoleWindowBuilder::Window(int buttons) {
    using W = UIrole_panel;
    auto prefab = std::make_unique<PrefabBuilder>(W::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    for (const char* path : {W::NamePath, W::RoleIdPath, W::CityPath, W::StarSignPath, W::FixedTextPath, W::LevelPath,
                             W::HpLabelPath, W::ExpLabelPath, W::LineLabelPath, W::GoHomeLabelPath})
        paths.At(path).Add("UILabel");
    paths.At(W::StarSignIconPath).Add("UISprite");
    paths.At(W::HpPath).Add("UISlider");
    paths.At(W::ExpPath).Add("UISlider");
    for (const char* path : {W::GoHomePath, W::ClosePath, W::WorldPath}) paths.At(path).Add("UIButton");
    // Each information row is a pair of labels, whose paths come from putting the row index into
    // the two formats.
    for (int i = 0; i < RolePanelLabelCount; ++i) {
        paths.At(runtime::Format(UIRolePanelInfo::NamePathFormat, i)).Add("UILabel");
        paths.At(runtime::Format(UIRolePanelInfo::ValuePathFormat, i)).Add("UILabel");
    }
    // The default of 3 gives Button0 to Button2 under the button root; 0 gives no slots.
    for (int i = 0; i < buttons; ++i) {
        PrefabNode& button = paths.At(std::string(W::ButtonRootPath) + "/Button" + std::to_string(i));
        button.Add("UIButton");
        button.Child(UIRolePanelButton::IconPath).Add("UISprite");
        // The red point starts out hidden.
        button.Child(UIRolePanelButton::RedPointPath).Active(false);
        button.Child(UIRolePanelButton::LabelPath).Add("UILabel");
    }
    PrefabNode& bar = paths.At(W::CurrencyPath);
    EquipPromoteWindowBuilder::CurrencyParts(bar);
    bar.Add("ReflectionScript").Set("scriptName", "CCurrencyTopPanel");
    // PanelName serves twice: as the prefab's name and as the name of the component on its root.
    root.Add(W::PanelName);
    return prefab;
}

}  // namespace zt::testing
