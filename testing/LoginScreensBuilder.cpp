/*
 * Builds four screen prefabs as trees of named nodes, attaching components by class name and
 * presetting fields by field name. Most node paths come from constants of the panel and item
 * classes, so a path changed there reaches the prefab too. Lists and labels go through two shared
 * helpers, and each builder hands ownership of the finished prefab to its caller.
 */
#include "testing/LoginScreensBuilder.h"

#include "login/flow/UIplo_login_panel.h"
#include "login/service/DemoUIServer.h"
#include "login/service/UINoticePanel.h"
#include "login/service/UInotice_panel.h"
#include "platform/engine/Vector4.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt::testing {

namespace {

// A vertical list of rows from an inactive template; `row` fills the template.
template <class Fill>
void AddList(PrefabNode& node, Fill&& row) {
    // The template is a child of the list node itself and stays inactive, so it is not shown as a
    // row. The reference is used again for `itemTemplate` below, so it has to outlive the
    // components added in between.
    PrefabNode& templateRow = node.Child("Row").Active(false);
    row(templateRow);
    // The clip range is centre then size: a centre of -450 with height 900 spans 0 down to -900,
    // so the visible area hangs below the node's origin.
    node.Add("UIPanel")
        .Set("mClipping", static_cast<int>(UIPanel::SoftClip))
        .Set("mClipRange", engine::Vector4(0.0f, -450.0f, 400.0f, 900.0f));
    node.Add("UIScrollView").Set("movement", static_cast<int>(UIScrollView::Vertical));
    node.Add("UIListView").Set("itemTemplate", templateRow);
}

// ResizeFreely lets the label's size follow its text, so no width or height is set here.
void AddLabel(PrefabNode& node, const char* text = "") {
    node.Add("UILabel").Set("text", text).Set("mOverflow", static_cast<int>(UILabel::ResizeFreely));
}

}  // namespace

// The prefab's name is the caller's choice, while the other three builders take theirs from
// `PanelName`.
std::unique_ptr<PrefabBuilder> LoginScreensBuilder::LoginPanel(const char* name) {
    using P = UIplo_login_panel;
    auto prefab = std::make_unique<PrefabBuilder>(name);
    PrefabNode& root = prefab->root();
    root.Add("UIplo_login_panel");
    root.Add("UIPanel");
    // These input paths are literals, not constants of `P`, so whatever looks them up must be kept
    // in step by hand.
    root.Child("Account").Child("Input").Add("UIInput");
    root.Child("Password").Child("Input").Add("UIInput");
    PrefabNode& server = root.Child(P::ServerPath);
    server.Add("UIButton");
    AddLabel(server.Child("Label"));
    for (const char* button : {P::EnterPath, P::NoticePath, P::WechatPath, P::QQPath}) root.Child(button).Add("UIButton");
    // The two groups are bare nodes: without them a lookup by path would find nothing.
    root.Child(P::FirstGroupPath);
    root.Child(P::SecondGroupPath);
    AddLabel(root.Child(P::AppVersionPath));
    AddLabel(root.Child(P::ResVersionPath));
    return prefab;
}

std::unique_ptr<PrefabBuilder> LoginScreensBuilder::NoticePanel() {
    using P = UInotice_panel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UInotice_panel");
    root.Add("UIPanel");
    root.Child(P::ClosePath).Add("UIButton");
    root.Child(P::BackPath).Add("UIButton");
    AddList(root.Child(P::TabsPath), [](PrefabNode& row) {
        row.Add("NoticeTagItem");
        row.Add("UIButton");
        row.Add("UIToggle");
        AddLabel(row.Child(NoticeTagItem::TitlePath));
    });
    root.Child(P::ContentPath).Add("NewUIRichLabel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> LoginScreensBuilder::ServerPanel() {
    using P = DemoUIServer;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("DemoUIServer");
    root.Add("UIPanel");
    AddList(root.Child(P::ZonesPath), [](PrefabNode& row) {
        row.Add("CServerGroupItem");
        // Toggles sharing a non-zero group exclude each other, so switching one zone on switches
        // the previous one off.
        row.Add("UIToggle").Set("group", 7);
        AddLabel(row.Child(CServerGroupItem::NamePath));
    });
    AddList(root.Child(P::ServersPath), [](PrefabNode& row) {
        row.Add("CServerItem");
        row.Add("UIButton");
        AddLabel(row.Child(CServerItem::NamePath));
        // The sprite name reads "unset" until something writes a state to the row.
        row.Child(CServerItem::StatePath).Add("UISprite").Set("mSpriteName", "unset");
    });
    root.Child(P::OkPath).Add("UIButton");
    root.Child(P::BackPath).Add("UIButton");
    return prefab;
}

std::unique_ptr<PrefabBuilder> LoginScreensBuilder::BroadcastPanel(int clipWidth) {
    auto prefab = std::make_unique<PrefabBuilder>(UINoticePanel::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UINoticePanel");
    root.Add("UIPanel");
    // The width belongs to the clip's widget, not to the text: at 400, a longer message widens the
    // label alone and the clip stays 400.
    PrefabNode& clip = root.Child("Clip");
    clip.Add("UIWidget").Set("mWidth", clipWidth);
    AddLabel(clip.Child("Text"));
    return prefab;
}

}  // namespace zt::testing
