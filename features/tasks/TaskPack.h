#pragma once

#include "features/items/PackBase.h"

namespace zt {

// The task pack: items the quests hand out and take back. Its items carry
// pack type 2; an update for an empty position is not an add here, and it
// keeps no position list of its own.
class TaskPack : public PackBase {
public:
    // One task pack exists, so the capacity is the class's.
    inline static std::int32_t Capacity = 80;

    TaskPack() : PackBase(pb::E_PACK_TASK) {}

    // Exactly at capacity: a pack the server overfilled does not count as full.
    bool IsFull() const override { return GetPackItemsCount() == Capacity; }
    void InitPack(std::int32_t capacity) override {
        maxGridCount_ = capacity;
        items_.clear();
        SortItemList();
    }
    void DestroyPack() override {
        maxGridCount_ = 0;
        items_.clear();
        SortItemList();
    }
    void AddItem(const std::shared_ptr<const pb::PBPropsGrid>& grid) override {
        if (!grid) return;
        AddSorted(MakeItem(grid));
    }
    void UpdateItem(const std::shared_ptr<const pb::PBPropsGrid>& grid) override {
        if (!grid) return;
        if (PackItemPtr item = GetPackItemByPosition(grid->pos())) {
            item->SetData(grid, packType_);
            MarkUnsorted();
        }
    }
    void DelItem(std::int32_t position) override {
        auto it = FindPosition(position);
        if (it == items_.end()) return;
        EraseSorted(it);
    }
};

}  // namespace zt
