/*
 * Decodes animation and teleport rows by field number, leaving other numbers to the base, and
 * prints their members after those of the base.
 */
#include "config/ConfPreloadAnimation.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfPreloadAnimation, "ConfPreloadAnimation")

bool ConfPreloadAnimation::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(name_);
    // Kept as an integer rather than narrowed to a bool, so a 2 is stored and printed as 2.
    case 2: return f.ReadInt32(isLoop_);
    default: return Super::MergeField(f);
    }
}

void ConfPreloadAnimation::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "name", name_);
    AppendField(out, "isLoop", std::to_string(isLoop_));
}

ZT_CONF_RECORD_CLASS(ConfTeleportInfo, "ConfTeleportInfo")

bool ConfTeleportInfo::MergeField(const WireField& f) {
    // Numbers 1 to 3 are claimed here and do not reach the base class.
    switch (f.number) {
    case 1: return f.ReadInt32(sceneId_);
    case 2: return f.ReadInt32(pointId_);
    case 3: return f.ReadInt32(funcId_);
    default: return Super::MergeField(f);
    }
}

void ConfTeleportInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "scene_id", std::to_string(sceneId_));
    AppendField(out, "point_id", std::to_string(pointId_));
    AppendField(out, "func_id", std::to_string(funcId_));
}

}  // namespace zt
