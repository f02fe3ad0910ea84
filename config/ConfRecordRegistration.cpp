#include "config/ConfRecordRegistration.h"

#include "config/ConfCharacterSheet.h"
#include "config/ConfPreloadAnimation.h"
#include "config/ConfScene.h"
#include "config/ConfSkill.h"
#include "config/ConfSkillLogic.h"
#include "config/ConfUIInfo.h"
#include "config/RecordTypeRegistry.h"

namespace zt {

void RegisterConfRecords(RecordTypeRegistry& registry) {
    registry.Register<ConfUIPanelInfo>();
    registry.Register<ConfUIPanelInfoList>();
    registry.Register<ConfUILayerInfo>();
    registry.Register<ConfUILayerList>();
    registry.Register<ConfUIInfo>();
    registry.Register<ConfLevel>();
    registry.Register<ConfLevelConfig>();
    registry.Register<ConfBornPosition>();
    registry.Register<ConfCreatorInfo>();
    registry.Register<ConfCreature>();
    registry.Register<ConfMapAreaInfo>();
    registry.Register<ConfMapAreaList>();
    registry.Register<ConfPointInfo>();
    registry.Register<ConfWayPoint>();
    registry.Register<ConfMap>();
    registry.Register<ConfMapInfo>();
    registry.Register<ConfMarkInfo>();
    registry.Register<ConfSceneClient>();
    registry.Register<ConfScene>();
    registry.Register<ConfPortal>();
    registry.Register<ConfScenePortalInfo>();
    registry.Register<ConfScenePortal>();
    registry.Register<ConfPreloadAnimation>();
    registry.Register<ConfTeleportInfo>();
    registry.Register<ConfCharacterControlInfo>();
    registry.Register<ConfIconInfo>();
    registry.Register<ConfCharacterClientInfo>();
    registry.Register<ConfCharacterGatherData>();
    registry.Register<ConfDynamicBlockInfo>();
    registry.Register<ConfCharacterSheet>();
    registry.Register<ConfSkill>();
    registry.Register<ConfSkillUILevelUp>();
    registry.Register<ConfSkillUI>();
    registry.Register<ConfSkillExpress>();
    registry.Register<ConfSkillSpecial>();
    registry.Register<ConfSkillAreaInfo>();
    registry.Register<ConfSkillActionInfo>();
    registry.Register<ConfSkillActionList>();
    registry.Register<ConfSkillTargetActionInfo>();
    registry.Register<ConfTodoCDInfo>();
    registry.Register<ConfSkillLogic>();
}

}  // namespace zt
