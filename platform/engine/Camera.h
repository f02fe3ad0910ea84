#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace engine {

// A camera without pixels: it keeps the settings it was given.
class Camera : public Behaviour {
public:
    // The enabled camera on an active object tagged "MainCamera", if any.
    static Camera* main();

    // One distance per layer (32); 0 culls at the far plane.
    const std::vector<float>& layerCullDistances() const { return layerCullDistances_; }
    // Missing layers read as 0, as the engine did with a short array.
    void set_layerCullDistances(const std::vector<float>& distances);

private:
    std::vector<float> layerCullDistances_ = std::vector<float>(32, 0.0f);
};

}  // namespace engine
