#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "protocol/messages/chat.pb.h"
#include "protocol/records/chat_social.pb.h"
#include "protocol/messages/mail.pb.h"
#include "testing/FakeGameServer.h"

namespace zt::testing {

// The chat, friend and mail side of a loopback game server:
//   2064 (friend list): 2065 with `friends`;
//   2072 (recent contacts): 2073 with `friends` as the recent contacts;
//   2561 (mail list): 2562 with `mails`, code 0;
//   2563 (a mail's content): 2564 with the `contents` entry of that id, code
//     0 (the brief turns read), or NoSuchMailCode;
//   2569 (an attachment): 2570 with the content's items, code 0 (the brief
//     and content lose their attachment), or NoSuchMailCode.
// After entering (EnterFrames): the `greeting` as a broadcast (1798) when
// one is set, and the mailbox counts (2610: unread ones of status 2, those
// with attachments) when `mails` holds any; a while later (LaterFrames,
// once the interface is up) the `horn` likewise.
// Set the knobs before the client enters.
class SocialServerScript {
public:
    // What the demo's friend says on the world channel after the player
    // entered, and the one mail of the demo's mailbox.
    static constexpr const char* DemoGreeting = "Welcome to the world";
    static constexpr std::uint64_t DemoMailId = 4001;
    // The demo's second mail, with an attachment, and the horn its friend blows.
    static constexpr std::uint64_t DemoGiftMailId = 4002;
    static constexpr const char* DemoHorn = "Guild hall opens tonight";
    static constexpr int NoSuchMailCode = -25601;

    std::vector<pb::PBFriend> friends;
    std::vector<pb::PBMsgMailBrief> mails;
    std::optional<pb::PBMsgChatBroadcast> greeting;
    std::vector<pb::PBMsgMail> contents;
    std::optional<pb::PBMsgChatBroadcast> horn;

    void Install(FakeGameServer& server);
    std::vector<FakeGameServer::OutFrame> EnterFrames();
    std::vector<FakeGameServer::OutFrame> LaterFrames();

private:
    // With the lock held.
    pb::PBMsgMailBrief* Brief(std::uint64_t id);
    pb::PBMsgMail* Content(std::uint64_t id);

    std::mutex lock_;
};

}  // namespace zt::testing
