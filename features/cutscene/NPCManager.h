#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/ConfNPCBehaviourConfig.h"
#include "core/SingleManager.h"

namespace zt {

class ClientEvent;
class EntityBase;
class NPCEntity;
class TaskInfo;

// The marker over an NPC's head for one task: the attached effect and the
// task status whose look it shows.
class NpcTaskEffect {
public:
    NpcTaskEffect(std::int32_t taskId, std::int32_t status) : taskId(taskId), status_(status) {}
    void AddEffect(std::int32_t effectId, std::int32_t entityId);
    void RemoveEffect();
    std::int32_t get_status() const { return status_; }
    // A marker taken over by another task compares with that task's status.
    void set_status(std::int32_t status) { status_ = status; }
    std::int32_t get_effectId() const { return effectId_; }
    std::int32_t get_runtimeId() const { return runtimeId_; }

    std::int32_t taskId = 0;

private:
    std::int32_t status_ = 0;
    std::int32_t effectId_ = 0;
    std::int32_t runtimeId_ = 0;
};

// The player's dealings with NPCs: the function table, the talk button
// (event 117 whenever the nearest talkable NPC changes), opening an NPC's
// function panel, the look-ups of the map and the tasks, and the function
// events 502 to 523 the panel, the shop and function opening raise.
class NPCManager : public SingleBase<NPCManager> {
public:
    static constexpr int TalkButtonEvent = 117;
    static constexpr int FirstFunctionEvent = 502;
    static constexpr int LastFunctionEvent = 523;
    static constexpr float TalkDistance = 2.0f;
    static constexpr const char* NpcConfigName = "ConfNpcConfig";
    static constexpr const char* NpcBehaviourConfigName = "ConfNPCBehaviourConfig";
    static constexpr const char* FuncPanelName = "CNPCFuncPanel";
    static constexpr const char* XinmoBossPanelName = "UIXinmoBossPanel";
    static constexpr const char* GuildListPanelName = "UIGuildListPanel";
    static constexpr const char* CinemaChallengePanelName = "UICinemaChallengePanel";
    static constexpr int DemonsActivityId = 1001010013;
    static constexpr int NotInOwnManorCode = 50255;
    // Announced after an NPC was shown or hidden by a task, with [entity id, shown].
    static constexpr int NpcActiveEvent = 20;

    void Init() override;
    void DoUpdate(float deltaTime) override;
    void OnReConnect() override {}
    void Clear() override;

    const ConfNpcConfig* get_NpcConfig();
    const ConfNPCBehaviourConfig* get_NpcBehaviourConfig();
    std::int32_t get_AutoSelectEntityId() const { return AutoSelectEntityId; }
    void set_AutoSelectEntityId(std::int32_t id) { AutoSelectEntityId = id; }

    void OpenNPC(std::int32_t entityId, std::int32_t funcId);
    static void RotationNpc(std::int32_t entityId);

    const ConfNpcFunction* GetNpcInfo(std::int32_t sheetId);
    const ConfFunctionItem* GetFunctionItem(std::int32_t sheetId, std::int32_t funcId);
    bool IsFunctionNPC(std::int32_t sheetId, std::int32_t& funcId);
    static bool IsTeleport(std::int32_t sheetId);
    const ConfNPCBehaviour* GetNPCBehaviour(std::int32_t sheetId);
    static bool IsShowFuncItem(const ConfFunctionItem* item, NPCEntity* npc);
    static bool CheckFuncLimitCondition(const ConfFunctionLimit* limit, NPCEntity* npc);

    static bool UpdatePos(NPCEntity*& npc);
    void ShowShortCut(NPCEntity* npc);
    void HideShortCut();

    // A function event text split at its colons, its first piece an event
    // id of 502 to 523; false (and the NPC and the text logged) for any
    // other text, which then raises nothing.
    static bool SplitFunctionEvent(const std::string& events, std::int32_t sheetId, std::int32_t& eventId,
                                   std::vector<std::string>& pieces);
    // A decimal int32 filling the whole text.
    static bool TryParseInt(const std::string& text, std::int32_t& value);

    static void Parse(const std::vector<std::string>& values, int minCount, int start);

    void OnNPCFuncShopEvent(const ClientEvent& e);
    void OnNPCFuncForgeEvent(const ClientEvent& e);
    void OnNPCFuncDemonsEvent(const ClientEvent& e);
    void OnNPCFuncTeamEvent(const ClientEvent& e);
    void OnNPCFuncCrusadeEvent(const ClientEvent& e);
    void OnNPCFuncCinemaChallengeEvent(const ClientEvent& e);
    void OnNPCFuncHotCaveEvent(const ClientEvent& e);
    void OnNPCFuncOnceChallengeEvent(const ClientEvent& e);
    void OnNPCFuncXinmoEvent(const ClientEvent& e);
    void OnNPCFuncEnterGuildManorEvent(const ClientEvent& e);
    void OnNPCFuncQuitGuildManorEvent(const ClientEvent& e);
    void OnNPCFuncJunTianDianEvent(const ClientEvent& e);
    void OnNPCFuncJiJianTaiEvent(const ClientEvent& e);
    void OnNPCFuncQiBaoYuanEvent(const ClientEvent& e);
    void OnNPCFuncXuanLingGuanEvent(const ClientEvent& e);
    void OnNPCFuncCangbaotuEvent(const ClientEvent& e);
    void OnNPCFuncCrusadeAcceptEvent(const ClientEvent& e);
    void OnNPCFuncRuqinEvent(const ClientEvent& e);
    void OnNPCFuncQiyuEvent(const ClientEvent& e);
    void OnNPCFuncDialogEvent(const ClientEvent& e);
    void OnNPCFuncDriveEvent(const ClientEvent& e);
    void OnNPCFuncChangeSceneEvent(const ClientEvent& e);

    // --- task markers and behaviours ---
    void OnAddEntityChange(const ClientEvent& e);
    void OnRemoveEntityChange(const ClientEvent& e);
    void OnRemoveAllEntityChange(const ClientEvent& e);
    void OnTaskInitNotify(const ClientEvent& e);
    void OnTaskChangeNotify(const ClientEvent& e);

    void ChangeNPCEffect(EntityBase* entity);
    void AddTaskEffect(EntityBase* npc, const TaskInfo& task);
    void OnUpdateTaskNotify(const TaskInfo& task);
    void OnRemoveTaskNotify(std::int32_t taskId);
    void AddEffect(std::int32_t entityId, std::int32_t taskId, std::int32_t status);
    void RemoveEffect(std::int32_t entityId, std::int32_t taskId);
    void RemoveEffectByEntityId(std::int32_t entityId);
    void RemoveEffectByTaskId(std::int32_t taskId);
    void RemoveTaskEffect(std::int32_t taskId) { RemoveEffectByTaskId(taskId); }
    static std::int32_t GetEffectId(std::int32_t status);
    static void AddGatherEffect(NPCEntity* point, const TaskInfo& task);
    static void RemoveGatherEffect(NPCEntity* point, std::int32_t taskId);

    void ChangeNPCBehaviour(EntityBase* entity);
    void ChangeNPCBehaviour(std::int32_t taskId, std::int32_t status);
    static void ExecuteAction(const ConfNPCBehaviour& behaviour, const ConfStateAction& action, EntityBase* entity);

    // The marker of each NPC entity in view that has one.
    const std::map<std::int32_t, NpcTaskEffect>& get_taskEffects() const { return taskEffects_; }

    std::int32_t AutoSelectEntityId = 0;

private:
    // The player stands in the manor of the own guild.
    static bool InOwnManor();
    // Piece 1 of the NPC form's text array as a number.
    static bool FirstArgument(const ClientEvent& e, std::int32_t& value);

    const ConfNpcConfig* NpcConfig = nullptr;
    std::unordered_map<std::int32_t, const ConfNpcFunction*> npcIndex_;
    const ConfNPCBehaviourConfig* NpcBehaviourConfig = nullptr;
    std::map<std::int32_t, NpcTaskEffect> taskEffects_;
};

}  // namespace zt
