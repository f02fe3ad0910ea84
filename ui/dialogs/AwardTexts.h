#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/services/ServiceSlot.h"

namespace zt {

class ConfItemBase;
struct AwardTipData;

// What the prompt lines read to turn award notices into texts: the notice
// queues, the award kinds' settings and the item texts live with the items
// (the shell installs them). The plain default has no notices, no settings
// and empty texts.
class IAwardTexts {
public:
    virtual ~IAwardTexts() = default;
    // The oldest notice of a queue; null when it is empty.
    virtual const AwardTipData* FirstNormal() { return nullptr; }
    virtual void RemoveFirstNormal() {}
    virtual const AwardTipData* FirstBetter() { return nullptr; }
    virtual void RemoveFirstBetter() {}
    // The valuable notices waiting for the rare-award display; null for none.
    virtual const std::vector<AwardTipData>* ExcellentList() { return nullptr; }
    // The award-setting template of a kind; 0 for none.
    virtual std::int32_t NumericalItemId(std::int32_t kind) { return 0; }
    // The static text key of a guild award kind.
    virtual const char* GuildAwardKey(std::int32_t kind) { return ""; }
    // The sheet the title rows are read from.
    virtual const char* TitleSheetName() { return ""; }
    // The money icon of a currency row as rich-label markup; empty for none.
    virtual std::string MoneyRichLabel(const ConfItemBase* item, int size) { return {}; }
    // The colour code of an item quality.
    virtual std::string ClassColorCode(std::int32_t quality) { return {}; }
};

inline IAwardTexts& AwardTexts() {
    static IAwardTexts fallback;
    return services::Slot<IAwardTexts>::Get(fallback);
}

}  // namespace zt
