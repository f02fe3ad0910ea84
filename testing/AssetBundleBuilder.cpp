/*
 * Collects assets into one BundleFile message and encodes it as a container on request. The typed
 * Add methods hand a data message to the general Add, which serializes it on the spot, so a
 * texture or prefab changed afterwards does not change the bundle. Bytes encodes what the message
 * holds at that moment, and Write stores the same bytes on disk, so either can be called between
 * additions.
 */
#include "testing/AssetBundleBuilder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/engine/bundle/AssetBundle.h"

namespace zt::testing {

AssetBundleBuilder::AssetBundleBuilder(std::string name) { file_.set_name(std::move(name)); }

AssetBundleBuilder& AssetBundleBuilder::DependsOn(std::string bundle) {
    file_.add_dependencies(std::move(bundle));
    return *this;
}

AssetBundleBuilder& AssetBundleBuilder::StreamedScenes(bool streamed) {
    file_.set_streamedscenes(streamed);
    return *this;
}

AssetBundleBuilder& AssetBundleBuilder::Add(const std::string& path, const std::string& kind,
                                            const google::protobuf::MessageLite& data, std::string name) {
    // Appended without a search for the same path, so adding a path twice leaves two entries in
    // the order of the calls.
    auto* asset = file_.add_assets();
    std::string lower = path;
    // The lambda takes unsigned char because std::tolower is undefined for most negative values,
    // which a signed char holds for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    asset->set_path(lower);
    // The stem comes from the path as given, not from the lowered copy:
    // "Assets/UI/BagPanel.prefab" is stored as "assets/ui/bagpanel.prefab" with the name
    // "BagPanel".
    asset->set_name(name.empty() ? std::filesystem::path(path).stem().string() : std::move(name));
    asset->set_kind(kind);
    asset->set_data(data.SerializeAsString());
    return *this;
}

AssetBundleBuilder& AssetBundleBuilder::AddText(const std::string& path, const std::string& bytes) {
    engine::pb::TextAssetData data;
    data.set_bytes(bytes);
    return Add(path, "TextAsset", data);
}

AssetBundleBuilder& AssetBundleBuilder::AddTexture(const std::string& path, const engine::Texture2D& texture, bool png) {
    engine::pb::Texture2DData data;
    data.set_width(texture.width());
    data.set_height(texture.height());
    data.set_format(static_cast<int>(texture.format()));
    data.set_filtermode(static_cast<int>(texture.filterMode));
    data.set_wrapmode(static_cast<int>(texture.wrapMode));
    if (png) {
        auto bytes = texture.EncodeToPNG();
        data.set_png(std::string(bytes.begin(), bytes.end()));
    } else {
        // Sized at four bytes per pixel, so a 2x2 texture gives 16 bytes; this needs a pixel type
        // of exactly four bytes without padding.
        const auto& pixels = texture.GetPixels32();
        data.set_rgba(std::string(reinterpret_cast<const char*>(pixels.data()), pixels.size() * 4));
    }
    return Add(path, "Texture2D", data);
}

AssetBundleBuilder& AssetBundleBuilder::AddAudioClip(const std::string& path, float length, int channels, int frequency) {
    engine::pb::AudioClipData data;
    data.set_length(length);
    data.set_channels(channels);
    data.set_frequency(frequency);
    return Add(path, "AudioClip", data);
}

AssetBundleBuilder& AssetBundleBuilder::AddShader(const std::string& path, const std::string& shaderName) {
    engine::pb::ShaderData data;
    data.set_name(shaderName);
    return Add(path, "Shader", data);
}

AssetBundleBuilder& AssetBundleBuilder::AddMaterial(const std::string& path, const engine::pb::MaterialData& material) {
    return Add(path, "Material", material);
}

AssetBundleBuilder& AssetBundleBuilder::AddScriptableObject(
    const std::string& path, const std::string& type, std::initializer_list<std::pair<const char*, PrefabValue>> fields) {
    engine::pb::ScriptableObjectData data;
    data.set_type(type);
    *data.mutable_fields() = PrefabValue::Record(fields).value().record().fields();
    return Add(path, "ScriptableObject", data);
}

// The name is passed explicitly because Add would otherwise take it from the file name in the
// path.
AssetBundleBuilder& AssetBundleBuilder::AddManifest(
    const std::string& path, const std::vector<std::pair<std::string, std::vector<std::string>>>& bundles) {
    engine::pb::ManifestData data;
    for (const auto& [name, dependencies] : bundles) {
        auto* bundle = data.add_bundles();
        bundle->set_name(name);
        for (const auto& dependency : dependencies) bundle->add_dependencies(dependency);
    }
    return Add(path, "AssetBundleManifest", data, "AssetBundleManifest");
}

AssetBundleBuilder& AssetBundleBuilder::AddPrefab(const std::string& path, const PrefabBuilder& prefab) {
    return Add(path, "Prefab", prefab.Build());
}

// A scene named "Town" gets the path "assets/scenes/town.unity" and keeps the name "Town". The
// streamed flag is not touched here, so a bundle that needs it calls StreamedScenes as well.
AssetBundleBuilder& AssetBundleBuilder::AddScene(const SceneBuilder& scene) {
    return Add("assets/scenes/" + scene.name() + ".unity", "Scene", scene.BuildScene(), scene.name());
}

std::string AssetBundleBuilder::Bytes() const { return engine::AssetBundle::Encode(file_); }

void AssetBundleBuilder::Write(const std::string& path) const {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Binary mode keeps line-feed bytes in the payload from being translated on Windows, and trunc
    // replaces the content of an earlier file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = Bytes();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zt::testing
