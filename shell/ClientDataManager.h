#pragma once

#include <cstdint>
#include <vector>

#include "core/SingletonBase.h"
#include "protocol/records/role_list.pb.h"

namespace zt {

// The role's client data kept on the server: handed to its owners at
// entry into the game and sent back whole when a part changes.
class ClientDataManager : public SingletonBase<ClientDataManager> {
public:
    static constexpr std::int32_t DefaultMedicineItem = 703500201;

    void InitializeServerData(const pb::PBClientData* record);
    // Sends the whole record; nothing before the server's copy arrived, so
    // an empty record never replaces what the server keeps.
    void SendClientData();
    void SetAutoFightData(const pb::PBAutoBattleData& data);
    void SetRuneCaseData(const pb::PBRuneViewData& data);
    void SetMedicineSettingData(const std::vector<pb::PBMedicineSettingData>& list);
    void SetMedicineSettingDataPet(const std::vector<pb::PBMedicineSettingData>& list);
    void SetGuideData(const std::vector<pb::PBGuideInfo>& list);
    void SetHudTriggerData(const std::vector<pb::PBHudTriggerInfo>& list);
    // A null list changes nothing; a record without a search record gets one.
    void SetSearchRecord(const std::vector<std::int32_t>* list);
    void SetAuctionADChannel(std::int32_t channel);

    const pb::PBClientData& clientData() const { return clientData_; }
    bool received() const { return received_; }

private:
    pb::PBClientData clientData_;
    bool received_ = false;
};

}  // namespace zt
