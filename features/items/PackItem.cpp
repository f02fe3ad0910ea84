/*
 * Joins the server's record of one bag item with that item's configuration row and answers
 * questions about the pair. Both SetData overloads store the record and then call Resolve, which
 * uses the record's template id to find the row. From then on, count, binding and equipment data
 * are read from the record, while names, prices and level limits come from the row. Getters fall
 * back to a default when their side is absent, so callers can ask before the data is complete.
 * Combat power depends on the local player's occupation as well as on the record, and cooldowns
 * live in CDManager rather than in the item.
 */
#include "features/items/PackItem.h"

#include <cmath>
#include <exception>

#include "config/ConfEquip.h"
#include "config/XmlSheetConfigManager.h"
#include "core/MathfUtils.h"
#include "core/services/MedicineSlots.h"
#include "features/equip/ConfEquipHelper.h"
#include "core/ClientEventManager.h"
#include "features/items/CDManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "world/entities/EntityManager.h"

namespace zt {

namespace {
// Returns 0 without a player entity. The power methods accept occupations from 1 up, so 0 makes
// them skip their per-occupation lists.
std::int32_t UserOccupation() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? user->get_Occupation() : 0;
}

// Entries without an attribute are left out, so the result can be shorter than the message's list
// and its indexes need not match. The properties are copies and stay valid after the record
// changes.
std::vector<pb::PBBasicProperty> PropertiesOf(const pb::PBEquipRebuildData* data, bool next) {
    std::vector<pb::PBBasicProperty> list;
    if (!data) return list;
    if (next ? !data->has_next_stage_refine() : !data->has_attr()) return list;
    for (const auto& entry : (next ? data->next_stage_refine() : data->attr()).attr_list())
        if (entry.has_attr()) list.push_back(entry.attr());
    return list;
}
}  // namespace

PackItem::PackItem(std::shared_ptr<pb::PBItem> record, pb::EPackType packType, std::int32_t position) {
    SetData(std::move(record), packType, position);
}

PackItem::PackItem(const std::shared_ptr<const pb::PBPropsGrid>& grid, pb::EPackType packType) {
    SetData(grid, packType);
}

// An exception from the sheet look-up leaves this overload, unlike the grid overload, which logs
// it.
void PackItem::SetData(std::shared_ptr<pb::PBItem> record, pb::EPackType packType, std::int32_t position) {
    record_ = std::move(record);
    packType_ = packType;
    position_ = position;
    equipType_ = NoEquipSlot;
    Resolve();
}

void PackItem::SetData(const std::shared_ptr<const pb::PBPropsGrid>& grid, pb::EPackType packType) {
    packType_ = packType;
    equipType_ = NoEquipSlot;
    if (!grid) {
        record_.reset();
        return;
    }
    position_ = grid->pos();
    // The record lives as long as the message that carried it (aliasing), so
    // the grid's item is shared rather than copied.
    record_ = grid->has_props()
                  ? std::shared_ptr<pb::PBItem>(grid, const_cast<pb::PBItem*>(&grid->props()))
                  : nullptr;
    // The record and position are already stored here, so a failed look-up still leaves the count
    // and serial id readable.
    try {
        Resolve();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("PackItem: item sheet look-up failed: ") + e.what());
    }
}

void PackItem::Resolve() {
    if (!record_ || !record_->has_item_base()) return;
    conf_ = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(record_->item_base().tpl_id(), true);
}

const ConfItemBaseBasics* PackItem::Basics() const {
    return conf_ ? conf_->item_basiscs() : nullptr;
}
const ConfItemBaseClient* PackItem::Client() const {
    return conf_ ? conf_->item_client() : nullptr;
}

// Taken from the row, not the record: an item whose template id found no row reports 0 even though
// its record carries an id.
std::int32_t PackItem::TplID() const { return conf_ ? conf_->id() : 0; }
std::string PackItem::ItemName() const { return Client() ? std::string(Client()->ui_name()) : std::string(); }
std::string PackItem::ItemDes() const { return Client() ? std::string(Client()->description()) : std::string(); }
std::int32_t PackItem::ItemNum() const {
    return record_ && record_->has_item_base() ? record_->item_base().item_num() : 0;
}
// Only the value 1 counts as bound; any other number reads as unbound.
bool PackItem::Bind() const { return record_ && record_->has_item_base() && record_->item_base().item_bind() == 1; }
std::int32_t PackItem::SerialID() const { return record_ && record_->has_item_base() ? record_->serial_id() : 0; }
std::int32_t PackItem::GainTime() const { return record_ ? record_->gain_time() : 0; }
std::int32_t PackItem::FamilyType() const { return Basics() ? Basics()->family() : 0; }
// Without a row this yields an enum constant rather than 0, as ItemClass does, so callers must be
// ready for that value.
std::int32_t PackItem::ChildType() const { return Basics() ? Basics()->item_type() : pb::ITEM_OTHER_END; }
std::int32_t PackItem::ItemClass() const { return Basics() ? Basics()->item_class() : pb::ITEM_COLOR_COUNT; }
std::int32_t PackItem::Lv() const { return Basics() ? Basics()->use_min_level() : 0; }
bool PackItem::CouldSell() const { return Basics() && Basics()->saleable(); }
std::int32_t PackItem::SellPrice() const { return Basics() ? Basics()->selling_price() : 0; }

std::int32_t PackItem::ConfEquipType() const {
    const auto* equip = GetConfItemData<ConfEquip>();
    return equip && equip->equip_basics() ? equip->equip_basics()->equipment_slot() : NoEquipSlot;
}

const ConfTreasurePlace* PackItem::cangbaotu() const {
    return conf_ ? conf_->cangbaotu_ex() : nullptr;
}

// The stage comes from the record and the row from configuration. An item without equipment data
// is looked up at stage 0.
const ConfAdvanceProperty* PackItem::GetAdvanceProperty() const {
    return ConfEquipHelper::GetAdvanceProperty(conf_, GetCurAdvanceStage());
}

const std::vector<ConfEquipBaseProperty>* PackItem::GetAdvancePropertyList() const {
    const ConfAdvanceProperty* row = GetAdvanceProperty();
    return row ? &row->equip_properties() : nullptr;
}

// An empty result means that no row exists for the stage, which keeps that case apart from a row
// whose library id is 0.
std::optional<std::int64_t> PackItem::GetRefineLibraryId() const {
    const ConfAdvanceProperty* row = GetAdvanceProperty();
    return row ? std::optional(row->refine_library_id()) : std::nullopt;
}

std::optional<std::int64_t> PackItem::GetNextRefineLibraryId() const {
    const ConfAdvanceProperty* row = ConfEquipHelper::GetNextAdvanceProperty(conf_, GetCurAdvanceStage());
    return row ? std::optional(row->refine_library_id()) : std::nullopt;
}

// Only x and z are compared, so a height difference between player and place does not matter. A
// distance of exactly 1 still counts as in range.
bool PackItem::InNearestDigRange() const {
    const ConfTreasurePlace* place = cangbaotu();
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!place || !user) return false;
    const engine::Vector3& at = user->get_position();
    return MathfUtils::fastApproxDeltaDistance(std::abs(place->x() - at.x), std::abs(place->z() - at.z)) <= 1.0f;
}

// The pointer leads into the record this item holds, so it must not be kept beyond a later
// SetData.
const pb::PBEquipObj* PackItem::GetPBEquipObj() const {
    if (!record_ || !record_->has_item_extend() || !record_->item_extend().has_equip()) return nullptr;
    return &record_->item_extend().equip();
}

std::int32_t PackItem::GetCurAdvanceStage() const {
    const pb::PBEquipObj* equip = GetPBEquipObj();
    return equip ? equip->stage() : 0;
}

const pb::PBEquipRebuildData* PackItem::get_EquipRebuildData() const {
    const pb::PBEquipObj* equip = GetPBEquipObj();
    return equip && equip->has_rebuild_data() ? &equip->rebuild_data() : nullptr;
}

// The check keeps the mutable calls below from creating empty equipment data on an item that has
// none. The write goes into the shared record, so with a record taken from a grid, other holders
// of that message see it too.
void PackItem::set_EquipRebuildData(const pb::PBEquipRebuildData& data) {
    if (!GetPBEquipObj()) return;
    *record_->mutable_item_extend()->mutable_equip()->mutable_rebuild_data() = data;
}

std::vector<pb::PBBasicProperty> PackItem::get_FixedProperties() const {
    return PropertiesOf(get_EquipRebuildData(), false);
}
std::vector<pb::PBBasicProperty> PackItem::get_NextFixedProperties() const {
    return PropertiesOf(get_EquipRebuildData(), true);
}

// Occupations count from 1 and the list from 0. With occupation 2, stage 3 and offset 1, entry 1
// is searched for stage 4; if that stage is not listed, the result is 0.
std::int32_t PackItem::GetItemBasePower(const pb::PBItem* record, std::int32_t occupation, std::int32_t stageOffset) {
    if (!record || !record->has_item_extend() || !record->item_extend().has_equip()) return 0;
    const pb::PBEquipObj& equip = record->item_extend().equip();
    // The server's occupation and stage may be any int: checked, and the next
    // stage compared wide, before any arithmetic on them.
    if (occupation < 1 || occupation > equip.base_power_size()) return 0;
    // A stage of 2147483647 with offset 1 becomes 2147483648, which matches no entry instead of
    // overflowing.
    const std::int64_t target = static_cast<std::int64_t>(equip.stage()) + stageOffset;
    for (const auto& entry : equip.base_power(occupation - 1).stage_power())
        if (entry.stage() == target) return entry.base_power();
    return 0;
}

std::int32_t PackItem::GetCombatPower(const pb::PBItem* record, std::int32_t stageOffset) {
    if (!record || !record->has_item_extend() || !record->item_extend().has_equip()) return 0;
    const std::int32_t occupation = UserOccupation();
    const std::int32_t base = GetItemBasePower(record, occupation, stageOffset);
    const pb::PBEquipObj& equip = record->item_extend().equip();
    // Rebuild power does not depend on the stage offset: base 500 and rebuild 120 give 620, and a
    // stage without a base entry still yields 120. Adding as unsigned makes an oversized sum wrap,
    // where signed overflow would be undefined.
    if (occupation >= 1 && occupation <= equip.rebuild_power_size())
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(base) +
                                         static_cast<std::uint32_t>(equip.rebuild_power(occupation - 1)));
    return base;
}

// Leaves out the rebuild power that GetCombatPower adds.
std::int32_t PackItem::get_CombatBasePower() const { return GetItemBasePower(record_.get(), UserOccupation(), 0); }

// The cooldown is looked up by the row's cooldown id, so items sharing that id cool down together.
bool PackItem::IsCD() const {
    if (!Basics()) return false;
    // Not past the end: still cooling down at the very instant it ends.
    return !(engine::Time::time() > Singleton<CDManager>::GetInstance()->GetCD(Basics()->cd_id()));
}

void PackItem::SetCD() const {
    if (!Basics() || Basics()->cd_value() < 1) return;
    Singleton<CDManager>::GetInstance()->SetCD(Basics()->cd_id(), Basics()->cd_value());
    // Pushed after SetCD, so a listener that asks for the cooldown finds the new one already in
    // place.
    if (TplID() == services::MedicineSlots().GetCanUseMedicine(true))
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(PotionRefreshEvent, true, 0.0f);
}

}  // namespace zt
