/*
 * Keeps a title window in step with TitleManager, which holds the selected title id, while the
 * panel itself holds the current tab type and what each button will do next. Start looks up the
 * widgets and binds clicks. Showing fills the left, middle and right parts in that order, because
 * each part reads the tab and selection left by the one before. Rows and tabs report back through
 * events that change the selection or tab and redraw what depends on it. The two action buttons
 * just send requests, and their captions change when the state event arrives. A timer refreshes
 * the remaining time while the panel is open.
 */
#include "features/fashion/UITitleSwitchPanel.h"

#include <string>
#include <vector>

#include "config/ConfJianHunConfig.h"
#include "config/ConfTitle.h"
#include "core/ClientEventManager.h"
#include "core/ConfigTextFormat.h"
#include "core/MonoBehaviourSingle.h"
#include "core/TimeManager.h"
#include "features/fashion/RoleMsgHandler.h"
#include "features/fashion/TitleManager.h"
#include "features/fashion/UITitleAddPowerPanel.h"
#include "features/fashion/UITitleChildItem.h"
#include "features/fashion/UITitleContentItem.h"
#include "features/fashion/UITitleItem.h"
#include "features/fashion/UITitleNavigateItem.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/PackPredefine.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIScrollView.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(UITitleSwitchPanel, UIPanelBase) {}

namespace {

TitleManager* Titles() { return Singleton<TitleManager>::GetInstance(); }
std::string Text(const char* key) { return StaticStringMgr::GetInstance()->GetStaticString(0, key); }

// Accepts null, so a widget that was not found can be passed without a check.
void SetActive(engine::Component* widget, bool active) {
    if (widget) widget->gameObject()->SetActive(active);
}

// Assigns the handler instead of adding one, so a second call on the same object replaces the
// first action. The actions passed in this file capture the panel's raw pointer, so the panel has
// to outlive any click.
void OnClick(engine::GameObject* go, std::function<void()> action) {
    if (go)
        UIEventListener::Get(go)->onClick =
            UIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

// Nothing when the entry lacks its row, the row's title item or its nodes.
const std::vector<ConfChildTitleNode>* NodesOf(const TitleInfo* entry) {
    return entry && entry->get_TitleConf() ? entry->get_GetTitleNodeList() : nullptr;
}

// Tab types with a one-column list on a half-width background and an avatar on the right. Other
// types use two columns and remove the avatar.
constexpr int WideTabA = 4, WideTabB = 5;

// The list's hidden row template is "<list>/Row", its rows go under "<list>/Grid".
UIListView* FindList(engine::GameObject* root, const std::string& path) {
    UIListView* list = ObjectCommon::GetChildComponent<UIListView>(root, path);
    if (!list) return nullptr;
    // The template is a live object inside the list, so it is hidden here to keep it from showing
    // as an extra entry. If the row or the grid is missing, the list keeps whatever template or
    // parent it already had.
    if (engine::GameObject* row = ObjectCommon::GetChild(root, path + "/Row")) {
        row->SetActive(false);
        list->itemTemplate = row;
    }
    if (engine::GameObject* grid = ObjectCommon::GetChild(root, path + "/Grid")) list->itemParent = grid->transform();
    return list;
}

}  // namespace

void UITitleSwitchPanel::OnStart() {
    InitTop();
    InitLeft();
    InitMiddle();
    InitRight();
}

void UITitleSwitchPanel::InitTop() {
    OnClick(ObjectCommon::GetChild(gameObject(), CloseBtnPath), [this] { OnBtnCloseClick(); });
}

void UITitleSwitchPanel::InitLeft() {
    // Without this list ShowLeft returns early, so it resets neither the tab nor the selection.
    tabList = FindList(gameObject(), TabListPath);
    if (!tabList) engine::Debug::LogError("UITitleSwitchPanel: no tab list");
}

void UITitleSwitchPanel::InitMiddle() {
    engine::GameObject* go = gameObject();
    // Subscribed at start and not in OnShow, so the power label also follows changes while the
    // panel is closed. OnRemove takes the handler off again.
    if (UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity()) {
        user->get_Attributes()->add_OnPowerChangeEvent(ZT_DELEGATE(this, &UITitleSwitchPanel::OnPowerChange));
        powerEntity_ = Singleton<EntityManager>::GetInstance()->GetEntityRef(user->get_entityId());
    }
    scrollView = ObjectCommon::GetChildComponent<UIScrollView>(go, ScrollPath);
    titleList = FindList(go, TitleListPath);
    // Remembers where the scroll view rests before any scrolling, so ShowMiddle can spring it back
    // there for a new list.
    if (SpringPanel* spring = ObjectCommon::GetChildComponent<SpringPanel>(go, ScrollPath)) springRest = spring->target;
    middleBg = ObjectCommon::GetChildComponent<UIWidget>(go, MiddleBgPath);
    // The full width is stored because ShowMiddle overwrites the widget's width. Halving the
    // current width each time would shrink it step by step, for example 600, 300, 150.
    if (middleBg) middleBgWidth = middleBg->width();
    powerLabel = ObjectCommon::GetChildComponent<UILabel>(go, PowerLabelPath);
    if (engine::GameObject* button = ObjectCommon::GetChild(go, PropertyBtnPath))
        OnClick(button, [this] { OnPropertyButtonCallBack(); });
    else
        engine::Debug::LogError("UITitleSwitchPanel: no attribute-bonus button");
    // Fills the label now, since the event reports later changes and not the present value.
    RefreshFight();
}

void UITitleSwitchPanel::InitRight() {
    engine::GameObject* go = gameObject();
    // Logs a missing widget but still returns null, so the code that uses it must keep its own
    // null checks. Widgets looked up without this helper may be absent without a message.
    auto required = [](auto* found, const char* what) {
        if (!found) engine::Debug::LogError(std::string("UITitleSwitchPanel: no ") + what);
        return found;
    };
    childList = required(ObjectCommon::GetChildComponent<UIPopupList>(go, ChildListPath), "child title list");
    if (childList)
        childList->onChange.emplace_back(kit::EventDelegate::Callback([this] { OnSelectChangeCallBack(); }));
    titleItem = ObjectCommon::GetChildComponent<UITitleItem>(go, TitleItemPath);
    decoration = ObjectCommon::GetChild(go, DecorationPath);
    content = required(ObjectCommon::GetChildComponent<UITitleContentItem>(go, ContentPath), "content item");
    activateBtn = required(ObjectCommon::GetChildComponent<UIButton>(go, ActivateBtnPath), "activation button");
    wearBtn = required(ObjectCommon::GetChildComponent<UIButton>(go, WearBtnPath), "wear button");
    if (activateBtn) {
        // Both buttons name their label child alike, so the search starts at the button and not at
        // the panel root.
        activateLabel = ObjectCommon::GetChildComponent<UILabel>(activateBtn->gameObject(), ButtonLabelName);
        OnClick(activateBtn->gameObject(), [this] { OnTitleActivationCallBack(); });
    }
    if (wearBtn) {
        wearLabel = ObjectCommon::GetChildComponent<UILabel>(wearBtn->gameObject(), ButtonLabelName);
        OnClick(wearBtn->gameObject(), [this] { OnTitleWearCallBack(); });
    }
    timeLabel = required(ObjectCommon::GetChildComponent<UILabel>(go, TimeLabelPath), "time label");
    avatar = ObjectCommon::GetChildComponent<ZtUIAvatar>(go, AvatarPath);
    mirrorBg = ObjectCommon::GetChildComponent<UISprite>(go, MirrorBgPath);
    nameBg = ObjectCommon::GetChildComponent<UISprite>(go, NameBgPath);
    // The index is the slot in PlaceRight: 0 title view, 1 content, 2 avatar, 3 buttons. An anchor
    // that is not found stays null and PlaceRight leaves that object where it is.
    for (std::size_t i = 0; i < normalAnchors.size(); ++i) {
        normalAnchors[i] = ObjectCommon::GetChild(go, NormalAnchorPaths[i]);
        type5Anchors[i] = ObjectCommon::GetChild(go, Type5AnchorPaths[i]);
    }
}

// The order matters. ShowLeft chooses tab 1 and its first title, ShowMiddle builds the rows of
// that tab, and ShowRight may then move the selection to the worn title and highlight its row,
// which has to exist by then.
void UITitleSwitchPanel::OnShow() {
    ShowLeft();
    ShowMiddle();
    ShowRight();
    TitleManager* titles = Titles();
    if (titles->get_TitleWarning()) {
        // Lowered before the event is pushed, so a listener that reads the flag finds it already
        // false.
        titles->set_TitleWarning(false);
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(TitleManager::TitleWarningEvent, true, 0.0f);
    }
    // Cancelled before it is armed again, so showing the panel twice without closing it does not
    // leave two countdowns running.
    timeTimer.Cancel();
    vp_Timer::In(TimeRefreshSeconds, vp_Timer::Callback([this] { TimeOverCallback(); }), &timeTimer);
}

void UITitleSwitchPanel::OnClose() { timeTimer.Cancel(); }

// Takes back what start attached with this panel's pointer. The delegate must name the same object
// and method as in InitMiddle, or the removal finds no match. If the entity is gone the lock fails
// and there is nothing to remove.
void UITitleSwitchPanel::OnRemove() {
    if (childList) childList->onChange.clear();
    if (std::shared_ptr<EntityBase> entity = powerEntity_.lock())
        if (CharacterEntity* character = entity->AsCharacter())
            character->get_Attributes()->remove_OnPowerChangeEvent(
                ZT_DELEGATE(this, &UITitleSwitchPanel::OnPowerChange));
    powerEntity_.reset();
}

void UITitleSwitchPanel::OnRegisterEvent() {
    // The first two events carry an int as parameter 0, a title id and a title type. The handler
    // of the third ignores its parameters.
    RegisterEvent(2, UITitleChildItem::TitleChosenEvent,
                  EventDelegate([this](const ClientEvent& event) { OnTitleChangeCallBack(event); }));
    RegisterEvent(2, UITitleNavigateItem::TabChosenEvent,
                  EventDelegate([this](const ClientEvent& event) { OnTitleNavigationChange(event); }));
    RegisterEvent(2, TitleManager::TitleStateChangedEvent,
                  EventDelegate([this](const ClientEvent& event) { OnTitleRightRefreshCallBack(event); }));
}

void UITitleSwitchPanel::OnBtnCloseClick() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

void UITitleSwitchPanel::OnPropertyButtonCallBack() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UITitleAddPowerPanel::PanelName, true);
}

// The power passed in is ignored; the label shows the value CurrencyDataMgr computes.
void UITitleSwitchPanel::OnPowerChange(int) { RefreshFight(); }

void UITitleSwitchPanel::RefreshFight() {
    if (powerLabel) powerLabel->set_text(std::to_string(CurrencyDataMgr::GetInstance()->PropertyPower()));
}

void UITitleSwitchPanel::OnTitleChangeCallBack(const ClientEvent& event) {
    const int titleId = event.GetParameter<int>(0);
    Titles()->set_CurSelectTid(titleId);
    // The overload with an id is needed here. The one without would move the selection back to the
    // worn title of this tab, or to the first title when none is worn, and undo the click.
    ShowRight(titleId);
}

void UITitleSwitchPanel::OnTitleNavigationChange(const ClientEvent& event) {
    const int type = event.GetParameter<int>(0);
    // Choosing the current tab again changes nothing, which keeps the selected title and the
    // scroll position.
    if (type == curTabType) return;
    // Set before the two redraws, as both read it to pick their entries.
    curTabType = type;
    ShowMiddle();
    ShowRight();
}

// Updates the details and the existing rows in place. The list is not rebuilt, so the tab, the
// selection and the scroll position survive a state change.
void UITitleSwitchPanel::OnTitleRightRefreshCallBack(const ClientEvent&) {
    Titles()->set_TitleWarning(false);
    ShowRightTitleUpdate();
    RefreshMiddleTitleUpdate();
}

// The direction comes from the flag set when the caption was last drawn, so the request matches
// what the button says. The ownership check repeats the condition that disables the button, so a
// click that still arrives for a title not owned sends nothing.
void UITitleSwitchPanel::OnTitleActivationCallBack() {
    const TitleInfo* entry = Titles()->GetFstTitleInfoById(Titles()->get_CurSelectTid());
    if (!entry || !entry->get_HasGot()) return;
    if (activationWillActivate)
        RoleMsgHandler::SendPropertyRequest(entry->get_NodeId());
    else
        RoleMsgHandler::SendUnPropertyRequest(entry->get_NodeId());
}

// Works like the activation handler but with its own flag and pair of requests, so wearing a title
// and activating it are separate choices.
void UITitleSwitchPanel::OnTitleWearCallBack() {
    const TitleInfo* entry = Titles()->GetFstTitleInfoById(Titles()->get_CurSelectTid());
    if (!entry || !entry->get_HasGot()) return;
    if (wearWillWear)
        RoleMsgHandler::SendWearTitleRequest(entry->get_NodeId());
    else
        RoleMsgHandler::SendUnWearTitleRequest(entry->get_NodeId());
}

void UITitleSwitchPanel::TimeOverCallback() {
    RefreshTitleTime();
    // Each run arms the next through the same handle, so the single Cancel in OnClose ends the
    // whole chain. One minute suits a text whose smallest unit is the minute.
    vp_Timer::In(TimeRefreshSeconds, vp_Timer::Callback([this] { TimeOverCallback(); }), &timeTimer);
}

void UITitleSwitchPanel::ShowLeft() {
    TitleManager* titles = Titles();
    if (titles->get_TitleTabDict().empty() || !tabList) return;
    tabList->Clear();
    for (const TitleTabInfo& tab : titles->get_TitleTabDict())
        tabList->AddDataItem<UITitleNavigateItem>(runtime::Box(titles->GetTitleTabInfo(tab.get_Type())));
    tabList->ChangeAllItem();
    // The tab type is set to 1 while the row at index 0 is highlighted, so type 1 has to come
    // first in the tab dictionary for the highlight and the middle list to agree.
    curTabType = 1;
    tabList->SetSelectByIndex(0);
    // Seeds the selection, because ShowRight without an id gives up when the selected id has no
    // entry. If type 1 has no titles, the earlier selection stays.
    if (auto first = titles->GetTitleInfoDictByType(1); first && !first->empty())
        titles->set_CurSelectTid(first->front().second->get_TitleId());
}

void UITitleSwitchPanel::ShowMiddle() {
    TitleManager* titles = Titles();
    if (titles->get_TitleTabDict().empty() || !titleList) return;
    if (scrollView) SpringPanel::Begin(scrollView->gameObject(), springRest, SpringStrength);
    if (!titles->GetTitleTabInfo(curTabType)) return;
    const bool wide = curTabType == WideTabA || curTabType == WideTabB;
    titleList->maxPerLine = wide ? 1 : 2;
    // Computed from the stored full width, so switching back and forth is exact: with 600 stored,
    // tabs 4 and 5 get 300 and the others 600.
    if (middleBg) middleBg->set_width(wide ? middleBgWidth / 2 : middleBgWidth);
    auto entries = titles->GetTitleInfoDictByType(curTabType);
    if (!entries || entries->empty()) return;
    titleList->Clear();
    for (const auto& [key, entry] : *entries) titleList->AddDataItem<UITitleChildItem>(runtime::Box(entry));
    titleList->ChangeAllItem();
    titleList->MoveToStart(true);
}

// Decides which title to select for the current tab, then leaves the drawing to the overload with
// an id. A worn title found in this tab wins. With none worn, the first title is taken. With one
// worn in another tab, the selection is left alone.
void UITitleSwitchPanel::ShowRight() {
    TitleManager* titles = Titles();
    const TitleInfo* selected = titles->GetFstTitleInfoById(titles->get_CurSelectTid());
    if (!selected || !selected->get_TitleConf() || !selected->get_TitleConf()->title_item()) return;
    if (titles->get_TitleTabDict().empty() || !titles->GetTitleTabInfo(selected->get_Type())) return;
    auto entries = titles->GetTitleInfoDictByType(curTabType);
    if (!entries || entries->empty()) return;
    int row = 0;
    // For a tab with titles 11, 12 and 13, wearing 12 stops the loop at row 1 and selects 12.
    // Wearing 40 finds nothing and gives row 3, one past the last. An id of 0 means nothing is
    // worn and row 0 is used.
    if (const int worn = titles->get_WearTitleId(); worn != 0) {
        bool found = false;
        for (const auto& [key, entry] : *entries) {
            if (entry->get_TitleId() == worn) {
                titles->set_CurSelectTid(worn);
                found = true;
                break;
            }
            ++row;
        }
        // Not in this tab: the selection stays and no row is highlighted.
        if (!found) row = static_cast<int>(entries->size());
    } else {
        titles->set_CurSelectTid(entries->front().second->get_TitleId());
    }
    ShowRight(titles->get_CurSelectTid());
    // The row number is a position in the tab's entries, which works because ShowMiddle adds its
    // rows in that same order.
    if (titleList) titleList->SetSelectByIndex(row);
}

// Moves the parents of the content, avatar and wear button, so whatever shares those parents, such
// as the activation button, moves along. The order must match the anchor path arrays. Local
// positions are copied, so an offset on the node that holds the anchors is not counted.
void UITitleSwitchPanel::PlaceRight(const std::array<engine::GameObject*, 4>& anchors) {
    engine::GameObject* moved[4] = {titleItem ? titleItem->gameObject() : nullptr,
                                    content ? content->transform()->parent()->gameObject() : nullptr,
                                    avatar ? avatar->transform()->parent()->gameObject() : nullptr,
                                    wearBtn ? wearBtn->transform()->parent()->gameObject() : nullptr};
    for (std::size_t i = 0; i < anchors.size(); ++i)
        if (moved[i] && anchors[i]) moved[i]->transform()->SetLocalPosition(anchors[i]->transform()->localPosition());
}

void UITitleSwitchPanel::ShowRight(int titleId) {
    TitleManager* titles = Titles();
    // Stored first, because ShowRightTitleUpdate and RefreshTitleTime read the id from
    // TitleManager and not from this argument.
    titles->set_CurSelectTid(titleId);
    const TitleInfo* entry = titles->GetFstTitleInfoById(titleId);
    const std::vector<ConfChildTitleNode>* nodes = NodesOf(entry);
    if (!nodes) return;
    const ConfTitle* conf = entry->get_TitleConf();
    const std::string colour = PackPredefine::GetClassColorCode(conf->quality_value());
    // A title with several nodes offers them in the popup list; one with a single node shows the
    // title item instead. Each branch hides the other's widget, since the previous title may have
    // used it.
    if (nodes->size() > 1) {
        if (childList) {
            childList->Clear();
            childList->gameObject()->SetActive(true);
            for (const ConfChildTitleNode& node : *nodes) childList->AddItem(colour + node.name());
            // Built with the same colour prefix as the entries, so the shown value equals the
            // first entry exactly.
            childList->set_value(colour + nodes->front().name());
        }
        SetActive(titleItem, false);
    } else if (nodes->size() == 1) {
        SetActive(childList, false);
        if (titleItem) {
            titleItem->gameObject()->SetActive(true);
            titleItem->Flush(entry);
        }
    }
    ShowRightTitleUpdate();

    // Each redraw first restores the normal layout and the type 5 case then departs from it, so
    // leaving that tab needs no undo step. Without an avatar widget the layout part is skipped.
    SetActive(nameBg, true);
    if (!avatar) return;
    SetActive(mirrorBg, false);
    if (!titles->GetTitleTabInfo(curTabType)) return;
    if (decoration) decoration->SetActive(true);
    PlaceRight(normalAnchors);
    // Goes by the open tab, not by the entry's own type. The default case removes an entity that
    // tab 4 or 5 may have left in the avatar.
    switch (curTabType) {
        case WideTabA:
            avatar->ShowAvatarByUser(OnLoadUIEntity());
            break;
        case WideTabB:
            if (decoration) decoration->SetActive(false);
            SetActive(nameBg, false);
            SetActive(mirrorBg, true);
            PlaceRight(type5Anchors);
            avatar->ShowAvatarByUser(conf->effect_id());
            break;
        default:
            avatar->RemoveEntity();
            break;
    }
}

// Redraws just the parts that depend on the title's state, so it serves both a new selection and a
// state event without refilling the popup list.
void UITitleSwitchPanel::ShowRightTitleUpdate() {
    TitleManager* titles = Titles();
    const TitleInfo* entry = titles->GetFstTitleInfoById(titles->get_CurSelectTid());
    const std::vector<ConfChildTitleNode>* nodes = NodesOf(entry);
    if (!nodes) return;
    // Compares title ids: if the chosen title is 12 and 12 is selected, the flag is false, the
    // caption offers deactivation and a click sends the matching request.
    activationWillActivate = titles->get_ChooseTitleId() != titles->get_CurSelectTid();
    if (activateLabel) activateLabel->set_text(Text(activationWillActivate ? ActivateKey : DeactivateKey));
    // Wearing is compared by node, so a title with several nodes counts as worn whichever of them
    // is on. Without a worn entry the button offers to wear.
    const TitleInfo* worn = titles->GetFstTitleInfoById(titles->get_WearTitleId());
    bool wearsThis = false;
    if (worn)
        for (const ConfChildTitleNode& node : *nodes) wearsThis = wearsThis || node.title_node_id() == worn->get_NodeId();
    wearWillWear = !wearsThis;
    if (wearLabel) wearLabel->set_text(Text(wearWillWear ? WearKey : TakeOffKey));
    if (content) content->SetTitleContent(entry->get_TitleConf());
    RefreshTitleTime();
    for (UIButton* button : {activateBtn, wearBtn})
        if (button) button->SetDisbale(!entry->get_HasGot());
    // Done after SetDisbale, so the captions end up white whether or not the buttons are disabled.
    for (UILabel* label : {activateLabel, wearLabel})
        if (label) label->set_color(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void UITitleSwitchPanel::RefreshTitleTime() {
    const TitleInfo* entry = Titles()->GetFstTitleInfoById(Titles()->get_CurSelectTid());
    if (!entry || !entry->get_TitleConf() || !entry->get_TitleConf()->title_item() || !timeLabel) return;
    // Switched on first, because an expired title shown earlier may have hidden the label.
    timeLabel->gameObject()->SetActive(true);
    // A duration in seconds, counted from the moment the title was obtained; 0 means it does not
    // run out.
    const int lasts = entry->get_TitleConf()->own_max_time();
    if (lasts == 0) {
        timeLabel->set_text(Text(PermanentKey));
        return;
    }
    // The obtained time is converted to client time because it is compared with the client's
    // current time below.
    const runtime::DateTime expiry = TimeManager::ConvertServerTime2ClientTime(entry->get_GotTime()).AddSeconds(lasts);
    const double left = (expiry - TimeManager::get_CurrenTime()).TotalSeconds();
    if (left <= 0) {
        timeLabel->gameObject()->SetActive(false);
        return;
    }
    const auto seconds = static_cast<std::int64_t>(left);
    // For 93784 seconds this gives 1 day, then 7384 left over makes 2 hours, and the 184 beyond
    // full hours make 3 minutes. Fractions of a second were already cut off.
    const std::int64_t days = seconds / 86400, hours = seconds % 86400 / 3600;
    // Under a minute left still reads as one minute.
    const std::int64_t minutes = seconds < 60 ? 1 : seconds % 3600 / 60;
    timeLabel->set_text(FormatConfigText(Text(RemainTimeKey), days, hours, minutes));
}

void UITitleSwitchPanel::RefreshMiddleTitleUpdate() {
    if (!titleList) return;
    // Runs the rows' own setup again instead of clearing the list, which would create them anew
    // and lose the scroll position.
    for (UITitleChildItem* row : titleList->GetInstanceList<UITitleChildItem>())
        if (row) row->OnInitItem();
}

}  // namespace zt
