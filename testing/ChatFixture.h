#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/messages/chat.pb.h"
#include "protocol/messages/friend.pb.h"
#include "protocol/messages/mail.pb.h"
#include "testing/FakeGameServer.h"
#include "testing/ItemFixture.h"

namespace zt::testing {

// Configuration objects of chat, friends and mail, for ItemFixtureBuilder::Object.
struct ChatChannelSpec {
    std::int32_t type = 0;
    std::int32_t interval = 0;  // seconds between two sends
    std::int32_t length = 100;  // most visible characters
    std::int32_t level = 0;     // lowest level that may send
    std::vector<std::pair<std::int32_t, std::string>> consumes{};
    std::string dynamicSprite{};
    std::string color{};
    std::string voiceIcon{};
};
struct FaceSpec {
    std::int32_t id = 0;
    std::string atlas{}, icon{};
    std::int32_t height = 20, width = 20;
    std::string phrase{};
};
struct MailInfoSpec {
    std::int32_t type = 0;
    std::string title{}, content{}, sender{};
};
struct ConfigObject {
    std::string name, typeName, message;
};
ConfigObject ChatChannelObject(const std::vector<ChatChannelSpec>& channels);
ConfigObject ExpressionObject(const std::vector<FaceSpec>& faces);
ConfigObject FriendObject(std::int32_t autoDeleteTime = 0);
ConfigObject MailObject(const std::vector<MailInfoSpec>& infos, std::int64_t readLife = 0, std::int64_t unreadLife = 0,
                        std::int64_t redSurplus = 0);
// The item quality table with one colour code per class, from class 0.
ConfigObject ItemClassObject(const std::vector<std::string>& colorCodes);
ItemFixtureBuilder& AddObject(ItemFixtureBuilder& builder, const ConfigObject& object);

// Records and reply bodies of the chat, friend and mail messages.
pb::PBPlayerMainData Player(std::int32_t roleId, std::string name = {}, std::int32_t level = 1);
pb::PBMsgChatBroadcast ChatLine(std::int32_t channel, std::string text, const pb::PBPlayerMainData* speaker = nullptr,
                                std::int64_t channelId = 0);
std::string ChatResponseBody(std::int32_t retCode);
std::string ViewEquipResponseBody(std::int32_t retCode, std::int32_t templateId);
pb::PBFriend Friend(std::int32_t roleId, std::int32_t online, std::int32_t relationship, std::int32_t leaveTime);
std::string FriendListBody(const std::vector<pb::PBFriend>& friends, const std::vector<std::int32_t>& blacks = {},
                           const std::vector<std::int32_t>& inviters = {});
std::string RecentContactsBody(const std::vector<pb::PBFriend>& contacts);
pb::PBMsgMailBrief MailBrief(std::uint64_t id, std::uint32_t status, bool attach, std::uint32_t sendTime);
std::string MailListBody(const std::vector<pb::PBMsgMailBrief>& briefs, std::int32_t retCode = 0);
std::string MailEnterGameBody(std::uint32_t unread, std::uint32_t notFetched);

// Chat requests (1794) answered as the game server does: 1795 with code 0
// to the sender and the line as a broadcast (1798) to every connection; a
// private or friend line goes only to the others (the sender showed its
// own echo). The speaker of connection n is `speakers[n]`.
void InstallChatRelay(FakeGameServer& server, std::map<int, pb::PBPlayerMainData> speakers);

}  // namespace zt::testing
