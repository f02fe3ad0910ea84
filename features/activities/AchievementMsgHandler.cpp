/*
 * Registers typed delegates for two server messages and passes their contents to AchievementMgr.
 * RegisterMessageHandler has to run before either message can reach its handler, and the handlers
 * keep no state of their own.
 */
#include "features/activities/AchievementMsgHandler.h"

#include <vector>

#include "features/activities/AchievementMgr.h"
#include "net/NetManager.h"
#include "protocol/ids/reward_shop_rank.pb.h"

namespace zt {

void AchievementMsgHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    net->Register<pb::PBMsgAchievementS2CCompleteAchievementOldNotify>(
        pb::ID_ACHIEVEMENT_S2C_COMPLETE_ACHIEVEMENT_OLD_NOTIFY,
        ZT_DELEGATE(this, &AchievementMsgHandler::OnCompleteAchievementOldNotify));
    net->Register<pb::PBMsgAchievementS2CCompleteAchievementNotify>(
        pb::ID_ACHIEVEMENT_S2C_COMPLETE_ACHIEVEMENT_NOTIFY,
        ZT_DELEGATE(this, &AchievementMsgHandler::OnCompleteAchievementNotify));
}

void AchievementMsgHandler::OnCompleteAchievementOldNotify(
    int, const std::shared_ptr<pb::PBMsgAchievementS2CCompleteAchievementOldNotify>& message) {
    if (!message) return;
    // These pointers refer to entries inside the message and are valid only while it lives, so the
    // receiver must copy whatever it wants to keep.
    std::vector<const pb::PBMsgAchievementComplete*> records;
    for (const pb::PBMsgAchievementComplete& record : message->complete_achievement()) records.push_back(&record);
    Singleton<AchievementMgr>::GetInstance()->OnAchievementCompleteOldNotify(records);
}

void AchievementMsgHandler::OnCompleteAchievementNotify(
    int, const std::shared_ptr<pb::PBMsgAchievementS2CCompleteAchievementNotify>& message) {
    // Reading an unset protobuf field yields a default record, which would otherwise be reported
    // as a completion.
    if (!message || !message->has_complete_achievement()) return;
    Singleton<AchievementMgr>::GetInstance()->OnAchievementCompleteNotify(message->complete_achievement());
}

}  // namespace zt
