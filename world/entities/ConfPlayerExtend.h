#pragma once

#include <cstdint>

#include "config/ConfPlayerTempleteList.h"

namespace zt {

// The gender part of a player template that a player model is built from.
class ConfPlayerExtend {
public:
    // First element of the template's genders with that gender; null when there is
    // none or no template.
    static const ConfPlayerGenderInfo* GetConfPlayerGenderInfo(const ConfPlayerTemplete* templete, std::int32_t gender);
};

}  // namespace zt
