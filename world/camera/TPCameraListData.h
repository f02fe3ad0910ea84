#pragma once

#include <string>
#include <vector>

#include "platform/engine/ScriptableObject.h"
#include "world/camera/TPCameraState.h"

namespace zt {

// The camera's named states, a data asset of the application's resources
// (registered as "TPCameraListData").
class TPCameraListData : public engine::ScriptableObject {
public:
    static constexpr const char* DefaultStateName = "Default";

    TPCameraListData() { tpCameraStates.emplace_back(DefaultStateName); }

    std::string Name;
    std::vector<TPCameraState> tpCameraStates;

    static void Fields(engine::RecordFields<TPCameraListData>& f) {
        f.Field("Name", &TPCameraListData::Name).Field("tpCameraStates", &TPCameraListData::tpCameraStates);
    }
};

}  // namespace zt
