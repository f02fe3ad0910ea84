#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Object.h"
#include "protocol/records/settings_social.pb.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class ClientEvent;
class UILabel;
class UIListView;
class UIProgressBar;
class UIButton;
class UIToggle;

// The data of one row: a page row's page number, or a line row's position
// in its page, with the page.
struct SwitchLineItem {
    SwitchLineItem(int index, std::vector<pb::PBLineInfo> page) : index(index), page(std::move(page)) {}
    int index = 0;
    std::vector<pb::PBLineInfo> page;
};

// The lines of the current scene: pages on the left, the chosen page's
// lines on the right, the current line on top. Opened by the line manager
// when the server's list arrives. Children: "LeftList" and "RightList"
// (each with its row template "Row" and its rows under "Grid"),
// "CloseBtn", "CurLine".
class UIswitchline_panel : public UIPanelBase {
public:
    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void OnClose() override;

    void Initialization();
    void Init();
    void SetCurLineInfo();
    void CreateLeftList();
    // The page of the current line, or the event's page.
    void CreateRightList(const ClientEvent* event);
    void ClickClose();
    void OnChangeLineData(const ClientEvent& event);

    engine::Ref<UIListView> leftList;
    engine::Ref<UIListView> rightList;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<UILabel> curLineLabel;
};

// What both kinds of row share: the toggle and button on the row's own
// object, the label under it, and a click that runs ClickMe.
class SwitchPanelItem : public UIListItem {
public:
    void Awake() override { Initialization(); }
    // Finds the row's parts once.
    void Initialization();
    virtual void ClickMe() = 0;

    engine::Ref<UIToggle> toggle;
    engine::Ref<UIButton> button;
    engine::Ref<UILabel> label;

protected:
    virtual void FindParts();

private:
    bool initialized_ = false;
};

// A page: its first and last line ids, marked when it holds the current line.
class SwitchPanelLeftItem : public SwitchPanelItem {
public:
    void OnInitItem() override;
    void ClickMe() override;

    std::optional<SwitchLineItem> item;
};

// A line: its band's colour and text, how full it is, and a mark on the
// current line. A click moves to it (or just closes on the current line).
class SwitchPanelRightItem : public SwitchPanelItem {
public:
    void OnInitItem() override;
    void ClickMe() override;

    engine::Ref<engine::GameObject> curMark;
    engine::Ref<UIProgressBar> slider;
    std::optional<pb::PBLineInfo> line;

protected:
    void FindParts() override;
};

}  // namespace zt
