/*
 * Runs the small chat view on the main screen: the latest chat lines, the private chat, mail and
 * friend marks, and the guild and team voice buttons. OnStart finds the parts and wires the taps,
 * OnShow sets them from the managers' current state, and later events repeat the matching part of
 * that refresh. The collapsed flag is shared by the clip area, the button heights and the arrow,
 * so a change to it must be followed by a new layout. Chat rows move between a shown list and a
 * pool, and two held flags tie a voice button's long press to its later drags and release.
 */
#include "features/chat/CHudChatPanel.h"

#include "core/MemberCallback.h"
#include "core/Singleton.h"
#include "features/activities/ActivityManager.h"
#include "features/chat/ChatPredefine.h"
#include "features/chat/NewChatManager.h"
#include "features/chat/UImini_chat_setting_panel.h"
#include "features/guild/GuildController.h"
#include "features/social/FriendMgr.h"
#include "features/social/MailDataMgr.h"
#include "features/social/PortraitManager.h"
#include "features/team/TeamManager.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UITexture.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/ExUIRichLabel.h"
#include "ui/hud/UIHudActivityState.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIWidget.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(CHudChatPanel, UIPanelBase) {}

namespace {

NewChatManager* Chat() { return Singleton<NewChatManager>::GetInstance(); }

// Accepts null, so a part the prefab lacks needs no check at the call. An object already in the
// wanted state is left alone.
void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// Assigns the click handler, so it replaces one set earlier on the same object. The action is
// copied into the handler and outlives this call.
void OnTap(engine::GameObject* object, runtime::Delegate<void()> action) {
    if (object)
        ZtUIEventListener::Get(object)->onClick = ZtUIEventListener::VoidDelegate([action](engine::GameObject*) { action(); });
}

}  // namespace

void CHudChatPanel::OnStart() {
    engine::GameObject* root = gameObject();
    chatLabel = ObjectCommon::GetChildComponent<ExUIRichLabel>(root, ChatLabelPath);
    chatBox = ObjectCommon::GetChildComponent<UIWidget>(root, BoxPath);
    for (int i = 0; i < 2; ++i) boxAnchors[i] = ObjectCommon::GetChildComponent<UIWidget>(root, AnchorPaths[i]);
    // Added when the prefab has none, then kept hidden until OnShow.
    activityState = ObjectCommon::GetChildComponentAddIfNotExist<UIHudActivityState>(root, ActivityPath);
    if (activityState) activityState->set_show(false);
    clipPanel = ObjectCommon::GetChildComponent<UIPanel>(root, ClipPath);
    rowPrefab = ObjectCommon::GetChild(root, RowPrefabPath);
    // The row in the prefab serves only as a template. GetChatItem clones it and turns the clone
    // on.
    if (rowPrefab) rowPrefab->SetActive(false);
    if (engine::GameObject* parent = ObjectCommon::GetChild(root, RowParentPath)) rowParent = parent->transform();
    if (engine::GameObject* a = ObjectCommon::GetChild(root, ArrowPath)) arrow = a->transform();
    privateButton = ObjectCommon::GetChild(root, PrivatePath);
    friendInviteMark = ObjectCommon::GetChild(root, FriendInvitePath);
    mailButton = ObjectCommon::GetChild(root, MailPath);
    guildVoiceButton = ObjectCommon::GetChild(root, GuildVoicePath);
    teamVoiceButton = ObjectCommon::GetChild(root, TeamVoicePath);

    OnTap(arrow ? arrow->gameObject() : nullptr, [this] { OnClickScrollBtn(); });
    OnTap(ObjectCommon::GetChild(root, LinesPath), [this] { OnClickChatPanel(); });
    OnTap(ObjectCommon::GetChild(root, SettingsPath), [this] { OnClickOpinionBtn(); });
    OnTap(privateButton.get(), [this] { OnClickPrivateBtn(); });
    OnTap(ObjectCommon::GetChild(root, GuildChatPath), [this] { OnClickGroupChatBtn(); });
    OnTap(ObjectCommon::GetChild(root, TeamChatPath), [this] { OnClickTeamChatBtn(); });
    OnTap(ObjectCommon::GetChild(root, FriendApplyPath), [this] { OnJumpToFriendApplyPanel(); });
    OnTap(mailButton.get(), [this] {
        // Hidden as soon as it is tapped. It returns when OnShow or a mail event finds that the
        // manager still wants the icon.
        SetShown(mailButton.get(), false);
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ChatPredefine::MessagePanelName, true, {},
                                                          runtime::BoxArray{runtime::Box(std::string("mail"))});
    });
    // Both voice buttons get the same wiring, and the captured flag tells the handlers which one
    // was used. Long press and release come from one listener and the two drags from the other, so
    // each button needs both.
    for (bool guild : {true, false}) {
        engine::GameObject* button = guild ? guildVoiceButton.get() : teamVoiceButton.get();
        if (!button) continue;
        ZtUIEventListener* listener = ZtUIEventListener::Get(button);
        listener->onLongPress = ZtUIEventListener::VoidDelegate([this, guild](engine::GameObject*) { VoiceLongPress(guild); });
        listener->onPress =
            ZtUIEventListener::BoolDelegate([this, guild](engine::GameObject*, bool down) { VoicePress(guild, down); });
        UIEventListener* kit = UIEventListener::Get(button);
        kit->onDragOut = UIEventListener::VoidDelegate([this](engine::GameObject*) { OnVoiceDragOut(); });
        kit->onDragOver = UIEventListener::VoidDelegate([this](engine::GameObject*) { OnVoiceDragOver(); });
    }
    if (privateButton)
        privatePortrait = ObjectCommon::GetChildComponentAddIfNotExist<UIRenderTextureAtlasIcon>(root, PortraitPath);
    // The friend manager keeps this callback, which points at the panel, so OnDestroy has to
    // release it.
    Singleton<FriendMgr>::GetInstance()->SetNewFriendInviteNotify(BindMember(this, &CHudChatPanel::OnNewFriendInvite));
}

void CHudChatPanel::OnNewFriendInvite() {
    SetShown(friendInviteMark.get(), Singleton<FriendMgr>::GetInstance()->ShowFriendIndicator());
}

void CHudChatPanel::OnDestroy() {
    // Asks first whether the manager still exists, so that teardown does not call GetInstance for
    // one that is gone.
    if (Singleton<FriendMgr>::HasInstance())
        ReleaseMemberCallback(Singleton<FriendMgr>::GetInstance()->newInviteNotify, this);
    UIPanelBase::OnDestroy();
}

// The message and private-count handlers read their event's parameters. The others ignore them and
// look up the current state or act on the rows directly.
void CHudChatPanel::OnRegisterEvent() {
    auto add = [this](int kind, int id, void (CHudChatPanel::*handler)(const ClientEvent&), const char* name) {
        RegisterEvent(kind, id, EventDelegate(this, handler, name));
    };
    add(1, NewChatManager::HudEvent, &CHudChatPanel::OnChatMessageNotify, "OnChatMessageNotify");
    add(1, ChatPrivateInfo::NewChatCountEvent, &CHudChatPanel::OnChatPrivateNotify, "OnChatPrivateNotify");
    add(1, NewChatManager::ClearedEvent, &CHudChatPanel::OnClearChatItems, "OnClearChatItems");
    for (int id : {6501, 6515, 6592}) add(2, id, &CHudChatPanel::OnMatchStateChange, "OnMatchStateChange");
    add(2, 4010, &CHudChatPanel::OnShowTeamBtn, "OnShowTeamBtn");
    add(2, 6917, &CHudChatPanel::OnShowGuildBtn, "OnShowGuildBtn");
    add(2, 1211, &CHudChatPanel::HidePirvateBtn, "HidePirvateBtn");
    mailHandler = EventDelegate(this, &CHudChatPanel::ShowMailBtn, "ShowMailBtn");
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(MailDataMgr::MailIconEvent, mailHandler);
}

// Repeats what the events do one by one, since the state may have changed while the panel was
// closed. The collapsed flag is not reset, so the layout comes back as the player left it.
void CHudChatPanel::OnShow() {
    LayoutClip();
    if (chatLabel) chatLabel->set_text(std::string());
    SetShown(teamVoiceButton.get(), false);
    SetShown(mailButton.get(), false);
    if (activityState) activityState->set_show(true);
    SetShown(teamVoiceButton.get(), Singleton<TeamManager>::GetInstance()->CheckInTeam());
    SetShown(guildVoiceButton.get(), Singleton<GuildController>::GetInstance()->get_IsInGuild());
    SetPrivateButton();
    SetShown(mailButton.get(), Singleton<MailDataMgr>::GetInstance()->IsShowMailIcon());
    FreshChatItem();
}

void CHudChatPanel::OnClose() {
    if (activityState) activityState->Reset();
}

// Depends on the collapsed flag alone: the clip area is 406 wide and 90 high when collapsed, 168
// high when expanded. Call it after the flag changes, not before.
void CHudChatPanel::LayoutClip() {
    if (!clipPanel) return;
    clipPanel->transform()->SetLocalPosition(engine::Vector3(-14.0f, isCollapsed ? 60.9f : 60.8f, 0.0f));
    clipPanel->set_clipOffset(engine::Vector2(0.0f, isCollapsed ? 15.9f : 55.52f));
    clipPanel->set_baseClipRegion(engine::Vector4(0.0f, 0.0f, 406.0f, isCollapsed ? 90.0f : 168.0f));
}

// The private button gets a fixed x, while the mail button and the friend mark keep their own. The
// three share one height, chosen by the collapsed flag. The partner id is filled in by the check
// and not used here.
void CHudChatPanel::SetPrivateButton() {
    int partner = 0;
    const float y = isCollapsed ? CollapsedButtonY : ExpandedButtonY;
    if (privateButton) {
        SetShown(privateButton.get(), Chat()->CheckShowPrivateTarget(partner));
        privateButton->transform()->SetLocalPosition(engine::Vector3(PrivateButtonX, y, 0.0f));
    }
    for (engine::GameObject* o : {mailButton.get(), friendInviteMark.get()})
        if (o) o->transform()->SetLocalPosition(engine::Vector3(o->transform()->localPosition().x, y, 0.0f));
}

void CHudChatPanel::OnClickScrollBtn() {
    // Reads the flag before it is flipped, so a collapsed box takes the expanded height. The steps
    // after the flip read the new value: the arrow then turns to 180 degrees and the clip area
    // grows to 168.
    if (chatBox) chatBox->set_height(isCollapsed ? ExpandedHeight : CollapsedHeight);
    isCollapsed = !isCollapsed;
    // Done after the box has its new height, which the anchors are to follow.
    for (const auto& anchor : boxAnchors)
        if (anchor) anchor->ResetAnchors();
    SetPrivateButton();
    if (arrow) arrow->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, isCollapsed ? 0.0f : 180.0f));
    LayoutClip();
    FreshChatItem();
}

void CHudChatPanel::OnClickChatPanel() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ChatPredefine::MessagePanelName, true);
}

void CHudChatPanel::OnClickPrivateBtn() {
    // Passes null while no partner is known, otherwise a pointer to the panel's own copy of the
    // partner's data.
    Chat()->OnChatPrivateToTarget(privateTarget ? &*privateTarget : nullptr);
    SetPrivateButton();
}

void CHudChatPanel::OnClickOpinionBtn() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UImini_chat_setting_panel::PanelName, true);
}

void CHudChatPanel::OnClickGroupChatBtn() { Chat()->OpenChatPanel(NewChatManager::TabGuild); }

void CHudChatPanel::OnClickTeamChatBtn() { Chat()->OpenChatPanel(NewChatManager::TabTeam); }

void CHudChatPanel::OnJumpToFriendApplyPanel() {
    // The friends panel on its first page, asked to show the applications.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(FriendPanelName, true, {},
                                                      runtime::BoxArray{runtime::Box(0), runtime::Box(true)});
}

// Takes the row that has waited longest in the pool and clones the template only when the pool is
// empty. Returns null if the template or its parent was not found, and the caller then stops.
MiniChatItem* CHudChatPanel::GetChatItem() {
    if (!pooledRows.empty()) {
        MiniChatItem* row = pooledRows.front();
        pooledRows.erase(pooledRows.begin());
        return row;
    }
    if (!rowPrefab || !rowParent) return nullptr;
    engine::GameObject* made = engine::Instantiate(rowPrefab.get(), rowParent.get());
    made->SetActive(true);
    made->SetName(RowName);
    made->transform()->SetLocalScale(engine::Vector3::one());
    return ObjectCommon::GetComponentAddIfNotExist<MiniChatItem>(made);
}

// The newest line at the bottom, raised by half its height when it takes
// two lines or more; each older line higher by its own height.
void CHudChatPanel::FreshChatItem() {
    rowsHeight = 0;
    // Makes room for the one row taken below, so the shown count stays at MaxRows once it gets
    // there. If the pool was empty, the row retired here is the one that comes straight back.
    if (static_cast<int>(shownRows.size()) >= MaxRows) {
        MiniChatItem* oldest = shownRows.front();
        oldest->SetActive(false);
        pooledRows.push_back(oldest);
        shownRows.erase(shownRows.begin());
    }
    MiniChatItem* row = GetChatItem();
    if (!row) return;
    shownRows.push_back(row);
    const auto& lines = Chat()->m_hudBroadcasts;
    const int count = static_cast<int>(lines.size());
    for (int i = 0; i < static_cast<int>(shownRows.size()); ++i) {
        // The newest line is last in the list, so row 0 takes it: with 5 lines, rows 0 and 1 show
        // indexes 4 and 3. Each call adds a row even without a new line, so rows beyond the number
        // of lines are skipped.
        const int at = count - 1 - i;
        if (at < 0) continue;
        MiniChatItem* item = shownRows[static_cast<size_t>(i)];
        // Must come before the height is read, as the height depends on the line just set.
        item->SetInfo(lines[static_cast<size_t>(at)].get());
        rowsHeight += item->get_contentHeight();
        if (i == 0) rowsHeight = item->get_contentHeight() >= 35 ? rowsHeight / 2 : 0;
        item->SetTrans(0.0f, static_cast<float>(rowsHeight), 0.0f);
        item->SetActive(true);
    }
}

void CHudChatPanel::OnChatMessageNotify(const ClientEvent& e) {
    const NewChatItemPtr row = e.GetParameter<NewChatItemPtr>(0);
    // The row in the event only decides whether to refresh. The text is read from the manager's
    // list, so the line must be there before the event arrives.
    if (!row || !row->broadcast || !row->broadcast->has_channel()) return;
    FreshChatItem();
    SetPrivateButton();
}

// A count other than 0 makes the event's partner the target. With 0, someone still waiting takes
// that place, if there is one. When no player data is found, the earlier target stays.
void CHudChatPanel::OnChatPrivateNotify(const ClientEvent& e) {
    SetPrivateButton();
    int count = 0, partner = 0;
    e.GetParameter(0, count);
    e.GetParameter(1, partner);
    if (count != 0) {
        if (const pb::PBPlayerMainData* data = Chat()->GetPrivatePlayerMainData(partner)) privateTarget = *data;
    } else if (int waiting = 0; Chat()->CheckShowPrivateTarget(waiting)) {
        if (const pb::PBPlayerMainData* data = Chat()->GetPrivatePlayerMainData(waiting)) privateTarget = *data;
    }
    FlushPrivatePortrait();
}

void CHudChatPanel::FlushPrivatePortrait() {
    // Returns early when the face is the one already drawn, so repeated messages from the same
    // partner do not load it again.
    if (!privateTarget || !privatePortrait || privateTarget->role_face() == shownFace) return;
    shownFace = privateTarget->role_face();
    PortraitManager::SetIcon(privatePortrait.get(), privateTarget->role_face(), privateTarget->portrait_id(), false);
    if (UITexture* texture = privatePortrait->texture()) texture->SetEnabled(true);
}

void CHudChatPanel::HidePirvateBtn(const ClientEvent&) {
    // Cleared before the button is refreshed, so the check behind it runs against the new value.
    Chat()->m_newPrivateFlag = false;
    SetPrivateButton();
}

// Destroys pooled rows as well as shown ones. The lists are emptied at once, so no pointer to a
// destroyed row is left, and the next refresh starts with a fresh clone.
void CHudChatPanel::OnClearChatItems(const ClientEvent&) {
    for (auto* list : {&pooledRows, &shownRows}) {
        for (MiniChatItem* row : *list) engine::Object::Destroy(row->gameObject());
        list->clear();
    }
}

void CHudChatPanel::OnMatchStateChange(const ClientEvent&) {
    if (activityState) activityState->ShowMatchState(Singleton<ActivityManager>::GetInstance()->get_matchType());
}

void CHudChatPanel::OnShowTeamBtn(const ClientEvent&) {
    SetShown(teamVoiceButton.get(), Singleton<TeamManager>::GetInstance()->CheckInTeam());
}

void CHudChatPanel::OnShowGuildBtn(const ClientEvent&) {
    SetShown(guildVoiceButton.get(), Singleton<GuildController>::GetInstance()->get_IsInGuild());
}

void CHudChatPanel::ShowMailBtn(const ClientEvent&) {
    SetShown(mailButton.get(), Singleton<MailDataMgr>::GetInstance()->IsShowMailIcon());
}

// The channel is set before recording starts. The held flag marks that this press began a
// recording, which the release and the drags check.
void CHudChatPanel::VoiceLongPress(bool guild) {
    (guild ? guildVoiceHeld : teamVoiceHeld) = true;
    Chat()->m_recordChannel = guild ? pb::CHANNEL_GUILD : pb::CHANNEL_TEAM;
    Chat()->RecordStart();
}

// Called for both press and release. A short tap has set no held flag, so its release ends
// nothing.
void CHudChatPanel::VoicePress(bool guild, bool pressed) {
    bool& held = guild ? guildVoiceHeld : teamVoiceHeld;
    if (pressed || !held) return;
    held = false;
    Chat()->RecordEnd();
}

// Only marks the recording to be cancelled and tells listeners so. It runs on until the button is
// released. Drags with neither button held are ignored.
void CHudChatPanel::OnVoiceDragOut() {
    if (!guildVoiceHeld && !teamVoiceHeld) return;
    Chat()->set_IsCancelVoiceInput(true);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(10098, true, 0.0f, true);
}

// Moving back onto the button takes the cancel mark off again, so a release there ends the
// recording as usual.
void CHudChatPanel::OnVoiceDragOver() {
    if (!guildVoiceHeld && !teamVoiceHeld) return;
    Chat()->set_IsCancelVoiceInput(false);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(10098, true, 0.0f, false);
}

}  // namespace zt
