/*
 * Fills the registry passed in with the zt::ConfRuntime record classes, one Register<T>() call per
 * class, going through the scene, fight setting, marriage, role creation, camp and property
 * library groups in turn. The function keeps no state of its own and reads no data; its effect is
 * on the registry reference. Within the scene group a nested record is registered ahead of the
 * record that holds it.
 */
#include "config/ConfRuntimeRecordRegistration.h"

#include "config/ConfRuntimeScene.h"
#include "config/PBCampConfig.h"
#include "config/PBCreatePlayerConfig.h"
#include "config/PBFightSettingConfig.h"
#include "config/PBMarryConfig.h"
#include "config/PropertyLibrary.h"
#include "config/RecordTypeRegistry.h"

namespace zt {

// Because the classes are template arguments, renaming or removing one stops the build here, but a
// new record class that is not added to this list still compiles and simply gets no entry from
// this function. Add new classes by hand, next to their group.
void RegisterConfRuntimeRecords(RecordTypeRegistry& registry) {
    // The first 21 calls, down to ConfSceneExpand, cover the classes declared in
    // ConfRuntimeScene.h. The ConfRuntime:: qualifier matters, since the scene subsystem has a
    // ConfScene of its own.
    registry.Register<ConfRuntime::SceneInfo>();
    registry.Register<ConfRuntime::ConfScene>();
    registry.Register<ConfRuntime::ConfSceneResource>();
    registry.Register<ConfRuntime::ConfEnterConditionItem>();
    registry.Register<ConfRuntime::ConfEnterCondition>();
    registry.Register<ConfRuntime::ConfPlayerHP>();
    registry.Register<ConfRuntime::ConfMove>();
    registry.Register<ConfRuntime::ConfShowSkill>();
    registry.Register<ConfRuntime::ConfNeedCamp>();
    registry.Register<ConfRuntime::ConfPlayerCamp>();
    registry.Register<ConfRuntime::ConfPetEntity>();
    registry.Register<ConfRuntime::ConfTrumpEntity>();
    registry.Register<ConfRuntime::ConfMountEntity>();
    registry.Register<ConfRuntime::ConfOtherEntity>();
    registry.Register<ConfRuntime::ConfReviveType>();
    registry.Register<ConfRuntime::ConfRevive>();
    registry.Register<ConfRuntime::ConfPlayerAction>();
    registry.Register<ConfRuntime::ConfLeaveWayTpl>();
    registry.Register<ConfRuntime::ConfLeaveDungeonWay>();
    registry.Register<ConfRuntime::ConfInviteTpl>();
    registry.Register<ConfRuntime::ConfSceneExpand>();
    // None of the classes from here on is declared in the scene header; they need the other record
    // includes above.
    registry.Register<ConfRuntime::PBWarning>();
    registry.Register<ConfRuntime::PBAutoFightTacticsInfo>();
    registry.Register<ConfRuntime::PBAutoFightTactics>();
    registry.Register<ConfRuntime::PBFightSettingConfig>();
    registry.Register<ConfRuntime::PBMarryBaseConfig>();
    registry.Register<ConfRuntime::PBBreakMarryConfig>();
    registry.Register<ConfRuntime::PBMarryKeyDayGift>();
    registry.Register<ConfRuntime::PBMarryKeyDayGiftList>();
    registry.Register<ConfRuntime::PBMarryPointGift>();
    registry.Register<ConfRuntime::PBMarryPointGiftList>();
    registry.Register<ConfRuntime::PBMarryCandy>();
    registry.Register<ConfRuntime::PBMarryMarchData>();
    registry.Register<ConfRuntime::PBMarryMarch>();
    registry.Register<ConfRuntime::PBMarryConfig>();
    registry.Register<ConfRuntime::PBMarryActivity>();
    registry.Register<ConfRuntime::PBMarryClientType>();
    registry.Register<ConfRuntime::PBMarryClientTypeList>();
    registry.Register<ConfRuntime::PBMarryNPCInfo>();
    registry.Register<ConfRuntime::PBMarryClientConfig>();
    registry.Register<ConfRuntime::PBCreatePlayerBaseInfo>();
    registry.Register<ConfRuntime::PBCreatePlayerCameraInfo>();
    registry.Register<ConfRuntime::PBHuaJuanParamter>();
    registry.Register<ConfRuntime::PBSceneParamer>();
    registry.Register<ConfRuntime::PBCreatePlayerConfig>();
    registry.Register<ConfRuntime::PBCampConfig>();
    registry.Register<ConfRuntime::PBPlayerPKConfig>();
    registry.Register<ConfRuntime::PBPlayerModeBase>();
    registry.Register<ConfRuntime::PBPlayerModeTpl>();
    registry.Register<ConfRuntime::PBRaceRelation>();
    registry.Register<ConfRuntime::PBRaceRelationList>();
    registry.Register<ConfRuntime::PropertyLibraryInfo>();
    registry.Register<ConfRuntime::PropertyLibrary>();
}

}  // namespace zt
