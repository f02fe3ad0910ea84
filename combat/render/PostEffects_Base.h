#pragma once

#include "combat/render/PostEffectsBase.h"

namespace zt {

// The twin base of the screen flash; it does what PostEffectsBase does.
class PostEffects_Base : public PostEffectsCommon<PostEffects_Base> {};

}  // namespace zt
