/*
 * Plays the chat, friend and mail part of a fake game server from lists held in memory. Install
 * registers one handler per request, while EnterFrames and LaterFrames build the messages the
 * server sends unasked. A mail is split between a brief and a content entry joined by mail id, and
 * reading it or taking its attachment changes that state for later answers. Handlers and frame
 * builders all work under the one lock.
 */
#include "testing/SocialServerScript.h"

#include "protocol/ids/social.pb.h"
#include "testing/ChatFixture.h"

namespace zt::testing {

// The handlers capture this object, so it must outlive the server's use of them.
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
    server.AnswerRequest(pb::ID_C2S_MAIL_QUERY_CONTENT_REQUEST, [this](const FakeGameServer::ReceivedFrame& frame) {
        pb::PBMsgC2SMailQueryContentRequest request;
        request.ParseFromString(frame.body);
        std::lock_guard guard(lock_);
        pb::PBMsgS2CMailQueryContentResponse response;
        pb::PBMsgMail* content = Content(request.mail_id());
        pb::PBMsgMailBrief* brief = Brief(request.mail_id());
        // Both halves are needed: a mail with only a brief or only a content entry is answered
        // like an unknown one.
        if (content && brief) {
            // Only an unread mail changes here; one set to status 1 by an attachment fetch keeps
            // it when opened again.
            if (brief->mail_status() == 2) brief->set_mail_status(3);
            *response.mutable_mail() = *content;
        } else {
            response.set_ret_code(NoSuchMailCode);
        }
        return Out{{pb::ID_S2C_MAIL_QUERY_CONTENT_RESPONSE, response.SerializeAsString()}};
    });
    server.AnswerRequest(pb::ID_C2S_MAIL_GET_ATTACH_REQUEST, [this](const FakeGameServer::ReceivedFrame& frame) {
        pb::PBMsgC2SMailGetAttachRequest request;
        request.ParseFromString(frame.body);
        std::lock_guard guard(lock_);
        pb::PBMsgS2CMailGetAttachResponse response;
        // The request's fields are echoed on failure too.
        response.set_mail_id(request.mail_id());
        response.set_mail_type(request.mail_type());
        response.set_is_one_key(request.is_one_key());
        pb::PBMsgMail* content = Content(request.mail_id());
        pb::PBMsgMailBrief* brief = Brief(request.mail_id());
        // The brief's flag decides, so a second fetch of the same attachment gets NoSuchMailCode.
        if (content && brief && brief->has_attach()) {
            *response.mutable_props_list() = content->props_list();
            // Must follow the copy into the response, or the answer would carry no items.
            content->clear_props_list();
            brief->set_has_attach(false);
            brief->set_mail_status(1);
        } else {
            response.set_ret_code(NoSuchMailCode);
        }
        return Out{{pb::ID_S2C_MAIL_GET_ATTACH_RESPONSE, response.SerializeAsString()}};
    });
}

// Returns the first match, or null. The pointer leads into the vector, so it is good only until
// the vector changes.
pb::PBMsgMailBrief* SocialServerScript::Brief(std::uint64_t id) {
    for (pb::PBMsgMailBrief& brief : mails)
        if (brief.mail_id() == id) return &brief;
    return nullptr;
}

pb::PBMsgMail* SocialServerScript::Content(std::uint64_t id) {
    for (pb::PBMsgMail& content : contents)
        if (content.mail_id() == id) return &content;
    return nullptr;
}

// The horn is not consumed: each call returns it again.
std::vector<FakeGameServer::OutFrame> SocialServerScript::LaterFrames() {
    std::lock_guard guard(lock_);
    if (!horn) return {};
    return {{pb::ID_CHAT_BROADCAST, horn->SerializeAsString()}};
}

std::vector<FakeGameServer::OutFrame> SocialServerScript::EnterFrames() {
    std::lock_guard guard(lock_);
    std::vector<FakeGameServer::OutFrame> out;
    if (greeting) out.push_back({pb::ID_CHAT_BROADCAST, greeting->SerializeAsString()});
    if (!mails.empty()) {
        // The counts are independent: an unread mail with an attachment adds to both. Two mails of
        // status 2, one with an attachment, give 2 and 1.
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
