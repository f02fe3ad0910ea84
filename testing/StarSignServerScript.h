#pragma once

#include <cstdint>
#include <vector>

#include "testing/FakeGameServer.h"

namespace zt::testing {

// The star-sign and soul-star side of a loopback game server.
//   after entering: 10240 the demo's fates, 10249 its lucky signs and 10263
//   its soul stars.
//   10252 (comments of today): answered by 10253 with the demo's comments.
//   10264 (train a soul star): answered by 10265 with TrainGain more
//   experience on that star; an unknown star is answered with
//   UnknownStarCode.
class StarSignServerScript {
public:
    static constexpr std::int32_t DemoSoulStar = 3, DemoSoulStarExp = 10, TrainGain = 5, DemoPower = 120,
                                  UnknownStarCode = -1;
    static constexpr std::int32_t DemoLuckySigns[] = {3, 7};
    static constexpr const char* DemoComments[] = {"A bright week ahead", "The stars favour the bold"};

    void Install(FakeGameServer& server);
    std::vector<FakeGameServer::OutFrame> EnterFrames() const;
};

}  // namespace zt::testing
