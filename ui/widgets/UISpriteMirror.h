#pragma once

#include "platform/widgets/UISprite.h"

namespace zt {

// A sprite drawn mirrored; until its mirrored geometry is needed it is an
// ordinary sprite.
class UISpriteMirror : public UISprite {};

}  // namespace zt
