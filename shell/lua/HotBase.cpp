/*
 * Counts updates in three components and, in two of them, writes a line at each multiple of 100.
 * The registration at the end makes the classes known to the script registry.
 */
#include "shell/lua/HotBase.h"

#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

namespace {
// The counter is 32 bits and wraps as such.
std::int32_t Next(std::int32_t count) {
    // Adding as unsigned avoids signed overflow, which is undefined: 2147483647 becomes
    // -2147483648, and counting goes on upwards from there.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(count) + 1u);
}
}  // namespace

void HotBase::Update() {
    count_ = Next(count_);
    if (count_ % 100 == 0) engine::Debug::Log(LogText + std::to_string(count_));
}

void HotSub::Update() {
    count_ = Next(count_);
    if (count_ % 100 == 0) engine::Debug::Log(LogText + std::to_string(count_));
}

void Hot1::Update() { count_ = Next(count_); }

ZT_SCRIPT(HotBase, engine::MonoBehaviour) {}
ZT_SCRIPT(HotSub, engine::MonoBehaviour) {}
ZT_SCRIPT(Hot1, HotBase) {}
ZT_SCRIPT(Hot2, engine::MonoBehaviour) {}
ZT_SCRIPT(HotUI1, engine::MonoBehaviour) {}

void RegisterLuaScripts(engine::ScriptRegistration& registration) {
    ZT_USE_SCRIPT(registration, HotBase);
    ZT_USE_SCRIPT(registration, HotSub);
    ZT_USE_SCRIPT(registration, Hot1);
    ZT_USE_SCRIPT(registration, Hot2);
    ZT_USE_SCRIPT(registration, HotUI1);
}

}  // namespace zt
