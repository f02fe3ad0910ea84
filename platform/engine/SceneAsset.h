#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/bundle/asset_bundle.pb.h"

namespace engine {

// A scene kept as data in a scene bundle: its name and root trees.
class SceneAsset final : public Object {
public:
    SceneAsset(pb::Scene data, std::string bundle) : data_(std::move(data)), bundle_(std::move(bundle)) {
        SetName(data_.name());
    }
    const pb::Scene& data() const { return data_; }
    // Builds the roots into the active scene.
    void Build() const;

private:
    pb::Scene data_;
    std::string bundle_;
};

}  // namespace engine
