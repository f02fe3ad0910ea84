/*
 * Turns the stored bytes of a bundle's asset into an engine object by looking up the asset's kind
 * string in one process-wide table. The table is filled on first use with the built-in kinds, and
 * Register adds or replaces entries later. Validate runs a kind's structural check and returns a
 * reason without making an object. Decode runs the decoder, which parses the data and may go back
 * through AssetContext::Resolve for referenced assets. Resolve searches the loaded bundles and
 * marks the context on failure, so a decode yields both an object and that mark.
 */
#include "platform/engine/bundle/AssetKinds.h"

#include <map>
#include <mutex>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Material.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/SceneAsset.h"
#include "platform/engine/Shader.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/bundle/AssetBundleManifest.h"
#include "platform/engine/bundle/EngineAssetKinds.h"

namespace engine {

namespace {
// Either function may be empty. A kind without a validator passes Validate, and one without a
// decoder is reported as unknown by Decode although Has finds it.
struct Kind {
    AssetKinds::Decoder decoder;
    AssetKinds::Validator validator;
};

void RegisterFirstKinds(std::map<std::string, Kind, std::less<>>& kinds);

// The initializer fills a local map and hands it over, because calling Kinds() again while its
// static is still being initialized is undefined behaviour. std::less<> lets find take a
// string_view without building a std::string.
std::map<std::string, Kind, std::less<>>& Kinds() {
    static std::map<std::string, Kind, std::less<>> kinds = [] {
        std::map<std::string, Kind, std::less<>> first;
        RegisterFirstKinds(first);
        return first;
    }();
    return kinds;
}

// On false the message may be partly filled, so callers return null at once and do not read it.
template <class Message>
bool Parse(const pb::Asset& asset, Message& message) {
    if (message.ParseFromString(asset.data())) return true;
    Debug::LogWarning("Asset " + asset.path() + " (" + asset.kind() + "): its data is broken");
    return false;
}

// Missing components keep the defaults 0, 0, 0, 1 and those past the fourth are ignored: a vector
// holding only 0.5 becomes (0.5, 0, 0, 1).
Color ToColor(const pb::Vector& v) {
    float c[4] = {0, 0, 0, 1};
    for (int i = 0; i < v.xyzw_size() && i < 4; ++i) c[i] = v.xyzw(i);
    return {c[0], c[1], c[2], c[3]};
}

// PNG data wins over raw RGBA when both are present. With neither, the texture is returned as
// constructed, with the stored size and format but no pixels loaded.
std::shared_ptr<Object> DecodeTexture(const pb::Asset& asset, AssetContext&) {
    pb::Texture2DData data;
    if (!Parse(asset, data)) return nullptr;
    auto texture = std::make_shared<Texture2D>(data.width(), data.height(), static_cast<TextureFormat>(data.format()),
                                               data.mipmap());
    texture->filterMode = static_cast<FilterMode>(data.filtermode());
    texture->wrapMode = static_cast<TextureWrapMode>(data.wrapmode());
    if (!data.png().empty()) {
        if (!texture->LoadImage(data.png())) {
            Debug::LogWarning("Texture " + asset.path() + ": its PNG is broken or too large");
            return nullptr;
        }
    } else if (!data.rgba().empty()) {
        if (!texture->LoadRawTextureData(
                std::span(reinterpret_cast<const std::uint8_t*>(data.rgba().data()), data.rgba().size())))
            return nullptr;
    }
    return texture;
}

// A material is still made when its shader or a texture cannot be found; only broken data gives
// null. A failed reference marks the context through Resolve, whereas a shader name missing from
// the registry only logs a warning.
std::shared_ptr<Object> DecodeMaterial(const pb::Asset& asset, AssetContext& context) {
    pb::MaterialData data;
    if (!Parse(asset, data)) return nullptr;
    // A shader reference takes precedence over a shader name, so the name is not tried as a
    // fallback when the reference fails.
    std::shared_ptr<Shader> shader;
    if (!data.shaderref().asset().empty())
        shader = std::dynamic_pointer_cast<Shader>(context.Resolve(data.shaderref()));
    else if (!data.shader().empty() && !(shader = Shader::Find(data.shader())))
        Debug::LogWarning("Material " + asset.path() + ": shader " + data.shader() + " is not known");
    auto material = std::make_shared<Material>(shader);
    for (const auto& [name, value] : data.floats()) material->SetFloat(name, value);
    for (const auto& [name, value] : data.vectors()) {
        // Going through ToColor gives a short vector the same defaults as a color: (3, 4) is
        // stored as (3, 4, 0, 1), with w as 1 and not 0.
        Color c = ToColor(value);
        material->SetVector(name, Vector4(c.r, c.g, c.b, c.a));
    }
    for (const auto& [name, value] : data.colors()) material->SetColor(name, ToColor(value));
    for (const auto& [name, ref] : data.textures())
        material->SetTexture(name, std::dynamic_pointer_cast<Texture>(context.Resolve(ref)));
    for (const auto& keyword : data.keywords()) material->EnableKeyword(keyword);
    // Zero, which is also what an absent number reads as, leaves the material's own queue
    // untouched.
    if (data.renderqueue() > 0) material->set_renderQueue(data.renderqueue());
    for (const auto& [tag, value] : data.tags()) material->SetOverrideTag(tag, value);
    return material;
}

// Looks up the data class by its stored type name, creates an empty object and fills it by field
// name. The lookup comes first because the type supplies both the factory and the field list that
// ReadRecord needs.
std::shared_ptr<Object> DecodeScriptable(const pb::Asset& asset, AssetContext& context) {
    pb::ScriptableObjectData data;
    if (!Parse(asset, data)) return nullptr;
    const ScriptableType* type = ScriptRegistry::FindScriptable(data.type());
    if (!type) {
        Debug::LogWarning("Asset " + asset.path() + " names the unknown data class " + data.type());
        return nullptr;
    }
    auto object = type->create();
    // Nested values go through a prefab-less build: ids mean nothing here.
    pb::Value record;
    *record.mutable_record()->mutable_fields() = data.fields();
    SerializedValue value = detail::ConvertValue(record, context.bundle());
    detail::ReadRecord(*type->fields, value, object.get());
    return object;
}

// Returns the reason to refuse the prefab, or an empty string. It parses its own copy of the data,
// since the decoder parses again when the asset is loaded.
std::string ValidatePrefab(const pb::Asset& asset) {
    pb::Prefab data;
    if (!data.ParseFromString(asset.data())) return "its prefab data is broken";
    return Prefab::CheckLimits(data.root());
}

// The limits are checked for each root on its own, not summed over the scene, and the first root
// that breaks one supplies the reason.
std::string ValidateScene(const pb::Asset& asset) {
    pb::Scene data;
    if (!data.ParseFromString(asset.data())) return "its scene data is broken";
    for (const auto& root : data.roots())
        if (auto reason = Prefab::CheckLimits(root); !reason.empty()) return reason;
    return {};
}

// Works on the map it is given and must not call Kinds() or AssetKinds::Register, because it runs
// while that table is still being initialized.
void RegisterFirstKinds(std::map<std::string, Kind, std::less<>>& kinds) {
    kinds["TextAsset"].decoder = [](const pb::Asset& asset, AssetContext&) -> std::shared_ptr<Object> {
        pb::TextAssetData data;
        if (!Parse(asset, data)) return nullptr;
        return std::make_shared<TextAsset>(asset.name(), data.bytes());
    };
    kinds["Texture2D"].decoder = &DecodeTexture;
    kinds["AudioClip"].decoder = [](const pb::Asset& asset, AssetContext&) -> std::shared_ptr<Object> {
        pb::AudioClipData data;
        if (!Parse(asset, data)) return nullptr;
        return std::make_shared<AudioClip>(asset.name(), data.length(), data.channels(), data.frequency());
    };
    kinds["Shader"].decoder = [](const pb::Asset& asset, AssetContext&) -> std::shared_ptr<Object> {
        pb::ShaderData data;
        if (!Parse(asset, data)) return nullptr;
        auto known = Shader::Find(data.name());
        if (!known) {
            Debug::LogWarning("Shader " + asset.path() + ": " + data.name() + " is not in the shader registry");
            return nullptr;
        }
        // The bundle's own object: unloading the bundle must not end the registry's.
        return std::make_shared<Shader>(known->description());
    };
    kinds["Material"].decoder = &DecodeMaterial;
    kinds["ScriptableObject"].decoder = &DecodeScriptable;
    kinds["AssetBundleManifest"].decoder = [](const pb::Asset& asset, AssetContext&) -> std::shared_ptr<Object> {
        pb::ManifestData data;
        if (!Parse(asset, data)) return nullptr;
        std::vector<AssetBundleManifest::Entry> bundles;
        for (const auto& bundle : data.bundles())
            bundles.push_back({bundle.name(), {bundle.dependencies().begin(), bundle.dependencies().end()}});
        return std::make_shared<AssetBundleManifest>(std::move(bundles));
    };
    // Prefab and Scene fill both halves of the entry, so their object trees are checked before any
    // decoding. Their decoders copy the bundle name into a std::string because the context holds
    // only a view of it.
    kinds["Prefab"] = {[](const pb::Asset& asset, AssetContext& context) -> std::shared_ptr<Object> {
                           pb::Prefab data;
                           if (!Parse(asset, data)) return nullptr;
                           return Prefab::Create(std::move(data), std::string(context.bundle()));
                       },
                       &ValidatePrefab};
    kinds["Scene"] = {[](const pb::Asset& asset, AssetContext& context) -> std::shared_ptr<Object> {
                          pb::Scene data;
                          if (!Parse(asset, data)) return nullptr;
                          return std::make_shared<SceneAsset>(std::move(data), std::string(context.bundle()));
                      },
                      &ValidateScene};
    // Sets only the decoder, so a kind name already in the map would get a new decoder but keep
    // its validator.
    RegisterEngineAssetKinds(
        [&](std::string kind, AssetKinds::Decoder decoder) { kinds[std::move(kind)].decoder = std::move(decoder); });
}
}  // namespace

// Replaces the whole entry. Registering an existing kind without a validator therefore also drops
// the check it had.
void AssetKinds::Register(std::string kind, Decoder decoder, Validator validator) {
    Kinds()[std::move(kind)] = {std::move(decoder), std::move(validator)};
}

bool AssetKinds::Has(std::string_view kind) { return Kinds().find(kind) != Kinds().end(); }

std::shared_ptr<Object> AssetKinds::Decode(const pb::Asset& asset, AssetContext& context) {
    auto it = Kinds().find(asset.kind());
    if (it == Kinds().end() || !it->second.decoder) {
        Debug::LogWarning("Asset " + asset.path() + " is of the unknown kind " + asset.kind());
        return nullptr;
    }
    return it->second.decoder(asset, context);
}

// An empty result means no objection. An unknown kind passes too, so a bundle can be opened before
// the module that registers one of its kinds has done so.
std::string AssetKinds::Validate(const pb::Asset& asset) {
    auto it = Kinds().find(asset.kind());
    return it != Kinds().end() && it->second.validator ? it->second.validator(asset) : std::string();
}

// The mark is only ever set, so one failed reference is remembered even if later ones resolve.
std::shared_ptr<Object> AssetContext::Resolve(const pb::AssetRef& ref) {
    auto object = detail::ResolveAssetRef(ref, bundle_);
    if (!object) unresolved_ = true;
    return object;
}

namespace detail {
// Finds the bundle among the loaded ones and asks it for the asset; it does not load a bundle
// itself. The two ways to fail, bundle not loaded and asset not in it, log different warnings.
std::shared_ptr<Object> ResolveAssetRef(const pb::AssetRef& ref, std::string_view ownBundle) {
    // A reference without a bundle name means the bundle it is stored in. Both branches are views,
    // so no temporary string is made that the view could outlive.
    const std::string_view bundleName = ref.bundle().empty() ? ownBundle : std::string_view(ref.bundle());
    auto bundle = AssetBundle::FindLoaded(bundleName);
    if (!bundle) {
        Debug::LogWarning("Asset " + ref.asset() + " of bundle " + std::string(bundleName) +
                          " is referenced, but that bundle is not loaded");
        return nullptr;
    }
    auto object = bundle->LoadAsset(ref.asset());
    if (!object) Debug::LogWarning("Bundle " + std::string(bundleName) + " holds no asset " + ref.asset());
    return object;
}
}  // namespace detail

}  // namespace engine
