#pragma once

#include <cstdint>
#include <vector>

#include "core/services/ServiceSlot.h"

namespace zt::pb {
class PBAutoBattleData;
class PBClientData;
class PBGuideInfo;
class PBHudTriggerInfo;
class PBRuneViewData;
}  // namespace zt::pb

namespace zt::services {

// The role's client data kept on the server, as its owners below the shell
// hand their parts in and send the record back. The default keeps nothing.
class IClientData {
public:
    virtual ~IClientData() = default;

    virtual void InitializeServerData(const pb::PBClientData* record) {}
    virtual void SendClientData() {}
    virtual void SetAutoFightData(const pb::PBAutoBattleData& data) {}
    virtual void SetRuneCaseData(const pb::PBRuneViewData& data) {}
    virtual void SetGuideData(const std::vector<pb::PBGuideInfo>& list) {}
    virtual void SetHudTriggerData(const std::vector<pb::PBHudTriggerInfo>& list) {}
    virtual void SetSearchRecord(const std::vector<std::int32_t>* list) {}
    virtual void SetAuctionADChannel(std::int32_t channel) {}
};

inline IClientData& ClientData() {
    static IClientData fallback;
    return Slot<IClientData>::Get(fallback);
}

}  // namespace zt::services
