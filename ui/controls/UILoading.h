#pragma once

#include "ui/widgets/UIPanel.h"

namespace zt {

// The loading screen's clipping panel: a panel under its own class name.
class UILoading : public UIPanel {};

}  // namespace zt
