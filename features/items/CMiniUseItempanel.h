#pragma once

#include "ui/hud/HudInterfaces.h"

namespace zt {

// The HUD's quick-use item offer; for now a least form.
class CMiniUseItempanel : public HudSubPanel {};

}  // namespace zt
