#pragma once

#include "platform/engine/Component.h"

namespace zt {

// The game's extended progress bar (its behaviour comes with the widget kit's rest).
class UIProgressBarEx : public engine::MonoBehaviour {};

}  // namespace zt
