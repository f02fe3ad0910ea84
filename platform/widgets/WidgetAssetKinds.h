#pragma once

namespace zt {

// Adds the kit's asset kinds to the bundle container: "UIFont" and
// "UIAtlas", whose data is the data-class record of the class of that name
// (as a ScriptableObject's). Repeated calls change nothing.
void RegisterWidgetAssetKinds();

}  // namespace zt
