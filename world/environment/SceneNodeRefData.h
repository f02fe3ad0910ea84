#pragma once

#include "platform/engine/Component.h"

namespace zt {

// The scene-node data on a scene's root object; for now it keeps what the
// scene load asked of it.
class SceneNodeRefData : public engine::MonoBehaviour {
public:
    void SetSceneQuality(int level) {
        quality_ = level;
        ++qualityCalls_;
    }
    void StartNodeDynamicLoad(bool dynamicLoad, bool withSceneFx) {
        dynamicLoad_ = dynamicLoad;
        withSceneFx_ = withSceneFx;
        ++startCalls_;
    }
    // Gives back every reference the scene's nodes hold.
    void ClearAllRef() { ++clears_; }

    int quality() const { return quality_; }
    int qualityCalls() const { return qualityCalls_; }
    int startCalls() const { return startCalls_; }
    bool dynamicLoad() const { return dynamicLoad_; }
    bool withSceneFx() const { return withSceneFx_; }
    int clears() const { return clears_; }

private:
    int quality_ = -1;
    int qualityCalls_ = 0;
    int startCalls_ = 0;
    bool dynamicLoad_ = false;
    bool withSceneFx_ = false;
    int clears_ = 0;
};

}  // namespace zt
