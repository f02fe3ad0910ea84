#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Texture.h"
#include "platform/engine/bundle/AssetBundle.h"

namespace zt {

// What `Instantiate<T>` hands out: a live object for game objects (made from
// a prefab), the text for strings, a shared asset for everything else.
template <class T>
using InstanceOf = std::conditional_t<std::is_same_v<T, engine::GameObject>, engine::GameObject*,
                                      std::conditional_t<std::is_same_v<T, std::string>, std::string, std::shared_ptr<T>>>;

// The content of one loaded resource: either the objects themselves or the
// bundle they are still inside of.
class ISimpleAsset {
public:
    virtual ~ISimpleAsset() = default;
    virtual int AssetType() const = 0;
    virtual bool IsExtracted() const = 0;
    virtual std::optional<std::string> Text() const = 0;
    virtual std::shared_ptr<engine::Texture2D> Texture() const = 0;
    virtual std::shared_ptr<engine::AudioClip> AudioClip() const = 0;
    virtual std::shared_ptr<engine::Object> MainObject() const = 0;
    virtual const std::vector<std::shared_ptr<engine::Object>>* LoadAll() = 0;
    virtual float asyncload_progress() const = 0;
    virtual void AttachContent(std::shared_ptr<engine::Object> object) = 0;
    virtual void AttachContent(engine::AssetBundlePtr bundle) = 0;
    virtual void UnLoad(bool unloadAll) = 0;
    virtual void TryExtract() = 0;
    virtual void Dispose() = 0;
};

class BaseAsset : public ISimpleAsset {
public:
    bool IsExtracted() const override { return !bundle || extracted; }
    std::optional<std::string> Text() const override;
    std::shared_ptr<engine::Texture2D> Texture() const override;
    std::shared_ptr<engine::AudioClip> AudioClip() const override;
    std::shared_ptr<engine::Object> MainObject() const override;
    // Reads the bundle's objects when they are not out yet; null without content.
    const std::vector<std::shared_ptr<engine::Object>>* LoadAll() override;
    float asyncload_progress() const override { return asyncProgress; }
    void AttachContent(std::shared_ptr<engine::Object> object) override;
    void AttachContent(engine::AssetBundlePtr bundle) override;
    void UnLoad(bool unloadAll) override;
    void TryExtract() override;
    void Dispose() override {}

    // One object of the bundle per frame, so a long list does not stall the
    // frame; the coroutine keeps the asset alive while it runs.
    static engine::IEnumerator LoadAllAsync(std::shared_ptr<BaseAsset> asset);

    // A texture comes back as itself; a prefab as a new live object (under
    // `parent` when given); a clip as a copy; other data assets are shared.
    template <class T>
    InstanceOf<T> Instantiate(engine::Transform* parent = nullptr) const {
        std::shared_ptr<engine::Object> first = MainObject();
        if (!first) return InstanceOf<T>{};
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            auto prefab = std::dynamic_pointer_cast<engine::Prefab>(first);
            return prefab ? engine::Instantiate(*prefab, parent) : nullptr;
        } else if constexpr (std::is_same_v<T, std::string>) {
            auto text = Text();
            return text ? *text : std::string();
        } else {
            if (std::dynamic_pointer_cast<engine::Texture>(first)) return std::dynamic_pointer_cast<T>(first);
            if (auto clip = std::dynamic_pointer_cast<engine::AudioClip>(first))
                return std::dynamic_pointer_cast<T>(std::shared_ptr<engine::Object>(engine::AudioClip::Instantiate(*clip)));
            return std::dynamic_pointer_cast<T>(first);
        }
    }

    std::vector<std::shared_ptr<engine::Object>> assets;
    bool hasAssets = false;
    engine::AssetBundlePtr bundle;
    bool extracted = false;
    float asyncProgress = 0.0f;
};

class BundleAsset final : public BaseAsset {
public:
    int AssetType() const override { return 0; }
};

class StringAsset final : public BaseAsset {
public:
    int AssetType() const override { return 1; }
    std::shared_ptr<engine::Texture2D> Texture() const override { return nullptr; }
    std::shared_ptr<engine::AudioClip> AudioClip() const override { return nullptr; }
};

class AudioClipAsset final : public BaseAsset {
public:
    int AssetType() const override { return 2; }
    std::optional<std::string> Text() const override { return std::nullopt; }
    std::shared_ptr<engine::Texture2D> Texture() const override { return nullptr; }
};

class TextureAsset final : public BaseAsset {
public:
    int AssetType() const override { return 3; }
    std::optional<std::string> Text() const override { return std::nullopt; }
    std::shared_ptr<engine::AudioClip> AudioClip() const override { return nullptr; }
};

// A separate table from the one a resource uses for its own type.
class AssetFactory {
public:
    static std::shared_ptr<BaseAsset> CreateAsset(int type);
};

}  // namespace zt
