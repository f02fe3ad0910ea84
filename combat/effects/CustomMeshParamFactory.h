#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "combat/effects/CCustomMeshParam.h"

namespace zt {

// The pool of released shape descriptions, so repeated ground circles reuse
// their materials instead of making new ones. One instance for the run.
//   auto param = CustomMeshParamFactory::instance()->Get(1, 1, 0, 0, 0.5f);
//   ...
//   CustomMeshParamFactory::instance()->Release(std::move(param));
class CustomMeshParamFactory {
public:
    static CustomMeshParamFactory* instance();

    // The first pooled description of the kind, else a new one (kind 1 a
    // circle; none for any other), initialised.
    std::unique_ptr<CCustomMeshParam> Get(std::int32_t type);
    // The same with its colour set; the material takes it when the mesh is made.
    std::unique_ptr<CCustomMeshParam> Get(std::int32_t type, float r, float g, float b, float a);
    void Release(std::unique_ptr<CCustomMeshParam> param);

    const std::vector<std::unique_ptr<CCustomMeshParam>>& get_pool() const { return pool; }

private:
    std::vector<std::unique_ptr<CCustomMeshParam>> pool;
};

}  // namespace zt
