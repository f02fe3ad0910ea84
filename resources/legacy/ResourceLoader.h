/*
 * Adapts a single built-in engine resource to the common loader interface, so one asset answers
 * both the single and the list requests.
 */
#pragma once

#include <memory>

#include "resources/legacy/Loader.h"

namespace zt::legacy {

// A loader of the engine's built-in resources (the stack's form when bundles are off).
class ResourceLoader final : public Loader {
public:
    static constexpr const char* NotFoundText = "resource not found: ";

    engine::IEnumerator BeginLoad() override;
    // Has two values only: 0 until an asset is there, also after a failed load, then 1.
    float get_progress() const override { return asset ? 1.0f : 0.0f; }
    std::string get_text() const override;
    std::shared_ptr<engine::Texture2D> get_texture() const override;
    std::shared_ptr<engine::AudioClip> get_audioClip() const override;
    std::shared_ptr<engine::Object> get_MainObject() const override { return asset; }
    engine::Object* Instantiate() override;
    std::shared_ptr<engine::Object> Load(const std::string&) override { return asset; }
    std::vector<std::shared_ptr<engine::Object>> LoadAll() override;

private:
    std::shared_ptr<engine::Object> asset;
    // Sized to one slot up front because LoadAll writes to index 0; with no asset the list holds
    // one null.
    std::vector<std::shared_ptr<engine::Object>> single = std::vector<std::shared_ptr<engine::Object>>(1);
};

}  // namespace zt::legacy
