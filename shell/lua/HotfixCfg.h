#pragma once

#include <string>
#include <vector>

#include "platform/engine/ScriptRegistry.h"

namespace zt {

// The type lists a script binding generator reads: which classes may be
// patched from Lua and which Lua may call. Nothing reads them at run time.
class HotfixCfg {
public:
    // The namespace whose game classes may all be patched.
    static constexpr const char* PatchedNamespace = "zt";

    // Full C++ names, in this order.
    static const std::vector<std::string>& by_field();
    static const std::vector<std::string>& Call_By_Name();
    // Game script classes of the registry, computed on every read.
    static std::vector<const engine::ScriptType*> by_property();
    // Game script classes whose direct base is HotBase or UIPanelBase.
    static std::vector<const engine::ScriptType*> by_Base();
};

}  // namespace zt
