#pragma once

#include <vector>

#include "core/SingleManager.h"
#include "protocol/records/settings_social.pb.h"

namespace zt {

// Manager of HUD button triggers; for now it only initialises.
class HudTriggerManager : public SingleBase<HudTriggerManager> {
public:
    void Init() override { SetInited(true); }
    // The HUD buttons already revealed, from the client data kept on the server.
    void InitClientData(const google::protobuf::RepeatedPtrField<pb::PBHudTriggerInfo>& triggers) {
        triggers_.assign(triggers.begin(), triggers.end());
    }
    const std::vector<pb::PBHudTriggerInfo>& triggers() const { return triggers_; }

private:
    std::vector<pb::PBHudTriggerInfo> triggers_;
};

}  // namespace zt
