#pragma once

#include <string>
#include <vector>

#include "world/camera/TPCameraState.h"

namespace zt {

// A state of the person camera: the game camera's fields and defaults.
struct PersonCameraState : TPCameraState {
    using TPCameraState::TPCameraState;
};

// The person camera's named states; a new list holds one default state.
struct PersonCameraListData {
    static constexpr const char* DefaultStateName = "Default";

    PersonCameraListData() { tpCameraStates.emplace_back(DefaultStateName); }

    std::string Name;
    std::vector<PersonCameraState> tpCameraStates;
};

}  // namespace zt
