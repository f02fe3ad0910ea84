/*
 * Finds the next intimacy gift in list order: with points 100 and 200, 100 gives the second, and
 * so does 250.
 */
#include "config/PBMarryConfig.h"

namespace zt::ConfRuntime {

const PBMarryPointGift* PBMarryPointGiftList::NextGift(std::int32_t intimacy) const {
    for (const auto& e : pointgift_list())
        if (intimacy < e.point()) return &e;
    return pointgift_list().empty() ? nullptr : &pointgift_list().back();
}

}  // namespace zt::ConfRuntime
