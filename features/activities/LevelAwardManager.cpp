/*
 * Tracks which level awards the player has claimed and derives the tab and red-point state from
 * them. Each built player entity triggers a list query whose answer replaces claimed_; a
 * successful claim answer then adds one level. The checks compare claimed_ with the configured
 * target levels, so they follow the server's answers and not the requests sent.
 */
#include "features/activities/LevelAwardManager.h"

#include <algorithm>

#include "config/ConfAward.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/activities/LevelAwardHandler.h"
#include "protocol/messages/signin_award.pb.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
}  // namespace

void LevelAwardManager::OnInit() {
    Events()->RegisterEvent(UserEntity::EventUserBuilt, ZT_DELEGATE(this, &LevelAwardManager::OnUserBuilt));
}

const ConfLevelAward* LevelAwardManager::config() {
    // A failed load leaves config_ null, so the next call tries again.
    if (!config_)
        config_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfLevelAward>(ConfigName, "LevelAwardManager");
    return config_;
}

void LevelAwardManager::SendLevelAwardListGetAwardReq() { LevelAwardHandler::SendGetLevelAwardListDataReq(); }

void LevelAwardManager::SendLevelAwardGetAwardReq(std::int32_t level) { LevelAwardHandler::SendGetLevelAwardItemDataReq(level); }

bool LevelAwardManager::IsGetAward(std::int32_t level) const {
    return std::find(claimed_.begin(), claimed_.end(), level) != claimed_.end();
}

bool LevelAwardManager::IsAllAwardGet() {
    const ConfLevelAward* conf = config();
    // all_of is true on an empty range, so without this test an empty list would count as fully
    // claimed and hide the tab.
    if (!conf || conf->level_award_list().empty()) return false;
    return std::all_of(conf->level_award_list().begin(), conf->level_award_list().end(),
                       [this](const ConfLevelAwardList& row) { return IsGetAward(row.target_level()); });
}

bool LevelAwardManager::IsShowRedPoint() {
    const ConfLevelAward* conf = config();
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user || !user->get_Attributes() || !conf) return false;
    const int level = user->get_Attributes()->get_level();
    return std::any_of(conf->level_award_list().begin(), conf->level_award_list().end(), [&](const ConfLevelAwardList& row) {
        // At level 30 with targets 10, 20 and 40 and only 10 claimed, 20 makes this true; 40 is
        // not reached yet.
        return row.target_level() <= level && !IsGetAward(row.target_level());
    });
}

void LevelAwardManager::OnLevelAwardDrawReceiveRes(const pb::PBMsgS2CLevelAwardItemDrawResponse* message) {
    if (!message) return;
    // A level already in the list is not added twice, but ClaimedEvent still goes out.
    if (!IsGetAward(message->level_tartget())) claimed_.push_back(message->level_tartget());
    Events()->PushEvent(ClaimedEvent, true, 0.0f);
}

void LevelAwardManager::OnLevelAwardListDrawReceiveRes(const pb::PBMsgS2CLevelAwardQueryListResponse* message) {
    if (!message) return;
    claimed_.assign(message->level_targrt().begin(), message->level_targrt().end());
}

}  // namespace zt
