#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector4.h"

namespace engine {

class Texture;

// What the engine knows of a shader: nothing is compiled or run, so a shader
// is its name, whether the device supports it, the properties it declares
// and how many passes it has.
struct ShaderDescription {
    std::string name;
    bool supported = true;
    std::vector<std::string> properties;
    int passCount = 1;
    int renderQueue = 2000;
};

class Shader final : public Object {
public:
    explicit Shader(ShaderDescription description);

    const std::string& name() const override { return description_.name; }
    bool isSupported() const { return description_.supported; }
    int passCount() const { return description_.passCount; }
    int renderQueue() const { return description_.renderQueue; }
    bool HasProperty(int id) const;
    const ShaderDescription& description() const { return description_; }

    // The registry of named shaders. A test may prune it (Remove) to reach
    // the road of a missing shader.
    static std::shared_ptr<Shader> Register(ShaderDescription description);
    static void Remove(std::string_view name);
    // Null (with nothing logged) for a name not in the registry.
    static std::shared_ptr<Shader> Find(std::string_view name);

    // One id per property name for the life of the process.
    static int PropertyToID(std::string_view name);
    static const std::string& IdToName(int id);

    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);

    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalInt(std::string_view name, int value) { SetGlobalFloat(name, static_cast<float>(value)); }
    static void SetGlobalVector(std::string_view name, const Vector4& value);
    static void SetGlobalColor(std::string_view name, const Color& value);
    static void SetGlobalMatrix(std::string_view name, const Matrix4x4& value);
    static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> value);
    static float GetGlobalFloat(std::string_view name);
    static int GetGlobalInt(std::string_view name) { return static_cast<int>(GetGlobalFloat(name)); }
    static Vector4 GetGlobalVector(std::string_view name);
    static Color GetGlobalColor(std::string_view name);
    static Matrix4x4 GetGlobalMatrix(std::string_view name);
    static std::shared_ptr<Texture> GetGlobalTexture(std::string_view name);
    // The quality level's shader level of detail (kept by QualitySettings).
    static int globalMaximumLOD();
    static void set_globalMaximumLOD(int lod);

private:
    ShaderDescription description_;
    std::vector<int> propertyIds_;
};

using ShaderPtr = std::shared_ptr<Shader>;

}  // namespace engine
