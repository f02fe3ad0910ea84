/*
 * Fills one recommendation row from a config item and turns a row's kind into its text key. A row
 * keeps plain values only, so it does not depend on the config item afterwards.
 */
#include "features/equip/RecommendEquipData.h"

#include "config/ConfItemBase.h"

namespace zt {

std::string ERecommendEquipTypeName(std::int32_t type) {
    switch (static_cast<ERecommendEquipType>(type)) {
        case ERecommendEquipType::ERecommendEquipType_Obtain: return "ERecommendEquipType_Obtain";
        case ERecommendEquipType::ERecommendEquipType_Worn: return "ERecommendEquipType_Worn";
        case ERecommendEquipType::ERecommendEquipType_Bag: return "ERecommendEquipType_Bag";
    }
    // A value outside the enum comes back as its number, so 7 gives "7".
    return std::to_string(type);
}

void RecommendEquipData::SetData(const ConfItemBase* row, std::int32_t kind, std::int32_t where, bool isBound,
                                 bool isMarked, std::int32_t piecePower) {
    type = kind;
    target = where;
    // A null item gives template id 0, while the other fields are still filled.
    templateId = row ? row->id() : 0;
    bound = isBound;
    mark = isMarked;
    power = piecePower;
}

}  // namespace zt
