#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace zt {

// Plays the particle effect of an interface object. Headless it records
// what it was told.
class UIParticleController : public engine::MonoBehaviour {
public:
    void Play() { calls.push_back("Play"); }
    void Play(const std::string& name) { calls.push_back("Play " + name); }
    void Stop() { calls.push_back("Stop"); }
    std::vector<std::string> calls;
};

}  // namespace zt
