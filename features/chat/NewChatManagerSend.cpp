/*
 * Checks and sends chat messages, and builds the links for items, teams and positions that travel
 * inside them. The ChatTo methods store the link fields and push a text to the input; the OnSend
 * methods later wrap that text with those fields and hand it to SendChatMessage. That call checks,
 * records and requests, then starts the channel's cooldown. SendMessageFail uses the recorded
 * state to undo the cooldown and the local echo. Viewing a linked item works in two steps, with
 * the m_view fields carrying the request's values over to the response.
 */
#include <charconv>

#include "core/ClientEventManager.h"
#include "features/chat/ChatMsgHandler.h"
#include "features/chat/ChatPredefine.h"
#include "features/chat/ConfChatChannelDataEx.h"
#include "features/chat/NewChatManager.h"
#include "features/equip/EntityEquipManager.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackDataManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Time.h"
#include "platform/runtime/StringFormat.h"
#include "platform/runtime/Utf16.h"
#include "richtext/strings/StaticStringMgr.h"
#include "world/entities/EntityManager.h"

namespace zt {

namespace {

const UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }

std::string Static(const char* key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(ChatPredefine::StaticGroup, key);
}

// Copies the pieces into strings of their own, since Split yields views that would dangle once the
// source text is gone.
std::vector<std::string> SplitAll(const std::string& text, char separator) {
    std::vector<std::string> parts;
    for (std::string_view part : ChatPredefine::Split(text, separator)) parts.emplace_back(part);
    return parts;
}

}  // namespace

// Pushes m_lastInput back as the input text, so a caller must store the typed text there before a
// check can fail. The constant false lets callers return the refusal directly.
bool NewChatManager::RefuseSend(int code) {
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, runtime::BoxArray());
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(InputTextEvent, true, 0.0f, m_lastInput);
    return false;
}

// The checks run from the text itself to the player's state to the cooldown, and the first failure
// decides the code shown. A channel without a configuration has no length or level limit and
// starts no cooldown; without a user entity the level and camp checks are skipped.
bool NewChatManager::SendChatMessage(int channel, const std::string& content, int contentType, int voiceDuration,
                                     const std::vector<std::string>* params) {
    if (content.empty()) return RefuseSend(CodeEmpty);
    const ConfChatChannelInfo* conf = ConfChatChannelDataEx::GetConfChatChannelByChannelType(channel);
    if (conf && GetContentLengthWithoutUrl(content) > conf->limit_content_length()) return RefuseSend(CodeTooLong);
    if (const UserEntity* user = User()) {
        if (conf && user->get_Level() < conf->limit_level()) return RefuseSend(CodeLevel);
        if (channel == pb::CHANNEL_CAMP && user->get_CampID() == 0) return RefuseSend(CodeNoCamp);
    }
    pb::PBChatChannel channelRecord;
    if (pb::EChatChannelType_IsValid(channel)) channelRecord.set_channel_type(static_cast<pb::EChatChannelType>(channel));
    // A private message names its partner through the channel id; other channels send 0.
    channelRecord.set_channel_id(channel == pb::CHANNEL_PRIVATE ? static_cast<std::int64_t>(m_privateTargetRoleId) : 0);
    pb::PBChatContent contentRecord;
    contentRecord.set_content(content);
    if (pb::EChatContentType_IsValid(contentType))
        contentRecord.set_content_type(static_cast<pb::EChatContentType>(contentType));
    contentRecord.set_voice_duration(voiceDuration);
    if (params)
        for (const std::string& p : *params) contentRecord.add_param(p);
    m_lastSendChannelRecord = channelRecord;
    m_lastSendContent = contentRecord;

    const float now = engine::Time::unscaledTime();
    // The cooldown map is keyed by the channel narrowed to one byte. GetChatCdInfo and
    // SendMessageFail must narrow the same way to find the entry.
    const auto key = static_cast<std::uint8_t>(channel);
    const auto cooling = m_nextSendTime.find(key);
    // The stored value is the moment sending opens again. With an interval of 5, a message sent at
    // 100 blocks the channel until 105; at exactly 105 the strict comparison lets the next one
    // through.
    if (cooling != m_nextSendTime.end() && now < cooling->second) return RefuseSend(CodeCooling);

    m_lastSendChannel = channel;
    // The echo belongs to one request: a later request on another channel
    // must never undo the earlier one's line.
    m_lastEcho.reset();
    ChatMsgHandler::SendChatRequest(channelRecord, contentRecord);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(InputTextEvent, true, 0.0f, std::string());
    // The cooldown starts with the request, not with its answer, so quick repeats are stopped
    // while the answer is still on its way.
    if (conf) m_nextSendTime[key] = now + static_cast<float>(conf->limit_time_interval());
    // Private and friend lines are shown locally at once. This must follow the reset of m_lastEcho
    // and the assignment of m_lastSendChannel, as SendMessageSuccess reads the channel and sets
    // the new echo.
    if (channel == pb::CHANNEL_PRIVATE || channel == pb::CHANNEL_FRIEND) SendMessageSuccess();
    return true;
}

bool NewChatManager::OnSendMessage(const std::string& content) {
    m_lastInput = content;
    if (m_curTab == TabRecruit) return RefuseSend(CodeRecruitTab);
    return SendChatMessage(get_CurChannelType(), content, 1, 0, nullptr);
}

// Cuts at "]" and puts the bracket back on the first part, because splitting removes it:
// "[Team]join us" gives "[Team]" and "join us". A text without "[" gives nullopt.
std::optional<std::vector<std::string>> NewChatManager::SplitContent(const std::string& content) {
    if (content.find('[') == std::string::npos) return std::nullopt;
    std::vector<std::string> parts = SplitAll(content, ']');
    parts[0] += "]";
    return parts;
}

std::optional<std::vector<std::string>> NewChatManager::SplitUrlContent(const std::string& content) {
    if (content.empty()) return std::nullopt;
    return SplitAll(content, '|');
}

// A text without "[" ends here with false, with no code shown and no input event. With "[" but no
// stored link it goes out as plain text.
bool NewChatManager::OnSnedTeamUrlMessage(const std::string& content, int teamValue) {
    m_lastInput = content;
    const auto parts = SplitContent(content);
    if (!parts) return false;
    if (!m_hasLink) return SendChatMessage(get_CurChannelType(), content, 1, 0, nullptr);
    // A text with "[" but no "]" has no second part: the link then carries
    // the whole text and nothing follows it.
    const std::string second = parts->size() > 1 ? (*parts)[1] : std::string();
    const std::string first = parts->size() > 1 ? (*parts)[0] : content;
    const std::string text = ChatPredefine::ReplacePlaceholders(
        ChatPredefine::RecruitLinkFormat,
        {std::to_string(m_linkEventId), std::to_string(ChatPredefine::LinkTeamRecruit), std::to_string(teamValue),
         first, second});
    return SendChatMessage(get_CurChannelType(), text, 1, 0, nullptr);
}

bool NewChatManager::OnSendUrlMessage(const std::string& content) {
    m_lastInput = content;
    if (!m_hasLink) return false;
    std::string joined;
    // Joins the stored parameters in their original order, with a separator before each one but
    // the first.
    for (std::size_t i = 0; i < m_linkParams.size(); ++i) {
        if (i) joined += ChatPredefine::PositionParamSeparator;
        joined += runtime::Format("{0}", runtime::BoxArray{m_linkParams[i]});
    }
    const std::string params = ChatPredefine::ReplacePlaceholders(
        ChatPredefine::PositionParamFormat, {std::to_string(m_linkEventId), "3", joined});
    const auto parts = SplitUrlContent(content);
    if (!parts || parts->empty()) return false;
    // Without a "|" the whole text goes into the link format. Otherwise the first two pieces are
    // passed around the parameters, so "see|here" supplies "see", the parameters, then "here".
    const std::string text =
        parts->size() == 1
            ? ChatPredefine::ReplacePlaceholders(ChatPredefine::PositionLinkFormat, {params, (*parts)[0]})
            : ChatPredefine::ReplacePlaceholders(ChatPredefine::PositionLinkFormatAround,
                                                 {(*parts)[0], params, (*parts)[1]});
    return SendChatMessage(get_CurChannelType(), text, 1, 0, nullptr);
}

bool NewChatManager::OnSendEquipUrlMessage(const std::string& content, int roleId, int packType, int position,
                                           int equipPos, int templateId) {
    m_lastInput = content;
    if (m_curTab == TabRecruit) return RefuseSend(CodeRecruitTab);
    if (!m_hasLink) return SendChatMessage(get_CurChannelType(), content, 1, 0, nullptr);
    // After the event id come link kind, role, pack type, position and equip position, the same
    // order in which OnShareEquipURL reads its five values. Changing one side means changing the
    // other.
    const std::string text = ChatPredefine::ReplacePlaceholders(
        ChatPredefine::EquipLinkFormat,
        {std::to_string(m_linkEventId), std::to_string(ChatPredefine::LinkEquipment), std::to_string(roleId),
         std::to_string(packType), std::to_string(position), std::to_string(equipPos), std::to_string(templateId),
         content});
    return SendChatMessage(get_CurChannelType(), text, 1, 0, nullptr);
}

int NewChatManager::GetContentLengthWithoutUrl(const std::string& content) {
    // Only the tags of links this client honours are left out; anything else
    // that looks like markup is shown as typed, so it counts.
    int length = 0;
    // The three searches are asked for positions that do not go backwards: i grows with each turn,
    // and the close and end searches start from the marker found in that turn.
    ChatPredefine::ForwardFind markerAt(content, ChatPredefine::OpenLinkMarker), closeAt(content, "]"),
        endAt(content, ChatPredefine::CloseLinkMarker);
    std::size_t i = 0;
    while (i < content.size()) {
        const std::size_t marker = markerAt.From(i);
        if (marker == std::string::npos) break;
        const std::size_t close = closeAt.From(marker);
        const std::size_t end = close == std::string::npos ? close : endAt.From(close);
        // An incomplete or unknown tag counts as plain text, but only up to and including the
        // marker's first character. Scanning resumes right after it, so a real link further on is
        // still recognised.
        if (end == std::string::npos ||
            !ChatPredefine::IsHonouredLink(std::string_view(content).substr(marker + 3, close - marker - 3))) {
            length += runtime::Utf16::Length(std::string_view(content).substr(i, marker + 1 - i));
            i = marker + 1;
            continue;
        }
        // For a whole link, the text before it and its visible label count, while both tags do
        // not. "hi " followed by a link labelled "[Sword]" and then "!" gives 3 + 7 + 1 = 11. The
        // jump of 4 steps over the closing marker.
        length += runtime::Utf16::Length(std::string_view(content).substr(i, marker - i));
        length += runtime::Utf16::Length(std::string_view(content).substr(close + 1, end - close - 1));
        i = end + 4;
    }
    if (i < content.size()) length += runtime::Utf16::Length(std::string_view(content).substr(i));
    return length;
}

// Gives the seconds left, which turn negative once the cooldown has run out: an entry of 105 read
// at 102 gives 3, read at 110 gives -5. A channel with no entry gives 0, so callers should treat
// zero and below as ready.
float NewChatManager::GetChatCdInfo(int tab) const {
    const auto it = m_nextSendTime.find(static_cast<std::uint8_t>(SwitchChannelTypeToTabType(tab)));
    return it == m_nextSendTime.end() ? 0.0f : it->second - engine::Time::unscaledTime();
}

// Builds the broadcast from the recorded request and feeds it through the normal receiving path,
// so an own line is stored like a received one. Channels other than private and friend are ignored
// here.
void NewChatManager::SendMessageSuccess() {
    if (!m_lastSendChannelRecord || !m_lastSendContent) return;
    if (m_lastSendChannel != pb::CHANNEL_PRIVATE && m_lastSendChannel != pb::CHANNEL_FRIEND) return;
    auto message = std::make_shared<pb::PBMsgChatBroadcast>();
    *message->mutable_channel() = *m_lastSendChannelRecord;
    *message->mutable_content() = *m_lastSendContent;
    message->mutable_speaker()->set_speaker_type(pb::SPEAKER_ROLE);
    if (const UserEntity* user = User())
        if (const pb::PBPlayerMainData* own = user->get_PlayerData()) *message->mutable_speaker()->mutable_speaker_data() = *own;
    // The returned row is kept so that SendMessageFail can find this exact line again.
    m_lastEcho = OnChatContentNotify(message, true);
}

void NewChatManager::SendMessageFail() {
    const auto key = static_cast<std::uint8_t>(m_lastSendChannel);
    // Setting the time to 0 reopens the channel at once, so the text handed back below can be sent
    // again without waiting.
    if (auto it = m_nextSendTime.find(key); it != m_nextSendTime.end()) it->second = 0.0f;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(InputTextEvent, true, 0.0f, m_lastInput);
    // The echo is taken back only if its channel matches the last one sent to; otherwise it stays
    // in its list.
    if (m_lastEcho && m_lastEcho->broadcast && m_lastEcho->broadcast->has_channel() &&
        m_lastEcho->broadcast->channel().channel_type() == m_lastSendChannel) {
        const int channel = m_lastEcho->broadcast->channel().channel_type();
        RowList* list = nullptr;
        if (channel == pb::CHANNEL_PRIVATE) {
            if (ChatPrivateInfo* info = m_privateChats.Find(m_privateTargetRoleId)) list = &info->list;
        } else if (auto it = m_tabMessages.find(static_cast<std::uint8_t>(SwitchTabTypeToChannelType(channel)));
                   it != m_tabMessages.end()) {
            list = &it->second;
        }
        // Rows are compared by pointer, not by text, so an identical earlier line survives. The
        // loop must stop after the erase, which invalidates the deque's iterators.
        if (list)
            for (auto row = list->begin(); row != list->end(); ++row)
                if (*row == m_lastEcho) {
                    list->erase(row);
                    break;
                }
        m_lastEcho.reset();
    }
    Raise(RedrawEvent);
}

void NewChatManager::ChatToEquipment(const PackItemPtr& item, int eventId, int equipType) {
    const UserEntity* user = User();
    if (!user || !item || !item->get_PBItem()) return;
    m_hasLink = true;
    m_linkEventId = eventId;
    const std::string text = ChatPredefine::ReplacePlaceholders(Static(ChatPredefine::ItemLinkKey), {"[", item->ItemName(), "]"});
    // The template id falls back to 0 when the item has no configuration.
    const ChatItemURLInfo info{user->get_role_id(), equipType, static_cast<int>(item->get_PackType()),
                               item->get_Position(), item->GetConfItemData() ? item->TplID() : 0};
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(EquipLinkEvent, true, 0.0f, text, info);
}

void NewChatManager::ChatToTeamRecruit(const std::string& teamName, int teamValue, int memberCount, int value4,
                                       int value5, int eventId) {
    // The link fields are set before the panel opens and the event is raised, since listeners run
    // at once and may read them.
    m_linkEventId = eventId;
    m_hasLink = true;
    m_inputShowType = 0;
    const std::string text = ChatPredefine::ReplacePlaceholders(
        Static(ChatPredefine::TeamRecruitKey),
        {"[", teamName, std::to_string(memberCount), "]", std::to_string(value4), std::to_string(value5)});
    m_linkText = text;
    m_linkValue = teamValue;
    OpenChatPanel(TabRecruit, runtime::BoxArray{runtime::Box(text), runtime::Box(teamValue)});
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(TeamRecruitEvent, true, 0.0f, text, teamValue);
}

void NewChatManager::ChatToURL(int channel, const std::string& text, int eventId, const runtime::BoxArray& params) {
    // The parameters are kept because OnSendUrlMessage joins them into the link later, when the
    // player actually sends.
    m_linkParams = params;
    m_linkText = text;
    m_linkEventId = eventId;
    m_hasLink = true;
    m_inputShowType = 0;
    m_linkTab = SwitchTabTypeToChannelType(channel);
    OpenChatPanel(m_linkTab, runtime::BoxArray{runtime::Box(text), runtime::Box(params)});
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(UrlLinkEvent, true, 0.0f, text, params);
}

// Worn items must come first: CheckIsEquipedItem tells them apart by index alone. With 4 worn
// items, indexes 0 to 3 are worn and those from 4 on come from the pack. The list is rebuilt on
// each call, and the type marks are written to the item objects themselves.
const std::vector<PackItemPtr>& NewChatManager::GetEquipmentItemList() {
    m_equipItems.clear();
    m_equipedCount = 0;
    EntityEquipManager* equips = Singleton<EntityEquipManager>::GetInstance();
    for (int slot = 1; slot <= 10; ++slot) {
        PackItemPtr item = equips->GetEquipItem(slot);
        if (!item || !item->get_PBItem()) continue;
        item->set_PackType(pb::E_PACK_NULL);
        item->set_EquipType(slot);
        m_equipItems.push_back(std::move(item));
        ++m_equipedCount;
    }
    for (const PackItemPtr& item : Singleton<PackDataManager>::GetInstance()->GetItemsByFamily(1)) {
        if (!item) continue;
        // Worn items carry their slot, 1 to 10, as type, so 11 marks an item from the pack.
        item->set_EquipType(11);
        m_equipItems.push_back(item);
    }
    return m_equipItems;
}

void NewChatManager::OnShareEquipURL(const ClientEvent& e) {
    const auto values = e.GetParameter<std::vector<std::string>>(0);
    if (values.size() < 5) return;
    // Cleared first, so values from an earlier link do not survive when parsing stops early.
    m_viewLinkKind = m_viewRoleId = m_viewPackType = m_viewPos = m_viewEquipPos = 0;
    int* targets[] = {&m_viewLinkKind, &m_viewRoleId, &m_viewPackType, &m_viewPos, &m_viewEquipPos};
    for (int i = 0; i < 5; ++i) {
        const std::string& v = values[static_cast<std::size_t>(i)];
        int parsed = 0;
        const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), parsed);
        // The whole string must be a number that fits an int. "12a" parses as 12 but stops before
        // the end, so it is refused and no request goes out.
        if (v.empty() || error != std::errc() || end != v.data() + v.size()) return;
        *targets[i] = parsed;
    }
    // The request takes the equip position straight after the role, unlike the order in which the
    // values were parsed.
    ChatMsgHandler::OnViewEquipRequest(m_viewRoleId, m_viewEquipPos, m_viewPackType, m_viewPos);
}

// Relies on the m_view fields still holding the values of the request being answered. The item is
// copied out of the response, so the tips panel does not depend on the message's lifetime.
void NewChatManager::OnViewEquipResponse(const pb::PBMsgS2CViewEquipResponse& response) {
    if (!response.has_equip()) return;
    auto item = std::make_shared<PackItem>(std::make_shared<pb::PBItem>(response.equip()), pb::E_PACK_ALL, 0);
    const ConfItemBase* conf = item->GetConfItemData();
    if (!conf || !conf->item_basiscs()) return;
    ItemTipsManager* tips = Singleton<ItemTipsManager>::GetInstance();
    if (item->FamilyType() == 1) {
        // For an equipment link, the player's own item from the same equip position is passed
        // along beside the linked one; for other kinds there is none.
        PackItemPtr own = m_viewLinkKind == ChatPredefine::LinkEquipment
                              ? Singleton<EntityEquipManager>::GetInstance()->GetEquipItem(m_viewEquipPos)
                              : nullptr;
        tips->ShowEquipMessagePanel(true, item, own, false, false, false, false, false);
    } else {
        tips->ShowItemTipsPanel(item->TplID(), false, false, item->Bind(), item->Bind());
    }
}

}  // namespace zt
