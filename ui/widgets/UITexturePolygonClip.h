#pragma once

#include "platform/widgets/UITexture.h"

namespace zt {

// A texture widget clipped to a polygon. Headless, the polygon changes no
// state anyone reads, so it draws as its texture does.
class UITexturePolygonClip : public UITexture {};

}  // namespace zt
