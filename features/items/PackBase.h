#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "features/items/PackItem.h"

namespace zt {

// The bag's display order: family, child type, equipment type (two
// equipment rows only) ascending; quality, level, weight descending; bound
// first; newest first; smaller stack first. A strict weak order: items
// without a sheet row compare equal to everything, so they are kept apart
// before sorting (see PackBase::SortItem).
struct BagOrder {
    // Negative when `a` goes first, as the comparison the bag was built on.
    static int Compare(const PackItem* a, const PackItem* b);
    bool operator()(const PackItemPtr& a, const PackItemPtr& b) const { return Compare(a.get(), b.get()) < 0; }
};

// One server-side item container. Items are shared pointers: windows, the
// quick-use queue and the furnace keep an item after the pack dropped it,
// and a sort moves pointers, never the items.
class PackBase {
public:
    virtual ~PackBase() = default;

    virtual bool IsFull() const = 0;
    virtual void InitPack(std::int32_t capacity) = 0;
    virtual void DestroyPack() = 0;
    virtual void AddItem(const std::shared_ptr<const pb::PBPropsGrid>& grid) = 0;
    virtual void AddItems(const std::vector<std::shared_ptr<const pb::PBPropsGrid>>& grids);
    virtual void UpdateItem(const std::shared_ptr<const pb::PBPropsGrid>& grid) = 0;
    virtual void UpdateItems(const std::vector<std::shared_ptr<const pb::PBPropsGrid>>& grids);
    virtual void DelItem(std::int32_t position) = 0;
    virtual void DelItems(const std::vector<std::int32_t>& positions);
    // Positions in bag order, an item once per unit (equipment once).
    virtual std::optional<std::vector<std::int32_t>> GetItemPosList() const { return std::nullopt; }
    // The live list, in bag order.
    virtual const PackItemList& GetPackItems() const { return items_; }
    virtual std::int32_t GetPackItemsCount() const { return static_cast<std::int32_t>(items_.size()); }
    virtual PackItemList& SortItem(PackItemList& list) const;

    std::int32_t get_MaxGridCount() const { return maxGridCount_; }
    void set_MaxGridCount(std::int32_t count) { maxGridCount_ = count; }
    // The pack type its items carry.
    pb::EPackType get_PackType() const { return packType_; }

    PackItemPtr GetPackItemByPosition(std::int32_t position) const;
    int GetItemIndexByPackItem(const PackItem* item) const;
    // The look-ups below fill and return this pack's one result list: the
    // next look-up on the pack overwrites it.
    const PackItemList& GetPackItemsByTplId(std::int32_t tplId);
    std::int64_t GetPackItemsCountByTplId(std::int32_t tplId) const;
    bool CheckItemExist(std::int32_t tplId, std::int32_t stage) const;
    const PackItemList& GetPackItemsByFamily(std::int32_t family);
    const PackItemList& GetPackItemByChildType(std::int32_t childType);
    const PackItemList& GetPackEquipByEquipType(std::int32_t slot);
    void SortItemList() {
        SortItem(items_);
        sorted_ = true;
    }

protected:
    explicit PackBase(pb::EPackType packType) : packType_(packType) {}
    PackItemPtr MakeItem(const std::shared_ptr<const pb::PBPropsGrid>& grid) const {
        return std::make_shared<PackItem>(grid, packType_);
    }
    PackItemList::iterator FindPosition(std::int32_t position);
    // Appends and re-sorts. While the list is in order this is an insertion
    // after every equal item, which is what the stable sort would give.
    void AddSorted(PackItemPtr item);
    // Removes and re-sorts, likewise.
    void EraseSorted(PackItemList::iterator at);
    // An item changed in place: the order may no longer hold.
    void MarkUnsorted() { sorted_ = false; }

    PackItemList items_;
    PackItemList result_;
    std::int32_t maxGridCount_ = 0;
    pb::EPackType packType_;
    bool sorted_ = true;
};

}  // namespace zt
