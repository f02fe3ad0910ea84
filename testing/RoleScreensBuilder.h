#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

// Prefabs of the role screens under their classes' child paths, for tests
// and the demo: the creation panel and the selection panel. Each root
// carries its panel class, so the UI manager binds it by name.
struct RoleScreensBuilder {
    static std::unique_ptr<PrefabBuilder> CreatePanel(const char* name);
    static std::unique_ptr<PrefabBuilder> SelectPanel(const char* name);
};

}  // namespace zt::testing
