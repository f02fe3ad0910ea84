#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zt {

class ConfItemBase;

// One item of the personal shop's item list: a template with the number of
// its listings on sale, and what the buy view filters and sorts it by.
struct CPersonalShopItemDetail {
    std::int32_t tplId = 0;
    std::int32_t saleNum = 0;
    // The template's occupations text read as a base-2 number: bit n means
    // usable by occupation n.
    std::uint32_t occupationMask = 0;
    std::int32_t useMinLevel = 0;
    std::int32_t itemClass = 0;
    std::string displayName;

    // Fills the mask, level and class from the row's basics (a row without
    // them, or a text that is no base-2 number of at most 32 digits, leaves 0).
    void ReadBasics(const ConfItemBase* row);

    // The item list's order: in stock first, then higher level, class,
    // occupation mask and template id.
    static bool Before(const CPersonalShopItemDetail& a, const CPersonalShopItemDetail& b);
};

// The buy view's filters; their reset values filter nothing.
struct PersonalShopItemFilter {
    std::int32_t occupationFilter = 0;  // 0: any occupation
    std::int32_t classFilter = 7;       // above 6: any class
    std::int32_t levelMin = 0;
    std::int32_t levelMax = 1000;  // 1000 or more: any level
    bool onlyInStock = false;

    static bool OccupationMatches(std::uint32_t mask, std::int32_t occupation);
    bool Matches(const CPersonalShopItemDetail& item) const;
    // The items that pass, in their order.
    std::vector<CPersonalShopItemDetail> Apply(const std::vector<CPersonalShopItemDetail>& items) const;
};

}  // namespace zt
