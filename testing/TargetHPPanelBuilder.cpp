#include "testing/TargetHPPanelBuilder.h"

#include "platform/widgets/UISprite.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "testing/PrefabParts.h"
#include "ui/widgets/UIPanel.h"
#include "world/hud/SelectPlayersTagItem.h"
#include "world/hud/UITargetHPPanel.h"

namespace zt::testing {

namespace {
using Panel = UITargetHPPanel;
using Row = SelectPlayersTagItem;

void Bar(PrefabNode& node, const char* type) {
    node.Add(type);
    node.Child("Fg").Add("UISprite");
}

void RowTemplate(PrefabNode& row) {
    row.Active(false);
    prefabparts::Button(row);
    row.Add("SelectPlayersTagItem");
    prefabparts::Label(row.Child(Row::NamePath));
    Bar(row.Child(Row::PlayerHpPath), "UIProgressBar");
    Bar(row.Child(Row::BossHpPath), "UIProgressBarEx");
    row.Child(Row::SelectedPath);
    row.Child(Row::UnselectedPath);
}
}  // namespace

std::unique_ptr<PrefabBuilder> TargetHPPanelPrefab() {
    auto prefab = std::make_unique<PrefabBuilder>(Panel::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    root.Add("UITargetHPPanel");
    prefabparts::Button(root.Child(Panel::ListTogglePath));

    PrefabNode& boss = root.Child(Panel::BossPath).Active(false);
    boss.Child("Rank").Add("UISprite");
    prefabparts::Label(boss.Child("Name"));
    Bar(boss.Child("Hp"), "UIProgressBarEx");
    boss.Child("ListAnchor").Position(engine::Vector3(100, 0, 0));
    prefabparts::Button(boss.Child("ListToggle"));

    PrefabNode& building = root.Child(Panel::BuildingPath).Active(false);
    prefabparts::Label(building.Child("Name"));
    Bar(building.Child("Hp"), "UIProgressBarEx");
    building.Child("ListAnchor").Position(engine::Vector3(200, 0, 0));
    prefabparts::Button(building.Child("ListToggle"));

    PrefabNode& player = root.Child(Panel::PlayerPath).Active(false);
    // The portrait's script is not a prefab script: the panel does without it.
    player.Child("Head");
    Bar(player.Child("Hp"), "UIProgressBar");
    player.Child("ListAnchor").Position(engine::Vector3(300, 0, 0));
    prefabparts::Button(player.Child("ListToggle"));

    PrefabNode& list = root.Child(Panel::TargetListPath).Active(false);
    PrefabNode& view = list.Child("List");
    PrefabNode& content = view.Child("Content");
    PrefabNode& row = content.Child("Row");
    RowTemplate(row);
    view.Add("UIPanel")
        .Set("mClipping", static_cast<int>(UIPanel::SoftClip))
        .Set("mClipRange", engine::Vector4(0, -450, 400, 1000));
    view.Add("UIScrollView").Set("movement", 1);
    view.Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 10);
    list.Child("Empty").Active(false);
    return prefab;
}

}  // namespace zt::testing
