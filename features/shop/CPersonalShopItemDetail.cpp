/*
 * Turns an item template into the level, class and occupation values of a list entry, then orders
 * and filters such entries by them. ReadBasics must run first, since both the order and the filter
 * use what it stores.
 */
#include "features/shop/CPersonalShopItemDetail.h"

#include "config/ConfItemBase.h"

namespace zt {

void CPersonalShopItemDetail::ReadBasics(const ConfItemBase* row) {
    const ConfItemBaseBasics* basics = row ? row->item_basiscs() : nullptr;
    if (!basics) return;
    useMinLevel = basics->use_min_level();
    itemClass = basics->item_class();
    const std::string& digits = basics->occupations();
    std::uint32_t mask = 0;
    // More digits than the mask has bits, or a character other than 0 and 1, leaves the occupation
    // mask as it was; level and class are already set by then.
    if (digits.size() > 32) return;
    for (char c : digits) {
        if (c != '0' && c != '1') return;
        // The last digit becomes bit 0: "0110" gives 6, which matches occupations 1 and 2.
        mask = (mask << 1) | static_cast<std::uint32_t>(c - '0');
    }
    occupationMask = mask;
}

// The template id settles remaining ties, so different templates never compare equal.
bool CPersonalShopItemDetail::Before(const CPersonalShopItemDetail& a, const CPersonalShopItemDetail& b) {
    const bool aInStock = a.saleNum > 0, bInStock = b.saleNum > 0;
    if (aInStock != bInStock) return aInStock;
    if (a.useMinLevel != b.useMinLevel) return a.useMinLevel > b.useMinLevel;
    if (a.itemClass != b.itemClass) return a.itemClass > b.itemClass;
    if (a.occupationMask != b.occupationMask) return a.occupationMask > b.occupationMask;
    return a.tplId > b.tplId;
}

bool PersonalShopItemFilter::OccupationMatches(std::uint32_t mask, std::int32_t occupation) {
    // A shift of 32 or more would be undefined; no such bit is set.
    return occupation >= 0 && occupation < 32 && ((mask >> occupation) & 1u) != 0;
}

bool PersonalShopItemFilter::Matches(const CPersonalShopItemDetail& item) const {
    // Each criterion has values that switch it off: occupation 0 or less, class above 6, and an
    // upper level of 1000 or more. Level bands include both ends.
    if (occupationFilter > 0 && !OccupationMatches(item.occupationMask, occupationFilter)) return false;
    if (classFilter <= 6 && item.itemClass != classFilter) return false;
    if (levelMax < 1000 && (item.useMinLevel < levelMin || item.useMinLevel > levelMax)) return false;
    return !onlyInStock || item.saleNum > 0;
}

std::vector<CPersonalShopItemDetail> PersonalShopItemFilter::Apply(const std::vector<CPersonalShopItemDetail>& items) const {
    std::vector<CPersonalShopItemDetail> kept;
    for (const CPersonalShopItemDetail& item : items)
        if (Matches(item)) kept.push_back(item);
    return kept;
}

}  // namespace zt
