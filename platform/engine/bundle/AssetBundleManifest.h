#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

// The bundles of a build with their direct dependencies, in stored order.
class AssetBundleManifest final : public Object {
public:
    struct Entry {
        std::string name;
        std::vector<std::string> dependencies;
    };
    explicit AssetBundleManifest(std::vector<Entry> bundles) : bundles_(std::move(bundles)) {
        SetName("AssetBundleManifest");
    }

    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetDirectDependencies(std::string_view bundle) const;
    // Depth first in the listed order, each bundle once, never the bundle
    // itself; a cycle ends where it meets a bundle already taken.
    std::vector<std::string> GetAllDependencies(std::string_view bundle) const;

private:
    const Entry* Find(std::string_view bundle) const;
    std::vector<Entry> bundles_;
};

}  // namespace engine
