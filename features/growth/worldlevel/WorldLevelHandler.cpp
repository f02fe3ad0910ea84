#include "features/growth/worldlevel/WorldLevelHandler.h"

#include "net/NetManager.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/messages/world_level.pb.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

void WorldLevelHandler::WorldLevelDataRequest() {
    MonoBehaviourSingle<NetManager>::GetInstance()->Send(pb::ID_C2S_WORLD_LEVEL_DATA_REQUEST,
                                                         pb::PBMsgC2SWorldLevelDataRequest());
}

bool WorldLevelManager::IsWorldLevelTipsPanelShow() {
    return SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(TipsPanelName);
}

bool WorldLevelManager::IsWorldLevelRankListPanelShow() {
    return SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(RankListPanelName);
}

void WorldLevelManager::OpenWorldLevelPanel(const std::string& fromPanel) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(WorldLevelPanelName, true, fromPanel);
}

}  // namespace zt
