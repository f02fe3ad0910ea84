/*
 * Builds two widget trees in code: the gift panel, from a new root object, and the hug block, onto
 * an object the caller passes in. Child paths come from the constants of the panel, row and hug
 * classes, so a path changed there changes here too.
 */
#include "testing/PresentGiftPanelBuilder.h"

#include <string>

#include "features/items/UIItemNormalScr.h"
#include "features/social/UIHugPanel.h"
#include "features/social/UIpresent_gift_panel.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "testing/ObjectTree.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UILabel.h"

namespace zt::testing {

engine::GameObject* PresentGiftPanelObject() {
    using P = UIpresent_gift_panel;
    using R = UIPresentGiftItem;
    auto* root = engine::GameObject::Create(P::PanelName);
    // These nodes carry text. CountPath is among them and is addressed again below, where the same
    // path also gets its tween.
    for (const char* path : {P::NamePath, P::CaptionPath, P::PowerValuePath, P::FriendshipValuePath, P::CostLabelPath,
                             P::CostAmountPath, P::CountPath})
        EnsureChild(root, path)->AddComponent<UILabel>();
    EnsureChild(root, P::GridPath)->AddComponent<UIGrid>();
    EnsureChild(root, P::CostIconPath)->AddComponent<UISprite>();
    EnsureChild(root, P::CountPath)->AddComponent<TweenPosition>()->duration = 0.3f;
    // Plain nodes, with no component added here.
    for (const char* path : {P::ReducePath, P::AddPath, P::ClosePath, P::BackPath, P::GivePath, P::MorePath, P::LeftPath,
                             P::RightPath})
        EnsureChild(root, path);
    EnsureChild(root, P::ListPath)->AddComponent<UIListView>();
    // The row's parts hang below the row node, so the R paths are relative to it and not to the
    // root.
    engine::GameObject* row = EnsureChild(root, P::RowPath);
    EnsureChild(row, R::SlotPath)->AddComponent<UIItemNormalScr>();
    for (const char* path : {R::NamePath, R::OwnedPath, R::PricePath}) EnsureChild(row, path)->AddComponent<UILabel>();
    EnsureChild(row, R::PriceIconPath)->AddComponent<UISprite>();
    EnsureChild(row, R::SelectedPath);
    // The script goes on last, when the tree is complete and the root already inactive.
    root->SetActive(false);
    root->AddComponent<P>();
    return root;
}

void BuildHugBlock(engine::GameObject* hugRoot) {
    EnsureChild(hugRoot, UIHugPanel::StateLabelPath)->AddComponent<UILabel>();
    EnsureChild(hugRoot, UIHugPanel::CancelLabelPath)->AddComponent<UILabel>();
    EnsureChild(hugRoot, UIHugPanel::InvitePath);
}

}  // namespace zt::testing
