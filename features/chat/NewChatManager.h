#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/InsertionOrderedMap.h"
#include "core/Singleton.h"
#include "features/chat/ChatItemURLInfo.h"
#include "features/chat/ChatPrivateInfo.h"
#include "features/chat/NewChatItem.h"
#include "features/items/PackItem.h"
#include "platform/runtime/Box.h"
#include "platform/timer/vp_Timer.h"
#include "protocol/messages/chat.pb.h"
#include "protocol/records/chat_social.pb.h"
#include "protocol/records/player.pb.h"

namespace zt {

class ClientEvent;

// One finished recording waiting for its upload result; `channel` is where
// it was recorded for, kept from the press of the record button.
struct VoiceContant {
    std::string name;
    std::string text;
    int duration = 0;
    int channel = 0;
};

// The one chat manager: every message received or shown, sorted into the
// chat window's tabs and into one conversation per private partner, the HUD
// chat's recent lines, sending with its checks, cooldowns and local echo,
// chat links, private partners, and the per-tab settings. Panels read its
// fields and listen to its events (1201 to 1220, raised at once).
//
// Its source is split by topic: receiving and the window's queries
// (NewChatManager.cpp), sending and links (NewChatManagerSend.cpp), private
// chats (NewChatManagerPrivate.cpp), settings (NewChatManagerSettings.cpp),
// recording and playing voice messages (NewChatManagerVoice.cpp).
class NewChatManager : public Singleton<NewChatManager> {
public:
    // Events.
    static constexpr int RedrawEvent = 1201, TabChangedEvent = 1202, TeamRecruitEvent = 1203,
                         AdditionEvent = 1204, EquipLinkEvent = 1205, ShareEquipEvent = 1206, FaceEvent = 1207,
                         HornInputEvent = 1208, HudEvent = 1209, InputTextEvent = 1210, HornEvent = 1213,
                         UrlLinkEvent = 1215, ClearedEvent = 1218, PrivateEvent = 1219;
    // Tabs.
    static constexpr int TabSystem = 0, TabWorld = 1, TabCamp = 2, TabRecruit = 3, TabNear = 4, TabCity = 5,
                         TabGuild = 6, TabTeam = 7, TabFriend = 8, TabPrivateList = 9, TabPrivate = 10, TabAll = 11,
                         TabHorn = 12;
    static constexpr int MaxRows = 100, MaxRowsPrivateTab = 50, MaxHudBroadcasts = 6;
    // Return codes of the send checks.
    static constexpr int CodeEmpty = -50402, CodeTooLong = -50403, CodeCooling = -50404, CodeLevel = -50406,
                         CodeNoCamp = 51704, CodeRecruitTab = -50808;

    using RowList = std::deque<NewChatItemPtr>;
    using BroadcastPtr = std::shared_ptr<pb::PBMsgChatBroadcast>;

    NewChatManager();
    void OnInit() override;
    void OnUpdate(float) override {}
    void OnReConnect() override {}
    void Clear() override;
    // The way back, before the role goes (services::IChatSession): a voice
    // still playing stops with the game music back, and the private lines
    // waiting for their save are saved under the role.
    void EndSession();

    // --- the tab/channel tables ----------------------------------------------------
    // The channel a tab sends to (the names read the other way round).
    static int SwitchChannelTypeToTabType(int tab);
    // The tab that stores a channel.
    static int SwitchTabTypeToChannelType(int channel);
    int get_CurChannelType() const { return SwitchChannelTypeToTabType(m_curTab); }

    // --- receiving ------------------------------------------------------------------
    // Stores one message; the row it was stored under, or none.
    NewChatItemPtr OnChatContentNotify(const BroadcastPtr& message, bool showOnHud);
    void SendSystemContent(int channel, const std::string& text, bool showOnHud);
    void SendSystemContent(int channel, int contentId, const std::vector<std::string>& params);
    std::string GetChatSystemContent(const pb::PBMsgChatBroadcast& message) const;

    // --- the window's queries and commands -------------------------------------------
    const RowList* GetChatBroadcastList() const;
    int GetMaxLineNum() const;
    int GetMaxNum() const { return m_curTab == TabPrivate ? MaxRowsPrivateTab : MaxRows; }
    void OnSelectTab(int tab);
    void OpenChatPanel(int tab, const runtime::BoxArray& args = {});
    int GetInputShowType(std::string& hint) const;
    int GetChatContentType(std::string& title, std::string& text, bool& showButton) const;
    void OnClickAdditionBtn();
    void OnSetChatBottomType(int type) { m_bottomType = type; }
    int get_BottomType() const { return m_bottomType; }
    void OnSendImages(const std::string& face);
    void OnClickTrumpetBtn();
    void OnClickRoleHead(const pb::PBPlayerMainData* speaker);

    // --- sending ---------------------------------------------------------------------
    bool SendChatMessage(int channel, const std::string& content, int contentType, int voiceDuration,
                         const std::vector<std::string>* params);
    bool OnSendMessage(const std::string& content);
    bool OnSnedTeamUrlMessage(const std::string& content, int teamValue);
    bool OnSendUrlMessage(const std::string& content);
    bool OnSendEquipUrlMessage(const std::string& content, int roleId, int packType, int position, int equipPos,
                               int templateId);
    static std::optional<std::vector<std::string>> SplitContent(const std::string& content);
    static std::optional<std::vector<std::string>> SplitUrlContent(const std::string& content);
    // Characters (UTF-16 units) outside the link tags this client honours.
    static int GetContentLengthWithoutUrl(const std::string& content);
    float GetChatCdInfo(int tab) const;
    void SendMessageSuccess();
    void SendMessageFail();

    // --- links -----------------------------------------------------------------------
    void ChatToEquipment(const PackItemPtr& item, int eventId, int equipType);
    void ChatToTeamRecruit(const std::string& teamName, int teamValue, int memberCount, int value4, int value5,
                           int eventId);
    void ChatToURL(int channel, const std::string& text, int eventId, const runtime::BoxArray& params);
    const std::vector<PackItemPtr>& GetEquipmentItemList();
    bool CheckIsEquipedItem(int index) const { return index < m_equipedCount; }
    void OnShareEquipURL(const ClientEvent& e);
    void OnViewEquipResponse(const pb::PBMsgS2CViewEquipResponse& response);

    // --- private chats ---------------------------------------------------------------
    void ChatWithPrivateTarget(const pb::PBPlayerMainData* target);
    void OnChatPrivateToTarget(const pb::PBPlayerMainData* target);
    void ResetNewChatCount(int tab);
    void SwitchChatTargetList(bool privateState);
    const std::vector<pb::PBPlayerMainData>& GetChatRoleList();
    bool GetChatRoleOnLineState(int roleId) const;
    void OnFriendOnLineNotify(int roleId, bool online);
    void OnInitPrivateTargetInfo(const std::vector<const pb::PBFriend*>& contacts);
    bool CheckShowPrivateTarget(int& roleId) const;
    bool CheckContainsPrivateTarget(int roleId) const { return m_privateTargets.Contains(roleId); }
    const pb::PBPlayerMainData* GetPrivatePlayerMainData(int roleId) const { return m_privateTargets.Find(roleId); }
    int GetNewPirvateChatCount(int roleId) const;
    int get_m_privateCount() const;
    int get_m_privateTargetCount() const { return GetNewPirvateChatCount(m_privateTargetRoleId); }
    ChatPrivateInfo* GetChatPrivateInfo() { return m_privateChats.Find(m_privateTargetRoleId); }
    InsertionOrderedMap<int, ChatPrivateInfo>& GetPrivateChatInfoDic() { return m_privateChats; }
    int get_PrivateTargetRoleId() const { return m_privateTargetRoleId; }
    std::string get_PrivateTargetRoleName() const { return m_privateTarget ? m_privateTarget->name() : std::string(); }
    bool get_PrivateState() const { return m_privateState; }
    bool get_SelectTab() const { return m_selectTab; }
    void set_SelectTab(bool value) { m_selectTab = value; }

    // --- settings and the voice queue ------------------------------------------------
    void InitChatSetting();
    void InitChatCotentSetting();
    void InitChatVoiceSetting();
    void SaveChatSetting();
    void SaveChatContentSetting();
    void SaveChatVoiceSetting();
    static bool IsAutoPlayVoice(int tab);

    // --- voice messages -------------------------------------------------------------
    static constexpr const char* VoiceInputPanelName = "UIVoiceInputPanel";
    static constexpr int VoicePlayStateEvent = 1217;
    static constexpr float RecordTimeLimit = 30.0f;
    static constexpr int VoiceIdle = 0, VoiceRecording = 1, VoicePlaying = 2;
    // The record button: pressed, released (or timed out).
    void RecordStart();
    void RecordEnd();
    void OnRecordTimeOut();
    // The voice bridge's handlers.
    void RecordVoiceFinish(const std::string& name, const std::string& text, int duration);
    void UpgradeVoiceFinish(const std::string& name, bool success);
    void VoiceError();
    void OnPlayVoiceStart();
    void OnPlayVoiceEnd();
    // Queues a voice to play; the first queued starts at once.
    bool AddVoiceItem(const NewChatItemPtr& row);
    // Plays the queue's first row.
    void PlayItem();
    // The player tapped a voice row: it replaces the queue.
    void PlayItem(const NewChatItemPtr& row);
    void RemoveItem(int index);
    bool ChangePBVoicePlayState(int index, bool playing);
    bool PlayNextVoice();
    NewChatItemPtr GetItemForID(const std::string& name) const;
    void ClearVoiceAllItem() { m_voiceQueue.clear(); }
    const VoiceContant* GetVoiceContant(const std::string& name) const;
    void SendVoiceContent(int channel, int duration, const std::vector<std::string>& params, const std::string& text,
                          const pb::PBPlayerMainData& speaker);
    void set_IsCancelVoiceInput(bool value) { m_isCancelVoiceInput = value; }
    bool get_IsCancelVoiceInput() const { return m_isCancelVoiceInput; }

    // --- state the panels read and write ------------------------------------------
    std::map<std::uint8_t, RowList> m_tabMessages;
    InsertionOrderedMap<int, ChatPrivateInfo> m_privateChats;
    InsertionOrderedMap<int, pb::PBPlayerMainData> m_privateTargets;
    std::map<std::uint8_t, float> m_nextSendTime;
    RowList m_itemPool;
    std::deque<BroadcastPtr> m_hudBroadcasts;
    int m_curTab = TabWorld;
    std::uint8_t m_inputShowType = 0;
    int m_privateTargetRoleId = 0;
    std::optional<pb::PBPlayerMainData> m_privateTarget;
    int m_bottomType = 0;
    std::vector<PackItemPtr> m_equipItems;
    int m_equipedCount = 0;
    int m_lastSendChannel = 0;
    std::string m_lastInput;
    bool m_privateState = true;
    std::vector<pb::PBPlayerMainData> m_chatRoles;
    std::string m_linkText;
    int m_linkValue = 0;
    runtime::BoxArray m_linkParams;
    bool m_hasLink = false;
    int m_linkEventId = 0;
    int m_linkTab = 0;
    bool m_additionOpen = false;
    std::optional<pb::PBChatChannel> m_lastSendChannelRecord;
    std::optional<pb::PBChatContent> m_lastSendContent;
    // Held by identity: a row held here is never handed out again by the pool.
    NewChatItemPtr m_lastEcho;
    bool m_selectTab = false;
    int m_viewLinkKind = 0, m_viewRoleId = 0, m_viewPackType = 0, m_viewPos = 0, m_viewEquipPos = 0;
    bool m_newPrivateFlag = false;
    bool m_hornOpen = false;
    bool m_sendFromHorn = false;
    int m_consumeId = 0;
    RowList m_voiceQueue;
    int m_voiceState = VoiceIdle;
    // The channel the next recording is for (the HUD's hold-to-talk buttons
    // set it; taken by the recording, else the current tab's channel).
    int m_recordChannel = 0;
    // The channel of the recording in progress (or the last one).
    int m_recordingChannel = 0;
    bool m_isCancelVoiceInput = false;
    std::vector<VoiceContant> m_pendingVoices;
    std::vector<std::string> m_voiceParams;

private:
    void InstallVoiceHandlers();
    void CloseVoiceInputPanel();
    // A recording under way is cancelled, not sent, and the voices still
    // uploading are not sent when their answer comes.
    void DropSessionVoices();

    vp_Timer::Handle m_recordTimer;
    bool m_voiceHandlersInstalled = false;
    // Recording name -> the channel it was started for.
    std::map<std::string, int> m_recordChannels;

    NewChatItemPtr TakeRow(const BroadcastPtr& message);
    RowList* ReceivingList(const pb::PBMsgChatBroadcast& message, int tab);
    void Raise(int eventId) const;
    // An immediate event carrying the row; nothing is built while nobody listens.
    static void RaiseRow(int eventId, const NewChatItemPtr& row);
    bool RefuseSend(int code);
};

}  // namespace zt
