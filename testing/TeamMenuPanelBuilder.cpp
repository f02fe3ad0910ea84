/*
 * Builds two team panels directly as engine objects, without a prefab in between. Child paths and
 * root names come from the constants of the panel classes and their managers, so the trees follow
 * a renamed path by themselves. In both builders the children and their widgets come first, then
 * the root is made inactive, and the panel script goes on last. The caller receives the inactive
 * root and has to activate it.
 */
#include "testing/TeamMenuPanelBuilder.h"

#include "features/social/PortraitToAdd.h"
#include "features/social/UIPlayerHead.h"
#include "features/team/CTeamTipsPanel.h"
#include "features/team/TeamManager.h"
#include "features/team/TeamShortcutMenuPanel.h"
#include "features/team/TeamQuickActionManager.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "testing/ObjectTree.h"
#include "ui/controls/UIListView.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt::testing {

engine::GameObject* TeamShortcutMenuObject(float cellHeight) {
    using P = TeamShortcutMenuPanel;
    auto* root = engine::GameObject::Create(TeamQuickActionManager::ShortcutMenuPanelName);
    engine::GameObject* button = EnsureChild(root, P::TemplatePath);
    EnsureChild(button, CTeamShortcutMenuButton::LabelPath)->AddComponent<UILabel>();
    button->AddComponent<UIButton>();
    button->AddComponent<CTeamShortcutMenuButton>();
    // The template is switched off on its own, so it stays hidden when the root is activated
    // later.
    button->SetActive(false);
    UIGrid* grid = EnsureChild(root, P::GridPath)->AddComponent<UIGrid>();
    // A single column makes cellHeight the distance between neighbouring buttons: with 40, the
    // third button lies 80 from the first.
    grid->maxPerLine = 1;
    grid->cellHeight = cellHeight;
    EnsureChild(root, P::BackgroundPath)->AddComponent<UISprite>();
    root->SetActive(false);
    root->AddComponent<P>();
    return root;
}

engine::GameObject* TeamTipsPanelObject() {
    using P = CTeamTipsPanel;
    using R = CTeamTipsItem;
    auto* root = engine::GameObject::Create(TeamManager::TipsPanelName);
    EnsureChild(root, P::NearbyPartPath);
    EnsureChild(root, P::TabGroupPath)->AddComponent<UITabGroup>();
    for (const char* tab : P::TabPaths) EnsureChild(root, tab)->AddComponent<UITab>();
    EnsureChild(root, P::TitlePath)->AddComponent<UILabel>();
    EnsureChild(root, P::ApplyPath);
    EnsureChild(root, P::ClosePath);
    UIListView* list = EnsureChild(root, P::ListPath)->AddComponent<UIListView>();
    list->maxInstance = 20;
    EnsureChild(root, P::RowsPath);
    engine::GameObject* row = EnsureChild(root, P::RowPath);
    for (const char* path : {R::NamePath, R::DescPath, R::Desc2Path, R::ExtraPath, R::OnlinePath})
        EnsureChild(row, path)->AddComponent<UILabel>();
    EnsureChild(row, R::TogglePath)->AddComponent<UIToggle>();
    engine::GameObject* head = EnsureChild(row, R::HeadPath);
    // The level label is handed to the portrait through its field, so unlike the other labels it
    // does not depend on a path constant.
    head->AddComponent<UIPlayerHead>()->levelLabel = EnsureChild(head, "Level")->AddComponent<UILabel>();
    EnsureChild(row, R::IconPath)->AddComponent<UISprite>();
    // The root goes inactive before the row and panel scripts are added, so neither is attached to
    // an active tree that is still being put together.
    root->SetActive(false);
    row->AddComponent<R>();
    root->AddComponent<P>();
    return root;
}

}  // namespace zt::testing
