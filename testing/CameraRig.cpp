/*
 * Writes a list of camera states to disk as a serialized asset, at the place below the
 * application's data path where the resources hold it.
 */
#include "testing/CameraRig.h"

#include <filesystem>
#include <fstream>

#include "platform/engine/Application.h"
#include "platform/engine/bundle/asset_bundle.pb.h"

namespace zt::testing {

void WriteCameraStateList(const std::string& name, const std::vector<PrefabValue>& states) {
    engine::pb::ScriptableObjectData list;
    list.set_type("TPCameraListData");
    *list.mutable_fields() =
        PrefabValue::Record({{"Name", name}, {"tpCameraStates", PrefabValue::List(states)}}).value().record().fields();
    engine::pb::Asset asset;
    asset.set_kind("ScriptableObject");
    asset.set_data(list.SerializeAsString());
    // With a data path of "data" the file is "data/Resources/" plus StateListPath plus ".asset".
    const std::filesystem::path file = std::filesystem::path(engine::Application::dataPath()) / "Resources" /
                                       (std::string(TPCamera::StateListPath) + ".asset");
    // An ofstream does not create folders, so a missing one would make the write fail silently.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(file, std::ios::binary) << asset.SerializeAsString();
}

}  // namespace zt::testing
