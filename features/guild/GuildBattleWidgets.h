#pragma once

#include "platform/engine/Color.h"
#include "ui/widgets/WidgetOps.h"

// What the guild battle windows and HUD do to their widgets: each skips a
// widget the prefab lacks.
namespace zt::guildbattle {

// The colour of a winner's name and score.
inline constexpr engine::Color Winner{0.0f, 0.99f, 0.0f, 1.0f};

using widgets::OnClick;
using widgets::SetActive;
using widgets::SetSprite;
using widgets::SetText;

}  // namespace zt::guildbattle
