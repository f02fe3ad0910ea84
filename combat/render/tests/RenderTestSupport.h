#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/RenderLog.h"

namespace zt::rendertest {

// One blit as the log has it: its pass and the destination's size, read from
// the pool's "TempBuffer n WxH" names (or "name" for a named texture).
struct Pass {
    int pass;
    std::string destination;
    friend bool operator==(const Pass&, const Pass&) = default;
};

inline std::string SizeOrName(const std::string& name) {
    const std::size_t space = name.rfind(' ');
    return name.rfind("TempBuffer", 0) == 0 && space != std::string::npos ? name.substr(space + 1) : name;
}

inline std::vector<Pass> Blits() {
    std::vector<Pass> passes;
    for (const auto& entry : engine::RenderLog::entries())
        if (entry.kind == engine::RenderLogEntry::Kind::Blit)
            passes.push_back({entry.pass, SizeOrName(entry.destinationName)});
    return passes;
}

// A property's value as the call saw it, or "" when not set.
inline std::string Property(const engine::RenderLogEntry& entry, std::string_view name) {
    for (const auto& [key, value] : entry.properties)
        if (key == name) return value;
    return {};
}

inline std::ostream& operator<<(std::ostream& out, const Pass& p) {
    return out << "{" << p.pass << ", " << p.destination << "}";
}

}  // namespace zt::rendertest
