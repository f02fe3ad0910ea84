/*
 * Keeps the worn equipment in step with the server's messages. Storage lists and put-on answers
 * both go through SetPBEquipSlot, which wraps the slot's record in a PackItem and hands the
 * promotion data to EquipPromoteController, while a take-off answer erases the entry. Records are
 * not copied but share ownership with the message that brought them. EquipReadyEvent is raised
 * only after the map has been updated, so listeners can read the new state. Suit effects are
 * separate: they are attached from configuration and removed by runtime id.
 */
#include "features/equip/EntityEquipManager.h"

#include "combat/effects/AttachedFxManager.h"
#include "config/ConfEquipEngraveData.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/equip/EquipAdvanceManager.h"
#include "features/equip/EquipPromoteController.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackMsgHandler.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "protocol/messages/equip_improve.pb.h"
#include "protocol/messages/item.pb.h"
#include "protocol/records/equipment.pb.h"
#include "world/entities/PlayerEntity.h"

namespace zt {

namespace {
// An installed handler decides alone, so its verdict replaces the test against 0; only without one
// does code 0 mean success.
bool Accepted(int code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    if (handler) return handler(code, runtime::BoxArray());
    return code == 0;
}
void Raise(int id) {
    // The suit logic listens for the worn equipment; it must exist before the first change.
    if (id == EntityEquipManager::EquipReadyEvent) EquipAdvanceManager::GetInstance();
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(id, true, 0.0f);
}
bool ValidSlot(int slot) { return slot >= 1 && slot <= EntityEquipManager::EquipSlotCount; }
}  // namespace

void EntityEquipManager::SetPBEquipSlot(const std::shared_ptr<const pb::PBEquipSlot>& slot) {
    if (!slot) return;
    const int id = slot->slot_id();
    // Only the ten slots are kept: anything else would address no worn place.
    if (!ValidSlot(id)) {
        engine::Debug::LogWarning("EntityEquipManager: equipment slot " + std::to_string(id) + " out of range");
        return;
    }
    // The aliasing constructor points at the nested item yet keeps the whole slot message alive.
    // The const_cast is needed because PackItem takes a mutable record, so a write through it
    // changes the message itself. A slot without equipment gets a null record.
    std::shared_ptr<pb::PBItem> record =
        slot->has_equip() ? std::shared_ptr<pb::PBItem>(slot, const_cast<pb::PBItem*>(&slot->equip())) : nullptr;
    // A slot seen for the first time gets an empty entry here. A known one has its PackItem
    // refilled in place, so holders of the shared pointer see the new record instead of keeping a
    // stale item.
    PackItemPtr& item = equipItemDic_[id];
    if (item)
        item->SetData(std::move(record), pb::E_PACK_EQUIP, id);
    else
        item = std::make_shared<PackItem>(std::move(record), pb::E_PACK_EQUIP, id);
    item->set_EquipType(id);
    item->SetSlotPower(slot->power());
    // Called even without slot data, with null, so the controller hears about each slot stored
    // here.
    SingleBase<EquipPromoteController>::GetInstance()->UpdatePbSlotData(
        id, slot->has_slot_data() ? &slot->slot_data() : nullptr);
}

// Only the listed slots are touched; a slot absent from the list keeps its item. The event follows
// the whole loop, so one storage raises it once however many slots it carries, and also when it
// carries none.
void EntityEquipManager::OnFreshEquipStorage(const std::shared_ptr<const pb::PBEquipStorage>& storage) {
    if (!storage) return;
    for (const pb::PBEquipSlot& slot : storage->equip_list())
        SetPBEquipSlot(std::shared_ptr<const pb::PBEquipSlot>(storage, &slot));
    Raise(EquipReadyEvent);
}

void EntityEquipManager::InitItemEquipInfo(const std::shared_ptr<const pb::PBEquipStorage>& storage) {
    OnFreshEquipStorage(storage);
    if (!storage) return;
    // Replaces any earlier list with an empty one, so a repeated call does not pile up duplicate
    // suits.
    suitPowerList_.emplace();
    for (const pb::PBSuitPower& power : storage->suit_power())
        suitPowerList_->emplace_back(power.suit_id(), power.suit_power());
}

// Refreshes slots only; the suit powers from InitItemEquipInfo stay as they were.
void EntityEquipManager::OnEquipStorageUpdateResponse(const std::shared_ptr<const pb::PBMsgS2CEquipStorageUpdate>& msg) {
    if (!msg || !msg->has_storage_update()) return;
    OnFreshEquipStorage(std::shared_ptr<const pb::PBEquipStorage>(msg, &msg->storage_update()));
}

void EntityEquipManager::OnItemEquipUp(const std::shared_ptr<const pb::PBMsgS2CEquipUpResponse>& response) {
    if (!response || !Accepted(response->ret_code())) return;
    if (!response->has_slot() || response->slot().slot_id() == NoSlot) return;
    PackHandleManager::GetInstance()->Position = -1;
    // The slot is stored before the interface refresh and both events, since those may read the
    // worn items.
    SetPBEquipSlot(std::shared_ptr<const pb::PBEquipSlot>(response, &response->slot()));
    FlushUI();
    Raise(EquipPutOnEvent);
    Raise(EquipReadyEvent);
}

void EntityEquipManager::OnItemEquipDown(const std::shared_ptr<const pb::PBMsgS2CEquipDownResponse>& response) {
    if (!response || !Accepted(response->ret_code())) return;
    const int id = response->slot_id();
    if (id == NoSlot) return;
    // Erasing makes GetEquipItem return null, unlike a stored slot without equipment, which leaves
    // a PackItem with no PBItem. IsEquip and GetEquipedCount treat both cases as nothing worn.
    equipItemDic_.erase(id);
    FlushUI();
    Raise(EquipReadyEvent);
}

void EntityEquipManager::FlushUI() {
    ItemTipsManager::GetInstance()->ShowEquipMessagePanel(false, nullptr, nullptr, false, false, false, false, false);
    PackMsgHandler::FreshPackagePanel(true, false);
}

PackItemPtr EntityEquipManager::GetEquipItem(int equipType) const {
    const auto found = equipItemDic_.find(equipType);
    return found == equipItemDic_.end() ? nullptr : found->second;
}

bool EntityEquipManager::IsEquip(int equipType) const {
    const PackItemPtr item = GetEquipItem(equipType);
    return item && item->get_PBItem();
}

int EntityEquipManager::GetEquipedCount() const {
    int count = 0;
    for (const auto& [slot, item] : equipItemDic_)
        if (item && item->get_PBItem()) ++count;
    return count;
}

// A result of 0 can also mean that the suit is not listed or that no list has arrived yet.
int EntityEquipManager::GetPowerBySuitID(int suitId) const {
    if (!suitPowerList_) return 0;
    for (const auto& [id, power] : *suitPowerList_)
        if (id == suitId) return power;
    return 0;
}

// Kept once found; a failed lookup leaves the pointer null, so the next call tries again.
const ConfEquipSuitEffectConfig* EntityEquipManager::SuitEffectConfig() {
    if (!equipSuitEffectConfig_)
        equipSuitEffectConfig_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfEquipSuitEffectConfig>(
            SuitEffectConfigName, "EntityEquipManager");
    return equipSuitEffectConfig_;
}

// Narrows by occupation, then level, then rank. The first entry that matches the occupation is
// final, as is the first matching level within it: if the rank is missing there, the result is
// empty and later entries are not tried.
std::optional<std::vector<int>> EntityEquipManager::PlayEquipSuitEffect(PlayerEntity* player, int level, int rank) {
    const ConfEquipSuitEffectConfig* config = player ? SuitEffectConfig() : nullptr;
    if (!config) return std::nullopt;
    for (const ConfEquipSuitEffectItem& entry : config->equip_suit_effect()) {
        if (static_cast<std::int64_t>(entry.occupation()) != player->get_Occupation()) continue;
        for (const ConfEquipSuitLevelEffectItem& levelEffect : entry.level_effect()) {
            if (levelEffect.level() != level) continue;
            for (const ConfEquipSuitRankEffectItem& rankEffect : levelEffect.rank_effect())
                if (rankEffect.rank() == rank)
                    return AttachedFxManager::GetInstance()->AddFxByAnimationID4Entity(
                        rankEffect.fx(), player->get_entityId(), false, 0.0f);
            return std::nullopt;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Takes the ids PlayEquipSuitEffect returned. The manager does not store them, so the caller must
// hold on to them to be able to remove the effect.
void EntityEquipManager::ClearEquipSuitEffect(const std::vector<int>* runtimeIds) {
    if (!runtimeIds) return;
    for (int id : *runtimeIds) AttachedFxManager::GetInstance()->RemoveActorFxByRuntimeID(id);
}

}  // namespace zt
