#pragma once

#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message_lite.h>

#include "platform/engine/Texture.h"
#include "platform/engine/bundle/asset_bundle.pb.h"
#include "testing/PrefabBuilder.h"

namespace zt::testing {

// Writes asset-bundle containers for tests and the demo data set. Assets
// keep the order they are added in, so the first one is the main asset.
//   AssetBundleBuilder bundle("ui/bag");
//   bundle.DependsOn("ui/atlas").AddPrefab("assets/ui/uibagpanel.prefab", panel);
//   bundle.Write(root / "ui/bag.unity3d");
class AssetBundleBuilder {
public:
    explicit AssetBundleBuilder(std::string name);

    AssetBundleBuilder& DependsOn(std::string bundle);
    AssetBundleBuilder& StreamedScenes(bool streamed = true);

    // Any registered kind with its data message. The asset's name is the
    // path's file name without extension unless given.
    AssetBundleBuilder& Add(const std::string& path, const std::string& kind, const google::protobuf::MessageLite& data,
                            std::string name = {});
    AssetBundleBuilder& AddText(const std::string& path, const std::string& bytes);
    // PNG bytes, or the raw RGBA8 pixels.
    AssetBundleBuilder& AddTexture(const std::string& path, const engine::Texture2D& texture, bool png = true);
    AssetBundleBuilder& AddAudioClip(const std::string& path, float length, int channels = 1, int frequency = 44100);
    AssetBundleBuilder& AddShader(const std::string& path, const std::string& shaderName);
    AssetBundleBuilder& AddMaterial(const std::string& path, const engine::pb::MaterialData& material);
    AssetBundleBuilder& AddScriptableObject(const std::string& path, const std::string& type,
                                            std::initializer_list<std::pair<const char*, PrefabValue>> fields);
    // Bundles with their direct dependencies, in order.
    AssetBundleBuilder& AddManifest(const std::string& path,
                                    const std::vector<std::pair<std::string, std::vector<std::string>>>& bundles);
    AssetBundleBuilder& AddPrefab(const std::string& path, const PrefabBuilder& prefab);
    AssetBundleBuilder& AddScene(const SceneBuilder& scene);

    engine::pb::BundleFile& file() { return file_; }
    // The whole container: header and payload.
    std::string Bytes() const;
    void Write(const std::string& path) const;

private:
    engine::pb::BundleFile file_;
};

}  // namespace zt::testing
