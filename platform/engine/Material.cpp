/*
 * Holds the parts of a material that have rules of their own: reading colours and vectors as each
 * other, texture placement, keywords, tags, the render queue and pass activation. Placement has no
 * field of its own but is packed into one vector property, so its setters read that vector,
 * replace one half and write it back.
 */
#include "platform/engine/Material.h"

#include <algorithm>

#include "platform/engine/RenderLog.h"

namespace engine {

// Colours and vectors are one kind of value to a shader: either reads the other.
Vector4 MaterialProperties::GetVector(int id) const {
    auto it = values_.find(id);
    if (it == values_.end()) return {};
    if (const auto* v = std::get_if<Vector4>(&it->second)) return *v;
    if (const auto* c = std::get_if<Color>(&it->second)) return {c->r, c->g, c->b, c->a};
    // A stored float, matrix or texture is not converted and reads like a missing property.
    return {};
}

Color MaterialProperties::GetColor(int id) const {
    auto it = values_.find(id);
    if (it == values_.end()) return {};
    if (const auto* c = std::get_if<Color>(&it->second)) return *c;
    if (const auto* v = std::get_if<Vector4>(&it->second)) return {v->x, v->y, v->z, v->w};
    return {};
}

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    // The name is taken once, here; set_shader later leaves it as it is.
    if (shader_) SetName(shader_->name());
}

namespace {
std::string Placement(std::string_view name) { return std::string(name) + "_ST"; }
}  // namespace

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
    Vector4 st = GetVector(Placement(name));
    // A missing property reads as zeros, which would store a scale of 0, so an unset placement
    // starts from scale 1 and offset 0. An offset of (0.5, 0.25) then stores {1, 1, 0.5, 0.25}.
    if (!properties_.Has(Shader::PropertyToID(Placement(name)))) st = {1, 1, 0, 0};
    SetVector(Placement(name), {st.x, st.y, offset.x, offset.y});
}

void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
    Vector4 st = GetVector(Placement(name));
    if (!properties_.Has(Shader::PropertyToID(Placement(name)))) st = {1, 1, 0, 0};
    SetVector(Placement(name), {scale.x, scale.y, st.z, st.w});
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    // Needs no presence test, unlike the scale: the zeros of a missing property are already the
    // default offset.
    Vector4 st = GetVector(Placement(name));
    return {st.z, st.w};
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    if (!properties_.Has(Shader::PropertyToID(Placement(name)))) return {1, 1};
    Vector4 st = GetVector(Placement(name));
    return {st.x, st.y};
}

void Material::EnableKeyword(std::string_view keyword) {
    // Keeps each keyword in the list once, in the order of enabling.
    if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

int Material::renderQueue() const {
    // Any negative override, not just -1, defers to the shader; 2000 is the answer when there is
    // no shader either.
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->renderQueue() : 2000;
}

void Material::SetOverrideTag(std::string_view tag, std::string_view value) {
    for (auto& [key, stored] : tags_)
        if (key == tag) {
            // Replacing in place keeps one entry per tag, which matters because GetTag returns the
            // first match.
            stored = value;
            return;
        }
    tags_.emplace_back(tag, value);
}

std::string Material::GetTag(std::string_view tag, bool, std::string_view defaultValue) const {
    for (const auto& [key, value] : tags_)
        if (key == tag) return value;
    return std::string(defaultValue);
}

bool Material::SetPass(int pass) {
    // A refused pass leaves the last pass, the count and the material set for immediate drawing as
    // they were.
    if (!shader_ || pass < 0 || pass >= shader_->passCount()) return false;
    lastPass_ = pass;
    ++setPassCount_;
    GL::SetPassMaterial(this, pass);  // immediate drawing uses it
    return true;
}

}  // namespace engine
