/*
 * Fills the chat window from the chat manager's state and sends the player's taps back to it.
 * Awake finds the widgets, prepares the line list with a spare row for measuring, builds the tabs
 * and wires the buttons; OnDestroy takes back the registrations that outlive the window. Refreshes
 * come in through Show, SwitchChatInfo or Fresh, which ask the manager what kind of content the
 * current tab has, show the matching area and then fill it. That order matters, because the fill
 * methods skip an area that is hidden. The content refreshes share newLineCount, which drives the
 * hint about new lines.
 */
#include "features/chat/UIChatContentPanel.h"

#include <algorithm>

#include "config/ConfClientSetting.h"
#include "core/Singleton.h"
#include "core/services/ClientSettings.h"
#include "features/chat/ChatPredefine.h"
#include "features/chat/NewChatManager.h"
#include "features/chat/UIChatMemberItem.h"
#include "features/chat/UINewChatItem.h"
#include "features/guild/GuildController.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {

NewChatManager* Chat() { return Singleton<NewChatManager>::GetInstance(); }

void SetShown(engine::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

// Returns the component already present or adds one, so an object does not get two; null in gives
// null out.
template <class T>
T* EnsureComponent(engine::GameObject* object) {
    if (!object) return nullptr;
    if (T* present = object->GetComponent<T>()) return present;
    return object->AddComponent<T>();
}

}  // namespace

// ---- set-up ----------------------------------------------------------------

void UIChatContentPanel::Awake() {
    UIPanelBase::Awake();
    engine::GameObject* root = gameObject();
    if (engine::GameObject* grid = ObjectCommon::GetChild(root, TabGridPath)) {
        tabGrid_ = grid->GetComponent<UIGrid>();
        tabGroup_ = EnsureComponent<UITabGroup>(grid);
    }
    tabTemplate_ = ObjectCommon::GetChildComponent<UITab>(root, TabTemplatePath);
    contentArea_ = ObjectCommon::GetChild(root, ContentAreaPath);
    contentList_ = ObjectCommon::GetChildUIListView(root, ContentListPath);
    newLinesHint_ = ObjectCommon::GetChild(root, NewLinesPath);
    newLinesLabel_ = ObjectCommon::GetChildUILabel(root, NewLinesLabelPath);
    copyButton_ = ObjectCommon::GetChild(root, CopyPath);
    infoArea_ = ObjectCommon::GetChild(root, InfoAreaPath);
    infoTitleLabel_ = ObjectCommon::GetChildUILabel(root, InfoTitlePath);
    infoDescLabel_ = ObjectCommon::GetChildUILabel(root, InfoDescPath);
    infoButton_ = ObjectCommon::GetChild(root, InfoButtonPath);
    memberArea_ = ObjectCommon::GetChild(root, MemberAreaPath);
    memberList_ = ObjectCommon::GetChildUIListView(root, MemberListPath);
    friendSwitchButton_ = ObjectCommon::GetChild(root, FriendSwitchPath);
    privateSwitchButton_ = ObjectCommon::GetChild(root, PrivateSwitchPath);
    textInputRoot_ = ObjectCommon::GetChild(root, TextInputPath);
    voiceInputRoot_ = ObjectCommon::GetChild(root, VoiceInputPath);
    noInputRoot_ = ObjectCommon::GetChild(root, NoInputPath);
    input_ = ObjectCommon::GetChildUIInput(root, InputFieldPath);
    noInputLabel_ = ObjectCommon::GetChildUILabel(root, NoInputLabelPath);

    if (UIListView* list = contentList_.get()) {
        list->variableItemSize = true;
        // The list asks for the height of each line through this, as chat lines differ in height.
        list->itemSizeDelegate = [this](int index) { return GetItemSize(index); };
        list->SetDragToEndCallBack(nullptr, OnDragToScollViewEnd([this] { DragToEndHandler(); }));
        if (list->itemTemplate) {
            // Has to precede the cloning below, so that the measuring row and the list's own rows
            // are built alike.
            EnsureComponent<UINewChatItem>(list->itemTemplate.get());
            engine::GameObject* parent = contentArea_ ? contentArea_.get() : root;
            engine::GameObject* clone = engine::Instantiate(list->itemTemplate.get(), parent->transform());
            clone->SetName("MeasureRow");
            clone->SetActive(true);
            // The measuring row stays active so that it can lay out text, and is placed far above
            // the window to keep it out of view.
            clone->transform()->SetLocalPosition(engine::Vector3(0.0f, 10000.0f, 0.0f));
            measureRow_ = EnsureComponent<UINewChatItem>(clone);
        }
    }
    if (memberList_ && memberList_->itemTemplate) EnsureComponent<UIChatMemberItem>(memberList_->itemTemplate.get());
    if (input_) kit::EventDelegate::Add(input_->onChange, kit::EventDelegate::Callback([this] { OnInputChange(); }));
    newLineCount = 0;
    // Needs the grid, the template and the tab group found above; it ends by selecting the
    // manager's current tab.
    InitUITab();
    WireButtons();
    // Kept as a member because OnDestroy must hand the same handler back to unregister it.
    voiceStateHandler_ = EventDelegate(this, &UIChatContentPanel::OnChangeVoiceItemState, "OnChangeVoiceItemState");
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(VoiceStateEvent, voiceStateHandler_);
    // One callback shared by all rows, so the window created last receives the presses.
    UINewChatItem::pressCallback() = ZT_DELEGATE(this, &UIChatContentPanel::OnPressContentHandler);
    UICamera::onClick += UICamera::VoidDelegate(ZT_DELEGATE(this, &UIChatContentPanel::OnUICameraClick));
}

void UIChatContentPanel::OnDestroy() {
    // At shutdown the event manager may already be gone; the test keeps GetInstance from being
    // asked for it then.
    if (MonoBehaviourSingle<ClientEventManager>::HasInstance())
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->UnRegisterEvent(VoiceStateEvent, voiceStateHandler_);
    // A newer window may have set its own since.
    OnPressDelegate& press = UINewChatItem::pressCallback();
    if (press == OnPressDelegate(ZT_DELEGATE(this, &UIChatContentPanel::OnPressContentHandler))) press = nullptr;
    UICamera::onClick -= UICamera::VoidDelegate(ZT_DELEGATE(this, &UIChatContentPanel::OnUICameraClick));
    UIPanelBase::OnDestroy();
}

void UIChatContentPanel::WireButtons() {
    engine::GameObject* root = gameObject();
    // Buttons the layout lacks are skipped. The action is copied into the listener, since it runs
    // long after this method has returned.
    auto wire = [root](const char* path, auto&& action) {
        if (engine::GameObject* button = ObjectCommon::GetChild(root, path))
            ZtUIEventListener::Get(button)->onClick =
                ZtUIEventListener::VoidDelegate([action](engine::GameObject*) mutable { action(); });
    };
    wire(NewLinesPath, [this] { OnMoveToEnd(); });
    wire(CopyPath, [this] { OnCopyContent(); });
    wire(FriendSwitchPath, [this] { OnSwitchFriendBtn(); });
    wire(PrivateSwitchPath, [this] { OnSwitchPrivateBtn(); });
    // The button on the text input leads to the voice input. The choice is stored in the manager
    // as 1 for voice and 0 for text, so it is not tied to this window.
    wire(TextSwitchPath, [this] {
        SetShown(voiceInputRoot_.get(), true);
        SetShown(textInputRoot_.get(), false);
        Chat()->m_inputShowType = 1;
    });
    wire(VoiceSwitchPath, [this] {
        SetShown(textInputRoot_.get(), true);
        SetShown(voiceInputRoot_.get(), false);
        Chat()->m_inputShowType = 0;
    });
    wire(HornPath, [] { Chat()->OnClickTrumpetBtn(); });
    wire(TextAdditionPath, [] { Chat()->OnClickAdditionBtn(); });
    wire(VoiceAdditionPath, [] { Chat()->OnClickAdditionBtn(); });
    wire(SendPath, [this] { OnSendBtn(); });
    if (engine::GameObject* talk = ObjectCommon::GetChild(root, TalkPath)) {
        ZtUIEventListener* listener = ZtUIEventListener::Get(talk);
        // Recording lasts as long as the button is held: press starts it, release ends it.
        listener->onPress = ZtUIEventListener::BoolDelegate([](engine::GameObject*, bool down) {
            if (down)
                Chat()->RecordStart();
            else
                Chat()->RecordEnd();
        });
        // Dragging off the button and back onto it is reported separately, while the recording
        // itself still ends with the release.
        listener->onDragOut = ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnVoiceDragOut(); });
        listener->onDragOver = ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnVoiceDragOver(); });
    }
}

// The tab list holds exactly the eleven tabs, copies of the template under the grid.
void UIChatContentPanel::InitUITab() {
    if (tabTemplate_ && tabGrid_) {
        engine::GameObject* parent = tabGrid_->gameObject();
        // Counts from the tabs already there, so a second call makes no more of them.
        while (static_cast<int>(tabs_.size()) < TabCount) {
            engine::GameObject* made = engine::Instantiate(tabTemplate_->gameObject(), parent->transform());
            // Copies are switched on explicitly, so they show even if the template was inactive.
            made->SetActive(true);
            tabs_.push_back(made->GetComponent<UITab>());
        }
        // The template is hidden before the grid is laid out.
        tabTemplate_->gameObject()->SetActive(false);
        tabGrid_->repositionNow = true;
        tabGrid_->Reposition();
    }
    auto* strings = Singleton<StaticStringMgr>::GetInstance();
    for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) {
        UITab* t = tabs_[static_cast<size_t>(i)];
        if (!t) continue;
        // TabNames gives both the object's name and the key of the localised label, so its order
        // must match the manager's tab numbers.
        t->gameObject()->SetName(ChatPredefine::TabNames[static_cast<size_t>(i)]);
        if (UILabel* label = ObjectCommon::GetChildUILabel(t->gameObject(), TabLabelPath))
            label->set_text(strings->GetStaticString(ChatPredefine::StaticGroup, ChatPredefine::TabNames[static_cast<size_t>(i)]));
        // These two tabs carry unread badges, kept so that Show can update them without searching
        // again.
        if (i == NewChatManager::TabPrivateList || i == NewChatManager::TabPrivate) {
            engine::GameObject* badge = ObjectCommon::GetChild(t->gameObject(), TabBadgePath);
            UILabel* count = ObjectCommon::GetChildUILabel(t->gameObject(), TabBadgeLabelPath);
            (i == NewChatManager::TabPrivateList ? privateBadge_ : targetBadge_) = badge;
            (i == NewChatManager::TabPrivateList ? privateBadgeLabel_ : targetBadgeLabel_) = count;
        }
        if (tabGroup_) t->set_tabGroup(tabGroup_.get());
        // Cleared first, so setting the tabs up again does not make one tap call OnTabClick twice.
        t->onClick.clear();
        kit::EventDelegate::Add(t->onClick, kit::EventDelegate::Callback([this, i] { OnTabClick(i); }));
    }
    SelectTab();
}

// Null for an index outside the list, which lets callers pass the manager's tab number unchecked.
UITab* UIChatContentPanel::tab(int i) const {
    return i >= 0 && i < static_cast<int>(tabs_.size()) ? tabs_[static_cast<size_t>(i)] : nullptr;
}

void UIChatContentPanel::OnRegisterEvent() {
    RegisterEvent(1, LocationEvent, EventDelegate(this, &UIChatContentPanel::OnFlushUserLBSLocation, "OnFlushUserLBSLocation"));
}

// True when the current scene is in the configured battle_scene list; without settings there is no
// limit.
bool UIChatContentPanel::IsCityChannelLimit() {
    const ConfChatSetting* settings = services::ClientSettings().get_chatSetting();
    if (!settings) return false;
    const int scene = Singleton<ZtSceneManager>::GetInstance()->get_scene_id();
    const auto& scenes = settings->battle_scene();
    return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

// The near and city tabs stand in for each other, one visible at a time. If the manager's current
// tab is the one now hidden, it moves to the other: entering a listed scene with the city tab open
// selects the near tab.
void UIChatContentPanel::OnShow() {
    const bool limit = IsCityChannelLimit();
    if (UITab* near = tab(NewChatManager::TabNear)) SetShown(near->gameObject(), limit);
    if (UITab* city = tab(NewChatManager::TabCity)) SetShown(city->gameObject(), !limit);
    NewChatManager* chat = Chat();
    if (chat->m_curTab == NewChatManager::TabNear || chat->m_curTab == NewChatManager::TabCity)
        chat->m_curTab = limit ? NewChatManager::TabNear : NewChatManager::TabCity;
    SelectTab();
}

// ---- tabs ------------------------------------------------------------------

void UIChatContentPanel::SelectTab(int index) {
    // Goes through the tab's own click, the same way as a tap by the player; an index without a
    // tab does nothing.
    if (UITab* t = tab(index)) t->OnClick();
}

void UIChatContentPanel::SelectTab() {
    const int current = Chat()->m_curTab;
    if (current < static_cast<int>(tabs_.size())) SelectTab(current);
}

// Clicks the recruit tab again if it is already the current one, and leaves other tabs alone.
void UIChatContentPanel::SelectInviteTab() {
    if (Chat()->m_curTab == NewChatManager::TabRecruit) SelectTab(NewChatManager::TabRecruit);
}

void UIChatContentPanel::OnTabClick(int index) { Chat()->OnSelectTab(index); }

// ---- refreshing ---------------------------------------------------------------

void UIChatContentPanel::Show(bool keepPosition) {
    SelectTab();
    SwitchChatInputType();
    SwitchChatInfo(keepPosition);
    NewChatManager* chat = Chat();
    FreshBadge(privateBadge_.get(), privateBadgeLabel_.get(), chat->get_m_privateCount());
    FreshBadge(targetBadge_.get(), targetBadgeLabel_.get(), chat->get_m_privateTargetCount());
}

// At 0 the badge is hidden and its old text left in place, as it is rewritten before the badge
// shows again.
void UIChatContentPanel::FreshBadge(engine::GameObject* badge, UILabel* label, int count) {
    SetShown(badge, count > 0);
    if (count > 0 && label) label->set_text(UIChatMemberItem::BadgeText(count));
}

// Kind 0 shows the lines, 1 the information and 2 the members; another value hides all three.
void UIChatContentPanel::ShowArea(int kind) {
    SetShown(contentArea_.get(), kind == 0);
    SetShown(infoArea_.get(), kind == 1);
    SetShown(memberArea_.get(), kind == 2);
}

void UIChatContentPanel::SwitchChatInfo(bool keepPosition) {
    std::string title, description;
    bool button = false;
    NewChatManager* chat = Chat();
    // The call returns the area's kind and fills in title, description and button state for the
    // information area.
    ShowArea(chat->GetChatContentType(title, description, button));
    FreshChatContent(keepPosition);
    // The title is blanked once the tab has lines.
    FreshChatInfo(chat->GetMaxLineNum() > 0 ? std::string() : title, description, button);
    FreshChatMember();
    ShowPrivateTab(true);
    // A one-time request to open the private tab. It is answered after ShowPrivateTab has made the
    // tab visible, and cleared so that the next refresh does not switch again.
    if (chat->get_SelectTab()) {
        SelectTab(NewChatManager::TabPrivate);
        chat->set_SelectTab(false);
    }
    // Replaces the fixed label from InitUITab with the partner's name.
    if (UITab* target = tab(NewChatManager::TabPrivate))
        if (UILabel* label = ObjectCommon::GetChildUILabel(target->gameObject(), TabLabelPath))
            label->set_text(chat->get_PrivateTargetRoleName());
    if (chat->m_curTab == NewChatManager::TabWorld)
        for (int i = 0; i < static_cast<int>(tabs_.size()); ++i)
            if (UITab* t = tabs_[static_cast<size_t>(i)]) {
                // On the world tab the highlight is set directly on every tab, without a click, so
                // the manager is not called again.
                t->selected_ = i == NewChatManager::TabWorld;
                t->Refresh(true);
            }
}

// The tab is visible while a partner is chosen, with role id 0 meaning none. Repositioning closes
// or opens the gap it leaves in the grid; Fresh passes false to skip that.
void UIChatContentPanel::ShowPrivateTab(bool reposition) {
    if (static_cast<int>(tabs_.size()) <= NewChatManager::TabPrivate) return;
    SetShown(tabs_[NewChatManager::TabPrivate]->gameObject(), Chat()->get_PrivateTargetRoleId() != 0);
    if (reposition && tabGrid_) {
        tabGrid_->repositionNow = true;
        tabGrid_->Reposition();
    }
}

void UIChatContentPanel::FreshChatInfo(const std::string& title, const std::string& description, bool button) {
    if (!Shown(infoArea_)) return;
    if (infoTitleLabel_) infoTitleLabel_->set_text(title);
    if (infoDescLabel_) infoDescLabel_->set_text(description);
    SetShown(infoButton_.get(), button);
    if (!infoButton_) return;
    const int current = Chat()->m_curTab;
    // One button serves both the guild and the city tab, so its action is assigned again with each
    // refresh.
    if (current == NewChatManager::TabGuild)
        ZtUIEventListener::Get(infoButton_.get())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnEnterGuild(); });
    else if (current == NewChatManager::TabCity)
        ZtUIEventListener::Get(infoButton_.get())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnGetGPSInfo(); });
}

void UIChatContentPanel::FreshChatContent(bool keepPosition) {
    UIListView* list = contentList_.get();
    if (!Shown(contentArea_) || !list) return;
    engine::Transform* at = list->transform();
    // Position, clip offset and the end test are all read before the list changes, since the
    // refresh can move it.
    savedListPosition = at->localPosition();
    UIPanel* clip = list->gameObject()->GetComponent<UIPanel>();
    if (clip) savedClipOffset = clip->clipOffset();
    const bool atEnd = list->IsMoveEnd();
    const int lines = Chat()->GetMaxLineNum();
    FreshContentListView();
    if (lines == 1 && Chat()->m_curTab == NewChatManager::TabFriend) {
        newLineCount = 0;
        list->MoveToEnd(true);
    }
    // A player who has scrolled up keeps his place: position and clip offset are restored
    // together, as the visible part depends on both, and WrapContent then arranges the rows for
    // it. At the end, or without keepPosition, the view follows the newest line.
    if (keepPosition && !atEnd) {
        at->SetLocalPosition(savedListPosition);
        if (clip) clip->set_clipOffset(savedClipOffset);
        list->WrapContent();
        // Counts refreshes, not lines: three refreshes while scrolled up make the hint say 3,
        // however many lines each brought.
        ++newLineCount;
    } else {
        newLineCount = 0;
        list->MoveToEnd(true);
    }
    SetShown(newLinesHint_.get(), newLineCount > 0);
    if (newLineCount > 0 && newLinesLabel_)
        newLinesLabel_->set_text(ChatPredefine::ReplacePlaceholders(
            Singleton<StaticStringMgr>::GetInstance()->GetStaticString(ChatPredefine::StaticGroup, NewLinesKey),
            {std::to_string(newLineCount)}));
}

void UIChatContentPanel::FreshContentListView() {
    UIListView* list = contentList_.get();
    const int lines = Chat()->GetMaxLineNum();
    const int shown = list->GetChildInstanceCount();
    // With fewer lines than rows the list is rebuilt, so no row is left over without a line.
    if (lines < shown) {
        list->Clear();
        list->AddItem<UINewChatItem>(lines, false);
        return;
    }
    if (shown < list->maxInstance) {
        // Adds rows up to maxInstance and no further. With 4 rows and a maximum of 10, 7 lines add
        // min(3, 6) = 3 rows, and 25 lines add min(21, 6) = 6.
        const int add = std::min(lines - shown, list->maxInstance - shown);
        if (add > 0) list->AddItem<UINewChatItem>(add, false);
    }
    // The list is told the full number of lines even when it has fewer rows, and dataList is kept
    // at the same length; ChangeAllItem then redraws the rows.
    list->totalCount = lines;
    list->dataList.resize(static_cast<size_t>(lines));
    list->ChangeAllItem();
}

// Each line is measured once, whatever height it measures: a line that
// measures 0 is not measured again on every call.
int UIChatContentPanel::GetItemSize(int index) {
    const NewChatManager::RowList* lines = Chat()->GetChatBroadcastList();
    if (!lines) return 0;
    // Measures every line not yet measured, not just the one asked for, so a first call after many
    // new lines does the work for all of them. The spare row is given the line and its content
    // height is stored in it.
    if (UINewChatItem* measure = measureRow_.get())
        for (const NewChatItemPtr& line : *lines) {
            if (!line || line->get_Measured()) continue;
            measure->SetBroadCastInfo(line);
            line->SetHeight(measure->get_contentHeight());
            ++measuredLines;
        }
    // An index outside the list, like a null line, takes no height.
    if (index < 0 || index >= static_cast<int>(lines->size())) return 0;
    const NewChatItemPtr& line = (*lines)[static_cast<size_t>(index)];
    return line ? line->get_Height() : 0;
}

void UIChatContentPanel::FreshChatMember() {
    NewChatManager* chat = Chat();
    // The member list is rebuilt just while visible, but the switch buttons below are refreshed in
    // either case.
    if (Shown(memberArea_) && memberList_) {
        memberList_->Clear();
        memberList_->AddItem<UIChatMemberItem>(static_cast<int>(chat->GetChatRoleList().size()), false);
    }
    FreshSwitchButtons();
}

// Shows the button that leads to the other list: in the private state the one to friends,
// otherwise the one to private chats.
void UIChatContentPanel::FreshSwitchButtons() {
    const bool privateState = Chat()->get_PrivateState();
    SetShown(friendSwitchButton_.get(), privateState);
    SetShown(privateSwitchButton_.get(), !privateState);
}

// The lighter refresh: existing rows are redrawn in place, with no rows added, no scrolling and no
// new layout of the tabs. SwitchChatInfo is the one to use when the number of lines has changed.
void UIChatContentPanel::Fresh() {
    SwitchChatInputType();
    std::string title, description;
    bool button = false;
    ShowArea(Chat()->GetChatContentType(title, description, button));
    FreshChatInfo(title, description, button);
    if (contentList_) contentList_->ChangeAllItem();
    if (memberList_) memberList_->ChangeAllItem();
    FreshSwitchButtons();
    ShowPrivateTab(false);
}

// Reaching the end by hand counts as having read everything: the refresh resets the counter and
// hides the hint.
void UIChatContentPanel::DragToEndHandler() { FreshChatContent(false); }
void UIChatContentPanel::OnMoveToEnd() { FreshChatContent(false); }
void UIChatContentPanel::OnSwitchFriendBtn() { Chat()->SwitchChatTargetList(false); }
void UIChatContentPanel::OnSwitchPrivateBtn() { Chat()->SwitchChatTargetList(true); }
void UIChatContentPanel::OnEnterGuild() { Singleton<GuildController>::GetInstance()->ShowGuildUI(); }
void UIChatContentPanel::OnGetGPSInfo() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(LocationPanelName, true); }

void UIChatContentPanel::OnChangeVoiceItemState(const ClientEvent& e) {
    std::string id;
    bool playing = false;
    // The event carries the voice id first and the playing state second; an event lacking either
    // is ignored.
    if (!e.GetParameter(0, id) || !e.GetParameter(1, playing) || !contentList_) return;
    for (int i = 0; i < contentList_->totalCount; ++i) {
        UINewChatItem* row = contentList_->GetInstance<UINewChatItem>(i);
        // Lines without a row at present give null and are skipped. The loop does not stop at a
        // match, so every row with this id changes.
        if (!row || row->get_VoiceID() != id) continue;
        if (playing)
            row->PlayVoice();
        else
            row->StopVoice();
    }
}

void UIChatContentPanel::OnFlushUserLBSLocation(const ClientEvent&) {
    SwitchChatInputType();
    // Keeps the player's place, as a location update is no reason to jump to the end.
    SwitchChatInfo(true);
}

}  // namespace zt
