#pragma once

#include <string>

#include "platform/engine/GameObject.h"

namespace zt {
class PetPropertyPriviewItem;
class PetPropertyTabItem;
class PetPropertyZizhiTemplate;
}  // namespace zt

namespace zt::testing {

// The object trees of the pet property rows, as the pet windows' templates
// carry them: each made under `parent` (or as a root without one) with its
// labels, bar and sprites on the row's own child paths.
PetPropertyTabItem* BuildPetPropertyTabItem(engine::GameObject* parent, const std::string& name = "PropertyRow");
PetPropertyZizhiTemplate* BuildPetPropertyZizhiTemplate(engine::GameObject* parent,
                                                        const std::string& name = "ZizhiRow");
PetPropertyPriviewItem* BuildPetPropertyPriviewItem(engine::GameObject* parent,
                                                    const std::string& name = "PreviewRow");

}  // namespace zt::testing
