#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/AssetBundleBuilder.h"
#include "testing/BundleSetBuilder.h"
#include "world/pathfinding/PathManager.h"

namespace zt::testing {

// A scene's block file as the scene change loads it: a bundle holding one
// text asset with the file's bytes, at the path PathManager asks for.
inline AssetBundleBuilder& AddBlockFile(AssetBundleBuilder& bundle, const std::string& obstacleFile,
                                        const std::vector<std::uint8_t>& bytes) {
    return bundle.AddText("assets/" + obstacleFile + ".bytes", std::string(bytes.begin(), bytes.end()));
}

// Written straight into the writable bundle folder, beside any bundle set.
inline void WriteBlockBundle(const std::string& obstacleFile, const std::vector<std::uint8_t>& bytes,
                             BundleSetBuilder::Folder folder = BundleSetBuilder::Folder::Writable) {
    const std::string path = PathManager::GetBlockPaths(obstacleFile);
    AssetBundleBuilder bundle(path);
    AddBlockFile(bundle, obstacleFile, bytes);
    const std::filesystem::path file = BundleSetBuilder::FolderPath(folder) / path;
    std::filesystem::create_directories(file.parent_path());
    bundle.Write(file.string());
}

}  // namespace zt::testing
