/*
 * Builds, from the paths the production classes publish, an object tree on which the title
 * window's code can run without its real prefab. TitleWindowTree creates the root, hangs each
 * child under it and returns the root to the caller; TitleView adds the name and icon pair shared
 * by the list row and the single title item. Since the paths are the classes' own constants, a
 * renamed child follows along here, while the literal names such as "Row" or "Grid" have to be
 * kept in step by hand.
 */
#pragma once

#include <string>

#include "features/fashion/UITitleContentItem.h"
#include "features/fashion/UITitleItem.h"
#include "features/fashion/UITitleSwitchPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UISprite.h"
#include "testing/ObjectTree.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt::titletest {

using testing::EnsureChild;
using Window = UITitleSwitchPanel;

// Paths are relative to the object passed in, so the same pair fits a list row's "Title" child and
// the standalone item alike.
inline void TitleView(engine::GameObject* at) {
    EnsureChild(at, UITitleItem::NamePath)->AddComponent<UILabel>();
    EnsureChild(at, UITitleItem::IconPath)->AddComponent<UISprite>();
}

// The title window's tree with every child its code looks for; the
// middle background is 400 wide, anchor n of the normal layout sits at
// (n, 0, 0) and of the type-5 layout at (0, n, 0).
inline engine::GameObject* TitleWindowTree() {
    engine::GameObject* root = engine::GameObject::Create(Window::PanelName);
    for (const char* button : {Window::CloseBtnPath, Window::PropertyBtnPath}) EnsureChild(root, button);
    EnsureChild(root, Window::TabListPath)->AddComponent<UIListView>();
    EnsureChild(root, std::string(Window::TabListPath) + "/Grid");
    // The row stands beside "Grid" under the list, not inside it, and carries its own label and
    // state sprites.
    engine::GameObject* tab = EnsureChild(root, std::string(Window::TabListPath) + "/Row");
    EnsureChild(tab, "Label")->AddComponent<UILabel>();
    for (const char* sprite : {"Normal", "Selected", "RedPoint"}) EnsureChild(tab, sprite)->AddComponent<UISprite>();
    EnsureChild(root, Window::ScrollPath);
    EnsureChild(root, Window::TitleListPath)->AddComponent<UIListView>();
    EnsureChild(root, std::string(Window::TitleListPath) + "/Grid");
    engine::GameObject* row = EnsureChild(root, std::string(Window::TitleListPath) + "/Row");
    TitleView(EnsureChild(row, "Title"));
    for (const char* sprite : {"NotOwned", "RedPoint", "MoreLevels", "Worn", "Highlight"})
        EnsureChild(row, sprite)->AddComponent<UISprite>();
    EnsureChild(root, Window::MiddleBgPath)->AddComponent<UISprite>()->set_width(400);
    EnsureChild(root, Window::PowerLabelPath)->AddComponent<UILabel>();
    EnsureChild(root, Window::ChildListPath)->AddComponent<UIPopupList>();
    engine::GameObject* titleItem = EnsureChild(root, Window::TitleItemPath);
    TitleView(titleItem);
    // Added after TitleView, so the item's label and icon are already in place when the component
    // arrives; the content item below follows the same order.
    titleItem->AddComponent<UITitleItem>();
    EnsureChild(root, Window::DecorationPath);
    engine::GameObject* content = EnsureChild(root, Window::ContentPath);
    for (const char* label : {UITitleContentItem::DescPath, UITitleContentItem::ObtainPath, UITitleContentItem::AttrsPath})
        EnsureChild(content, label)->AddComponent<UILabel>();
    content->AddComponent<UITitleContentItem>();
    for (const char* button : {Window::ActivateBtnPath, Window::WearBtnPath}) {
        engine::GameObject* go = EnsureChild(root, button);
        EnsureChild(go, Window::ButtonLabelName)->AddComponent<UILabel>();
        go->AddComponent<UIButton>();
    }
    EnsureChild(root, Window::TimeLabelPath)->AddComponent<UILabel>();
    EnsureChild(root, Window::AvatarPath)->AddComponent<ZtUIAvatar>();
    for (const char* sprite : {Window::MirrorBgPath, Window::NameBgPath}) EnsureChild(root, sprite)->AddComponent<UISprite>();
    // One index runs through both anchor arrays but only the normal one bounds it, so the type-5
    // array needs at least as many entries.
    for (std::size_t i = 0; i < Window::NormalAnchorPaths.size(); ++i) {
        // Counting from 1 keeps the first anchor off the origin: index 0 gives (1, 0, 0) and (0,
        // 1, 0), so the axis tells the layout and the number tells the anchor.
        const float n = static_cast<float>(i + 1);
        EnsureChild(root, Window::NormalAnchorPaths[i])->transform()->SetLocalPosition(engine::Vector3(n, 0, 0));
        EnsureChild(root, Window::Type5AnchorPaths[i])->transform()->SetLocalPosition(engine::Vector3(0, n, 0));
    }
    return root;
}

}  // namespace zt::titletest
