#pragma once

#include "ui/widgets/WidgetOps.h"

// What the camp battle's panels do to their widgets: each skips a widget the
// prefab lacks.
namespace zt::campbattle {

using widgets::OnClick;
using widgets::SetActive;
using widgets::SetShown;
using widgets::SetText;

}  // namespace zt::campbattle
