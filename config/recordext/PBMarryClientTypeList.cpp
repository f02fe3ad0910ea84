/*
 * Picks the stage whose range holds the day count: min is included, max excluded, and max 0 means
 * no upper end.
 */
#include "config/PBMarryConfig.h"

namespace zt::ConfRuntime {

const PBMarryClientType* PBMarryClientTypeList::FindStage(std::int32_t days) const {
    for (auto it = marry_type().rbegin(); it != marry_type().rend(); ++it)
        if (it->min() <= days && (it->max() == 0 || days < it->max())) return &*it;
    return nullptr;
}

}  // namespace zt::ConfRuntime
