#pragma once

#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/guide_achievement.pb.h"

namespace zt {

// The achievement module's two notices, handed to AchievementMgr: the
// completion times of achievements completed earlier, and one completion
// as it happens. The client sends nothing here; a reward is claimed by
// committing the achievement's task.
class AchievementMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    void OnCompleteAchievementOldNotify(int id,
                                        const std::shared_ptr<pb::PBMsgAchievementS2CCompleteAchievementOldNotify>& message);
    void OnCompleteAchievementNotify(int id, const std::shared_ptr<pb::PBMsgAchievementS2CCompleteAchievementNotify>& message);
};

}  // namespace zt
