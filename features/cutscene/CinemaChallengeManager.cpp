/*
 * Answers questions about the cinema dungeons from one config: which exist, which level they need
 * and which row a list should preselect. Init must run first; until then, or if the config is not
 * found, lookups give 0 or null and callers have to check.
 */
#include "features/cutscene/CinemaChallengeManager.h"

#include "config/ConfCutscene.h"
#include "config/ConfScene.h"
#include "config/ConfStoryConfig.h"
#include "config/XmlConfigManager.h"
#include "features/activities/ActivityMsgHandler.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

void CinemaChallengeManager::Init() {
    config_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfTeamCinemaConfig>(ConfigName, "CinemaChallengeManager");
    SetInited(true);
}

std::int32_t CinemaChallengeManager::get_activityId() const { return config_ ? config_->activity_id() : 0; }

const std::vector<ConfCinemaChallengeItem>* CinemaChallengeManager::get_cinemaDungeonList() const {
    return config_ ? &config_->entrance() : nullptr;
}

const ConfCinemaChallengeItem* CinemaChallengeManager::GetCineamDungeonById(std::int32_t sceneId) const {
    if (!config_) return nullptr;
    for (const ConfCinemaChallengeItem& item : config_->entrance())
        if (item.scene_id() == sceneId) return &item;
    return nullptr;
}

// An unknown scene gives level 0, so SelectedRow treats it as open to a player of any level from 0
// up.
std::int32_t CinemaChallengeManager::GetCinemaDungeonLv(std::int32_t sceneId) {
    const ConfScene* scene = ZtSceneManager::GetConfSceneById(sceneId);
    return scene ? scene->min_enter_level() : 0;
}

// Later matches replace earlier ones. With no preselected scene and rows needing levels 10, 20 and
// 30, a level 25 player gets row 1. Row 0 is returned when there is no list or nothing matches.
std::int32_t CinemaChallengeManager::SelectedRow(std::int32_t preselectSceneId, std::int32_t playerLevel) const {
    const std::vector<ConfCinemaChallengeItem>* list = get_cinemaDungeonList();
    std::int32_t selected = 0;
    if (!list) return selected;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const ConfCinemaChallengeItem& item = (*list)[i];
        if (preselectSceneId != 0 && preselectSceneId == item.scene_id())
            selected = static_cast<std::int32_t>(i);
        else if (playerLevel >= GetCinemaDungeonLv(item.scene_id()))
            selected = static_cast<std::int32_t>(i);
    }
    return selected;
}

void CinemaChallengeManager::SendBuyTimes() { ActivityMsgHandler::SendActivityBuyTimesRequest(BuyActivityId, 1); }

}  // namespace zt
