#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "testing/FakeGameServer.h"

namespace zt::testing {

// The marriage side of a loopback game server for two players: connection 1
// plays the husband, connection 2 the wife.
//   7681 (propose): 7683 to both with the two roles;
//   7684 (answer): 7686 to both with the requester's role and answer; once
//     both agreed, 7701 to each with its own record (married at `marryTime`);
//   7687 (ask for divorce): 7689 to both; 7690 (answer): 7692 to both;
//   7693 (forced divorce): 7694 with `forceBreakCode`;
//   7695 (intimacy gift): 7696 with the index and `pointGiftCode`;
//   7699 (free gift): 7700 with `freeGiftCode` and `freeGiftTime`;
//   7702 (march): 7708 to both, begun at `marchBegin`, `marchSeconds` long,
//     with `candies` (kind, count);
//   7704 (hand out candy): 7705 with code 0, then 7708 to both with one
//     piece fewer of that kind;
//   7706 (buy candy): 7707 with `buyCandyCode`.
// Set the knobs before the requests come.
class MarryServerScript {
public:
    struct Player {
        std::int32_t roleId = 0;
        std::string name;
    };
    std::array<Player, 2> players{{{500, "groom"}, {600, "bride"}}};
    std::int32_t marryTime = 0;
    std::int32_t forceBreakCode = 0;
    std::int32_t pointGiftCode = 0;
    std::int32_t freeGiftCode = 0;
    std::int32_t freeGiftTime = 0;
    std::int32_t buyCandyCode = 0;
    std::int32_t marchBegin = 0;
    std::int32_t marchSeconds = 600;
    std::vector<std::pair<std::int32_t, std::int32_t>> candies;

    void Install(FakeGameServer& server);

private:
    std::vector<FakeGameServer::OutFrame> Answer(const FakeGameServer::ReceivedFrame& request);
    std::vector<FakeGameServer::OutFrame> Record(int connection) const;
    std::string MarchBody(int status) const;

    std::mutex lock_;
    std::array<bool, 2> agreed_{};
};

}  // namespace zt::testing
