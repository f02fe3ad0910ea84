/*
 * Brings up a group of feature managers in a fixed sequence, hands the frame time to those that
 * need it, and turns clicks on rich-text links into client events. Init comes first: it fetches
 * the managers, hooks the click handler into the rich-text code and then raises the inited flag.
 * DoUpdate and Clear do their own share and also call the SingleManager base. LogicHelper stands
 * apart and only picks a clock.
 */
#include "shell/LogicManager.h"

#include <cmath>

#include "core/ClientEventManager.h"
#include "core/CountDownManager.h"
#include "features/activities/AchievementMgr.h"
#include "features/activities/LevelAwardManager.h"
#include "features/activities/NewServerMgr.h"
#include "features/activities/OnLineTurnTableManager.h"
#include "features/chat/NewChatManager.h"
#include "features/cutscene/CinemaChallengeManager.h"
#include "features/cutscene/CinemaManager.h"
#include "features/cutscene/GatherManager.h"
#include "features/equip/EquipPromoteController.h"
#include "features/growth/evolution/EvolutionManager.h"
#include "features/growth/tianming/TianMingController.h"
#include "features/guild/GuildBattleManager.h"
#include "features/guild/GuildChallengeManager.h"
#include "features/items/ItemTipsManager.h"
#include "features/pvp/WildBossManager.h"
#include "features/pvp/XinmoManager.h"
#include "features/shop/RechargeManager.h"
#include "features/shop/ShopDataManager.h"
#include "features/tasks/HudTriggerManager.h"
#include "features/tasks/OpenFunctionManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Time.h"
#include "richtext/ExUIRichCommon.h"
#include "world/pathfinding/PortalManager.h"
#include "world/ReviveMgr.h"

namespace zt {

void LogicManager::Init() {
    SingletonBase<OpenFunctionManager>::GetInstance()->Init();
    SingleBase<HudTriggerManager>::GetInstance()->Init();
    SingleBase<PortalManager>::GetInstance()->Init();
    SingleBase<ReviveMgr>::GetInstance()->Init();
    SingleBase<EquipPromoteController>::GetInstance()->Init();
    // The result is dropped: this line and the similar ones below have GetInstance run at this
    // point, without an Init call of their own.
    Singleton<ShopDataManager>::GetInstance();
    Singleton<ItemTipsManager>::GetInstance();
    Singleton<NewChatManager>::GetInstance();
    SingleBase<TianMingController>::GetInstance()->Init();
    SingleBase<XinmoManager>::GetInstance()->Init();
    // The handler is static, so a plain function pointer is enough and no LogicManager object is
    // bound to it.
    ExUIRichCommon::SetOnEventClick(&LogicManager::OnSendRichLabelClickEvent);
    SingleBase<CinemaChallengeManager>::GetInstance()->Init();
    SingleBase<CinemaManager>::GetInstance()->Init();
    SingleBase<WildBossManager>::GetInstance()->Init();
    SingleBase<MsgCodeManager>::GetInstance()->Init();
    SingleBase<EvolutionManager>::GetInstance()->Init();
    SingleBase<GuildBattleManager>::GetInstance()->Init();
    Singleton<LevelAwardManager>::GetInstance();
    Singleton<OnLineTurnTableManager>::GetInstance();
    Singleton<RechargeManager>::GetInstance();
    Singleton<NewServerMgr>::GetInstance();
    Singleton<AchievementMgr>::GetInstance();
    // Comes last, so the flag is not raised from here while a manager above is still being
    // initialised.
    SetInited(true);
}

void LogicManager::DoUpdate(float deltaTime) {
    SingleManager::DoUpdate(deltaTime);
    SingleBase<MsgCodeManager>::GetInstance()->DoUpdate(deltaTime);
    Singleton<GatherManager>::GetInstance()->OnUpdate(deltaTime);
    SingleBase<GuildChallengeManager>::GetInstance()->DoUpdate(deltaTime);
    SingleBase<WildBossManager>::GetInstance()->DoUpdate(deltaTime);
    SingleBase<CountDownManager>::GetInstance()->DoUpdate(deltaTime);
}

void LogicManager::Clear() {
    // Of the managers named in Init, this is the one cleared from here; the base does the rest of
    // the clearing.
    SingleBase<HudTriggerManager>::GetInstance()->Clear();
    SingleManager::Clear();
}

void LogicManager::OnSendRichLabelClickEvent(int eventId, const runtime::Box& param) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(eventId, true, 0.0f, param);
}

float LogicHelper::GetStartTime(bool useGameTime) {
    if (!useGameTime) return engine::Time::realtimeSinceStartup();
    // The remainder is taken in double, before narrowing, so the value handed to the cast is
    // always below the divisor and fits a float. Times smaller than the divisor pass unchanged:
    // 12.5 stays 12.5.
    return static_cast<float>(std::fmod(engine::Time::timeAsDouble(), 3.4028235e37));
}

}  // namespace zt
