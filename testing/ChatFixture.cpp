/*
 * Makes the data that chat, friend and mail tests feed to the client: configuration objects
 * encoded by field number, protocol records, and serialized reply bodies. Configuration objects go
 * through AddObject into an item fixture, while the bodies are meant to be sent as frames by the
 * fake server. The functions keep no state between calls. The chat relay is the one part that
 * reacts to requests, and it builds its answers from the same pieces.
 */
#include "testing/ChatFixture.h"

#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

// Every channel becomes one message under field 11, in the order given. The numbers inside have to
// match the layout of ConfChatChannelData.
ConfigObject ChatChannelObject(const std::vector<ChatChannelSpec>& channels) {
    RowMessage data;
    for (const ChatChannelSpec& c : channels) {
        RowMessage info;
        info.Int32(1, c.type).Int32(2, c.interval).Int32(3, c.length).Int32(4, c.level);
        // Empty strings are left out, so the reader sees an absent field rather than an empty one.
        if (!c.dynamicSprite.empty()) info.String(6, c.dynamicSprite);
        if (!c.color.empty()) info.String(8, c.color);
        if (!c.voiceIcon.empty()) info.String(10, c.voiceIcon);
        // One entry per pair of id and cost text. Field 9 may follow field 10 because protobuf
        // readers accept fields in any order.
        for (const auto& [id, cost] : c.consumes) info.Message(9, RowMessage().Int32(1, id).String(2, cost));
        data.Message(11, info);
    }
    return {"ConfChatChannelData", "ConfChatChannelData", data.bytes()};
}

ConfigObject ExpressionObject(const std::vector<FaceSpec>& faces) {
    RowMessage data;
    for (const FaceSpec& f : faces)
        data.Message(11, RowMessage()
                             .Int32(1, f.id)
                             .String(2, f.atlas)
                             .String(3, f.icon)
                             .Int32(4, f.height)
                             .Int32(5, f.width)
                             .String(6, f.phrase));
    return {"ConfExpression", "ConfExpression", data.bytes()};
}

ConfigObject FriendObject(std::int32_t autoDeleteTime) {
    // The one setting is nested: field 1 of the message in field 12.
    return {"ConfFriend", "ConfFriend", RowMessage().Message(12, RowMessage().Int32(1, autoDeleteTime)).bytes()};
}

ConfigObject MailObject(const std::vector<MailInfoSpec>& infos, std::int64_t readLife, std::int64_t unreadLife,
                        std::int64_t redSurplus) {
    RowMessage data;
    // The life times are signed 64-bit values. The cast keeps the bits of a negative one, which is
    // how protobuf puts an int64 on the wire.
    data.Message(11, RowMessage()
                         .Varint(1, static_cast<std::uint64_t>(readLife))
                         .Varint(2, static_cast<std::uint64_t>(unreadLife))
                         .Varint(3, static_cast<std::uint64_t>(redSurplus)));
    for (const MailInfoSpec& i : infos)
        data.Message(12, RowMessage().Int32(1, i.type).String(2, i.title).String(3, i.content).String(4, i.sender));
    return {"ConfMail", "ConfMail", data.bytes()};
}

ConfigObject ItemClassObject(const std::vector<std::string>& colorCodes) {
    RowMessage data;
    // A class is known by its position: the codes {"a", "b"} give "class0" with colour "a" and
    // "class1" with colour "b". To leave no gap, a code has to be passed for the classes before
    // the one under test.
    for (std::size_t i = 0; i < colorCodes.size(); ++i)
        data.Message(12, RowMessage().String(1, "class" + std::to_string(i)).String(6, colorCodes[i]));
    return {"ConfItemClass", "ConfItemClass", data.bytes()};
}

ItemFixtureBuilder& AddObject(ItemFixtureBuilder& builder, const ConfigObject& object) {
    return builder.Object(object.name, object.typeName, object.message);
}

pb::PBPlayerMainData Player(std::int32_t roleId, std::string name, std::int32_t level) {
    pb::PBPlayerMainData data;
    data.set_role_id(roleId);
    // An empty name is replaced by one made from the id, so Player(7) is called "role7" and
    // players with different ids get different names.
    data.set_name(name.empty() ? "role" + std::to_string(roleId) : std::move(name));
    data.set_role_level(level);
    return data;
}

pb::PBMsgChatBroadcast ChatLine(std::int32_t channel, std::string text, const pb::PBPlayerMainData* speaker,
                                std::int64_t channelId) {
    pb::PBMsgChatBroadcast line;
    // A null speaker makes a system line without speaker data; otherwise the data is copied, so
    // the caller's record need not live on.
    line.mutable_speaker()->set_speaker_type(speaker ? pb::SPEAKER_ROLE : pb::SPEAKER_SYSTEM);
    if (speaker) *line.mutable_speaker()->mutable_speaker_data() = *speaker;
    // A channel number outside the enum is not cast. The type then stays at its default, while the
    // channel message is still present and gets its id below.
    if (pb::EChatChannelType_IsValid(channel))
        line.mutable_channel()->set_channel_type(static_cast<pb::EChatChannelType>(channel));
    else
        line.mutable_channel();
    line.mutable_channel()->set_channel_id(channelId);
    line.mutable_content()->set_content_type(pb::CONTENT_TEXT);
    line.mutable_content()->set_content(std::move(text));
    return line;
}

std::string ChatResponseBody(std::int32_t retCode) {
    pb::PBMsgS2CChatResponse response;
    response.set_ret_code(retCode);
    return response.SerializeAsString();
}

std::string ViewEquipResponseBody(std::int32_t retCode, std::int32_t templateId) {
    pb::PBMsgS2CViewEquipResponse response;
    response.set_ret_code(retCode);
    // Template id 0 leaves the whole equip message unset, so the reply reads as one without
    // equipment.
    if (templateId) response.mutable_equip()->mutable_item_base()->set_tpl_id(templateId);
    return response.SerializeAsString();
}

// The role info comes from Player with its defaults, so a friend with id 7 is "role7" at level 1.
pb::PBFriend Friend(std::int32_t roleId, std::int32_t online, std::int32_t relationship, std::int32_t leaveTime) {
    pb::PBFriend f;
    *f.mutable_role_info() = Player(roleId);
    f.set_is_online(online);
    f.set_relationship(relationship);
    f.set_leave_time(leaveTime);
    return f;
}

std::string FriendListBody(const std::vector<pb::PBFriend>& friends, const std::vector<std::int32_t>& blacks,
                           const std::vector<std::int32_t>& inviters) {
    pb::PBMsgS2CFriendListResponse response;
    for (const pb::PBFriend& f : friends) *response.add_friend_list() = f;
    // Blocked players and inviters are given by id alone; their entries hold the role info and
    // leave the other fields at their defaults.
    for (std::int32_t id : blacks) *response.add_black_list()->mutable_role_info() = Player(id);
    for (std::int32_t id : inviters) *response.add_inviter_list()->mutable_role_info() = Player(id);
    return response.SerializeAsString();
}

std::string RecentContactsBody(const std::vector<pb::PBFriend>& contacts) {
    pb::PBMsgS2CFriendRecentContactListResponse response;
    for (const pb::PBFriend& f : contacts) *response.add_contact_list() = f;
    return response.SerializeAsString();
}

pb::PBMsgMailBrief MailBrief(std::uint64_t id, std::uint32_t status, bool attach, std::uint32_t sendTime) {
    pb::PBMsgMailBrief brief;
    brief.set_mail_id(id);
    brief.set_mail_status(status);
    brief.set_has_attach(attach);
    brief.set_send_time(sendTime);
    return brief;
}

std::string MailListBody(const std::vector<pb::PBMsgMailBrief>& briefs, std::int32_t retCode) {
    pb::PBMsgS2CMailQueryListResponse response;
    for (const auto& b : briefs) *response.add_mail_brief() = b;
    // The code is set beside the briefs, so a failing code can be combined with a filled or an
    // empty list.
    response.set_ret_code(retCode);
    return response.SerializeAsString();
}

std::string MailEnterGameBody(std::uint32_t unread, std::uint32_t notFetched) {
    pb::PBMsgS2CMailEnterGameNotify notify;
    notify.set_unread_count(unread);
    notify.set_not_get_attach_count(notFetched);
    return notify.SerializeAsString();
}

void InstallChatRelay(FakeGameServer& server, std::map<int, pb::PBPlayerMainData> speakers) {
    // The speaker table moves into the handler, which owns it from then on; later changes to the
    // caller's map have no effect.
    server.AnswerRequest(1794, [speakers = std::move(speakers)](const FakeGameServer::ReceivedFrame& frame) {
        std::vector<FakeGameServer::OutFrame> answers{{1795, ChatResponseBody(0)}};
        pb::PBMsgC2SChatRequest request;
        // The acknowledgement is already in the list, so a body that cannot be parsed gets 1795
        // alone and nothing is broadcast.
        if (!request.ParseFromString(frame.body)) return answers;
        pb::PBMsgChatBroadcast line;
        line.mutable_speaker()->set_speaker_type(pb::SPEAKER_ROLE);
        // A connection missing from the table still sends a role line, only without speaker data.
        if (auto it = speakers.find(frame.connection); it != speakers.end())
            *line.mutable_speaker()->mutable_speaker_data() = it->second;
        *line.mutable_channel() = request.chat_channel();
        *line.mutable_content() = request.chat_content();
        const int channel = request.chat_channel().channel_type();
        // Example: a private line from connection 1 yields 1795 and a 1798 marked ToOthers,
        // whereas a line on another channel yields the same pair with the 1798 marked ToEveryone.
        const bool own = channel == pb::CHANNEL_PRIVATE || channel == pb::CHANNEL_FRIEND;
        answers.push_back({1798, line.SerializeAsString(), own ? FakeGameServer::ToOthers : FakeGameServer::ToEveryone});
        return answers;
    });
}

}  // namespace zt::testing
