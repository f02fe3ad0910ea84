#pragma once

#include "features/items/PackBase.h"

namespace zt {

// The main bag and the two extra packs. Each item carries the type of the
// pack that holds it, so a request for it names the right pack, and each
// pack is full at its own capacity.
class RolePack : public PackBase {
public:
    // The capacity the last created role pack was given; read by nothing
    // that decides, kept for the windows that draw a default bag.
    inline static std::int32_t Capacity = 80;

    explicit RolePack(pb::EPackType packType = pb::E_PACK_MAIN) : PackBase(packType) {}

    bool IsFull() const override { return GetPackItemsCount() >= maxGridCount_; }
    void InitPack(std::int32_t capacity) override;
    void DestroyPack() override;
    void AddItem(const std::shared_ptr<const pb::PBPropsGrid>& grid) override;
    void UpdateItem(const std::shared_ptr<const pb::PBPropsGrid>& grid) override;
    void DelItem(std::int32_t position) override;
    std::optional<std::vector<std::int32_t>> GetItemPosList() const override;
};

}  // namespace zt
