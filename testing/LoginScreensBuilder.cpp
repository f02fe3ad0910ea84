#include "testing/LoginScreensBuilder.h"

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
    PrefabNode& templateRow = node.Child("Row").Active(false);
    row(templateRow);
    node.Add("UIPanel")
        .Set("mClipping", static_cast<int>(UIPanel::SoftClip))
        .Set("mClipRange", engine::Vector4(0.0f, -450.0f, 400.0f, 900.0f));
    node.Add("UIScrollView").Set("movement", static_cast<int>(UIScrollView::Vertical));
    node.Add("UIListView").Set("itemTemplate", templateRow);
}

void AddLabel(PrefabNode& node, const char* text = "") {
    node.Add("UILabel").Set("text", text).Set("mOverflow", static_cast<int>(UILabel::ResizeFreely));
}

}  // namespace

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

}  // namespace zt::testing
