/*
 * Builds effect prefabs in memory from a spec and adds them to a bundle set, with one helper
 * giving each particle system the same duration and loop setting.
 */
#include "testing/EffectPrefabBuilder.h"

namespace zt::testing {

namespace {
void AddSystem(PrefabNode& node, const EffectPrefabSpec& spec) {
    node.Add("ParticleSystem")
        .Set("main", PrefabValue::Record({{"duration", spec.duration}, {"loop", spec.loop}, {"playOnAwake", false}}));
    node.Add("ParticleSystemRenderer");
}
}  // namespace

PrefabBuilder EffectPrefab(const EffectPrefabSpec& spec) {
    PrefabBuilder prefab(spec.name);
    PrefabNode& root = prefab.root();
    if (spec.mainSystem) AddSystem(root, spec);
    for (int i = 0; i < spec.childSystems; ++i) AddSystem(root.Child("System" + std::to_string(i)), spec);
    if (spec.trail) root.Child("Trail").Add("TrailRenderer");
    // Each mask makes an entry and a child with the same index: masks {1, 3} give Part0 with mask
    // 1 and Part1 with mask 3. Without masks the root has no FxSetting at all.
    if (!spec.levelMasks.empty()) {
        std::vector<PrefabValue> entries;
        for (std::size_t i = 0; i < spec.levelMasks.size(); ++i) {
            PrefabNode& part = root.Child("Part" + std::to_string(i));
            entries.push_back(PrefabValue::Record({{"fxObject", part}, {"levelMask", spec.levelMasks[i]}}));
        }
        root.Add("FxSetting").Set("mFxConfList", PrefabValue::List(entries));
    }
    return prefab;
}

void AddEffectBundle(BundleSetBuilder& set, const EffectPrefabSpec& spec) {
    set.Bundle(0, spec.name).AddPrefab("assets/effect/" + spec.name + ".prefab", EffectPrefab(spec));
}

}  // namespace zt::testing
