#include "testing/SocialServerScript.h"

#include "protocol/ids/social.pb.h"
#include "testing/ChatFixture.h"

namespace zt::testing {

void SocialServerScript::Install(FakeGameServer& server) {
    using Out = std::vector<FakeGameServer::OutFrame>;
    server.AnswerRequest(pb::ID_FRIEND_LIST_REQUEST, [this](const auto&) {
        std::lock_guard guard(lock_);
        return Out{{pb::ID_FRIEND_LIST_RESPONSE, FriendListBody(friends)}};
    });
    server.AnswerRequest(pb::ID_FRIEND_RECENT_CONTACT_LIST_REQUEST, [this](const auto&) {
        std::lock_guard guard(lock_);
        return Out{{pb::ID_FRIEND_RECENT_CONTACT_LIST_RESPONSE, RecentContactsBody(friends)}};
    });
    server.AnswerRequest(pb::ID_C2S_MAIL_QUERY_LIST_REQUEST, [this](const auto&) {
        std::lock_guard guard(lock_);
        return Out{{pb::ID_S2C_MAIL_QUERY_LIST_RESPONSE, MailListBody(mails)}};
    });
}

std::vector<FakeGameServer::OutFrame> SocialServerScript::EnterFrames() {
    std::lock_guard guard(lock_);
    std::vector<FakeGameServer::OutFrame> out;
    if (greeting) out.push_back({pb::ID_CHAT_BROADCAST, greeting->SerializeAsString()});
    if (!mails.empty()) {
        std::uint32_t unread = 0, notFetched = 0;
        for (const pb::PBMsgMailBrief& brief : mails) {
            if (brief.mail_status() == 2) ++unread;
            if (brief.has_attach()) ++notFetched;
        }
        out.push_back({pb::ID_S2C_MAIL_ENTER_GAME_NOTIFY, MailEnterGameBody(unread, notFetched)});
    }
    return out;
}

}  // namespace zt::testing
