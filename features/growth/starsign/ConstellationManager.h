#pragma once

#include "core/Singleton.h"

namespace zt {

// Constellations; for now the HUD's indicator, settable.
class ConstellationManager : public Singleton<ConstellationManager> {
public:
    bool showConstellationIndicator = false;
};

}  // namespace zt
