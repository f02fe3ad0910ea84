/*
 * Applies a material, shader or layer change to all renderers of one part slot. The constructor
 * stores the renderers, and each later call walks that list from start to end. Empty entries are
 * passed over, and so are renderers without a material when the change is to a material.
 */
#include "world/avatar/RendererData.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Shader.h"

namespace zt {

RendererData::RendererData(const std::vector<engine::Renderer*>& renderers) {
    renders.reserve(renderers.size());
    for (engine::Renderer* renderer : renderers) renders.emplace_back(renderer);
}

void RendererData::SetMaterialInt(const std::string& name, int value) {
    for (auto& renderer : renders)
        if (renderer)
            if (auto material = renderer->material()) material->SetInt(name, value);
}

void RendererData::SetMaterialFloat(const std::string& name, float value) {
    for (auto& renderer : renders)
        if (renderer)
            if (auto material = renderer->material()) material->SetFloat(name, value);
}

void RendererData::SetMaterialColor(const std::string& name, const engine::Color& value) {
    for (auto& renderer : renders)
        if (renderer)
            if (auto material = renderer->material(); material && material->HasProperty(name))
                material->SetColor(name, value);
}

// A material changes only if its current shader is the one the mode starts from, so a repeated
// call does nothing more: mode 0 turns Zt/Actor into Zt/ActorRimLight, and a second mode 0 finds
// no match. Other modes return before the loop.
void RendererData::ChangeMonsterShader(int mode) {
    const char* from = nullptr;
    const char* to = nullptr;
    switch (mode) {
        case 0: from = MonsterShaderA, to = MonsterShaderB; break;
        case 2: from = MonsterShaderB, to = MonsterShaderA; break;
        case 1: from = MonsterShaderC, to = MonsterShaderD; break;
        default: return;
    }
    for (auto& renderer : renders) {
        if (!renderer) continue;
        auto material = renderer->material();
        if (!material || !material->shader() || material->shader()->name() != from) continue;
        material->set_shader(engine::Shader::Find(to));
    }
}

void RendererData::SetRendersLayer(int layer) {
    for (auto& renderer : renders)
        if (renderer && renderer->gameObject()) renderer->gameObject()->SetLayer(layer);
}

}  // namespace zt
