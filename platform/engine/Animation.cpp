#include "platform/engine/Animation.h"

namespace engine {

AnimationState& Animation::AddClip(std::string name, float length) {
    if (auto* existing = (*this)[name]) return *existing;
    return states_.emplace_back(std::move(name), length);
}

AnimationState* Animation::operator[](std::string_view name) {
    for (auto& state : states_)
        if (state.name() == name) return &state;
    return nullptr;
}

}  // namespace engine
