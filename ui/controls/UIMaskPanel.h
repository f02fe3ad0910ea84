#pragma once

#include "ui/framework/UIPanelBase.h"

namespace zt {

// A full-screen mask that swallows touches: all it does comes from the
// panel base and its prefab.
class UIMaskPanel : public UIPanelBase {};

}  // namespace zt
