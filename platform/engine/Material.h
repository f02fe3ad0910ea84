#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Object.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector4.h"

namespace engine {

// Property values by property id, as materials, property blocks and the
// shader globals keep them. Reading a missing property gives the type's zero.
class MaterialProperties {
public:
    using Value = std::variant<float, Vector4, Color, Matrix4x4, std::shared_ptr<Texture>>;

    void SetFloat(int id, float value) { values_[id] = value; }
    void SetVector(int id, const Vector4& value) { values_[id] = value; }
    void SetColor(int id, const Color& value) { values_[id] = value; }
    void SetMatrix(int id, const Matrix4x4& value) { values_[id] = value; }
    void SetTexture(int id, std::shared_ptr<Texture> value) { values_[id] = std::move(value); }

    float GetFloat(int id) const { return Get<float>(id); }
    Vector4 GetVector(int id) const;
    Color GetColor(int id) const;
    Matrix4x4 GetMatrix(int id) const { return Get<Matrix4x4>(id); }
    std::shared_ptr<Texture> GetTexture(int id) const { return Get<std::shared_ptr<Texture>>(id); }

    bool Has(int id) const { return values_.count(id) != 0; }
    bool empty() const { return values_.empty(); }
    void Clear() { values_.clear(); }
    const std::unordered_map<int, Value>& values() const { return values_; }

private:
    template <class T>
    T Get(int id) const {
        auto it = values_.find(id);
        if (it == values_.end()) return T{};
        if (const T* typed = std::get_if<T>(&it->second)) return *typed;
        return T{};
    }
    std::unordered_map<int, Value> values_;
};

// Property setters and getters by name or id, shared by materials and
// property blocks.
class MaterialPropertyAccess {
public:
#define ZT_MATERIAL_PROPERTY(Name, Type, ArgType)                                                        \
    void Set##Name(std::string_view name, ArgType value) { Set##Name(Shader::PropertyToID(name), value); } \
    void Set##Name(int id, ArgType value) { properties_.Set##Name(id, value); }                          \
    Type Get##Name(std::string_view name) const { return Get##Name(Shader::PropertyToID(name)); }        \
    Type Get##Name(int id) const { return properties_.Get##Name(id); }
    ZT_MATERIAL_PROPERTY(Float, float, float)
    ZT_MATERIAL_PROPERTY(Vector, Vector4, const Vector4&)
    ZT_MATERIAL_PROPERTY(Color, Color, const Color&)
    ZT_MATERIAL_PROPERTY(Matrix, Matrix4x4, const Matrix4x4&)
    ZT_MATERIAL_PROPERTY(Texture, std::shared_ptr<Texture>, std::shared_ptr<Texture>)
#undef ZT_MATERIAL_PROPERTY
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

    const MaterialProperties& properties() const { return properties_; }

protected:
    MaterialProperties properties_;
};

// A shader with property values, keywords, tags and a render queue. Copies
// are independent (a renderer's own material is such a copy).
class Material final : public Object, public MaterialPropertyAccess {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    Material(const Material& other) = default;

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void set_shader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

    // Answered from the shader's declared properties; false without a shader.
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
    bool HasProperty(int id) const { return shader_ && shader_->HasProperty(id); }

    // The texture's placement: offset in .zw and scale in .xy of "<name>_ST".
    void SetTextureOffset(std::string_view name, const Vector2& offset);
    void SetTextureScale(std::string_view name, const Vector2& scale);
    Vector2 GetTextureOffset(std::string_view name) const;
    Vector2 GetTextureScale(std::string_view name) const;

    // "_MainTex" and "_Color", as the engine named them.
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void set_mainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void set_mainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void set_mainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }
    Color color() const { return GetColor("_Color"); }
    void set_color(const Color& color) { SetColor("_Color", color); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }

    // -1 (the default) reads as the shader's queue.
    int renderQueue() const;
    void set_renderQueue(int queue) { renderQueue_ = queue; }

    void SetOverrideTag(std::string_view tag, std::string_view value);
    std::string GetTag(std::string_view tag, bool searchFallbacks, std::string_view defaultValue = {}) const;

    int passCount() const { return shader_ ? shader_->passCount() : 0; }
    // Activates a pass for drawing; false for a pass the shader does not have.
    bool SetPass(int pass);
    int lastPass() const { return lastPass_; }
    int setPassCount() const { return setPassCount_; }

private:
    std::shared_ptr<Shader> shader_;
    std::vector<std::string> keywords_;
    std::vector<std::pair<std::string, std::string>> tags_;
    int renderQueue_ = -1;
    int lastPass_ = -1;
    int setPassCount_ = 0;
};

// Per-renderer property overrides that leave the shared material alone.
class MaterialPropertyBlock : public MaterialPropertyAccess {
public:
    bool isEmpty() const { return properties_.empty(); }
    void Clear() { properties_.Clear(); }
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
