#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

namespace pb {
class PBPropsList;
}
class UIItemNormalScr;

// One entry of a cost text: a template and a count, with the middle field
// of a three-field entry as its tag.
struct ConsumeInfo {
    std::int32_t itemId = 0;
    std::optional<std::string> tag;
    std::int32_t count = 0;
};

// Cost and reward texts of the configuration ("id,count;id,tag,count"),
// parsed into entries, and the common questions about them. No state.
class ConsumeManager {
public:
    // Field separators within an entry.
    static constexpr std::string_view FieldSeparators = ",:|";

    static std::optional<std::vector<ConsumeInfo>> GetConsumeInfoList(std::string_view text);
    static std::optional<ConsumeInfo> GetConsumeInfo(const std::string* entry);
    static std::optional<pb::PBPropsList> GetPBPropLists(std::string_view text);
    // Stops at the first entry the player cannot pay, so at most one
    // not-enough message is shown.
    static bool IsConsumeItemFull(std::string_view text, bool showMessage, bool allowExchange);
    static std::int32_t GetSpecialTypeCost(std::string_view text, std::int32_t itemType);
    static std::string GetCurrencyDataString(const ConsumeInfo* entry);
    static std::string GetCurrencyDataString(const ConsumeInfo* entry, bool& enough);
    // The slot as a cost slot of the entry's item (owned and needed count);
    // nothing without a slot or an entry.
    static void FlushItemConsumeInfo(UIItemNormalScr* slot, const ConsumeInfo* entry);
    // True for the item types the currency keeper answers for here.
    static bool IsCheckedCurrency(std::int32_t itemType);
};

}  // namespace zt
