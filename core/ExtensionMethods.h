#pragma once

#include <string>
#include <utility>

#include "platform/engine/Mathf.h"

namespace zt {

// Blending and copying of third-person camera states (the world's
// `TPCameraState`; any state with the same settings will do).
class ExtensionMethods {
public:
    // Moves forward, right, minDistance, maxDistance and height of `to`
    // toward `from` by t, clamped to 0..1; the rest stays.
    template <class State>
    static void Slerp(State& to, const State& from, float t) {
        using engine::Mathf;
        to.forward = Mathf::Lerp(to.forward, from.forward, t);
        to.right = Mathf::Lerp(to.right, from.right, t);
        to.minDistance = Mathf::Lerp(to.minDistance, from.minDistance, t);
        to.maxDistance = Mathf::Lerp(to.maxDistance, from.maxDistance, t);
        to.height = Mathf::Lerp(to.height, from.height, t);
    }
    // Every setting of `from`; `to` keeps its name.
    template <class State>
    static void CopyState(State& to, const State& from) {
        std::string name = std::move(to.Name);
        to = from;
        to.Name = std::move(name);
    }
};

}  // namespace zt
