#pragma once

#include <cstdint>
#include <vector>

#include "core/SingletonBase.h"
#include "core/services/ClientData.h"
#include "protocol/records/role_list.pb.h"

namespace zt {

// The role's client data kept on the server: handed to its owners at
// entry into the game and sent back whole when a part changes.
class ClientDataManager : public SingletonBase<ClientDataManager>, public services::IClientData {
public:
    static constexpr std::int32_t DefaultMedicineItem = 703500201;

    void InitializeServerData(const pb::PBClientData* record) override;
    // Sends the whole record; nothing before the server's copy arrived, so
    // an empty record never replaces what the server keeps.
    void SendClientData() override;
    void SetAutoFightData(const pb::PBAutoBattleData& data) override;
    void SetRuneCaseData(const pb::PBRuneViewData& data) override;
    void SetMedicineSettingData(const std::vector<pb::PBMedicineSettingData>& list);
    void SetMedicineSettingDataPet(const std::vector<pb::PBMedicineSettingData>& list);
    void SetGuideData(const std::vector<pb::PBGuideInfo>& list) override;
    void SetHudTriggerData(const std::vector<pb::PBHudTriggerInfo>& list) override;
    // A null list changes nothing; a record without a search record gets one.
    void SetSearchRecord(const std::vector<std::int32_t>* list) override;
    void SetAuctionADChannel(std::int32_t channel) override;

    const pb::PBClientData& clientData() const { return clientData_; }
    bool received() const { return received_; }

private:
    pb::PBClientData clientData_;
    bool received_ = false;
};

}  // namespace zt
