#pragma once

#include <string>
#include <vector>

#include "platform/engine/ScriptableObject.h"
#include "world/camera/TPCameraState.h"

namespace zt {

// The camera's named states, an asset of the application's resources.
class TPCameraListData : public engine::ScriptableObject {
public:
    static constexpr const char* DefaultStateName = "Default";

    TPCameraListData() { tpCameraStates.emplace_back(DefaultStateName); }

    std::string Name;
    std::vector<TPCameraState> tpCameraStates;
};

}  // namespace zt
