/*
 * Declares the loader whose content comes from a download it owns; text, texture and bundle are
 * views of that one download, and read as empty or null without it.
 */
#pragma once

#include <memory>
#include <optional>

#include "platform/engine/WWW.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "resources/legacy/Loader.h"

namespace zt::legacy {

// A loader that downloads its bundle (the URL resolved by its path type);
// it may be cleared one second after it completes.
class WWWLoader final : public Loader {
public:
    static constexpr float DeleteDelaySeconds = 1.0f;

    ~WWWLoader() override;

    engine::IEnumerator BeginLoad() override;
    // Zero both before the load starts and after Clear has dropped the download.
    float get_progress() const override { return download ? download->progress() : 0.0f; }
    std::string get_text() const override { return download ? download->text() : std::string(); }
    std::shared_ptr<engine::Texture2D> get_texture() const override;
    std::shared_ptr<engine::AudioClip> get_audioClip() const override;
    std::shared_ptr<engine::AssetBundle> get_assetBundle() const;
    std::shared_ptr<engine::Object> get_MainObject() const override;
    engine::Object* Instantiate() override;
    std::shared_ptr<engine::Object> Load(const std::string& name) override;
    std::vector<std::shared_ptr<engine::Object>> LoadAll() override;
    void UnLoad(bool unloadAllLoadedObjects) override;
    void Clear() override;

private:
    std::unique_ptr<engine::WWW> download;
    bool allLoaded = false;
    // Unset means not read from the bundle yet, or dropped by UnLoad; an empty list means the
    // bundle was read and held nothing.
    std::optional<std::vector<std::shared_ptr<engine::Object>>> allAssets;
};

}  // namespace zt::legacy
