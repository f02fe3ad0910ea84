#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace engine {

class Material;
class RenderTexture;
class Texture;

// One vertex of an immediate-mode draw.
struct GLVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

// A material's values as a call saw them. They are kept as values and
// turned into (name, value as text) pairs, sorted by name, only when read:
// drawing calls far outnumber the reads of the log.
class RenderLogProperties {
public:
    // A texture is kept by its name at the call ("null" for none), so the
    // log neither keeps it alive nor sees a later rename.
    using Captured = std::variant<float, Vector4, Color, Matrix4x4, std::string>;
    using Text = std::vector<std::pair<std::string, std::string>>;
    using const_iterator = Text::const_iterator;
    using iterator = const_iterator;
    using value_type = Text::value_type;

    void Capture(int id, Captured value);
    const Text& text() const;
    const_iterator begin() const { return text().begin(); }
    const_iterator end() const { return text().end(); }
    bool empty() const { return values_.empty(); }
    std::size_t size() const { return values_.size(); }
    friend bool operator==(const RenderLogProperties& a, const Text& b) { return a.text() == b; }

private:
    std::vector<std::pair<int, Captured>> values_;
    mutable std::optional<Text> text_;
};

// What one drawing call asked for. Nothing is drawn; the calls of a frame
// are kept in order so that tests read what an effect did.
struct RenderLogEntry {
    enum class Kind { Blit, Draw, Clear, CameraRender };
    Kind kind = Kind::Blit;
    int sourceId = 0;  // instance ids; 0 for none (the screen)
    std::string sourceName;
    int destinationId = 0;
    std::string destinationName;
    const Material* material = nullptr;  // for identity only: it may be gone
    std::string materialName;
    std::string shaderName;
    int pass = -1;
    // The material's values at the call (name, value as text), by name.
    RenderLogProperties properties;
    int mode = 0;  // GL primitive (QUADS 7) of a Draw
    std::vector<GLVertex> vertices;
    Color clearColor;
    bool invertCulling = false;
};

class RenderLog {
public:
    // The calls of the current frame (cleared as each frame starts).
    static const std::vector<RenderLogEntry>& entries();
    static void Append(RenderLogEntry entry);
    static void Clear();
};

// Blits: draws source into destination through a material's pass (a
// plain copy without one). A null destination is the screen.
class Graphics {
public:
    static void Blit(const Texture* source, RenderTexture* destination, const Material* material = nullptr,
                     int pass = -1);
};

// Immediate-mode drawing, recorded: the vertices between Begin and End
// become one Draw entry with the material of the last SetPass.
class GL {
public:
    static constexpr int LINES = 1;
    static constexpr int TRIANGLES = 4;
    static constexpr int QUADS = 7;

    static void PushMatrix();
    static void PopMatrix();
    static void LoadOrtho();
    static void LoadIdentity();
    static void Begin(int mode);
    static void TexCoord2(float x, float y);
    static void Color(const engine::Color& color);
    static void Vertex3(float x, float y, float z);
    static void Vertex(const Vector3& v) { Vertex3(v.x, v.y, v.z); }
    static void End();
    static void Clear(bool clearDepth, bool clearColor, const engine::Color& backgroundColor, float depth = 1.0f);

    static bool invertCulling();
    static void SetInvertCulling(bool invert);
    // Open PushMatrix calls; 0 once every push was popped.
    static int matrixDepth();
    static bool orthoLoaded();

    // The material pass that immediate drawing uses (set by Material::SetPass).
    static void SetPassMaterial(const Material* material, int pass);
};

}  // namespace engine
