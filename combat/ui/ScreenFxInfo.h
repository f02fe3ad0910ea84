#pragma once

#include <cstdint>
#include <string>

namespace zt {

// Where a screen effect is drawn: the index of one of the control's anchors.
// Every requester asks for the default place.
enum ScreenUIEffectPos : std::int32_t { ScreenUIEffectPos_Default = 0 };

// A screen effect waiting for the ones on display to end.
struct ScreenFxInfo {
    // The effect name, optionally followed by ':' and a sound id.
    std::string fxSpec;
    ScreenUIEffectPos pos = ScreenUIEffectPos_Default;
    // Dropped when the player switched screen effects off.
    bool checkDisable = false;
};

}  // namespace zt
