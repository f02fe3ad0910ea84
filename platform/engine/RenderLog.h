#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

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
    std::vector<std::pair<std::string, std::string>> properties;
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
