#pragma once

#include <cstdint>
#include <string>

namespace zt {

class ConfItemBase;

// The kinds of recommendation rows; their member names are also the
// static-text keys of the rows' buttons.
enum class ERecommendEquipType : std::int32_t {
    ERecommendEquipType_Obtain = 0,  // a suit piece to obtain
    ERecommendEquipType_Worn = 1,    // the piece worn in the slot
    ERecommendEquipType_Bag = 2,     // a stronger piece in the bag
};
std::string ERecommendEquipTypeName(std::int32_t type);

// One row of a slot's recommendation list. Target is the template id to
// obtain (type 0), the worn slot (type 1) or the bag position (type 2).
struct RecommendEquipData {
    std::int32_t type = 0;
    std::int32_t target = 0;
    std::int32_t templateId = 0;
    bool bound = false;
    bool mark = false;
    std::int32_t power = 0;

    void SetData(const ConfItemBase* row, std::int32_t type, std::int32_t target, bool bound, bool mark,
                 std::int32_t power);
};

}  // namespace zt
