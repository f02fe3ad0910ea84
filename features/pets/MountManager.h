#pragma once

#include "core/Singleton.h"

namespace zt {

// Mounts; for now the HUD's indicator, settable.
class MountManager : public Singleton<MountManager> {
public:
    bool showMountIndicator = false;
};

}  // namespace zt
