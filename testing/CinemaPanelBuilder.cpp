#include "testing/CinemaPanelBuilder.h"

#include "features/cutscene/CDialogPanel.h"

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

}  // namespace zt::testing
