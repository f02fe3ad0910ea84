/*
 * Answers queries about which bundles exist and what they depend on, from the entries in bundles_.
 * The dependency queries go through Find, a linear search by exact name, and an unknown bundle
 * gives an empty list rather than an error.
 */
#include "platform/engine/bundle/AssetBundleManifest.h"

#include <algorithm>
#include <functional>

namespace engine {

const AssetBundleManifest::Entry* AssetBundleManifest::Find(std::string_view bundle) const {
    for (const auto& entry : bundles_)
        if (entry.name == bundle) return &entry;
    return nullptr;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    names.reserve(bundles_.size());
    for (const auto& entry : bundles_) names.push_back(entry.name);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view bundle) const {
    const Entry* entry = Find(bundle);
    return entry ? entry->dependencies : std::vector<std::string>{};
}

// Walks depth first and lists a bundle before its own dependencies. If A needs B and C, and B
// needs D and A, the result for A is B, D, C.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundle) const {
    std::vector<std::string> out;
    // Starting with the bundle itself keeps it out of its own result when dependencies run in a
    // circle. Later views point into bundles_, not into out, whose strings move as it grows.
    std::vector<std::string_view> seen{bundle};
    std::function<void(std::string_view)> visit = [&](std::string_view name) {
        const Entry* entry = Find(name);
        // A dependency without an entry is still listed, just not followed.
        if (!entry) return;
        for (const auto& dependency : entry->dependencies) {
            if (std::find(seen.begin(), seen.end(), dependency) != seen.end()) continue;
            seen.push_back(dependency);
            out.push_back(dependency);
            visit(dependency);
        }
    };
    visit(bundle);
    return out;
}

}  // namespace engine
