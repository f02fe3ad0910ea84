#pragma once

#include <cstdint>
#include <string_view>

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

// Where a screen effect is drawn; every request asks for the default place.
enum ScreenUIEffectPos : std::int32_t { ScreenUIEffectPos_Default = 0 };

// Result pictures of the common result prompt.
enum class ECommonResult : int { Draw = 0, Win = 1, Lose = 2 };

}  // namespace zt
