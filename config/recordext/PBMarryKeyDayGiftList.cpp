/*
 * Finds the next key day gift in list order, so the nearest one comes out only if key times
 * ascend.
 */
#include "config/PBMarryConfig.h"

namespace zt::ConfRuntime {

const PBMarryKeyDayGift* PBMarryKeyDayGiftList::NextKeyDay(std::int32_t days) const {
    // A day equal to key_time has passed: with 7 and 30, day 7 gives 30.
    for (const auto& e : keyday_list())
        if (days < e.key_time()) return &e;
    return nullptr;
}

const PBMarryKeyDayGift* PBMarryKeyDayGiftList::NextKeyDayOrLast(std::int32_t days) const {
    if (const auto* next = NextKeyDay(days)) return next;
    return keyday_list().empty() ? nullptr : &keyday_list().back();
}

}  // namespace zt::ConfRuntime
