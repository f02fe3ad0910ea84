/*
 * Holds a copy of the viewed player's information and computes what the windows show from it. A
 * request goes out through PlayerInfoMsgHandler; its answer comes back to OnPlayerInfoResponse,
 * which replaces the stored parts and then opens the panel. The queries read those parts and fall
 * back to null, 0 or nothing when one is absent. The character-sheet views can instead fill parts
 * directly through the setters. Pointers handed out lead into the stored records, so they must not
 * be kept past the next answer.
 */
#include "features/social/PlayerInfoPanelManager.h"

#include <algorithm>

#include "config/ConfItemDigit.h"
#include "config/ConfMountConfig.h"
#include "config/ConfCharacterSheet.h"
#include "config/ConfPlayerTempleteList.h"
#include "config/ConfEquipGem.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/equip/rules/ConfStrengthenDataEx.h"
#include "features/items/PackPredefine.h"
#include "features/pets/MountManager.h"
#include "features/pets/Pet.h"
#include "features/social/PlayerInfoMsgHandler.h"
#include "net/NetManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/PlayerInfoManager.h"

namespace zt {

void PlayerInfoPanelManager::SendGetPlayerInfoRequest(std::int32_t roleId) {
    PlayerInfoMsgHandler::SendGetPlayerInfoRequest(roleId);
}

// Checks come before any assignment, so a null or refused answer leaves the previous player's data
// whole. Without an installed handler only code 0 is accepted.
void PlayerInfoPanelManager::OnPlayerInfoResponse(const pb::PBMsgS2CPlayerInfoResponse* record) {
    if (!record) return;
    const HandleReturnCodeDelegate& passes = NetManager::returnCodeHandler;
    if (!(passes ? passes(record->ret_code(), runtime::BoxArray()) : record->ret_code() == 0)) return;

    roleId_ = record->role_id();
    auto keep = [](bool has, const auto& part) {
        using T = std::decay_t<decltype(part)>;
        // Copies the part, because the record belongs to the caller and may be gone after this
        // call. A part the server left out becomes a null pointer rather than an empty record,
        // which is how the getters tell missing from blank.
        return has ? std::make_shared<const T>(part) : std::shared_ptr<const T>();
    };
    baseInfo_ = keep(record->has_base_info(), record->base_info());
    propInfo_ = keep(record->has_prop_info(), record->prop_info());
    equipInfo_ = keep(record->has_equip_info(), record->equip_info());
    // The list and the selection point into the old mount record, so both are dropped before
    // mountInfo_ is replaced and that record can be freed.
    mountList_.clear();
    selected_ = nullptr;
    mountInfo_ = keep(record->has_mount_info(), record->mount_info());
    // Sorts the stored copy, not the incoming record: the resulting pointers have to stay valid
    // after the message is released.
    if (mountInfo_) mountList_ = Singleton<MountManager>::GetInstance()->SortPlayerMountList(mountInfo_->mount_list());

    // Cleared first, so that a player without a pet does not show the pet of the one viewed
    // before.
    pet_.reset();
    if (record->has_pet_info() && record->pet_info().has_pet_info()) {
        auto pet = std::make_shared<Pet>();
        pet->Initialization(&record->pet_info().pet_info());
        // Attributes are optional in the answer; without them the pet keeps whatever its
        // initialization gave it.
        if (record->pet_info().has_pet_attr()) {
            const pb::PBMsgS2CPetAttrNotify& attr = record->pet_info().pet_attr();
            pet->InitProp1Dict(&attr.pet_prop());
            pet->InitProperty(&attr.attr());
            pet->set_power(attr.combat_power());
        }
        pet_ = std::move(pet);
    }
    // Comes last because the panel draws from this manager, and by now every part belongs to the
    // new player.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, true, {}, runtime::BoxArray{runtime::Box(roleId_)});
}

void PlayerInfoPanelManager::set_PetInfo(std::shared_ptr<Pet> pet) { pet_ = std::move(pet); }

const ConfPackPropAttributes* PlayerInfoPanelManager::get_Conf() {
    if (!conf_)
        conf_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfPackPropAttributes>(ConfigName,
                                                                                             "PlayerInfoPanelManager");
    return conf_;
}

// Returns a pointer into equipInfo_, which becomes invalid once that record is replaced. With two
// entries of the same slot id the earlier one wins.
const pb::PBEquipSlot* PlayerInfoPanelManager::FindSlot(std::int32_t slotType) const {
    if (!equipInfo_ || !equipInfo_->has_equip_storage()) return nullptr;
    for (const pb::PBEquipSlot& slot : equipInfo_->equip_storage().equip_list())
        if (slot.slot_id() == slotType) return &slot;
    return nullptr;
}

// A slot can be listed without an item in it, for example with strengthening data only, so a found
// slot may still give null.
const pb::PBItem* PlayerInfoPanelManager::GetEquipByType(std::int32_t slotType) const {
    const pb::PBEquipSlot* slot = FindSlot(slotType);
    return slot && slot->has_equip() ? &slot->equip() : nullptr;
}

const pb::PBSlotData* PlayerInfoPanelManager::GetEquipSlotDataByType(std::int32_t slotType) const {
    const pb::PBEquipSlot* slot = FindSlot(slotType);
    return slot && slot->has_slot_data() ? &slot->slot_data() : nullptr;
}

std::int32_t PlayerInfoPanelManager::GetEquipSlotPowerByType(std::int32_t slotType) const {
    const pb::PBEquipSlot* slot = FindSlot(slotType);
    return slot ? slot->power() : 0;
}

// Starts at 100, so that value also caps the result. Slots without strength data are skipped and
// do not pull the level down: slots at 12 and 8 and a third without data give 8.
std::int32_t PlayerInfoPanelManager::GetCurStrengthenResonantLev(std::int32_t& count) const {
    std::int32_t level = 100;
    count = 0;
    for (std::int32_t type = 1; type <= SlotCount; ++type) {
        const pb::PBSlotData* data = GetEquipSlotDataByType(type);
        if (!data || !data->has_strength()) continue;
        const std::int32_t slotLevel = data->strength().strength_level();
        level = std::min(level, slotLevel);
        const ConfStrengthenLevel* rule = ConfStrengthenDataEx::GetStrengthenLevel(slotLevel);
        // A level without rolls has no full roll to match.
        if (!rule || rule->rule().empty()) continue;
        // The last ratio in the level's rule is taken as the full roll. With slotLevel 3, a full
        // ratio of 10 and rolls 5, 10, 10, 10, the loop reads the first three and adds 2 to the
        // count. The second bound covers a slot with fewer rolls than levels.
        const std::int32_t full = rule->rule().back().addtion_ratio();
        const auto& ratios = data->strength().addtion_ratio();
        for (std::int32_t j = 0; j < slotLevel && j < ratios.size(); ++j)
            if (ratios[j] == full) ++count;
    }
    return level;
}

// The comparison is strict: for level 5, slots at 5, 6 and 7 count as 2. Slots without strength
// data do not count.
std::int32_t PlayerInfoPanelManager::GetNextLevelProgress(std::int32_t level) const {
    std::int32_t above = 0;
    for (std::int32_t type = 1; type <= SlotCount; ++type) {
        const pb::PBSlotData* data = GetEquipSlotDataByType(type);
        if (data && data->has_strength() && data->strength().strength_level() > level) ++above;
    }
    return above;
}

// Walks the listed slots directly rather than types 1 to SlotCount. The nested getters need no
// presence tests, since an unset protobuf part reads as an empty one and its grid list gives no
// rounds. For level 5, gems of 4, 5 and 6 count as 2.
std::int32_t PlayerInfoPanelManager::GetCurResonantGemCount(std::int32_t level) const {
    if (!equipInfo_ || !equipInfo_->has_equip_storage()) return 0;
    std::int32_t count = 0;
    for (const pb::PBEquipSlot& slot : equipInfo_->equip_storage().equip_list())
        for (const pb::PBPropsGrid& grid : slot.slot_data().gem().gem_list().grid_list()) {
            if (!grid.has_props() || !grid.props().has_item_base()) continue;
            const ConfItemGem* gem =
                XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemGem>(grid.props().item_base().tpl_id());
            if (gem && gem->item_gem() && gem->item_gem()->level() >= level) ++count;
        }
    return count;
}

// Gives 0 when the occupation has no template or the template has no client part, so callers
// cannot tell that from a configured 0.
std::int32_t PlayerInfoPanelManager::GetAttackTypeByOcc(std::int32_t occupation) {
    const ConfPlayerTemplete* templete =
        PlayerInfoManager::GetInstance()->GetConfPlayerInfo(static_cast<std::uint8_t>(occupation));
    return templete && templete->clientinfo() ? templete->clientinfo()->attack_type() : 0;
}

// The text starts out empty, so a key the helper writes nothing for comes back as an empty string.
std::string PlayerInfoPanelManager::GetAttributeStr(std::string key) const {
    std::string value;
    PackPredefine::GetAttributeStr(key, value, baseInfo_.get());
    return value;
}

std::int32_t PlayerInfoPanelManager::GetPropValueByType(std::int32_t type) const {
    if (!propInfo_) return 0;
    for (const pb::PBEntityPropInfo& prop : propInfo_->prop_list())
        if (prop.type() == type) return prop.state();
    return 0;
}

// Prefers the mount the viewed player has active. If that one is not in the list, an existing
// selection stays, and only without one does the first listed mount get chosen.
void PlayerInfoPanelManager::OnSelectPlayerActivateMount() {
    if (!mountInfo_) return;
    for (const pb::PBMount* mount : mountList_)
        if (mount->mount_id() == mountInfo_->activate_mount_id()) {
            OnSelectPlayerMount(mount);
            break;
        }
    if (!selected_ && !mountList_.empty()) OnSelectPlayerMount(mountList_.front());
}

// Compares pointers, not ids, which works because the mounts come from one stored record. The
// selection is set before the event is pushed, so listeners that ask for the current mount get the
// new one.
void PlayerInfoPanelManager::OnSelectPlayerMount(const pb::PBMount* mount) {
    if (mount == selected_) return;
    selected_ = mount;
    ClientEventManager::GetInstance()->PushEvent(EventMountSelected, true, 0.0f);
}

// No mount record gives nullopt, while a record that contributes nothing gives an empty list.
// Mounts and equipment without configuration add nothing, and locked equipment is skipped.
std::optional<std::vector<ConfEquipBaseProperty>> PlayerInfoPanelManager::GetPlayerMountTotalProperty() const {
    if (!mountInfo_) return std::nullopt;
    MountManager* mounts = Singleton<MountManager>::GetInstance();
    std::vector<ConfEquipBaseProperty> total;
    for (const pb::PBMount* mount : mountList_)
        if (const ConfMountItem* item = mounts->GetConfMountItem(mount->mount_id()))
            MountManager::RefreshTotalProperty(&total, &item->property());
    for (const pb::PBMountEquipItem& equip : mountInfo_->equip_list()) {
        if (!equip.is_unlock()) continue;
        const ConfMountEquipItem* conf = mounts->GetMountEquipConf(equip.equip_id());
        if (const ConfMountEquipLevel* level = conf ? MountManager::GetMountEquipLevelConf(conf, equip.cur_level()) : nullptr)
            MountManager::RefreshTotalProperty(&total, &level->property());
    }
    return total;
}

// Replaces only the base information and the equipment; the role id, properties, pet and mounts
// stay as they were. The rebuilt slots carry an id and slot data but no item or power, so
// GetEquipByType gives null for them and GetEquipSlotPowerByType gives 0. The slot data is copied,
// so the caller's map need not outlive the call.
void PlayerInfoPanelManager::SetViewedPlayer(std::shared_ptr<const pb::PBMsgPlayerInfoRoleBase> baseInfo,
                                             const std::map<std::int32_t, pb::PBSlotData>& slots) {
    baseInfo_ = std::move(baseInfo);
    auto equip = std::make_shared<pb::PBMsgPlayerInfoRoleEquip>();
    for (const auto& [type, data] : slots) {
        pb::PBEquipSlot* slot = equip->mutable_equip_storage()->add_equip_list();
        slot->set_slot_id(type);
        *slot->mutable_slot_data() = data;
    }
    equipInfo_ = std::move(equip);
}

}  // namespace zt
