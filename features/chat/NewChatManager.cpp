/*
 * Receives chat messages, files them as rows by tab or by private partner, and tells the panels
 * through events. OnChatContentNotify is the central path: it takes a row, finds the receiving
 * list, drops the oldest row at the limit, appends the new one, feeds the HUD and raises the
 * events. SendSystemContent builds messages locally and sends them down the same path. The current
 * tab and the private target are shared state that decides which list is read, whether input is
 * open and what an empty page says.
 */
#include "features/chat/NewChatManager.h"

#include <algorithm>
#include <array>

#include "core/ClientEventManager.h"
#include "features/chat/ChatPredefine.h"
#include "features/chat/ConfChatChannelDataEx.h"
#include "features/chat/NewChatPrivateContentController.h"
#include "features/guild/GuildController.h"
#include "features/social/CommonInteractManager.h"
#include "features/team/TeamManager.h"
#include "login/location/LBSManager.h"
#include "net/MsgCodeManager.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"

namespace zt {

namespace {

// Channel of each tab, and tab of each channel (0 to 13; above is tab 11).
constexpr std::array<int, 13> kTabChannel{4, 1, 5, 10, 2, 13, 6, 7, 8, 0, 3, 0, 9};
// Not an exact inverse of the table above: tab 12 sends on channel 9, but channel 9 files under
// tab 1, so horn lines stand among the world's.
constexpr std::array<int, 14> kChannelTab{11, 1, 4, 10, 0, 2, 6, 7, 8, 1, 3, 11, 11, 5};

// Null while there is no user entity, so each caller tests it before use.
const UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }

std::string Static(const char* key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(ChatPredefine::StaticGroup, key);
}

}  // namespace

NewChatManager::NewChatManager() = default;

// Takes a tab and returns its channel: tab 5 gives 13. A tab outside the table gives 0.
int NewChatManager::SwitchChannelTypeToTabType(int tab) {
    return tab >= 0 && tab < static_cast<int>(kTabChannel.size()) ? kTabChannel[static_cast<std::size_t>(tab)] : 0;
}

// Takes a channel and returns its tab: channel 13 gives 5. A channel outside the table falls to
// TabAll.
int NewChatManager::SwitchTabTypeToChannelType(int channel) {
    return channel >= 0 && channel < static_cast<int>(kChannelTab.size()) ? kChannelTab[static_cast<std::size_t>(channel)]
                                                                          : TabAll;
}

void NewChatManager::OnInit() {
    m_tabMessages.clear();
    m_privateChats.Clear();
    m_privateTargets.Clear();
    m_nextSendTime.clear();
    m_itemPool.clear();
    m_chatRoles.clear();
    m_equipItems.clear();
    m_curTab = TabWorld;
    m_inputShowType = 0;
    m_privateTargetRoleId = 0;
    m_bottomType = 0;
    m_privateState = true;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        ShareEquipEvent, ZT_DELEGATE(this, &NewChatManager::OnShareEquipURL));
    InitChatSetting();
    InstallVoiceHandlers();
}

// Drops the session's rows, targets, send records and link state. The event registration made by
// OnInit is not undone here.
void NewChatManager::Clear() {
    m_privateChats.Clear();
    m_privateTargets.Clear();
    m_tabMessages.clear();
    m_nextSendTime.clear();
    m_itemPool.clear();
    m_equipItems.clear();
    m_chatRoles.clear();
    m_voiceQueue.clear();
    DropSessionVoices();
    m_hudBroadcasts.clear();
    m_newPrivateFlag = false;
    m_inputShowType = 0;
    m_curTab = TabWorld;
    m_privateTargetRoleId = 0;
    m_privateTarget.reset();
    m_bottomType = 1;
    m_equipedCount = 0;
    m_lastSendChannel = 14;
    m_lastInput.clear();
    m_privateState = true;
    m_linkText.clear();
    m_linkValue = 0;
    m_linkParams.clear();
    m_hasLink = false;
    m_linkEventId = 0;
    m_linkTab = 1;
    m_additionOpen = m_hornOpen = m_sendFromHorn = false;
    m_consumeId = 0;
    m_lastSendChannelRecord.reset();
    m_lastSendContent.reset();
    m_lastEcho.reset();
    m_selectTab = false;
    m_viewLinkKind = m_viewRoleId = m_viewPackType = m_viewPos = m_viewEquipPos = 0;
    // Raised last, so a listener that reads the manager back finds everything already reset.
    Raise(ClearedEvent);
}

// With no listener at this moment the event is dropped, not kept for one that registers later.
void NewChatManager::Raise(int eventId) const {
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    if (events->ListenerCount(eventId) != 0) events->PushEvent(eventId, true, 0.0f);
}

void NewChatManager::RaiseRow(int eventId, const NewChatItemPtr& row) {
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    if (events->ListenerCount(eventId) != 0) events->PushEvent(eventId, true, 0.0f, row);
}

NewChatItemPtr NewChatManager::TakeRow(const BroadcastPtr& message) {
    // A row still held elsewhere (the last echo, the voice queue, a panel)
    // stays in the pool until it is let go.
    for (auto it = m_itemPool.begin(); it != m_itemPool.end(); ++it) {
        // A count of 1 means the pool is the sole owner; refilling a row held elsewhere would
        // change the message under its holder.
        if (it->use_count() != 1) continue;
        NewChatItemPtr row = std::move(*it);
        m_itemPool.erase(it);
        row->SetBroadCast(message);
        return row;
    }
    return std::make_shared<NewChatItem>(message);
}

// Returns the list a message belongs in, or null for a private message while there is no user
// entity, because own lines and the partner's cannot then be told apart. A private message also
// updates the partner's stored data and unread count on the way, so this must run once per
// message.
NewChatManager::RowList* NewChatManager::ReceivingList(const pb::PBMsgChatBroadcast& message, int tab) {
    if (message.channel().channel_type() != pb::CHANNEL_PRIVATE)
        return &m_tabMessages[static_cast<std::uint8_t>(tab)];
    const UserEntity* user = User();
    if (!user) return nullptr;
    const pb::PBPlayerMainData& speaker = message.speaker().speaker_data();
    int partner = 0, increment = 0;
    // The speaker of an own line is the user, not the partner, so the line is filed under the
    // private target selected now.
    if (speaker.role_id() == user->get_role_id()) {
        partner = m_privateTargetRoleId;
        m_privateTargets.Set(partner, m_privateTarget.value_or(pb::PBPlayerMainData()));
    } else {
        partner = speaker.role_id();
        m_newPrivateFlag = true;
        m_privateTargets.Set(partner, speaker);
        increment = 1;
    }
    ChatPrivateInfo& info = m_privateChats.GetOrAdd(partner, ChatPrivateInfo(partner));
    // Set even when nothing is added, which raises the count event for own lines too: at 3 unread,
    // an own line announces 3 again and a partner's line announces 4.
    info.set_NewChatCount(info.get_NewChatCount() + increment);
    Singleton<NewChatPrivateContentController>::GetInstance()->m_dirty = true;
    return &info.list;
}

// Returns the filed row, or null when the message lacks content or a channel, the channel has no
// configuration, or no list can take it. The row must be in its list before the events go out,
// since listeners may read the lists back.
NewChatItemPtr NewChatManager::OnChatContentNotify(const BroadcastPtr& message, bool showOnHud) {
    if (!message || !message->has_content() || !message->has_channel()) return nullptr;
    NewChatItemPtr row = TakeRow(message);
    const int channel = message->channel().channel_type();
    const int tab = SwitchTabTypeToChannelType(channel);
    if (message->content().content_type() == pb::CONTENT_VOICEl && IsAutoPlayVoice(tab)) AddVoiceItem(row);
    if (!ConfChatChannelDataEx::GetConfChatChannelByChannelType(channel)) return nullptr;
    RowList* list = ReceivingList(*message, tab);
    if (!list) return nullptr;
    // One row leaves for each that arrives at the limit, so with a limit of 50 a full list goes
    // from 50 to 49 and back to 50. The new row was taken earlier, so the one pooled here serves a
    // later message at the earliest.
    if (static_cast<int>(list->size()) >= GetMaxNum()) {
        m_itemPool.push_back(std::move(list->front()));
        list->pop_front();
    }
    list->push_back(row);
    if (channel != pb::CHANNEL_PRIVATE && showOnHud) {
        const auto& contents = ChatPredefine::ContentMap();
        const auto setting = contents.find(static_cast<std::uint8_t>(tab));
        // A tab missing from the map counts as switched off.
        if (setting != contents.end() && setting->second) {
            if (m_hudBroadcasts.size() >= MaxHudBroadcasts) m_hudBroadcasts.pop_front();
            // The HUD record keeps the message rather than the row, so it does not hold rows back
            // from reuse.
            m_hudBroadcasts.push_back(message);
            RaiseRow(HudEvent, row);
        }
    }
    if (channel == pb::CHANNEL_HORN) {
        // Brings the user to the world tab, where horn lines are listed; if it is already current,
        // only its unread count is reset.
        OnSelectTab(TabWorld);
        RaiseRow(HornEvent, row);
    } else if (channel == pb::CHANNEL_PRIVATE) {
        RaiseRow(PrivateEvent, row);
    }
    Raise(RedrawEvent);
    return row;
}

// An invalid channel number still gets an empty channel field: mutable_channel() marks it present,
// and OnChatContentNotify refuses a message without one.
void NewChatManager::SendSystemContent(int channel, const std::string& text, bool showOnHud) {
    auto message = std::make_shared<pb::PBMsgChatBroadcast>();
    if (pb::EChatChannelType_IsValid(channel))
        message->mutable_channel()->set_channel_type(static_cast<pb::EChatChannelType>(channel));
    else
        message->mutable_channel();
    message->mutable_content()->set_content(text);
    message->mutable_content()->set_content_type(pb::CONTENT_TEXT);
    message->mutable_speaker()->set_speaker_type(pb::SPEAKER_SYSTEM);
    OnChatContentNotify(message, showOnHud);
}

// Sends a content id and parameters instead of text; the content stays empty, which makes
// GetChatSystemContent build the words when the line is shown.
void NewChatManager::SendSystemContent(int channel, int contentId, const std::vector<std::string>& params) {
    auto message = std::make_shared<pb::PBMsgChatBroadcast>();
    if (pb::EChatChannelType_IsValid(channel))
        message->mutable_channel()->set_channel_type(static_cast<pb::EChatChannelType>(channel));
    else
        message->mutable_channel();
    message->mutable_content()->set_content_id(contentId);
    message->mutable_content()->set_content_type(pb::CONTENT_TEXT);
    for (const std::string& p : params) message->mutable_content()->add_param(p);
    message->mutable_speaker()->set_speaker_type(pb::SPEAKER_SYSTEM);
    OnChatContentNotify(message, true);
}

std::string NewChatManager::GetChatSystemContent(const pb::PBMsgChatBroadcast& message) const {
    const pb::PBChatContent& content = message.content();
    // Ready text wins; the content id and its parameters count only when the text is empty.
    if (!content.content().empty()) return content.content();
    runtime::BoxArray args;
    for (const std::string& p : content.param()) args.push_back(runtime::Box(p));
    return SingleBase<MsgCodeManager>::GetInstance()->GetMsgContent(content.content_id(), args);
}

const NewChatManager::RowList* NewChatManager::GetChatBroadcastList() const {
    if (m_curTab == TabPrivateList || m_curTab == TabPrivate) {
        const ChatPrivateInfo* info = m_privateChats.Find(m_privateTargetRoleId);
        return info ? &info->list : nullptr;
    }
    // Horn lines are filed in the world list, so the horn tab reads that one. A tab that has
    // received nothing yet has no list and gives null.
    const int tab = m_curTab == TabHorn ? TabWorld : m_curTab;
    const auto it = m_tabMessages.find(static_cast<std::uint8_t>(tab));
    return it == m_tabMessages.end() ? nullptr : &it->second;
}

int NewChatManager::GetMaxLineNum() const {
    const RowList* list = GetChatBroadcastList();
    return list ? std::min(static_cast<int>(list->size()), GetMaxNum()) : 0;
}

void NewChatManager::OnSelectTab(int tab) {
    // Done before the comparison, so choosing the tab that is already open also clears its unread
    // count.
    ResetNewChatCount(tab);
    if (tab == m_curTab) return;
    m_curTab = tab;
    Raise(TabChangedEvent);
}

// The arguments reach the panel only when it is opened here; a visible panel just gets a redraw
// for the new tab.
void NewChatManager::OpenChatPanel(int tab, const runtime::BoxArray& args) {
    m_curTab = tab;
    ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    if (ui->IsPanelVisible(ChatPredefine::MessagePanelName))
        Raise(RedrawEvent);
    else
        ui->ShowPanel(ChatPredefine::MessagePanelName, true, {}, args);
}

// Returns 2 when the current tab's condition for input is not met, otherwise the stored input
// type. The checks that need no user entity come first, because without one the function ends
// early with the stored type.
int NewChatManager::GetInputShowType(std::string& hint) const {
    if (m_curTab == TabGuild && !Singleton<GuildController>::GetInstance()->get_IsInGuild()) {
        hint.clear();
        return 2;
    }
    if (m_curTab == TabSystem) {
        hint = Static(ChatPredefine::InputSystemKey);
        return 2;
    }
    if (m_curTab == TabTeam && !Singleton<TeamManager>::GetInstance()->CheckInTeam()) {
        hint = Static(ChatPredefine::InputNoTeamKey);
        return 2;
    }
    if (m_curTab == TabCity && !Singleton<LBSManager>::GetInstance()->get_IsLBSInfo()) {
        hint.clear();
        return 2;
    }
    if (m_curTab == TabPrivateList) {
        hint = Static(ChatPredefine::InputPrivateListKey);
        return 2;
    }
    const UserEntity* user = User();
    if (!user) return m_inputShowType;
    // The hint is left as the caller passed it, here and at the plain returns of the stored type,
    // so the caller should set it beforehand.
    if (m_curTab == TabCamp && user->get_CampID() == 0) return 2;
    const ConfChatChannelInfo* conf = ConfChatChannelDataEx::GetConfChatChannelByChannelType(get_CurChannelType());
    // The limit itself is enough: with a limit of 20, level 19 is refused with "20" in the hint
    // and level 20 passes. A channel without configuration sets no limit.
    if (conf && user->get_Level() < conf->limit_level()) {
        hint = ChatPredefine::ReplacePlaceholders(Static(ChatPredefine::InputLevelLimitKey),
                                                  {std::to_string(conf->limit_level())});
        return 2;
    }
    return m_inputShowType;
}

// Returns 1 for a tab with nothing to list, 2 for the private list and 0 otherwise. The outputs
// are cleared first, so a tab without a special case leaves no text or button from an earlier
// call.
int NewChatManager::GetChatContentType(std::string& title, std::string& text, bool& showButton) const {
    title.clear();
    text.clear();
    showButton = false;
    const UserEntity* user = User();
    if (m_curTab == TabCamp && user && user->get_CampID() == 0) {
        title = Static(ChatPredefine::NoCampTitleKey);
        text = Static(ChatPredefine::NoCampTextKey);
        return 1;
    }
    if (m_curTab == TabGuild && !Singleton<GuildController>::GetInstance()->get_IsInGuild()) {
        title = Static(ChatPredefine::NoGuildTitleKey);
        text = Static(ChatPredefine::NoCampTextKey);
        showButton = true;
        return 1;
    }
    if (m_curTab == TabCity && !Singleton<LBSManager>::GetInstance()->get_IsLBSInfo()) {
        title = Static(ChatPredefine::NoLbsTitleKey);
        text = Static(ChatPredefine::NoLbsTextKey);
        showButton = true;
        return 1;
    }
    if (m_curTab == TabPrivateList) return 2;
    if (m_curTab == TabFriend) {
        // The title is set whether or not the friend tab has rows; only the result tells the two
        // apart, 1 for a missing or empty list and 0 for a filled one.
        title = Static(ChatPredefine::FriendTitleKey);
        const auto it = m_tabMessages.find(TabFriend);
        return it == m_tabMessages.end() || it->second.empty() ? 1 : 0;
    }
    return 0;
}

void NewChatManager::OnClickAdditionBtn() {
    // Flipped before the push, so the event carries the new state.
    m_additionOpen = !m_additionOpen;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(AdditionEvent, true, 0.0f, m_additionOpen);
}

void NewChatManager::OnSendImages(const std::string& face) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(FaceEvent, true, 0.0f, face);
}

void NewChatManager::OnClickTrumpetBtn() {
    // Set before the event, so listeners already find the horn input marked open.
    m_hornOpen = true;
    Raise(HornInputEvent);
}

void NewChatManager::OnClickRoleHead(const pb::PBPlayerMainData* speaker) {
    const UserEntity* user = User();
    // The user's own head opens nothing, and without a user entity there is no role id to compare
    // with.
    if (!speaker || !user || speaker->role_id() == user->get_role_id()) return;
    Singleton<CommonInteractManager>::GetInstance()->ShowPanel(*speaker, 3);
}

}  // namespace zt
