#include "features/fashion/FashionManager.h"

#include "config/ConfPlayerTempleteList.h"
#include "world/entities/PlayerInfoManager.h"

namespace zt {

namespace {
const ConfInherentFashion* BornEntry(std::int32_t position) {
    const ConfInherentFashions* born = PlayerInfoManager::GetInstance()->get_bornFashions();
    if (!born) return nullptr;
    for (const ConfInherentFashion& entry : born->fashion())
        if (entry.pos() == position) return &entry;
    return nullptr;
}
}  // namespace

bool FashionManager::IsDefaultFashion(std::int32_t position, std::int32_t id) const {
    const ConfInherentFashion* entry = BornEntry(position);
    return entry && entry->id() == id;
}

std::int32_t FashionManager::GetDefaultFashionIdByFashionPos(std::int32_t position) {
    const ConfInherentFashion* entry = BornEntry(position);
    return entry ? entry->id() : 0;
}

}  // namespace zt
