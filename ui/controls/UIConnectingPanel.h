#pragma once

#include "ui/framework/UIPanelBase.h"

namespace zt {

// The waiting panel while the connection is made: all it does comes from
// the panel base and its prefab.
class UIConnectingPanel : public UIPanelBase {};

}  // namespace zt
