/*
 * Parses cost texts from configuration into item, count and tag entries, and checks or displays
 * them against what the player owns. GetConsumeInfoList splits a text into entries and ParseEntry
 * reads one of them; the other queries build on these two. An item's type, looked up through
 * BasicsOf, decides whether its amount is checked in CurrencyDataMgr or counted in the bag.
 */
#include "features/items/ConsumeManager.h"

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/IntText.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "platform/engine/Debug.h"
#include "protocol/records/item.pb.h"

namespace zt {

namespace {
constexpr std::string_view FullWidthSemicolon = "\xEF\xBC\x9B";
constexpr std::string_view RedColour = "[ff0000]";
constexpr std::string_view Spaces = " \t\r\n";

// Null both when the item has no record and when the record has no basics, so callers need a
// single test.
const ConfItemBaseBasics* BasicsOf(std::int32_t itemId) {
    const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(itemId, true);
    return row ? row->item_basiscs() : nullptr;
}

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(Spaces);
    if (first == std::string_view::npos) return {};
    // The last search cannot fail because a non-space character was found above. For " 12 " first
    // is 1 and the last is 2, which gives a length of 2.
    return s.substr(first, s.find_last_not_of(Spaces) - first + 1);
}

// A decimal int32 with surrounding white space and one optional sign; none
// for anything else, so configuration text never throws.
std::optional<std::int32_t> ParseInt(std::string_view field) { return ParseIntText(Trim(field)); }

// Splits at the ASCII semicolon, one byte wide, and at the full-width one, three bytes in UTF-8.
// Empty pieces are kept, so "a;" gives "a" and an empty piece, which GetConsumeInfoList skips. The
// pieces are views into the text and must not outlive it.
std::vector<std::string_view> SplitEntries(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t width = text[i] == ';' ? 1 : (text.substr(i, 3) == FullWidthSemicolon ? 3 : 0);
        if (width == 0) {
            ++i;
            continue;
        }
        pieces.push_back(text.substr(start, i - start));
        i += width;
        start = i;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// Adjacent separators produce an empty field instead of being merged, so field positions stay
// fixed for ParseEntry.
std::vector<std::string_view> SplitFields(std::string_view entry) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t at; (at = entry.find_first_of(ConsumeManager::FieldSeparators, start)) != std::string_view::npos;
         start = at + 1)
        fields.push_back(entry.substr(start, at - start));
    fields.push_back(entry.substr(start));
    return fields;
}

std::optional<ConsumeInfo> ParseEntry(std::string_view piece) {
    const std::vector<std::string_view> fields = SplitFields(piece);
    if (fields.size() < 2) {
        engine::Debug::LogError("ConsumeManager: cost entry \"" + std::string(piece) + "\" has fewer than two fields");
        return std::nullopt;
    }
    const std::optional<std::int32_t> id = ParseInt(fields[0]);
    // Two fields mean id and count; with three or more the count is the third and the second
    // becomes the tag. Fields after the third are ignored.
    const std::optional<std::int32_t> count = ParseInt(fields.size() >= 3 ? fields[2] : fields[1]);
    if (!id || !count) {
        engine::Debug::LogError("ConsumeManager: cost entry \"" + std::string(piece) + "\" is not a number, skipped");
        return std::nullopt;
    }
    ConsumeInfo info;
    info.itemId = *id;
    info.count = *count;
    // Copied into a string because the field is only a view into the caller's text.
    if (fields.size() >= 3) info.tag = std::string(fields[1]);
    return info;
}
}  // namespace

// Gives no value only for empty text. A bad entry is logged and dropped while the rest are kept,
// so the list can be shorter than the text suggests, or empty.
std::optional<std::vector<ConsumeInfo>> ConsumeManager::GetConsumeInfoList(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<ConsumeInfo> list;
    for (std::string_view piece : SplitEntries(text)) {
        if (piece.empty()) continue;
        if (auto info = ParseEntry(piece)) list.push_back(std::move(*info));
    }
    return list;
}

// Reads the text as one entry; it does not split at semicolons.
std::optional<ConsumeInfo> ConsumeManager::GetConsumeInfo(const std::string* entry) {
    if (!entry) return std::nullopt;
    return ParseEntry(*entry);
}

std::optional<pb::PBPropsList> ConsumeManager::GetPBPropLists(std::string_view text) {
    const auto list = GetConsumeInfoList(text);
    // Callers get either no value or a message with at least one entry. The tag is not carried
    // over.
    if (!list || list->empty()) return std::nullopt;
    pb::PBPropsList props;
    for (const ConsumeInfo& info : *list) {
        pb::PBPropsInfo* entry = props.add_props_list();
        entry->set_tpl_id(info.itemId);
        entry->set_item_num(info.count);
    }
    return props;
}

// Decides whether an amount is checked as currency or counted in the bag. Type 230 qualifies
// through the range 225 to 236, while 204 depends on ItemUtils.
bool ConsumeManager::IsCheckedCurrency(std::int32_t type) {
    return type == 202 || type == 203 || type == 206 || type == 207 || (type >= 225 && type <= 236) ||
           ItemUtils::IsKeptAsCurrency(type);
}

// True when the entries pass their checks; an empty text costs nothing and passes. The loop stops
// at the first shortfall, so showMessage and allowExchange reach no currency after the one that
// failed. An item without basics counts as not affordable.
bool ConsumeManager::IsConsumeItemFull(std::string_view text, bool showMessage, bool allowExchange) {
    const auto list = GetConsumeInfoList(text);
    if (!list || list->empty()) return true;
    CurrencyDataMgr* money = Singleton<CurrencyDataMgr>::GetInstance();
    PackDataManager* bag = Singleton<PackDataManager>::GetInstance();
    for (const ConsumeInfo& info : *list) {
        const ConfItemBaseBasics* basics = BasicsOf(info.itemId);
        if (!basics) return false;
        if (IsCheckedCurrency(basics->item_type())) {
            if (!money->IsEnoughCurrencyByType(basics->item_type(), info.count, showMessage, allowExchange))
                return false;
        } else if (bag->GetItemsCountByTplId(info.itemId) < info.count) {
            return false;
        }
    }
    return true;
}

// Returns the count of the first entry of that type, not a sum over several. Unknown items are
// skipped, and 0 means that no entry matched.
std::int32_t ConsumeManager::GetSpecialTypeCost(std::string_view text, std::int32_t itemType) {
    const auto list = GetConsumeInfoList(text);
    if (!list) return 0;
    for (const ConsumeInfo& info : *list)
        if (const ConfItemBaseBasics* basics = BasicsOf(info.itemId); basics && basics->item_type() == itemType)
            return info.count;
    return 0;
}

std::string ConsumeManager::GetCurrencyDataString(const ConsumeInfo* entry) {
    bool enough = false;
    return GetCurrencyDataString(entry, enough);
}

std::string ConsumeManager::GetCurrencyDataString(const ConsumeInfo* entry, bool& enough) {
    // Reset first so that the early returns below, which give an empty string, also report false.
    enough = false;
    if (!entry) return {};
    const ConfItemBaseBasics* basics = BasicsOf(entry->itemId);
    if (!basics) return {};
    CurrencyDataMgr* money = Singleton<CurrencyDataMgr>::GetInstance();
    const std::string label = money->GetCurrencyRichLabel(entry, false);
    if (label.empty()) return {};
    // Both flags are off because this call only picks the colour; drawing a price should not raise
    // a message or offer an exchange.
    enough = money->IsEnoughCurrencyByType(basics->item_type(), entry->count, false, false);
    return std::string(enough ? std::string_view() : RedColour) + label;
}

void ConsumeManager::FlushItemConsumeInfo(UIItemNormalScr* slot, const ConsumeInfo* entry) {
    if (!slot || !entry) return;
    PackItemHelpFunction::FreshCostItemIcon(slot, entry->itemId, entry->count);
}

}  // namespace zt
