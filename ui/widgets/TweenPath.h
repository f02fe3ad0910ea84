#pragma once

#include "platform/widgets/UITweener.h"

namespace zt {

// A tween along a path (its motion comes with the tween kit's rest).
class TweenPath : public UITweener {};

}  // namespace zt
