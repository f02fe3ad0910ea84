#include "config/ConfRecordRegistration.h"

#include "config/ConfAchievement.h"
#include "config/ConfActivitiesConfig.h"
#include "config/ConfAnimationFxSet.h"
#include "config/ConfAnimationSpeed.h"
#include "config/ConfAudio.h"
#include "config/ConfAudioConfig.h"
#include "config/ConfAward.h"
#include "config/ConfBubbleTalk.h"
#include "config/ConfChannelConfig.h"
#include "config/ConfCharacterSheet.h"
#include "config/ConfChatChannelData.h"
#include "config/ConfChatPrivateInfo.h"
#include "config/ConfClientSetting.h"
#include "config/ConfCommonInteractive.h"
#include "config/ConfCommonProgress.h"
#include "config/ConfCommonTips.h"
#include "config/ConfConstellationConfig.h"
#include "config/ConfCurrencyExchangeSetting.h"
#include "config/ConfCutscene.h"
#include "config/ConfDeviceInfoConfig.h"
#include "config/ConfEquip.h"
#include "config/ConfEquipEngraveData.h"
#include "config/ConfEquipGem.h"
#include "config/ConfEvolutionConfig.h"
#include "config/ConfExpAdd.h"
#include "config/ConfFashion.h"
#include "config/ConfFlyAnimationFxSet.h"
#include "config/ConfFriend.h"
#include "config/ConfGMList.h"
#include "config/ConfGuides.h"
#include "config/ConfGuild.h"
#include "config/ConfGuildActivity.h"
#include "config/ConfHeadInfoConfig.h"
#include "config/ConfItemBase.h"
#include "config/ConfItemDigit.h"
#include "config/ConfJianHunConfig.h"
#include "config/ConfMail.h"
#include "config/ConfMountConfig.h"
#include "config/ConfMountSheet.h"
#include "config/ConfMsgCodeEx.h"
#include "config/ConfNPCBehaviourConfig.h"
#include "config/ConfNewServer.h"
#include "config/ConfOfflineArenaConfig.h"
#include "config/ConfOpenFunctionConfig.h"
#include "config/ConfPersonalShopList_UI.h"
#include "config/ConfPet.h"
#include "config/ConfPetCommon.h"
#include "config/ConfPetSkill.h"
#include "config/ConfPlayerTempleteList.h"
#include "config/ConfPortrait.h"
#include "config/ConfPreloadAnimation.h"
#include "config/ConfPresentGiftsRoot.h"
#include "config/ConfPropertyRule.h"
#include "config/ConfQuality.h"
#include "config/ConfRankList_UI.h"
#include "config/ConfScene.h"
#include "config/ConfSkill.h"
#include "config/ConfSkillIdList.h"
#include "config/ConfSkillLogic.h"
#include "config/ConfSoulStarConfig.h"
#include "config/ConfStaticString.h"
#include "config/ConfStoryConfig.h"
#include "config/ConfSystemSetting.h"
#include "config/ConfTaskInfo.h"
#include "config/ConfTeamHudFuncList.h"
#include "config/ConfTianMing.h"
#include "config/ConfTitle.h"
#include "config/ConfTitleItem.h"
#include "config/ConfTreasure.h"
#include "config/ConfUIInfo.h"
#include "config/ConfWorldLevel.h"
#include "config/ConfXinmoConfig.h"
#include "config/Confchange_camp.h"
#include "config/Exp_info.h"
#include "config/PBAtlasGroupConfig.h"
#include "config/PBAutoFightSetting.h"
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
    registry.Register<ConfAchievementInfo>();
    registry.Register<ConfAchievement2Type>();
    registry.Register<ConfAchievement1Type>();
    registry.Register<ConfAchievementLevel>();
    registry.Register<ConfAchievement>();
    registry.Register<ConfAwardDetail>();
    registry.Register<ConfAwardDetailList>();
    registry.Register<ConfAward>();
    registry.Register<ConfGrowupAwardItem>();
    registry.Register<ConfGrowupAward>();
    registry.Register<ConfLevelAwardList>();
    registry.Register<ConfLevelAward>();
    registry.Register<ConfClient_info>();
    registry.Register<ConfSevenday_award>();
    registry.Register<ConfActivitySevenDay>();
    registry.Register<MonthCard>();
    registry.Register<ConfMonthCard>();
    registry.Register<ConfRule>();
    registry.Register<ConfDraw>();
    registry.Register<ConfMonthAward>();
    registry.Register<ConfMonth>();
    registry.Register<ConfMonthAccumulateAward>();
    registry.Register<ConfAccumulateAward>();
    registry.Register<ConfSlot>();
    registry.Register<Confwheel>();
    registry.Register<ConfOnLineWheel>();
    registry.Register<ConfReplenishCostItem>();
    registry.Register<ConfReplenishCost>();
    registry.Register<ConfSignins>();
    registry.Register<ConfTimeSpace>();
    registry.Register<ConfActSetting>();
    registry.Register<ConfActivityCategory>();
    registry.Register<ConfDungeonItem>();
    registry.Register<ConfActDungeon>();
    registry.Register<ConfActNpc>();
    registry.Register<ConfActProp>();
    registry.Register<ConfActivityInfo>();
    registry.Register<ConfActivityPushItem>();
    registry.Register<ConfActivityPush>();
    registry.Register<ConfLivenessReward>();
    registry.Register<ConfActivitiesConfig>();
    registry.Register<ConfCalendarItem>();
    registry.Register<ConfCalendarDay>();
    registry.Register<ConfActivityCalendar>();
    registry.Register<Comment>();
    registry.Register<ConfBubbleTalkAction>();
    registry.Register<ConfBubbleTalk>();
    registry.Register<Confchange_camp>();
    registry.Register<ConfcampItem>();
    registry.Register<Confcamplist>();
    registry.Register<Confjunxian>();
    registry.Register<Confjunxian_cfg>();
    registry.Register<ConfjudianTimeTip>();
    registry.Register<ConfjudianClient>();
    registry.Register<ConfChatConsumeData>();
    registry.Register<ConfChatChannelInfo>();
    registry.Register<ConfChatChannelData>();
    registry.Register<ConfFaceIcon>();
    registry.Register<ConfExpression>();
    registry.Register<ConfTitleItem>();
    registry.Register<ConfPlotItem>();
    registry.Register<ConfBlackItem>();
    registry.Register<ConfCameraItem>();
    registry.Register<ConfChapterItem>();
    registry.Register<ConfCinemaFakeItem>();
    registry.Register<ConfCinemaItem>();
    registry.Register<ConfDialogItem>();
    registry.Register<ConfCutsceneAction>();
    registry.Register<ConfCutscene>();
    registry.Register<ConfCinemaAside>();
    registry.Register<ConfCinemaChapter>();
    registry.Register<ConfCinemaPlot>();
    registry.Register<ConfCinemaTitle>();
    registry.Register<ConfCinemaConfig>();
    registry.Register<ConfCinemaChallengeItem>();
    registry.Register<ConfStoryBranch>();
    registry.Register<ConfStoryItem>();
    registry.Register<ConfStoryConfig>();
    registry.Register<ConfTeamCinemaConfig>();
    registry.Register<ConfUserComment>();
    registry.Register<ConfRobotComment>();
    registry.Register<ConfComment>();
    registry.Register<ConfConstellationItem>();
    registry.Register<ConfFateItem>();
    registry.Register<ConfConstellationConfig>();
    registry.Register<ConfBasicProperty>();
    registry.Register<ConfItemDetail>();
    registry.Register<ConfGiftNode>();
    registry.Register<ConfDiscribeData>();
    registry.Register<ConfItemInfo>();
    registry.Register<ConfConsumeInfo>();
    registry.Register<ConfShopItemInfo>();
    registry.Register<ConfItemShopList>();
    registry.Register<ConfExpAddDetail>();
    registry.Register<ConfExpAdd>();
    registry.Register<ConfRechargePanelTagList>();
    registry.Register<ConfRecharge>();
    registry.Register<ConfReviveConfig>();
    registry.Register<ConfShopItemGroups>();
    registry.Register<ConfShopBottomInfo>();
    registry.Register<ConfShopIdInfo>();
    registry.Register<ConfShopListInfo>();
    registry.Register<ConfShopList>();
    registry.Register<GemResonant>();
    registry.Register<ConfGemResonant>();
    registry.Register<Slot>();
    registry.Register<EquipSlot>();
    registry.Register<ConfGemHole>();
    registry.Register<ConfGemInfo>();
    registry.Register<ConfGemType>();
    registry.Register<ConfGemInfoList>();
    registry.Register<GemLevel>();
    registry.Register<ConfGemOpenLv>();
    registry.Register<ConfGem_Price_Item>();
    registry.Register<ConfGem_Price>();
    registry.Register<ConfEquipGem>();
    registry.Register<ConfStrengthenRuleInfo>();
    registry.Register<ConfStrengthenLevelRule>();
    registry.Register<ConfStrengthenInfo>();
    registry.Register<ConfStrengthenLevel>();
    registry.Register<ConfRandomColor>();
    registry.Register<ConfSpecialColor>();
    registry.Register<ConfSlnConsume>();
    registry.Register<ConfWardrobeGradeInfo>();
    registry.Register<ConfWardrobeGrade>();
    registry.Register<ConfEngraveResonate>();
    registry.Register<ConfEquipEngraveInfo>();
    registry.Register<ConfEquipEngraveResonateInfo>();
    registry.Register<ConfEquipEngraveData>();
    registry.Register<ConfEquipRefine>();
    registry.Register<ConfEquipnStampInfo>();
    registry.Register<ConfEquipStamp>();
    registry.Register<ConfEquipPromoteInfo>();
    registry.Register<ConfEquipPromoteData>();
    registry.Register<ConfEquipStrengthen>();
    registry.Register<ConfEquipSuitRankEffectItem>();
    registry.Register<ConfEquipSuitLevelEffectItem>();
    registry.Register<ConfEquipSuitEffectItem>();
    registry.Register<ConfEquipSuitEffectConfig>();
    registry.Register<ConfEvolutionItem>();
    registry.Register<ConfEvolutionGroup>();
    registry.Register<ConfEvolutionLevel>();
    registry.Register<ConfEvolutionScore>();
    registry.Register<ConfEvolutionTag>();
    registry.Register<ConfEvolutionTargetItem>();
    registry.Register<ConfEvolutionTarget>();
    registry.Register<ConfEvolutionConfig>();
    registry.Register<ConfFashionBaseInfo>();
    registry.Register<ConfFashionDefaultId>();
    registry.Register<ConfFashionModuelInfo>();
    registry.Register<ConfFashionClientInfo>();
    registry.Register<ConfFashion>();
    registry.Register<ConfFashionColorInfo>();
    registry.Register<ConfFashionColorGroup>();
    registry.Register<ConfFashionId>();
    registry.Register<ConfFashionIdGroup>();
    registry.Register<ConfFashionColors>();
    registry.Register<ConfColorLib>();
    registry.Register<ConfFashionSystemInfo>();
    registry.Register<Exp_info>();
    registry.Register<JubaoDonate>();
    registry.Register<ConfWinPointData>();
    registry.Register<ConfResPointData>();
    registry.Register<ConfSingleMatchAward>();
    registry.Register<ConfSeasonRankAward>();
    registry.Register<ConfFriendApplyAutoDelete>();
    registry.Register<ConfFriendShip>();
    registry.Register<ConfFriend>();
    registry.Register<ConfEquipRefineInfo>();
    registry.Register<ConfEquipFurnace>();
    registry.Register<ConfFurnace>();
    registry.Register<ConfGuideStep>();
    registry.Register<ConfGuide>();
    registry.Register<ConfGuides>();
    registry.Register<ConfInteractButton>();
    registry.Register<ConfInteractBtnList>();
    registry.Register<ConfInteractShowInfo>();
    registry.Register<ConfCommonInteractive>();
    registry.Register<ConfGuildBase>();
    registry.Register<ConfGuildBossData>();
    registry.Register<ConfGuildBossInfo>();
    registry.Register<ConfChallengeTime>();
    registry.Register<ConfGuildChallenge>();
    registry.Register<ConfGuildJoinLevel>();
    registry.Register<ConfGuildJoinLevelList>();
    registry.Register<ConfLivenessInfo>();
    registry.Register<ConfLiveness>();
    registry.Register<ConfGuildLiveness>();
    registry.Register<ConfGuildRuqin>();
    registry.Register<ConfGuildTitle>();
    registry.Register<ConfGuildTitleList>();
    registry.Register<ConfHotpotData>();
    registry.Register<ConfGuild>();
    registry.Register<ConfGuildActivityDetail>();
    registry.Register<ConfGuildActivity>();
    registry.Register<ConfJiJianTaiBaseDetail>();
    registry.Register<ConfJiJianTaiBaseList>();
    registry.Register<ConfJiJianTaiBase>();
    registry.Register<ConfJiJianTaiSlotDetail>();
    registry.Register<ConfJiJianTaiSlotList>();
    registry.Register<ConfJiJianTai>();
    registry.Register<ConfCommon>();
    registry.Register<ConfJuBaoShu>();
    registry.Register<ConfGuildBuildingDetail>();
    registry.Register<ConfGuildBuildingList>();
    registry.Register<ConfJunTianDian>();
    registry.Register<ConfGuildBuilding>();
    registry.Register<ConfGuildChuanGongBaseInfo>();
    registry.Register<ConfGuildChuangongConfig>();
    registry.Register<ConfModuleFashionOpen>();
    registry.Register<ConfModuleGuildOpen>();
    registry.Register<ConfModuleOpen>();
    registry.Register<ConfGuildBattleConsume>();
    registry.Register<ConfGuildBattleDungeon>();
    registry.Register<ConfGuildBattleGroupAward>();
    registry.Register<ConfGuildBattleConfig>();
    registry.Register<ConfHeadInfo>();
    registry.Register<ConfHeadInfoConfig>();
    registry.Register<ConfHudButtonInfo>();
    registry.Register<ConfHudButtonsPanel>();
    registry.Register<ConfHudButtonOrderTypeInfo>();
    registry.Register<ConfRolePanelButtons>();
    registry.Register<ConfHudButtonOrders>();
    registry.Register<ConfHudTriggerInfo>();
    registry.Register<ConfHudTriggerData>();
    registry.Register<ConfPanelHudName>();
    registry.Register<ConfPanelHudTypeInfo>();
    registry.Register<ConfPanelHudData>();
    registry.Register<ConfButtonDetail>();
    registry.Register<ConfButtonDetailList>();
    registry.Register<ConfButtonType>();
    registry.Register<ConfButtonInfoList>();
    registry.Register<ConfButtonList>();
    registry.Register<ConfCommonTips>();
    registry.Register<ConfDropOutTipsDetail>();
    registry.Register<ConfDropOutTips>();
    registry.Register<ConfItemPathTips>();
    registry.Register<ConfDropOutTipslist>();
    registry.Register<ConfComomDropOutTips>();
    registry.Register<ConfIconItem>();
    registry.Register<ConfPropertyIcon>();
    registry.Register<ConfEquipTips>();
    registry.Register<ConfFunctionType_info>();
    registry.Register<ConfFunctionType_List>();
    registry.Register<ConfFunctionType>();
    registry.Register<ConfMailInfo>();
    registry.Register<ConfMailTime>();
    registry.Register<ConfMail>();
    registry.Register<ConfName>();
    registry.Register<ConfMiniMapIcon>();
    registry.Register<ConfPropertyRuleInfo>();
    registry.Register<ConfPropertyRule>();
    registry.Register<ConfTreasurePlace>();
    registry.Register<ConfItemBaseBasics>();
    registry.Register<ConfItemBaseClient>();
    registry.Register<ConfItemBaseFunction>();
    registry.Register<ConfItemNonEvent>();
    registry.Register<ConfItemBase>();
    registry.Register<ConfEquipBaseProperty>();
    registry.Register<ConfAdvanceProperty>();
    registry.Register<ConfAdvanceProperties>();
    registry.Register<ConfEquip3D>();
    registry.Register<ConfEquipBasics>();
    registry.Register<ConfEquipClient>();
    registry.Register<ConfEquip>();
    registry.Register<ConfEquipProperty>();
    registry.Register<ConfBaseProperty>();
    registry.Register<ConfEquipSuitEffect>();
    registry.Register<ConfEquipSuitEffectList>();
    registry.Register<ConfEquipSuitUnit>();
    registry.Register<ConfEquipSuit>();
    registry.Register<ConfMountEquipShowItem>();
    registry.Register<ConfMountEquipGradeItem>();
    registry.Register<ConfMountEquipRate>();
    registry.Register<ConfMountEquipLevel>();
    registry.Register<ConfMountEquipItem>();
    registry.Register<ConfMountEquipRateGrade>();
    registry.Register<ConfMountEquipResonance>();
    registry.Register<ConfMountItem>();
    registry.Register<ConfMountConfig>();
    registry.Register<ConfStateAction>();
    registry.Register<ConfTaskState>();
    registry.Register<ConfNPCBehaviour>();
    registry.Register<ConfNPCBehaviourConfig>();
    registry.Register<ConfFunctionLimit>();
    registry.Register<ConfFunctionItem>();
    registry.Register<ConfNpcFunction>();
    registry.Register<ConfNpcConfig>();
    registry.Register<ConfRandomName>();
    registry.Register<ConfNewServerDetailItem>();
    registry.Register<ConfNewServerDetail>();
    registry.Register<ConfNewServer>();
    registry.Register<ConfNewServerAward>();
    registry.Register<ConfNewServerRankItem>();
    registry.Register<ConfNewServerRank>();
    registry.Register<ConfSevendayTaskList>();
    registry.Register<Confdaytask>();
    registry.Register<Confaward>();
    registry.Register<ConfNotificationInfo>();
    registry.Register<ConfLocalNotificationConfig>();
    registry.Register<ConfShowIconItem>();
    registry.Register<ConfShowIcon>();
    registry.Register<ConfTaskAwardStruct>();
    registry.Register<ConfTaskListStruct>();
    registry.Register<ConfSevenDayTask>();
    registry.Register<ConfItemDigit>();
    registry.Register<ConfItemFashion>();
    registry.Register<ConfGem>();
    registry.Register<ConfItemGem>();
    registry.Register<ConfItemClassInfo>();
    registry.Register<ConfItemIconInfo>();
    registry.Register<ConfItemClass>();
    registry.Register<ConfItemGroupInfo>();
    registry.Register<ConfItemGroup>();
    registry.Register<ConfPackPropInfo>();
    registry.Register<Confbaseattributes>();
    registry.Register<Confbase1attributes>();
    registry.Register<ConfPackPropAttribute>();
    registry.Register<ConfPlayerOccInfo>();
    registry.Register<ConfPlayerOccIcon>();
    registry.Register<Confplayerbreifinfo>();
    registry.Register<ConfPackPropAttributes>();
    registry.Register<Jianhun>();
    registry.Register<Jianhun_base>();
    registry.Register<ConfJianHunConfig>();
    registry.Register<ConfCanNotSwitchItem>();
    registry.Register<ConfCanNotSwitchList>();
    registry.Register<ConfCommitItem>();
    registry.Register<ConfCompleteCond>();
    registry.Register<ConfChildTitleNode>();
    registry.Register<ConfChildTitleItem>();
    registry.Register<ConfChildAttrNode>();
    registry.Register<ConfChildAttrItem>();
    registry.Register<ConfSwitchLineItem>();
    registry.Register<ConfSwitchLineList>();
    registry.Register<ConfSwitchLine>();
    registry.Register<ConfTangledFightSkill>();
    registry.Register<ConfTangledFightConfig>();
    registry.Register<ConfAniSpeed>();
    registry.Register<ConfAnimationSpeed>();
    registry.Register<ConfActionParams>();
    registry.Register<ConfEntityAction>();
    registry.Register<ConfFSMStateInfo>();
    registry.Register<ConfFSMInfo>();
    registry.Register<ConfMountClientInfo>();
    registry.Register<ConfMountSheet>();
    registry.Register<ConfModelInfo>();
    registry.Register<ConfIdlePlayInfo>();
    registry.Register<ConfInherentFashion>();
    registry.Register<ConfInherentFashions>();
    registry.Register<ConfCreateClientInfo>();
    registry.Register<ConfAttributePowerNode>();
    registry.Register<ConfAttributePowerRate>();
    registry.Register<ConfCharacterOccupation>();
    registry.Register<ConfFlyAnimationFxSet>();
    registry.Register<ConfEffect>();
    registry.Register<ConfBuff>();
    registry.Register<ConfBuffTargetAction>();
    registry.Register<ConfFashionInfo>();
    registry.Register<ConfClientTransformInfo>();
    registry.Register<ConfBuffSkill>();
    registry.Register<ConfBuffSkillList>();
    registry.Register<ConfCurrencyExchangeInfo>();
    registry.Register<ConfCurrencyExchangeSetting>();
    registry.Register<ConfFashionSetting>();
    registry.Register<ConfAwardSetting>();
    registry.Register<ConfHugSetting>();
    registry.Register<ConfEquipPromoteSetting>();
    registry.Register<ConfAvatarSetting>();
    registry.Register<ConfHeadInfoSetting>();
    registry.Register<ConfEquipSetting>();
    registry.Register<PBAutoFightButtonInfo>();
    registry.Register<PBAutoFightSetting>();
    registry.Register<ConfTaskSetting>();
    registry.Register<ConfStaticSetting>();
    registry.Register<ConfStoryInstanceSetting>();
    registry.Register<ConfTeamSetting>();
    registry.Register<ConfSettleSetting>();
    registry.Register<ConfShopInfo>();
    registry.Register<ConfShopSetting>();
    registry.Register<ConfRoleSetting>();
    registry.Register<ConfSoundSetting>();
    registry.Register<ConfProgressData>();
    registry.Register<ConfBroadcastSetting>();
    registry.Register<ConfCameraSetting>();
    registry.Register<ConfChatSetting>();
    registry.Register<ConfClientNpcSetting>();
    registry.Register<ConfCommonSetting>();
    registry.Register<ConfDropSetting>();
    registry.Register<ConfFriendsSetting>();
    registry.Register<ConfLevelUpSetting>();
    registry.Register<ConfMapSetting>();
    registry.Register<ConfMountSetting>();
    registry.Register<ConfClientSetting>();
    registry.Register<ButtonSound>();
    registry.Register<ConfButtonSounds>();
    registry.Register<ConfCountDownEffect>();
    registry.Register<ConfCommonProgress>();
    registry.Register<ConfCommonInfo>();
    registry.Register<ConfEntityInfo>();
    registry.Register<ConfEntityHeadInfoList>();
    registry.Register<ConfGMPartInfo>();
    registry.Register<ConfGMList>();
    registry.Register<ConfLoadingTip>();
    registry.Register<ConfLoadingTips>();
    registry.Register<ConfMoneyStyle>();
    registry.Register<ConfMoneyStyles>();
    registry.Register<ConfMoneyType>();
    registry.Register<ConfMoneyTypes>();
    registry.Register<ConfMoneyBar>();
    registry.Register<ConfMonsterInfo>();
    registry.Register<ConfMonsterArea>();
    registry.Register<ConfMonsterAreaConfig>();
    registry.Register<ConfMonutPosInfo>();
    registry.Register<ConfMountAnimInfo>();
    registry.Register<ConfMountInfo>();
    registry.Register<ConfMountInfoList>();
    registry.Register<ConfAttrInfo>();
    registry.Register<ConfDeviceInfo>();
    registry.Register<ConfDeviceInfoConfig>();
    registry.Register<ConfCPUHardWare>();
    registry.Register<ConfGPUHardWare>();
    registry.Register<ConfHardWareConfig>();
    registry.Register<ConfFore>();
    registry.Register<ConfPropertyShow>();
    registry.Register<ConfSoulStarPoint>();
    registry.Register<ConfSoulStarLevel>();
    registry.Register<ConfSoulStarItem>();
    registry.Register<ConfSoulStarMapLine>();
    registry.Register<ConfSoulStarMapPoint>();
    registry.Register<ConfSoulStarMap>();
    registry.Register<ConfSoulStarResonance>();
    registry.Register<ConfSoulStarConfig>();
    registry.Register<ConfRankAwardItem>();
    registry.Register<ConfOfflineArenaAward>();
    registry.Register<ConfOfflineArenaConfig>();
    registry.Register<ConfPersonalShopServerID>();
    registry.Register<ConfPersonalShop_UI>();
    registry.Register<ConfSiftItem>();
    registry.Register<ConfSiftConf>();
    registry.Register<ConfPersonalShopList_UI>();
    registry.Register<ConfTradeBase>();
    registry.Register<ConfTradeItemDetail>();
    registry.Register<ConfTradeHotInfo>();
    registry.Register<ConfTradeItem>();
    registry.Register<ConfTradeInfo>();
    registry.Register<ConfTradeConfig>();
    registry.Register<ConfZiZhiRandSegment>();
    registry.Register<ConfZiZhiRandFun>();
    registry.Register<ConfZiZhiRand>();
    registry.Register<ConfPetJie>();
    registry.Register<ConfPet>();
    registry.Register<ConfPetLvPropertyUpAll>();
    registry.Register<ConfPetInitZiZhiAll>();
    registry.Register<ConfPetJieUpCond>();
    registry.Register<ConfPetJieUpCondAll>();
    registry.Register<ConfPetDuanDan>();
    registry.Register<ConfPetCommonDuan>();
    registry.Register<ConfPetCommonSwallowItem>();
    registry.Register<ConfPetDuanDanDesc>();
    registry.Register<ConfPetEnergyItem>();
    registry.Register<ConfPetExpItem>();
    registry.Register<ConfPetShowProperty>();
    registry.Register<ConfPetSkinCondtion>();
    registry.Register<ConfPetCommon>();
    registry.Register<ConfPetBase>();
    registry.Register<ConfPetCommonAppearance>();
    registry.Register<ConfPetCommonAppearanceAll>();
    registry.Register<ConfPetSkillFamily>();
    registry.Register<ConfPetSkillSlot>();
    registry.Register<ConfPetSkill>();
    registry.Register<ConfPetInitSkill>();
    registry.Register<ConfPetSkinProperty>();
    registry.Register<ConfPetSkin>();
    registry.Register<ConfPetSkinGroup>();
    registry.Register<ConfPetSkinSuit>();
    registry.Register<ConfPetSkinSuitGroup>();
    registry.Register<ConfPortraitBasic>();
    registry.Register<ConfPortrait>();
    registry.Register<ConfPreloadRes>();
    registry.Register<ConfTaskStatusPreloadRes>();
    registry.Register<ConfTaskPreloadRes>();
    registry.Register<ConfPreload>();
    registry.Register<ConfPresentGiftsRoot>();
    registry.Register<ConfPropsCell>();
    registry.Register<ConfPropsPick>();
    registry.Register<ConfPropsTime>();
    registry.Register<ConfProps>();
    registry.Register<ConfQiyu>();
    registry.Register<ConfQiyuConfig>();
    registry.Register<ConfServerID>();
    registry.Register<ConfRankInfo_UI>();
    registry.Register<ConfRankTitle>();
    registry.Register<ConfRankList_UI>();
    registry.Register<ConfRankInfo>();
    registry.Register<ConfRankList>();
    registry.Register<ConfTaskAward>();
    registry.Register<ConfTaskBaseProperty>();
    registry.Register<ConfTaskStoryItem>();
    registry.Register<ConfTaskStory>();
    registry.Register<ConfTrackInfo>();
    registry.Register<ConfUseItem>();
    registry.Register<ConfTaskInfo>();
    registry.Register<ConfTaskItem>();
    registry.Register<ConfTaskList>();
    registry.Register<ConfTeamHudButtonInfo>();
    registry.Register<ConfTeamHudFuncInfo>();
    registry.Register<ConfTeamPanelButtonInfo>();
    registry.Register<ConfTeamHudFuncList>();
    registry.Register<ConfTeamMatchItem>();
    registry.Register<ConfTeamMatchInfo>();
    registry.Register<ConfTianMingStar>();
    registry.Register<ConfTianMingBranch>();
    registry.Register<ConfTianMingSchedule>();
    registry.Register<ConfTianMing>();
    registry.Register<ConfTitle>();
    registry.Register<ConfSpecialTitle>();
    registry.Register<ConfTitleNameItem>();
    registry.Register<ConfTitleLists>();
    registry.Register<ConfTreasureLevel>();
    registry.Register<ConfTreasure>();
    registry.Register<ConfTreasureGroup>();
    registry.Register<ConfTreasureResonanceLevel>();
    registry.Register<ConfTreasureResonance>();
    registry.Register<ConfWorldLevelExpAdditionItem>();
    registry.Register<ConfWorldLevelExpAddition>();
    registry.Register<ConfWorldLevelExpAttenuationItem>();
    registry.Register<ConfWorldLevelExpAttenuation>();
    registry.Register<ConfWorldLevelRankRewardItem>();
    registry.Register<ConfWorldLevelRankItem>();
    registry.Register<ConfWorldRankLevel>();
    registry.Register<ConfWorldLevel>();
    registry.Register<ConfXinmoBoss>();
    registry.Register<ConfXinmoBossGroup>();
    registry.Register<ConfXinmoConfig>();
    registry.Register<ConfPlayerGenderInfo>();
    registry.Register<ConfPlayerTemplete>();
    registry.Register<ConfPlayerTempleteList>();
    registry.Register<ConfTransformation>();
    registry.Register<ConfStateEffect>();
    registry.Register<ConfZoneStateEffect>();
    registry.Register<ConfPartColorInfo>();
    registry.Register<ConfStringInfo>();
    registry.Register<ConfStaticString>();
    registry.Register<ConfSkillIDInfo>();
    registry.Register<ConfSkillIdList>();
    registry.Register<ConfSkillLevelUp>();
    registry.Register<ConfSkillLearnList>();
    registry.Register<RuneRecommendInfo>();
    registry.Register<ConfRuneRecommend>();
    registry.Register<ConfRuneLevelInfo>();
    registry.Register<ConfRuneInfo>();
    registry.Register<ConfTransformer>();
    registry.Register<ConfOpenCondition>();
    registry.Register<ConfOpenFunction>();
    registry.Register<ConfOpenFunctionConfig>();
    registry.Register<ConfPropShowInfo>();
    registry.Register<ConfPropShowData>();
    registry.Register<ConfResonantFullInfo>();
    registry.Register<ConfResonantInfo>();
    registry.Register<ConfResonant>();
    registry.Register<ConfRuleItem>();
    registry.Register<ConfRuleInfo>();
    registry.Register<ConfWildBossItem>();
    registry.Register<ConfWildBossConfig>();
    registry.Register<XingzuoConflct>();
    registry.Register<ConfXingzuoConflict>();
    registry.Register<PBAtlasLevel>();
    registry.Register<PBAtlasGroup>();
    registry.Register<PBAtlasGroupConfig>();
    registry.Register<ConfStyleInfo>();
    registry.Register<ConfStyleConfig>();
    registry.Register<ConfAudio>();
    registry.Register<ConfUIAudio>();
    registry.Register<ConfAudioConfig>();
    registry.Register<ConfAnimationFxSet>();
    registry.Register<ConfDisplaySetting>();
    registry.Register<ConfAudioSetting>();
    registry.Register<ConfOpSetting>();
    registry.Register<ConfSystemSetting>();
    registry.Register<ConfQualityEntityInfo>();
    registry.Register<ConfQualitySetting>();
    registry.Register<ConfQualityBasicInfo>();
    registry.Register<ConfQualityFxInfo>();
    registry.Register<ConfGraphicSetting>();
    registry.Register<ConfQuality>();
    registry.Register<ConfLayerDistanceSetting>();
    registry.Register<ConfMsgCodeEx>();
    registry.Register<ConfChannelItem>();
    registry.Register<ConfMultiChannel>();
    registry.Register<ConfChannelConfig>();
    registry.Register<ConfChatPrivateBroadCasts>();
    registry.Register<ConfChatPrivateInfo>();
}

}  // namespace zt
