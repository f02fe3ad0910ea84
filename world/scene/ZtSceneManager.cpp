/*
 * Moves the game from one scene to the next and answers questions about the current scene, its map
 * and its level. LoadScene picks the scene row and drops what was cached for the old one, then
 * LoadSceneInternal either reuses the loaded level or loads a new one behind the loading screen.
 * LoadLevelComplete finishes the change with music, HUD, fog, camera and the ready event. Login
 * scenes take a shorter path with a callback from the caller. Scene triggers reach this class
 * through the two static events hooked up in OnInit.
 */
#include "world/scene/ZtSceneManager.h"

#include "config/ConfClientSetting.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/services/ClientSettings.h"
#include "core/services/Sound.h"
#include "features/guild/GuildBattleManager.h"
#include "features/items/ItemTipsManager.h"
#include "features/pvp/CampBattleMgr.h"
#include "login/platform/BIManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "protocol/messages/scene_world.pb.h"
#include "resources/PreloadManager.h"
#include "resources/runtime/SceneResMgr.h"
#include "ui/framework/CommonRuleManager.h"
#include "world/camera/TPCamera.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/pathfinding/DynamicEntityBlockMgr.h"
#include "world/pathfinding/PathManager.h"
#include "world/states/BaseStateCommand.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/CharacterEntity.h"
#include "world/scene/LoadingController.h"

namespace zt {

namespace {
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
}  // namespace

void ZtSceneManager::OnInit() {
    if (!levelConfig) get_levelConfig();
    SceneTrigger::onEnter += SceneTrigger::HandleTriggerAction(this, &ZtSceneManager::OnCustomTriggerEnter,
                                                               "ZtSceneManager::OnCustomTriggerEnter");
    SceneTrigger::onExit += SceneTrigger::HandleTriggerAction(this, &ZtSceneManager::OnCustomTriggerExit,
                                                              "ZtSceneManager::OnCustomTriggerExit");
}

void ZtSceneManager::ShowCode(int code, int argument) {
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, argument);
}

float ZtSceneManager::get_progress() const { return SceneResMgr::GetInstance()->get_progress(); }

// The table is looked up on first use and then kept; a failed look-up is tried again at the next
// call.
const ConfLevelConfig* ZtSceneManager::get_levelConfig() {
    if (!levelConfig) levelConfig = XmlConfigManager::GetInstance()->GetEntityXmlByName<ConfLevelConfig>(LevelConfigName);
    return levelConfig;
}

const ConfStoryInstanceSetting* ZtSceneManager::get_StoryInstanceSetting() {
    if (!StoryInstanceSetting) StoryInstanceSetting = services::ClientSettings().get_story_instance_setting();
    return StoryInstanceSetting;
}

// --- scene-type rules -------------------------------------------------------------

bool ZtSceneManager::InDungeon() const {
    const int type = get_scene_type();
    // Both ends count, so types 1 and 13 are not dungeons.
    return type >= 2 && type <= 12;
}

bool ZtSceneManager::IsPVPDungeon() const {
    switch (get_scene_type()) {
    case 4: case 5: case 7: case 9: case 10: return true;
    default: return false;
    }
}

bool ZtSceneManager::IsTeamFollowTransform() const {
    const int type = get_scene_type();
    return type == 1 || type == 6;
}

bool ZtSceneManager::IsNeedSaveAutoFightFlag() const {
    const int type = get_scene_type();
    return type == 3 || type == 11 || type == 12;
}

// A city is ruled out first. Elsewhere the answer is whether the user's state command has way
// points; without a user it is false.
bool ZtSceneManager::IsAloneAutoFightScene() const {
    if (IsCity()) return false;
    UserEntity* user = User();
    const BaseStateCommand* board = user ? user->get_StatesCommand() : nullptr;
    return board && board->wayPoints;
}

// --- look-ups by scene id -----------------------------------------------------------

const ConfScene* ZtSceneManager::GetConfSceneById(int sceneId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfScene>(sceneId, SceneSheetName);
}

bool ZtSceneManager::IsNeedCamp(int sceneId) {
    const ConfScene* scene = GetConfSceneById(sceneId);
    return scene && scene->need_camp();
}

// Applies the same types as IsTeamFollowTransform, but to any scene by id, reading the type from
// its sheet row.
bool ZtSceneManager::IsSceneCanFollowTransform(int sceneId) {
    const ConfScene* scene = GetConfSceneById(sceneId);
    if (!scene || !scene->client()) return false;
    const int type = scene->client()->type();
    return type == 1 || type == 6;
}

// A missing scene is reported with the scene id, a missing map with the map id. A map that has no
// way points returns null without a message.
const std::vector<ConfPointInfo>* ZtSceneManager::GetWayPoints(int sceneId) {
    const ConfScene* scene = GetConfSceneById(sceneId);
    if (!scene || !scene->map()) {
        ShowCode(CodeNoScene, sceneId);
        return nullptr;
    }
    const int mapId = scene->map()->map_id();
    const ConfMap* map = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfMap>(mapId, MapSheetName);
    if (!map) {
        ShowCode(CodeNoScene, mapId);
        return nullptr;
    }
    return map->waypoint() ? &map->waypoint()->position() : nullptr;
}

// A live entity with this template wins, since it may have moved from its configured place.
// Otherwise the first matching creator on the scene's map gives its born position. Zero is the
// answer when nothing matches, so a caller can't tell that from a real position at the origin.
engine::Vector3 ZtSceneManager::GetTrackPosition(int sceneId, int templateId) {
    if (EntityBase* live = Singleton<EntityManager>::GetInstance()->GetEntityBySheetId(templateId))
        return live->get_position();
    const ConfScene* scene = GetConfSceneById(sceneId);
    if (!scene || !scene->map()) {
        ShowCode(CodeNoScene, sceneId);
        return engine::Vector3::zero();
    }
    const int mapId = scene->map()->map_id();
    const ConfMap* map = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfMap>(mapId, MapSheetName);
    if (!map || !map->creatures()) {
        ShowCode(CodeNoScene, mapId);
        return engine::Vector3::zero();
    }
    for (const ConfCreatorInfo& creator : map->creatures()->creator())
        if (creator.tpl_id() == templateId) return GetBornPosition(creator.born_position());
    return engine::Vector3::zero();
}

engine::Vector3 ZtSceneManager::GetBornPosition(const ConfBornPosition* position) {
    return position ? engine::Vector3(position->x(), position->y(), position->z()) : engine::Vector3::zero();
}

// --- look-ups on the current map ----------------------------------------------------

const ConfMap* ZtSceneManager::GetCurConfMap() {
    // The cached map belongs to the current scene; LoadScene resets it, and the first call after
    // that looks up the new one.
    if (curConfMap) return curConfMap;
    if (!curConfScene || !curConfScene->map()) return nullptr;
    curConfMap = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfMap>(curConfScene->map()->map_id(), MapSheetName);
    return curConfMap;
}

const ConfMapAreaInfo* ZtSceneManager::GetMapAreaInfo(int areaId) {
    const ConfMap* map = GetCurConfMap();
    if (!map || !map->areas()) return nullptr;
    for (const ConfMapAreaInfo& area : map->areas()->area())
        if (area.area_id() == areaId) return &area;
    return nullptr;
}

const ConfMarkInfo* ZtSceneManager::GetMarkInfoById(int npcId) const {
    if (!curConfScene) return nullptr;
    for (const ConfMarkInfo& mark : curConfScene->marks())
        if (mark.npc_id() == npcId) return &mark;
    return nullptr;
}

// Returns -1 when the current scene has no mark for this npc.
int ZtSceneManager::GetMarkIcon(int npcId) const {
    const ConfMarkInfo* mark = GetMarkInfoById(npcId);
    return mark ? mark->icon_id() : -1;
}

const ConfLevel* ZtSceneManager::GetLevel(int levelId) {
    const ConfLevelConfig* table = get_levelConfig();
    if (!table) return nullptr;
    for (const ConfLevel& level : table->level())
        if (level.id() == levelId) return &level;
    return nullptr;
}

// --- services ------------------------------------------------------------------------

void ZtSceneManager::ChangeFogSetting(engine::FogMode mode, float start, float end) {
    engine::RenderSettings::fogMode = mode;
    engine::RenderSettings::fogStartDistance = start;
    engine::RenderSettings::fogEndDistance = end;
}

// Puts back the distances that InitFogSetting saved, so it relies on that having run for the
// loaded level. The mode is set to linear whatever it was before.
void ZtSceneManager::RecoverFogSetting() { ChangeFogSetting(engine::FogMode::Linear, fogDistance.x, fogDistance.y); }

void ZtSceneManager::InitFogSetting() {
    // The start distance is kept in x and the end distance in y.
    fogDistance = engine::Vector2(engine::RenderSettings::fogStartDistance, engine::RenderSettings::fogEndDistance);
}

void ZtSceneManager::OnDungeonEndTime(const pb::PBMsgS2CSendTimer* message) {
    if (!message) return;
    // Whole-number division drops the rest: 90500 becomes 90. Both counters are set before the
    // event, so listeners read the new values.
    dungeonLeftTime = message->left_time() / 1000;
    costTime = 0;
    Events()->PushEvent(EventDungeonTime, true, 0.0f);
}

void ZtSceneManager::PlayBgAudio() {
    if (const ConfSceneClient* client = Client()) services::Sound().playSound(client->music_id());
}

// --- scene change ----------------------------------------------------------------------

bool ZtSceneManager::LoadScene(int sceneId) {
    // A request for the scene already current does nothing and returns false.
    if (sceneId == get_scene_id()) return false;
    // Pushed before the scene row is replaced, so the event carries the id of the scene being
    // left.
    Events()->PushEvent(EventSceneChangeStart, true, 0.0f, get_scene_id());
    BIManager::GetInstance()->EventTrack(TrackChangeStart, TrackCategory, TrackPrefix + std::to_string(sceneId));
    curConfScene = GetConfSceneById(sceneId);
    // The map and the overrides describe the old scene. They must go before the steps below, or
    // the new scene would be read with old values.
    curConfMap = nullptr;
    cityOverride.reset();
    typeOverride.reset();
    idOverride.reset();
    relationOverride.reset();
    freshmanOverride.reset();
    // The old scene row is already gone here, so after a failed look-up there is no current scene
    // row.
    if (!curConfScene) {
        ShowCode(CodeNoScene, sceneId);
        return false;
    }
    LoadSceneInternal(Client() ? Client()->resource_id() : 0);
    // The dynamic blocks are set up in the callback of the path data load, not straight away.
    Singleton<PathManager>::GetInstance()->LoadAStarInfo(curConfScene->obs_file(), [this] { initDynamicBlock(); });
    Singleton<PreloadManager>::GetInstance()->LoadSceneTriggerPreloadRes();
    // True means that the scene row was found; a level missing from the table is reported in
    // LoadSceneInternal and does not change this result.
    return true;
}

void ZtSceneManager::LoadSceneInternal(int levelId) {
    // Two scenes can share a level. If scenes 101 and 102 both name level 7, going from one to the
    // other loads nothing: the music, ready event, HUD and auto-fight steps run at once, and fog
    // and camera stay as they are.
    if (levelId == curLevelId) {
        PlayBgAudio();
        Events()->PushEvent(EventSceneReady, true, 0.0f, get_scene_id());
        ChangeHUDState();
        ChangeAutoFight();
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(CodeSameLevel);
        return;
    }
    const ConfLevel* level = GetLevel(levelId);
    if (!level) {
        engine::Debug::LogWarning("ZtSceneManager: scene " + std::to_string(get_scene_id()) + " names level " +
                                  std::to_string(levelId) + ", which the level table lacks");
        ShowCode(CodeNoLevel, levelId);
        return;
    }
    curLevelId = levelId;
    engine::Debug::Log("ZtSceneManager: scene " + std::to_string(get_scene_id()) + " loads level " +
                       std::to_string(levelId) + " (" + level->scene_res() + ") behind the loading screen");
    if (LoadingController* loading = LoadingController::instance()) loading->show();
    // Set before the load starts, so that a completion callback, however early, has the last word
    // on the flag.
    loadingState = true;
    SceneResMgr::GetInstance()->LoadScene(level->scene_res(), [this] { LoadLevelComplete(); });
}

// Runs when the level's resources are in. The scene's own state is set up before the ready event,
// so its listeners find the HUD, fog and camera done.
void ZtSceneManager::LoadLevelComplete() {
    loadingState = false;
    BIManager::GetInstance()->EventTrack(TrackLevelLoaded, TrackCategory, std::string());
    PlayBgAudio();
    CloseSmallTip();
    ChangeHUDState();
    ChangeAutoFight();
    // Saves the fog distances of the newly loaded level for a later RecoverFogSetting.
    InitFogSetting();
    if (TPCamera* camera = TPCamera::get_instance()) camera->SetCameraInfo();
    engine::Debug::Log("ZtSceneManager: scene " + std::to_string(get_scene_id()) + " ready");
    Events()->PushEvent(EventSceneReady, true, 0.0f, get_scene_id());
    UserEntity* user = User();
    // Without a user, or with one below level 2, the attack mode and the area tip are skipped.
    if (!user || user->get_Attributes()->get_level() < 2) return;
    const bool mode = get_attackPlayerMode();
    // The mode is set and announced just when it differs, so an unchanged mode causes no event.
    if (user->get_IsAttackPlayerFirst() != mode) {
        user->set_IsAttackPlayerFirst(mode);
        Events()->PushEvent(EventAttackModeChanged, true, 0.0f);
    }
    ShowAreaTip();
}

void ZtSceneManager::ChangeHUDState() {
    // Indexed by scene type, with an unused entry at 0. Most types keep their own number near the
    // start, but type 6 gives 12 and type 8 gives 6. A new scene type needs an entry here and a
    // wider range check below.
    static constexpr int HudBySceneType[] = {0, 1, 2, 3, 4, 5, 12, 7, 6, 8, 9, 10, 11, 13};
    const int type = get_scene_type();
    // Keeps the index inside the table; a type outside 1 to 13 leaves the HUD as it is.
    if (type < 1 || type > 13) return;
    if (type == 5) Singleton<CommonRuleManager>::GetInstance()->ShowImageRule(ImageRuleMultiPvp, true);
    if (type == 10)
        Singleton<CommonRuleManager>::GetInstance()->ShowImageRule(SingleBase<GuildBattleManager>::GetInstance()->get_ruleId(), true);
    if (type == 12) Events()->PushEvent(EventMultiPveHud, true, 0.0f, false);
    Events()->PushEvent(EventHudType, true, 0.0f, HudBySceneType[type], true);
}

void ZtSceneManager::ChangeAutoFight() {
    // This can stop auto-fight but does not start it: a scene that allows it leaves the user's
    // state alone.
    if (!curConfScene || curConfScene->can_autofight()) return;
    UserEntity* user = User();
    if (user && user->get_IsAutoFight()) user->StopAutoFight();
}

void ZtSceneManager::ShowAreaTip() {
    // Type 13 shows the camp's name and id with the scene name. A camp id of 0 falls through to
    // the plain tip.
    if (get_scene_type() == 13) {
        CampBattleMgr* camps = Singleton<CampBattleMgr>::GetInstance();
        const int campId = camps->GetAreaCampId();
        if (campId != 0) {
            Events()->PushEvent(EventCampAreaTip, true, 0.0f, get_scene_name(), camps->GetAreaCampName(), campId,
                                AreaTipSeconds);
            return;
        }
    }
    Events()->PushEvent(EventAreaTip, true, 0.0f, get_scene_name(), AreaTipSeconds);
}

void ZtSceneManager::CloseSmallTip() { Singleton<ItemTipsManager>::GetInstance()->OnHideSmallTipsPanel(); }

void ZtSceneManager::initDynamicBlock() {
    Singleton<DynamicEntityBlockMgr>::GetInstance()->Init();
    Events()->PushEvent(EventBlocksReset, true, 0.0f);
}

void ZtSceneManager::LoadLoginScene(int levelId, const Action& onLoaded) {
    const ConfLevel* level = GetLevel(levelId);
    if (!level) {
        ShowCode(CodeNoLevel, levelId);
        return;
    }
    // Stored before the load begins, because LoadLogicLevelComplete takes the callback from this
    // field.
    loadLevelCallback = onLoaded;
    // With the level already loaded there is nothing to wait for, so the callback runs at once and
    // no loading screen appears.
    if (levelId == curLevelId) {
        if (onLoaded) onLoaded();
        loadLevelCallback = Action();
        return;
    }
    curLevelId = levelId;
    if (LoadingController* loading = LoadingController::instance()) loading->show();
    SceneResMgr::GetInstance()->LoadScene(level->scene_res(), [this] { LoadLogicLevelComplete(); });
}

void ZtSceneManager::LoadLogicLevelComplete() {
    if (!loadLevelCallback) return;
    // The callback is copied and the field emptied before the call. If the callback starts another
    // login load, the one it stores is then not wiped.
    Action callback = loadLevelCallback;
    loadLevelCallback = Action();
    callback();
}

// --- scene trigger actions ------------------------------------------------------------

// Custom trigger kinds 6 and 7 carry level-specific parameters that no scene
// rule reads.
void ZtSceneManager::OnCustomTriggerEnter(ETriggerType type, engine::GameObject* other, std::string param) {
    if (!other) return;
    // The meaning of the parameter depends on the kind: a camera state for CameraState, an event
    // name for SendEvent. CharacterZone uses the object instead.
    switch (type) {
        case ETriggerType::CameraState: ChangeCameraState(param); break;
        case ETriggerType::CharacterZone: ChangeCharacterZone(other, 1); break;
        case ETriggerType::SendEvent: SendEvent(param); break;
        default: break;
    }
}

void ZtSceneManager::OnCustomTriggerExit(ETriggerType type, engine::GameObject* other, std::string) {
    // Undoes the zone set on entry: 1 on the way in, 0 on the way out. Other kinds have nothing to
    // undo here.
    if (other && type == ETriggerType::CharacterZone) ChangeCharacterZone(other, 0);
}

void ZtSceneManager::ChangeCameraState(const std::string& state) {
    // An empty state is ignored, so the camera keeps the one it has.
    if (state.empty()) return;
    if (TPCamera* camera = TPCamera::get_instance()) camera->ChangeState(state, true);
}

void ZtSceneManager::ChangeCharacterZone(engine::GameObject* obj, int zone) {
    // The way from scene object to game entity goes through the entity id on its
    // CharacterInstance. An object without that component, or an id with no character entity
    // behind it, is skipped.
    auto* instance = obj ? obj->GetComponent<CharacterInstance>() : nullptr;
    if (!instance) return;
    auto* character = Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(instance->get_entityId());
    if (character) character->ChangeZoneType(zone);
}

void ZtSceneManager::SendEvent(const std::string& param) { Events()->PushEvent(EventSceneTrigger, true, 0.0f, param); }

}  // namespace zt
