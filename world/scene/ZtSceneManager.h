#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/ConfScene.h"
#include "core/Singleton.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Delegate.h"
#include "world/scene/SceneTrigger.h"

namespace zt {

namespace pb {
class PBMsgS2CSendTimer;
}
class ConfStoryInstanceSetting;

// Where the player is: the current scene's configuration row, the engine
// level loaded for it, its map, the player's last position, the loaded
// level's fog and the dungeon countdown. Scene changes go through LoadScene;
// the login screens load their level through LoadLoginScene.
class ZtSceneManager : public Singleton<ZtSceneManager> {
public:
    using Action = runtime::Delegate<void()>;

    // Client events raised here (all immediate).
    static constexpr int EventSceneChangeStart = 36;  // previous scene id
    static constexpr int EventSceneReady = 37;        // new scene id
    static constexpr int EventHudType = 50;           // HUD type, true
    static constexpr int EventDungeonTime = 83;
    static constexpr int EventAreaTip = 103;          // scene name, seconds
    static constexpr int EventCampAreaTip = 127;      // scene name, camp name, camp id, seconds
    static constexpr int EventAttackModeChanged = 1601;
    static constexpr int EventMultiPveHud = 7025;     // false
    static constexpr int EventBlocksReset = 10025;
    static constexpr int EventSceneTrigger = 8002;   // the trigger's event name
    // Return codes shown.
    static constexpr int CodeNoScene = -50301;
    static constexpr int CodeNoLevel = -50306;
    static constexpr int CodeSameLevel = 50006;
    // Analytics of a scene change.
    static constexpr int TrackChangeStart = 30054;
    static constexpr int TrackLevelLoaded = 30055;
    static constexpr int TrackCategory = 30050;
    static constexpr const char* TrackPrefix = "scene:";
    static constexpr const char* LevelConfigName = "ConfLevelConfig";
    static constexpr const char* SceneSheetName = "ConfScene";
    static constexpr const char* MapSheetName = "ConfMap";
    static constexpr float AreaTipSeconds = 3.0f;
    static constexpr int ImageRuleMultiPvp = 1001010009;

    void OnInit() override;
    // Back to login: the scene is forgotten, everything else stays.
    void Clear() override { curConfScene = nullptr; }

    // --- the current scene (defaults without one) ---
    int get_scene_id() const { return idOverride ? *idOverride : curConfScene ? curConfScene->id() : 0; }
    int get_scene_type() const { return typeOverride ? *typeOverride : Client() ? Client()->type() : 0; }
    std::string get_scene_name() const { return Client() ? Client()->name() : std::string(); }
    engine::Vector2 get_scene_size() const { return Client() ? Client()->size() : engine::Vector2(); }
    std::string get_minimap() const { return Client() ? Client()->minimap() : std::string(); }
    std::string get_DungeonDesc() const { return Client() ? Client()->desc() : std::string(); }
    std::string get_DungeonTarget() const { return Client() ? Client()->target() : std::string(); }
    int get_SuggestBattle() const { return Client() ? Client()->suggest_battle() : 0; }
    int get_cinema_id() const { return Client() ? Client()->cinema_id() : 0; }
    bool get_canMount() const { return curConfScene && curConfScene->can_mount(); }
    bool get_canUseDrug() const { return curConfScene && curConfScene->can_usedrug(); }
    bool get_canAutoFight() const { return !curConfScene || curConfScene->can_autofight(); }
    bool get_canRevive() const { return !curConfScene || curConfScene->can_revive(); }
    bool get_ruqinDungeon() const { return !curConfScene || curConfScene->ruqin_dungeon(); }
    bool freshman_protec() const {
        return freshmanOverride ? *freshmanOverride : !curConfScene || curConfScene->freshman_protect();
    }
    int GetMapRelation() const {
        return relationOverride ? *relationOverride : curConfScene ? curConfScene->map_relation() : 0;
    }
    bool get_attackPlayerMode() const { return curConfScene && curConfScene->attack_mode(); }
    const std::vector<ConfMarkInfo>* get_markInfo() const { return curConfScene ? &curConfScene->marks() : nullptr; }
    const std::vector<std::string>* get_preloadFxResList() const {
        return curConfScene ? &curConfScene->preload_fx_res() : nullptr;
    }
    const std::vector<int>* get_preloadCinemaList() const {
        return curConfScene ? &curConfScene->preload_cinema_id() : nullptr;
    }
    const std::vector<ConfPointInfo>* get_waypoints() const { return GetWayPoints(get_scene_id()); }
    const ConfScene* get_curConfScene() const { return curConfScene; }

    bool get_loadingState() const { return loadingState; }
    // Set by a level load; settable for callers that stage a load.
    void set_loadingState(bool value) { loadingState = value; }
    float get_progress() const;
    const ConfLevelConfig* get_levelConfig();
    const ConfStoryInstanceSetting* get_StoryInstanceSetting();
    const engine::Vector3& get_UserPosition() const { return UserPosition; }
    void set_UserPosition(const engine::Vector3& position) { UserPosition = position; }
    int get_costTime() const { return costTime; }
    void set_costTime(int seconds) { costTime = seconds; }
    int get_leafTime() const { return dungeonLeftTime - costTime; }
    int get_curLevelId() const { return curLevelId; }
    const engine::Vector2& get_fogDistance() const { return fogDistance; }

    // --- scene-type rules of the current scene ---
    bool IsCity() const { return cityOverride ? *cityOverride : get_scene_type() == 1; }
    // Rules set by hand (tools, the characters' tests) until the next scene change.
    void set_IsCity(bool city) { cityOverride = city; }
    void set_scene_type(int type) { typeOverride = type; }
    void set_scene_id(int sceneId) { idOverride = sceneId; }
    void set_MapRelation(int relation) { relationOverride = relation; }
    void set_freshman_protec(bool protect) { freshmanOverride = protect; }
    bool InDungeon() const;
    bool IsPVPDungeon() const;
    bool IsTeamFollowTransform() const;
    bool IsNeedSaveAutoFightFlag() const;
    bool IsAloneAutoFightScene() const;

    // --- look-ups by scene id ---
    static const ConfScene* GetConfSceneById(int sceneId);
    static bool IsNeedCamp(int sceneId);
    static bool IsSceneCanFollowTransform(int sceneId);
    static const std::vector<ConfPointInfo>* GetWayPoints(int sceneId);
    static engine::Vector3 GetTrackPosition(int sceneId, int templateId);
    static engine::Vector3 GetBornPosition(const ConfBornPosition* position);

    // --- look-ups on the current scene's map ---
    const ConfMap* GetCurConfMap();
    const ConfMapAreaInfo* GetMapAreaInfo(int areaId);
    int GetMarkIcon(int npcId) const;
    const ConfMarkInfo* GetMarkInfoById(int npcId) const;
    const ConfLevel* GetLevel(int levelId);

    // --- services ---
    void ChangeFogSetting(float start, float end) { ChangeFogSetting(engine::FogMode::Linear, start, end); }
    void ChangeFogSetting(engine::FogMode mode, float start, float end);
    void RecoverFogSetting();
    void InitFogSetting();
    void OnDungeonEndTime(const pb::PBMsgS2CSendTimer* message);
    void PlayBgAudio();
    void LoadLevel() {}
    void UnloadLevel() {}

    // --- scene change and arrival ---
    // False when nothing was started (same scene, or no row for the id).
    bool LoadScene(int sceneId);
    void LoadSceneInternal(int levelId);
    void LoadLevelComplete();
    // The login, role-creation and role-selection screens' level.
    void LoadLoginScene(int levelId, const Action& onLoaded);
    void LoadLogicLevelComplete();
    void ChangeHUDState();
    void ChangeAutoFight();
    void ShowAreaTip();
    void CloseSmallTip();
    void initDynamicBlock();

    // --- scene trigger actions (subscribed to SceneTrigger's events) ---
    void OnCustomTriggerEnter(ETriggerType type, engine::GameObject* other, std::string param);
    void OnCustomTriggerExit(ETriggerType type, engine::GameObject* other, std::string param);
    void ChangeCameraState(const std::string& state);
    void ChangeCharacterZone(engine::GameObject* obj, int zone);
    void SendEvent(const std::string& param);

private:
    const ConfSceneClient* Client() const { return curConfScene ? curConfScene->client() : nullptr; }
    static void ShowCode(int code, int argument);

    engine::Vector2 fogDistance;
    const ConfScene* curConfScene = nullptr;
    const ConfMap* curConfMap = nullptr;
    engine::Vector3 UserPosition;
    int curLevelId = 0;
    const ConfLevelConfig* levelConfig = nullptr;
    Action loadLevelCallback;
    bool loadingState = false;
    const ConfStoryInstanceSetting* StoryInstanceSetting = nullptr;
    int dungeonLeftTime = 0;
    int costTime = 0;
    std::optional<bool> cityOverride;
    std::optional<int> typeOverride;
    std::optional<int> idOverride;
    std::optional<int> relationOverride;
    std::optional<bool> freshmanOverride;
};

}  // namespace zt
