#include "platform/engine/Camera.h"

#include "platform/engine/GameObject.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        if (camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

void Camera::set_layerCullDistances(const std::vector<float>& distances) {
    layerCullDistances_.assign(32, 0.0f);
    for (size_t i = 0; i < distances.size() && i < 32; ++i) layerCullDistances_[i] = distances[i];
}

}  // namespace engine
