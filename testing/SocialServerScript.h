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
//   2561 (mail list): 2562 with `mails`, code 0.
// After entering (EnterFrames): the `greeting` as a broadcast (1798) when
// one is set, and the mailbox counts (2610: unread ones of status 2, those
// with attachments) when `mails` holds any.
// Set the knobs before the client enters.
class SocialServerScript {
public:
    // What the demo's friend says on the world channel after the player
    // entered, and the one mail of the demo's mailbox.
    static constexpr const char* DemoGreeting = "Welcome to the world";
    static constexpr std::uint64_t DemoMailId = 4001;

    std::vector<pb::PBFriend> friends;
    std::vector<pb::PBMsgMailBrief> mails;
    std::optional<pb::PBMsgChatBroadcast> greeting;

    void Install(FakeGameServer& server);
    std::vector<FakeGameServer::OutFrame> EnterFrames();

private:
    std::mutex lock_;
};

}  // namespace zt::testing
