#pragma once

#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Object.h"
#include "platform/engine/Renderer.h"

namespace zt {

// The renderers of one part slot of a model, and the material and layer
// changes made on all of them (each on the renderer's own material copy).
class RendererData {
public:
    static constexpr const char* MonsterShaderA = "Zt/Actor";
    static constexpr const char* MonsterShaderB = "Zt/ActorRimLight";
    static constexpr const char* MonsterShaderC = "Zt/ActorTransparent";
    static constexpr const char* MonsterShaderD = "Zt/ActorTransparentRim";

    explicit RendererData(const std::vector<engine::Renderer*>& renderers);
    virtual ~RendererData() = default;

    virtual void SetMaterialInt(const std::string& name, int value);
    virtual void SetMaterialFloat(const std::string& name, float value);
    // Only on materials whose shader has the property.
    virtual void SetMaterialColor(const std::string& name, const engine::Color& value);
    // 0: A to B, 2: B to A, 1: C to D.
    void ChangeMonsterShader(int mode);
    void SetRendersLayer(int layer);

    const std::vector<engine::Ref<engine::Renderer>>& get_renders() const { return renders; }

private:
    std::vector<engine::Ref<engine::Renderer>> renders;
};

}  // namespace zt
