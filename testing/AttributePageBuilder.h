#pragma once

#include "testing/DevLayoutBuilder.h"
#include "testing/PrefabBuilder.h"

namespace zt::testing {

// The bag window's attribute page under `page`: the labels, bars and
// portrait at the page's paths, the grid stack with its grid, cell and
// separator templates, and the one tip the cells share.
void AttributePage(PrefabNode& page);

// The demo's attribute configuration: the occupation and power lines, then
// HP, the attack pair and the two defences; the display texts of those keys
// and the fighting-power line.
void AddDemoAttributeConfig(DevLayoutBuilder& dev);

}  // namespace zt::testing
