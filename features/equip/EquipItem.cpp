/*
 * Matches promotion window rows against a selection, from either side, and counts the committed
 * refine attributes of the piece in a row.
 */
#include "features/equip/EquipItem.h"

#include "features/equip/rules/ConfEquipPromoteDataEx.h"
#include "protocol/records/bag.pb.h"

namespace zt {

bool SelectEquipPromoteData::isSelect(const EquipItem* row) const {
    if (!row) return false;
    // Only the selection's place decides here; the row's own place is not compared, unlike in
    // IsSelect below.
    if (equipPlace == EquipItem::WornPlace) return row->get_EquipType() == equipType;
    return row->get_PackType() == packType && row->get_Position() == position;
}

bool EquipItem::IsSelect(const SelectEquipPromoteData& s) const {
    // Without this test a row of the other place could pass on equal numbers.
    if (s.equipPlace != place_) return false;
    if (place_ == BagPlace) return s.packType == packType_ && s.position == position_;
    if (place_ == WornPlace) return s.equipType == type_;
    return false;
}

namespace {
const pb::PBEquipRefine* CommittedOf(const PackItemPtr& item) {
    if (!item || !item->get_PBItem()) return nullptr;
    const pb::PBEquipRebuildData* data = item->get_EquipRebuildData();
    // Null when nothing is committed, which both counts below report as 0.
    return data && data->has_attr() ? &data->attr() : nullptr;
}
}  // namespace

std::int32_t EquipItem::GetCurRefineCount() const {
    const pb::PBEquipRefine* attr = CommittedOf(item_);
    return attr ? attr->attr_list_size() : 0;
}

std::int32_t EquipItem::GetCurMultiRefineCount() const {
    const pb::PBEquipRefine* attr = CommittedOf(item_);
    return attr ? ConfEquipPromoteDataEx::CountMultiBits(attr->attr_multi(), attr->attr_list_size()) : 0;
}

}  // namespace zt
