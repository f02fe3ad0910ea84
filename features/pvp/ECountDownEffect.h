#pragma once

#include <cstdint>
#include <string_view>

#include "combat/ui/ScreenFxInfo.h"

namespace zt {

// The screen effect that ends a ready countdown. Its name is the key of the
// countdown-effect row that gives the effect id.
enum class ECountDownEffect : int { Ready = 1 };

inline std::string_view CountDownEffectName(ECountDownEffect effect) {
    switch (effect) {
        case ECountDownEffect::Ready: return "Ready";
    }
    return {};
}

// Result pictures of the common result prompt.
enum class ECommonResult : int { Draw = 0, Win = 1, Lose = 2 };

}  // namespace zt
