#pragma once

#include <string_view>

#include "platform/engine/GameObject.h"
#include "core/Singleton.h"

namespace zt {

// Manager of particle effects; for now it holds no state of its own.
class ParticleManager : public Singleton<ParticleManager> {
public:
    // No effect resources are loaded yet, so no instance is available.
    engine::GameObject* GetParticleInstance(std::string_view name, int kind, bool flag) { return nullptr; }
    // Effect switches and limits the settings and the quality level set.
    void set_disableEffect(bool disable) { disableEffect_ = disable; }
    // Drops every live effect; none are loaded yet, so it only counts the calls.
    void ClearAll() { ++clears_; }
    int clears() const { return clears_; }
    bool disableEffect() const { return disableEffect_; }
    void set_fxLevel(int level) { fxLevel_ = level; }
    int fxLevel() const { return fxLevel_; }
    void set_otherActiveCount(int count) { otherActiveCount_ = count; }
    int otherActiveCount() const { return otherActiveCount_; }
    void set_skillActiveCount(int count) { skillActiveCount_ = count; }
    int skillActiveCount() const { return skillActiveCount_; }

private:
    int clears_ = 0;
    bool disableEffect_ = false;
    int fxLevel_ = 0, otherActiveCount_ = 0, skillActiveCount_ = 0;
};

}  // namespace zt
