#pragma once

#include <string>
#include <vector>

#include "testing/BundleSetBuilder.h"
#include "testing/PrefabBuilder.h"

namespace zt::testing {

// An effect prefab: a root object named after the effect, optionally with
// its own particle system, further systems on children, a trail renderer
// and an FxSetting whose entries each switch one child "Part<i>".
struct EffectPrefabSpec {
    std::string name;
    float duration = 1.0f;  // of every particle system
    bool loop = false;
    bool mainSystem = true;
    int childSystems = 0;
    bool trail = false;
    std::vector<int> levelMasks;
};

PrefabBuilder EffectPrefab(const EffectPrefabSpec& spec);
// The effect's bundle, at the path its name resolves to (effect folder).
void AddEffectBundle(BundleSetBuilder& set, const EffectPrefabSpec& spec);

}  // namespace zt::testing
