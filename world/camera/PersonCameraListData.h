#pragma once

#include <string>
#include <vector>

#include "platform/engine/ScriptableObject.h"
#include "world/camera/TPCameraState.h"

namespace zt {

// A state of the person camera: the game camera's fields and defaults.
struct PersonCameraState : TPCameraState {
    using TPCameraState::TPCameraState;
};

// The person camera's named states, a data asset as the game camera's list
// is (registered as "PersonCameraListData"); a new list holds one default state.
class PersonCameraListData : public engine::ScriptableObject {
public:
    static constexpr const char* DefaultStateName = "Default";

    PersonCameraListData() { tpCameraStates.emplace_back(DefaultStateName); }

    std::string Name;
    std::vector<PersonCameraState> tpCameraStates;

    static void Fields(engine::RecordFields<PersonCameraListData>& f) {
        f.Field("Name", &PersonCameraListData::Name).Field("tpCameraStates", &PersonCameraListData::tpCameraStates);
    }
};

}  // namespace zt
