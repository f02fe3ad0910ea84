#pragma once

#include <memory>

#include "net/MsgHandlerBase.h"

namespace zt::pb {
class PBMsgCodeNotify;
class PBSkillInfoList;
}

namespace zt {

// The log-in flow's messages. So far only the bare return code the server
// sends (269) is bound; the log-in exchange joins it with the login flow.
class LoginMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    // Presents the code through the shared return-code handler, without arguments.
    static void OnCodeNotify(int id, const std::shared_ptr<pb::PBMsgCodeNotify>& record);
    // The player's skill list; event 1601 once the records are built.
    static constexpr int SkillListEvent = 1601;
    static void OnSkillResponse(int id, const std::shared_ptr<pb::PBSkillInfoList>& record);
};

}  // namespace zt
