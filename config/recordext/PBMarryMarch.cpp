/*
 * Looks up candy and march entries by their type, each with a linear scan of its own list that
 * hands out a pointer into it.
 */
#include "config/PBMarryConfig.h"

namespace zt::ConfRuntime {

const PBMarryCandy* PBMarryMarch::FindCandy(std::int32_t xitangType) const {
    for (const auto& e : xi_tang())
        if (e.xitang_type() == xitangType) return &e;
    return nullptr;
}

const PBMarryMarchData* PBMarryMarch::FindMarch(std::int32_t marchType) const {
    for (const auto& e : march_list())
        if (e.march_type() == marchType) return &e;
    return nullptr;
}

}  // namespace zt::ConfRuntime
