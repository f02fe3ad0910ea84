#include "features/equip/EntityEquipManager.h"

#include "core/ClientEventManager.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "protocol/messages/item.pb.h"
#include "protocol/records/equipment.pb.h"

namespace zt {

namespace {
bool Accepted(int code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    if (handler) return handler(code, runtime::BoxArray());
    return code == 0;
}
void Raise(int id) { MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(id, true, 0.0f); }
}  // namespace

void EntityEquipManager::Store(const std::shared_ptr<const pb::PBEquipSlot>& slot) {
    const int id = slot->slot_id();
    if (!ValidSlot(id)) {
        engine::Debug::LogWarning("EntityEquipManager: equipment slot " + std::to_string(id) + " out of range");
        return;
    }
    std::shared_ptr<pb::PBItem> record =
        slot->has_equip() ? std::shared_ptr<pb::PBItem>(slot, const_cast<pb::PBItem*>(&slot->equip())) : nullptr;
    auto item = std::make_shared<PackItem>(std::move(record), pb::E_PACK_EQUIP, id);
    item->set_EquipType(id);
    item->SetSlotPower(slot->power());
    slots_[static_cast<std::size_t>(id)] = std::move(item);
}

void EntityEquipManager::InitItemEquipInfo(const std::shared_ptr<const pb::PBEquipStorage>& storage) {
    if (!storage) return;
    slots_ = {};
    for (const pb::PBEquipSlot& slot : storage->equip_list())
        Store(std::shared_ptr<const pb::PBEquipSlot>(storage, &slot));
    Raise(EquipReadyEvent);
}

PackItemPtr EntityEquipManager::GetEquipItem(int equipType) const {
    return ValidSlot(equipType) ? slots_[static_cast<std::size_t>(equipType)] : nullptr;
}

bool EntityEquipManager::IsEquip(int equipType) const {
    const PackItemPtr item = GetEquipItem(equipType);
    return item && item->get_PBItem();
}

void EntityEquipManager::OnItemEquipUp(const std::shared_ptr<const pb::PBMsgS2CEquipUpResponse>& response) {
    if (!response || !Accepted(response->ret_code())) return;
    if (!response->has_slot() || response->slot().slot_id() == pb::EQUIP_POS_COUNT) return;
    Store(std::shared_ptr<const pb::PBEquipSlot>(response, &response->slot()));
    Raise(EquipPutOnEvent);
    Raise(EquipReadyEvent);
}

void EntityEquipManager::OnItemEquipDown(const std::shared_ptr<const pb::PBMsgS2CEquipDownResponse>& response) {
    if (!response || !Accepted(response->ret_code())) return;
    const int id = response->slot_id();
    if (id == pb::EQUIP_POS_COUNT) return;
    if (ValidSlot(id)) slots_[static_cast<std::size_t>(id)].reset();
    Raise(EquipReadyEvent);
}

}  // namespace zt
