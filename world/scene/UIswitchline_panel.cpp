/*
 * Builds the line panel from the data SwitchLineMgr keeps: a label for the current line, page rows
 * on the left and line rows on the right. A click on a page row pushes an event with its page
 * index, which rebuilds the right list alone; a click on a line row may ask for a change of line
 * and closes the panel. Rows hold their own copies of the page data, while fill, band and current
 * line are read from the manager when a row is filled.
 */
#include "world/scene/UIswitchline_panel.h"

#include <string>

#include "config/ConfJianHunConfig.h"
#include "core/ClientEventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIToggle.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/scene/SwitchLineMgr.h"

namespace zt {

ZT_SCRIPT(UIswitchline_panel, UIPanelBase) {}
ZT_SCRIPT(SwitchPanelLeftItem, UIListItem) {}
ZT_SCRIPT(SwitchPanelRightItem, UIListItem) {}

namespace {

SwitchLineMgr* Lines() { return Singleton<SwitchLineMgr>::GetInstance(); }

std::string StaticText(const char* key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(EStaticStringType::Common, key);
}

// A line's label: the band's colour, then the line id and the band's text.
bool LineText(int lineId, std::string& text) {
    // When the line is not in the list or no band fits, the result is false and the text stays
    // untouched, so callers leave their label as it was.
    const ConfSwitchLineItem* band = Lines()->GetConfSwitchLineItem(lineId);
    if (!band) return false;
    text = band->color_symbol() + runtime::Format(StaticText(SwitchLineMgr::LineTextKey), lineId, band->des());
    return true;
}

UIListView* FindList(engine::GameObject* root, const char* name) {
    auto* list = ObjectCommon::GetChildComponent<UIListView>(root, name);
    if (!list) return nullptr;
    if (engine::GameObject* row = ObjectCommon::GetChild(list->gameObject(), "Row")) {
        // The row in the panel serves as the template for the list, so it is hidden to keep it
        // from showing as an extra entry.
        row->SetActive(false);
        list->itemTemplate = row;
    }
    if (engine::GameObject* grid = ObjectCommon::GetChild(list->gameObject(), "Grid")) list->itemParent = grid->transform();
    return list;
}

const SwitchLineItem* ItemOf(const UIListItem& row) { return row.get_data().Get<SwitchLineItem>(); }

}  // namespace

void UIswitchline_panel::OnStart() { Initialization(); }

void UIswitchline_panel::Initialization() {
    engine::GameObject* go = gameObject();
    leftList = FindList(go, "LeftList");
    rightList = FindList(go, "RightList");
    closeButton = ObjectCommon::GetChild(go, "CloseBtn");
    if (closeButton)
        UIEventListener::Get(closeButton.get())->onClick =
            UIEventListener::VoidDelegate([this](engine::GameObject*) { ClickClose(); });
    curLineLabel = ObjectCommon::GetChildComponent<UILabel>(go, "CurLine");
}

// Everything is rebuilt at each show, so a reopened panel reflects the latest list.
void UIswitchline_panel::OnShow() { Init(); }

// The rebuild event refreshes the whole panel; the page event touches the right list and leaves
// the page rows as they are.
void UIswitchline_panel::OnRegisterEvent() {
    RegisterEvent(2, SwitchLineMgr::RebuildPanelEvent,
                  EventDelegate([this](const ClientEvent& event) { OnChangeLineData(event); }));
    RegisterEvent(2, SwitchLineMgr::PageChosenEvent,
                  EventDelegate([this](const ClientEvent& event) { CreateRightList(&event); }));
}

void UIswitchline_panel::OnClose() { args.clear(); }

void UIswitchline_panel::Init() {
    SetCurLineInfo();
    CreateLeftList();
    CreateRightList(nullptr);
}

void UIswitchline_panel::OnChangeLineData(const ClientEvent&) { Init(); }

void UIswitchline_panel::SetCurLineInfo() {
    const pb::PBLineData* data = Lines()->get_LineData();
    std::string text;
    if (curLineLabel && data && LineText(data->cur_line_id(), text)) curLineLabel->set_text(text);
}

void UIswitchline_panel::CreateLeftList() {
    if (!leftList) return;
    leftList->Clear();
    const auto& pages = Lines()->get_LineDataList();
    for (size_t i = 0; i < pages.size(); ++i)
        leftList->AddDataItem<SwitchPanelLeftItem>(runtime::Box(SwitchLineItem(static_cast<int>(i), pages[i])));
    leftList->ChangeAllItem();
}

// Without an event the page is the one that holds the current line. With one, its first parameter
// replaces that page: SwitchPanelLeftItem::ClickMe sends the index there.
void UIswitchline_panel::CreateRightList(const ClientEvent* event) {
    if (!rightList) return;
    rightList->Clear();
    int page = Lines()->GetIndex();
    if (event) event->GetParameter(0, page);
    const auto& pages = Lines()->get_LineDataList();
    // Also covers the time before any list has arrived: page 0 is then out of range and the right
    // list stays empty.
    if (page < 0 || page >= static_cast<int>(pages.size())) return;
    // Each row gets the whole page plus its own position in it; SwitchPanelRightItem::OnInitItem
    // picks its line by that position.
    for (size_t i = 0; i < pages[page].size(); ++i)
        rightList->AddDataItem<SwitchPanelRightItem>(runtime::Box(SwitchLineItem(static_cast<int>(i), pages[page])));
    rightList->ChangeAllItem();
}

void UIswitchline_panel::ClickClose() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(SwitchLineMgr::PanelName, false); }

// The flag makes repeated calls harmless: parts are looked up and the click handler is set once
// per row.
void SwitchPanelItem::Initialization() {
    if (initialized_) return;
    initialized_ = true;
    FindParts();
}

void SwitchPanelItem::FindParts() {
    toggle = GetComponent<UIToggle>();
    button = GetComponent<UIButton>();
    label = ObjectCommon::GetChildComponent<UILabel>(gameObject(), "Label");
    UIEventListener::Get(gameObject())->onClick = UIEventListener::VoidDelegate([this](engine::GameObject*) { ClickMe(); });
}

void SwitchPanelLeftItem::OnInitItem() {
    // Dropped first, so that a row without data has nothing left from earlier and its click does
    // nothing.
    item.reset();
    if (const SwitchLineItem* data = ItemOf(*this)) item = *data;
    if (!item || item->page.empty()) return;
    const int first = item->page.front().line_id();
    const int last = item->page.back().line_id();
    if (label) label->set_text(runtime::Format(StaticText(SwitchLineMgr::PageTextKey), first, last));
    const pb::PBLineData* data = Lines()->get_LineData();
    // Tests a range rather than membership, so it relies on ids rising within a page. A page from
    // 4 to 6 is marked when the current line is 5.
    if (toggle && data) toggle->set_value(first <= data->cur_line_id() && data->cur_line_id() <= last);
}

void SwitchPanelLeftItem::ClickMe() {
    if (item)
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(SwitchLineMgr::PageChosenEvent, true, 0.0f,
                                                                          item->index);
}

void SwitchPanelRightItem::FindParts() {
    // The base lookup sets the toggle, label and click handler that this row also needs.
    SwitchPanelItem::FindParts();
    curMark = ObjectCommon::GetChild(gameObject(), "CurMark");
    if (curMark) curMark->SetActive(false);
    slider = ObjectCommon::GetChildComponent<UIProgressBar>(gameObject(), "Slider");
}

void SwitchPanelRightItem::OnInitItem() {
    line.reset();
    const SwitchLineItem* item = ItemOf(*this);
    // The position must lie inside the page; otherwise the line stays unset and a click just
    // closes the panel.
    if (!item || item->index < 0 || item->index >= static_cast<int>(item->page.size())) return;
    line = item->page[item->index];
    std::string text;
    if (label && LineText(line->line_id(), text)) label->set_text(text);
    const pb::PBLineData* data = Lines()->get_LineData();
    // The mark follows the current line named in the server's list, whereas ClickMe compares with
    // the line from SetCurrentLine.
    const bool current = data && line->line_id() == data->cur_line_id();
    if (curMark) curMark->SetActive(current);
    if (toggle) toggle->set_value(current);
    // The bar takes the fill as a fraction: 30 players of 120 give 0.25.
    if (slider) slider->set_value(static_cast<float>(Lines()->GetLineStateValue(line->line_id())));
}

// The panel closes at once, without waiting for the server's answer to the request.
void SwitchPanelRightItem::ClickMe() {
    if (line && line->line_id() != Lines()->get_CurLine()) Lines()->SendChangeLineRequest(line->line_id());
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(SwitchLineMgr::PanelName, false);
}

}  // namespace zt
