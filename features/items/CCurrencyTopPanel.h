#pragma once

#include "platform/engine/Component.h"

namespace zt {

// The currency bar at the top of a window. Windows that show one add it to
// their bar's child; what it shows comes with the promotion window's money row.
class CCurrencyTopPanel : public engine::MonoBehaviour {};

}  // namespace zt
