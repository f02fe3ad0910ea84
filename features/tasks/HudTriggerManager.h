#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/ConfHeadInfoConfig.h"
#include "core/ClientEventManager.h"
#include "core/SingleManager.h"
#include "features/tasks/ConfHudTriggerDataEx.h"
#include "protocol/records/settings_social.pb.h"
#include "ui/hud/HudInterfaces.h"

namespace zt {

// The HUD's function buttons as the player unlocks them: which triggers have
// fired (the state map, stored in the client data), which fire on each game
// event, and the queue of their reveal effects, played one at a time. Also
// the HUD's current mode. The HUD's panels read it as their IHudTriggerState.
class HudTriggerManager : public SingleBase<HudTriggerManager>, public IHudTriggerState {
public:
    static constexpr int EventHudType = HudEvents::HudType;
    static constexpr int EventTrigger = HudEvents::Trigger;
    static constexpr int EventTriggerList = HudEvents::TriggerList;
    static constexpr int EventTriggerEffect = HudEvents::TriggerEffect;
    static constexpr int EventTriggerDone = HudEvents::TriggerDone;
    static constexpr int EventLevelChanged = 8001;
    static constexpr int EventTaskChanged = 1009;
    static constexpr int EventTaskRemoved = 1007;
    static constexpr int EventSceneLoaded = 37;
    static constexpr int EventGuideChanged = 8000;
    static constexpr int EventLevelTest = 7030;

    void Init() override;
    // At the return to login: nothing waits and nothing plays any more.
    void Clear() override;
    // The stored states at log-in: every state recomputed from the
    // configuration and the player's level, then the stored true ones applied.
    void InitClientData(const google::protobuf::RepeatedPtrField<pb::PBHudTriggerInfo>& triggers);
    // What the last log-in handed over.
    const std::vector<pb::PBHudTriggerInfo>& triggers() const { return clientTriggers_; }

    int HudType = 0;
    // A reveal effect is playing.
    bool IsTriggerState = false;

    const std::vector<const ConfHudTriggerInfo*>& GetWaitingTriggerList() const { return waiting_; }
    // False while the trigger still waits for its reveal.
    bool TriggerIsShow(const ConfHudTriggerInfo& info) const override;
    // The state of the id; true for an id the map does not hold, unless it is
    // a configured trigger (before the first log-in the map is empty).
    bool GetHudTriggerShow(std::int32_t id) const;
    // The trigger's state, `show` set to its show mode; an id the map lacks
    // is added unfired.
    bool GetHudTriggerInfo(const ConfHudTriggerInfo& info, std::int32_t& show);
    bool GetHudTriggerInfo(const ConfHudTriggerInfo& info) override {
        std::int32_t show = 0;
        return GetHudTriggerInfo(info, show);
    }
    int hudType() const override { return HudType; }
    const ConfHudTriggerInfo* TriggerByUiName(std::string_view name) const override {
        return ConfHudTriggerDataEx::GetConfHudTriggerInfoByUIName(name);
    }
    // Marks the row fired and queues its reveal, as a matching event would.
    void FireTrigger(const ConfHudTriggerInfo* info);
    void SetTriggered(std::int32_t id) { SetState(id, true); }

    // The triggers of `type` that the event values fire: pending reveals are
    // shown at once, new ones queued, the states saved and the next reveal
    // started unless one is still playing.
    void HandleTriggerInfo(std::int32_t type, std::span<const std::int32_t> values);
    // Starts the first waiting reveal with 7024; with none, nothing plays.
    void TriggerAction();
    void TriggerHudButton(std::int32_t id);
    void TriggerAllHudButtons();
    void ReadDic();
    // Hands the whole state map to the client data, which sends it (273).
    void SaveTriggerData();
    const std::vector<pb::PBHudTriggerInfo>& savedStates() const { return savedStates_; }
    // The state of an id, when the map holds it.
    const bool* FindState(std::int32_t id) const;
    int revealsDone() const { return revealsDone_; }

private:
    void HandleLevelEvent(const ClientEvent& event);
    void HandleTaskCompleteEvent(const ClientEvent& event);
    void HandleCopyEvent(const ClientEvent& event);
    void HandleGuideEvent(const ClientEvent& event);
    void ClientEventHandler(const ClientEvent& event);
    void HandleLevelTestEvent(const ClientEvent& event);
    void TriggerEffectEnd(const ClientEvent& event);
    void SetState(std::int32_t id, bool state);
    static std::int32_t PlayerLevel();

    // In insertion order, so the stored list follows the configuration.
    std::vector<std::pair<std::int32_t, bool>> states_;
    std::unordered_map<std::int32_t, std::size_t> stateIndex_;
    std::vector<pb::PBHudTriggerInfo> savedStates_;
    std::vector<pb::PBHudTriggerInfo> clientTriggers_;
    std::vector<const ConfHudTriggerInfo*> singleTrigger_;
    std::vector<const ConfHudTriggerInfo*> waiting_;
    int revealsDone_ = 0;
};

}  // namespace zt
