/*
 * Keeps a pack's items in bag order and answers look-ups over them by linear search. Derived packs
 * create and remove items and go through AddSorted and EraseSorted, which rely on sorted_ to tell
 * whether items_ is in order. When it is, an insertion is a binary search; after MarkUnsorted, the
 * next add or erase sorts the whole list. List look-ups share result_, so a caller that needs two
 * results at once must copy the first.
 */
#include "features/items/PackBase.h"

#include <algorithm>

#include "config/ConfEquip.h"

namespace zt {

namespace {
template <class T>
int Ascending(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}
}  // namespace

// The first difference decides, and later keys count only on a tie. Swapping the arguments of
// Ascending turns a key descending: class 5 against class 3 calls Ascending(3, 5), which gives -1
// and puts the class 5 item first.
int BagOrder::Compare(const PackItem* a, const PackItem* b) {
    const ConfItemBaseBasics* ba = a && a->GetConfItemData() ? a->GetConfItemData()->item_basiscs() : nullptr;
    const ConfItemBaseBasics* bb = b && b->GetConfItemData() ? b->GetConfItemData()->item_basiscs() : nullptr;
    // Items without a row would compare equal to every item, which no sort
    // can order; they go after the rest, among themselves as they came.
    if (!ba || !bb) return Ascending(ba == nullptr, bb == nullptr);
    if (int r = Ascending(ba->family(), bb->family())) return r;
    if (int r = Ascending(ba->item_type(), bb->item_type())) return r;
    if (ba->family() == pb::ITEM_FAMILY_EQUIPMENT && bb->family() == pb::ITEM_FAMILY_EQUIPMENT) {
        const auto* ea = a->GetConfItemData<ConfEquip>();
        const auto* eb = b->GetConfItemData<ConfEquip>();
        if (ea && eb && ea->equip_basics() && eb->equip_basics())
            if (int r = Ascending(ea->equip_basics()->equip_type(), eb->equip_basics()->equip_type())) return r;
    }
    if (int r = Ascending(bb->item_class(), ba->item_class())) return r;
    if (int r = Ascending(bb->use_min_level(), ba->use_min_level())) return r;
    if (int r = Ascending(bb->weight(), ba->weight())) return r;
    // False sorts before true, so negating Bind puts bound items first.
    if (int r = Ascending(!a->Bind(), !b->Bind())) return r;
    if (int r = Ascending(b->GainTime(), a->GainTime())) return r;
    return Ascending(a->ItemNum(), b->ItemNum());
}

// Calls the virtual AddItem for each grid, so a derived pack's own rules apply to every entry.
void PackBase::AddItems(const std::vector<std::shared_ptr<const pb::PBPropsGrid>>& grids) {
    for (const auto& grid : grids) AddItem(grid);
}

void PackBase::UpdateItems(const std::vector<std::shared_ptr<const pb::PBPropsGrid>>& grids) {
    for (const auto& grid : grids) UpdateItem(grid);
}

// The numbers are item positions, not indexes into items_, so removing one item does not shift the
// others.
void PackBase::DelItems(const std::vector<std::int32_t>& positions) {
    for (std::int32_t position : positions) DelItem(position);
}

PackItemList& PackBase::SortItem(PackItemList& list) const {
    // Stable, so equal items keep the order they arrived in.
    std::stable_sort(list.begin(), list.end(), BagOrder());
    return list;
}

// A binary search needs an ordered list, so after an in-place change the item is appended and
// everything is sorted.
void PackBase::AddSorted(PackItemPtr item) {
    if (!sorted_) {
        items_.push_back(std::move(item));
        SortItemList();
        return;
    }
    // upper_bound lands after equal items, so the new one follows them. std::move is only a cast
    // here; the pointer is taken inside insert, after the search has read it.
    items_.insert(std::upper_bound(items_.begin(), items_.end(), item, BagOrder()), std::move(item));
}

// Removing an item cannot break an order that holds, so a sort is needed only when one was
// pending. The iterator must point at an item, so check FindPosition's result against end() first;
// it is invalid afterwards.
void PackBase::EraseSorted(PackItemList::iterator at) {
    items_.erase(at);
    if (!sorted_) SortItemList();
}

PackItemList::iterator PackBase::FindPosition(std::int32_t position) {
    return std::find_if(items_.begin(), items_.end(),
                        [position](const PackItemPtr& item) { return item->get_Position() == position; });
}

PackItemPtr PackBase::GetPackItemByPosition(std::int32_t position) const {
    for (const auto& item : items_)
        if (item->get_Position() == position) return item;
    return nullptr;
}

// Compares addresses, not contents, so a different object for the same position is not found. The
// index holds only until the list changes.
int PackBase::GetItemIndexByPackItem(const PackItem* item) const {
    if (!item) return -1;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) return static_cast<int>(i);
    return -1;
}

const PackItemList& PackBase::GetPackItemsByTplId(std::int32_t tplId) {
    result_.clear();
    for (const auto& item : items_)
        if (item->TplID() == tplId) result_.push_back(item);
    return result_;
}

// Adds up stack sizes, not entries: stacks of 20 and 5 give 25. The sum is 64-bit, so many large
// stacks do not overflow it.
std::int64_t PackBase::GetPackItemsCountByTplId(std::int32_t tplId) const {
    std::int64_t count = 0;
    for (const auto& item : items_)
        if (item->TplID() == tplId) count += item->ItemNum();
    return count;
}

// A stage of 0 or less accepts any stage; a positive one must match exactly.
bool PackBase::CheckItemExist(std::int32_t tplId, std::int32_t stage) const {
    for (const auto& item : items_)
        if (item->TplID() == tplId && (stage <= 0 || item->GetCurAdvanceStage() == stage)) return true;
    return false;
}

const PackItemList& PackBase::GetPackItemsByFamily(std::int32_t family) {
    result_.clear();
    for (const auto& item : items_)
        if (item->FamilyType() == family) result_.push_back(item);
    return result_;
}

const PackItemList& PackBase::GetPackItemByChildType(std::int32_t childType) {
    result_.clear();
    for (const auto& item : items_)
        if (item->ChildType() == childType) result_.push_back(item);
    return result_;
}

// Fills result_ with the equipment items and then prunes it in place, so items_ is untouched. The
// match is on the equipment slot of the sheet row, not on equip_type, and items without equipment
// data are dropped.
const PackItemList& PackBase::GetPackEquipByEquipType(std::int32_t slot) {
    GetPackItemByChildType(pb::EQUIPMENT);
    std::erase_if(result_, [slot](const PackItemPtr& item) {
        const auto* equip = item->GetConfItemData<ConfEquip>();
        return !equip || !equip->equip_basics() || equip->equip_basics()->equipment_slot() != slot;
    });
    return result_;
}

}  // namespace zt
