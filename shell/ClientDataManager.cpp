/*
 * Holds the client's own copy of the per-role data the server stores, and passes its parts to the
 * managers that use them. InitializeServerData must come first: it fills the copy and opens the
 * way for sending. After that the setters replace one part each, and SendClientData sends the
 * whole record, not just the part that changed. Some setters send by themselves, others leave that
 * to the caller.
 */
#include "shell/ClientDataManager.h"

#include "combat/skills/SkillDataManager.h"
#include "features/shop/PersonalShopManager.h"
#include "features/tasks/GuideManager.h"
#include "features/tasks/HudTriggerManager.h"
#include "net/MsgHandlerBase.h"
#include "protocol/ids/core.pb.h"
#include "protocol/messages/core_messages.pb.h"
#include "shell/MedicineSettingDataManager.h"
#include "world/ai/AutoBattleDataManager.h"

namespace zt {

void ClientDataManager::InitializeServerData(const pb::PBClientData* record) {
    // With no record, the data and the managers stay as they were.
    if (!record) return;
    clientData_ = *record;
    // Set before the managers are initialised, because SendClientData does nothing without it and
    // the default medicine entry below is sent from within this method.
    received_ = true;
    GuideManager::GetInstance()->Init(clientData_.guideinfo());
    // A null pointer tells the manager that the record has no such part, as distinct from a part
    // that is present but empty.
    Singleton<AutoBattleDataManager>::GetInstance()->Init(clientData_.has_autobattledata() ? &clientData_.autobattledata()
                                                                                         : nullptr);
    SingleBase<HudTriggerManager>::GetInstance()->InitClientData(clientData_.hudtriggerinfo());
    // A role with no medicine setting gets one default entry at index 0, which is sent at once.
    // This happens before the medicine manager is initialised, so the manager sees the entry too.
    if (clientData_.medicinesettingdata_size() == 0) {
        pb::PBMedicineSettingData* entry = clientData_.add_medicinesettingdata();
        entry->set_itemid(DefaultMedicineItem);
        entry->set_index(0);
        SendClientData();
    }
    // The manager gets mutable pointers to the lists inside this record, not to copies.
    Singleton<MedicineSettingDataManager>::GetInstance()->Init(clientData_.mutable_medicinesettingdata(),
                                                               clientData_.mutable_medicinesettingdatapet());
    Singleton<SkillDataManager>::GetInstance()->InitRuneCaseData(clientData_.has_runecasedata() ? &clientData_.runecasedata()
                                                                                               : nullptr);
    // A role without a record starts empty: keeping the previous role's
    // searches and channels would save them into this role's client data.
    PersonalShopManager* personalShop = Singleton<PersonalShopManager>::GetInstance();
    if (clientData_.has_search_record())
        personalShop->InitSearchRecord(clientData_.search_record().search_list());
    else
        personalShop->InitSearchRecord(std::vector<std::int32_t>());
    if (!clientData_.has_auction_channel()) {
        // Creates the empty part, so that later sends include it.
        clientData_.mutable_auction_channel();
        personalShop->InitChannelID(0);
    } else {
        personalShop->InitChannelID(clientData_.auction_channel().channel_id());
    }
}

void ClientDataManager::SendClientData() {
    // Before the server's record has arrived, a send would carry a mostly empty one in its place.
    if (!received_) return;
    pb::PBMsgC2SClientDataNotify message;
    *message.mutable_client_data() = clientData_;
    MsgHandlerBase::SendToServer(pb::ID_CORE_CLIENTDATA_NOTIFY, message);
}

// Only stores the data; it reaches the server with the next SendClientData. The rune and medicine
// setters work the same way.
void ClientDataManager::SetAutoFightData(const pb::PBAutoBattleData& data) { *clientData_.mutable_autobattledata() = data; }

void ClientDataManager::SetRuneCaseData(const pb::PBRuneViewData& data) { *clientData_.mutable_runecasedata() = data; }

void ClientDataManager::SetMedicineSettingData(const std::vector<pb::PBMedicineSettingData>& list) {
    clientData_.clear_medicinesettingdata();
    for (const auto& e : list) *clientData_.add_medicinesettingdata() = e;
}

void ClientDataManager::SetMedicineSettingDataPet(const std::vector<pb::PBMedicineSettingData>& list) {
    clientData_.clear_medicinesettingdatapet();
    for (const auto& e : list) *clientData_.add_medicinesettingdatapet() = e;
}

// The list replaces the old one completely and is sent immediately, so an empty list clears the
// stored guides.
void ClientDataManager::SetGuideData(const std::vector<pb::PBGuideInfo>& list) {
    clientData_.clear_guideinfo();
    for (const auto& e : list) *clientData_.add_guideinfo() = e;
    SendClientData();
}

void ClientDataManager::SetHudTriggerData(const std::vector<pb::PBHudTriggerInfo>& list) {
    clientData_.clear_hudtriggerinfo();
    for (const auto& e : list) *clientData_.add_hudtriggerinfo() = e;
    SendClientData();
}

void ClientDataManager::SetSearchRecord(const std::vector<std::int32_t>* list) {
    // Null means no change and sends nothing, while an empty list clears the record and is sent.
    if (!list) return;
    auto* record = clientData_.mutable_search_record();
    record->clear_search_list();
    for (std::int32_t v : *list) record->add_search_list(v);
    SendClientData();
}

void ClientDataManager::SetAuctionADChannel(std::int32_t channel) {
    // The channel part is created here if the record has none.
    clientData_.mutable_auction_channel()->set_channel_id(channel);
    SendClientData();
}

}  // namespace zt
