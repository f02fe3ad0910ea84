/*
 * Searches a player template's gender list and returns a pointer into that list, usable only while
 * the template itself lives.
 */
#include "world/entities/ConfPlayerExtend.h"

namespace zt {

const ConfPlayerGenderInfo* ConfPlayerExtend::GetConfPlayerGenderInfo(const ConfPlayerTemplete* templete,
                                                                      std::int32_t gender) {
    if (!templete) return nullptr;
    for (const auto& info : templete->genders())
        if (info.gender() == gender) return &info;
    return nullptr;
}

}  // namespace zt
