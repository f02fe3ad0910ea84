/*
 * Finds an occupation's camera animation name by linear scan and returns it as a copy.
 */
#include "config/PBCreatePlayerConfig.h"

namespace zt::ConfRuntime {

std::string PBCreatePlayerConfig::CameraAnimName(std::int32_t occupation) const {
    for (const auto& e : camera_info())
        if (e.occupation() == occupation) return e.camera_anim_name();
    return {};
}

}  // namespace zt::ConfRuntime
