#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace engine {
class ScriptRegistration;
}

namespace zt {

// Small components that hot-patching from Lua is tried on. HotBase and HotSub
// write a line every 100 frames; Hot1 only counts; Hot2 and HotUI1 do nothing.
class HotBase : public engine::MonoBehaviour {
public:
    static constexpr const char* LogText = "HotBase frame ";
    void Start() override {}
    void Update() override;
    std::int32_t count() const { return count_; }

protected:
    std::int32_t count_ = 0;
};

class HotSub : public engine::MonoBehaviour {
public:
    static constexpr const char* LogText = "HotSub frame ";
    void Start() override {}
    void Update() override;
    std::int32_t count() const { return count_; }

private:
    std::int32_t count_ = 0;
};

class Hot1 : public HotBase {
public:
    void Start() override {}
    void Update() override;
};

class Hot2 : public engine::MonoBehaviour {
public:
    void Start() override {}
    void Update() override {}
};

class HotUI1 : public engine::MonoBehaviour {
public:
    void Start() override {}
    void Update() override {}
};

// Registers the Lua host's script classes.
void RegisterLuaScripts(engine::ScriptRegistration& registration);

}  // namespace zt
