#pragma once

#include <functional>
#include <vector>

#include "protocol/messages/activity.pb.h"
#include "protocol/messages/task.pb.h"
#include "testing/FakeGameServer.h"

namespace zt::testing {

// The task and activity side of a loopback game server, with the demo's
// small task chain (9101 taken and handed in at the trader, then 9102) and
// one activity with the player's liveness:
//   after entering: 1331 with 9101 acceptable, 4096 with the activity and
//     the liveness;
//   1283 accept of 9101: 1284 with code 0, then 1328 with 9101 completed
//     (its one target met); of any other task: 1284 with `RefusedCode`;
//   524 the end of a cutscene: printed, not answered;
//   1287 commit of 9101: 1288 with code 0, then 1328 with 9101 committed
//     and 9102 acceptable, then what `handInAward` gives; of any other
//     task: 1288 with `RefusedCode`.
class TaskServerScript {
public:
    static constexpr int DemoTask = 9101, DemoNextTask = 9102;
    // The cutscene 9101 plays before it is offered (a title card, then a
    // three-line dialogue); its end comes back as 524.
    static constexpr int DemoCutscene = 9201, DemoStory = 9301;
    static constexpr const char* DemoCutsceneTitle = "demo_title";
    static constexpr int DemoStoryLines = 3;
    static constexpr int DemoActivity = 1001020001, DemoLiveness = 20;
    static constexpr int RefusedCode = -50003;

    static pb::PBMsgS2CTaskOldNotify TaskList();
    static pb::PBMsgS2CActivityListNotify ActivityList();
    // The frames the server sends after the player entered.
    std::vector<FakeGameServer::OutFrame> EnterFrames() const;
    void Install(FakeGameServer& server);

    // Frames the hand-in of 9101 brings after its answers (a level rise, say);
    // called on the server's thread, so it must guard what it reads.
    std::function<std::vector<FakeGameServer::OutFrame>()> handInAward;
};

}  // namespace zt::testing
