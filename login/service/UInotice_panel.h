#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/Object.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ContentInfo;
class NewUIRichLabel;
class UIButton;
class UILabel;
class UIListView;
class UIToggle;

// The data of one notice tab.
struct NoticeTagData {
    std::shared_ptr<ContentInfo> Detail;
    // The id of the notice selected when the tabs were built.
    int ShowId = -1;
    // The tab's index in the list.
    int index = -1;
};

// One notice tab: its title, switched on when its notice is the selected one.
// Prefab: a "Title" label; the button and the toggle on the row itself.
class NoticeTagItem : public UIListItem {
public:
    static constexpr const char* TitlePath = "Title";

    void Awake() override;
    void OnInitItem() override;
    void ClickMe(engine::GameObject* = nullptr);

    engine::Ref<UILabel> titleLabel;
    engine::Ref<UIButton> button;
    engine::Ref<UIToggle> toggle;
    std::optional<NoticeTagData> data;
    int noticeId = -1;
    int tabIndex = -1;
};

// The notice panel: the notices' titles as tabs on the left, the selected
// notice's text as rich text on the right. The selection lives as long as
// the panel object, so reopening it shows the notice last read.
// Prefab: "Close" and "Back" (buttons), "Tabs" (list view of NoticeTagItem
// rows), "Content" (a NewUIRichLabel).
class UInotice_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UInotice_panel";
    static constexpr const char* ClosePath = "Close";
    static constexpr const char* BackPath = "Back";
    static constexpr const char* TabsPath = "Tabs";
    static constexpr const char* ContentPath = "Content";

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;

    void Initialization();
    void InitView();
    void ShowLeftList();
    void ShowContent();
    void OnRefreshPanel(const ClientEvent& event);
    void ClickClose(engine::GameObject* = nullptr);

    int selectedIndex() const { return selectIndex_; }
    int selectedId() const { return selectId_; }
    UIListView* tabList() const;
    NewUIRichLabel* contentLabel() const;

private:
    engine::Ref<UIButton> closeButton_;
    engine::Ref<UIListView> tabList_;
    int selectIndex_ = -1;
    int selectId_ = -1;
    engine::Ref<NewUIRichLabel> contentLabel_;
};

}  // namespace zt
