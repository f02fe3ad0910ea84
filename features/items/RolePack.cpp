#include "features/items/RolePack.h"

namespace zt {

void RolePack::InitPack(std::int32_t capacity) {
    maxGridCount_ = capacity;
    items_.clear();
    SortItemList();
}

void RolePack::DestroyPack() {
    maxGridCount_ = 0;
    items_.clear();
    SortItemList();
}

void RolePack::AddItem(const std::shared_ptr<const pb::PBPropsGrid>& grid) {
    if (!grid) return;
    AddSorted(MakeItem(grid));
}

void RolePack::UpdateItem(const std::shared_ptr<const pb::PBPropsGrid>& grid) {
    if (!grid) return;
    // The same instance takes the new data, so holders see the update; its
    // place in the order waits for the next add or delete.
    if (PackItemPtr item = GetPackItemByPosition(grid->pos())) {
        item->SetData(grid, packType_);
        MarkUnsorted();
    } else {
        AddItem(grid);
    }
}

void RolePack::DelItem(std::int32_t position) {
    auto it = FindPosition(position);
    if (it == items_.end()) return;
    EraseSorted(it);
}

std::optional<std::vector<std::int32_t>> RolePack::GetItemPosList() const {
    std::vector<std::int32_t> positions;
    for (const auto& item : items_) {
        if (item->FamilyType() == pb::ITEM_FAMILY_EQUIPMENT) {
            positions.push_back(item->get_Position());
            continue;
        }
        for (std::int32_t i = 0; i < item->ItemNum(); ++i) positions.push_back(item->get_Position());
    }
    return positions;
}

}  // namespace zt
