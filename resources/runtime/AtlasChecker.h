#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace zt {

class RenderTextureAtlas;

// Once a frame, asks every registered atlas whether its render texture lost
// its contents. Lives on a persistent object of its own, made on first use.
class AtlasChecker : public engine::MonoBehaviour {
public:
    static constexpr const char* ObjectName = "AtlasChecker";

    // Nothing for a null atlas or while the application is not playing.
    static void Register(RenderTextureAtlas* atlas);
    static void Unregister(RenderTextureAtlas* atlas);
    static AtlasChecker* instance();

    void Update() override;

    std::vector<RenderTextureAtlas*> atlases;
};

}  // namespace zt
