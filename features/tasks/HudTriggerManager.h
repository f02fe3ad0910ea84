#pragma once

#include <deque>
#include <set>
#include <vector>

#include "config/ConfHeadInfoConfig.h"
#include "core/ClientEventManager.h"
#include "core/SingleManager.h"
#include "protocol/records/settings_social.pb.h"

namespace zt {

// Manager of HUD button triggers; for now it keeps the HUD type, which
// triggers have fired and the reveals still waiting, and starts the next
// reveal when one ends.
class HudTriggerManager : public SingleBase<HudTriggerManager> {
public:
    static constexpr int EventHudType = 50;
    static constexpr int EventTrigger = 7024;
    static constexpr int EventTriggerList = 7020;
    static constexpr int EventTriggerEffect = 7022;
    static constexpr int EventTriggerDone = 7023;

    // Registers for the HUD type (before the HUD exists) and for the end of a reveal.
    void Init() override;
    // The HUD buttons already revealed, from the client data kept on the server.
    void InitClientData(const google::protobuf::RepeatedPtrField<pb::PBHudTriggerInfo>& triggers) {
        triggers_.assign(triggers.begin(), triggers.end());
    }
    const std::vector<pb::PBHudTriggerInfo>& triggers() const { return triggers_; }

    int HudType = 0;
    // A reveal effect is playing.
    bool IsTriggerState = false;

    // Whether the row's trigger has fired.
    bool GetHudTriggerInfo(const ConfHudTriggerInfo& info) const { return fired_.count(info.id()) > 0; }
    // False while the fired row still waits for its reveal.
    bool TriggerIsShow(const ConfHudTriggerInfo& info) const;
    // True for an id that is no trigger; otherwise whether the trigger fired
    // and its reveal is over.
    bool GetHudTriggerShow(int id) const;
    // Marks the row fired and queues its reveal.
    void FireTrigger(const ConfHudTriggerInfo* info);
    void SetTriggered(int id) { fired_.insert(id); }
    // Sends the first waiting row with event 7024.
    void TriggerAction();
    int revealsDone() const { return revealsDone_; }

private:
    std::vector<pb::PBHudTriggerInfo> triggers_;
    std::set<int> fired_;
    std::deque<const ConfHudTriggerInfo*> waiting_;
    int revealsDone_ = 0;
};

}  // namespace zt
