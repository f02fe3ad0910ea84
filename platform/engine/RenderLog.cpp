/*
 * Records blits, immediate-mode draws and clears as log entries instead of performing them. One
 * DrawState, shared by Graphics, GL and RenderLog, holds the log, the current vertex attributes,
 * the matrix depth and the pass material. Begin opens a draw, Vertex3 gathers positions, and End
 * turns them into one entry aimed at the active render texture. Entries last until the next
 * BeforeUpdate phase, a RenderLog::Clear or a state reset.
 */
#include "platform/engine/RenderLog.h"

#include <algorithm>
#include <variant>

#include "platform/engine/Debug.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Material.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/StaticState.h"

namespace engine {

namespace {

struct DrawState {
    std::vector<RenderLogEntry> entries;
    // Not owned. End reads the name, shader and values through it, so the material must still
    // exist whenever a draw ends.
    const Material* passMaterial = nullptr;
    int pass = -1;
    int matrixDepth = 0;
    bool ortho = false;
    bool invertCulling = false;
    bool drawing = false;
    int mode = 0;
    // Current attributes, copied into each vertex. Begin leaves them alone, so a colour set for
    // one draw carries over to the next.
    Vector2 uv;
    engine::Color color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    std::vector<GLVertex> vertices;
};

// Built on first use, so static initialisers that call in early find it constructed.
DrawState& State() {
    static DrawState state;
    return state;
}

// A reset replaces the whole state, but a new frame drops only the entries: matrix depth, culling,
// colour and pass material carry over between frames.
const bool installed = [] {
    StaticState::AddResetHook([] { State() = DrawState{}; });
    FrameDriver::AddSystem(FramePhase::BeforeUpdate, [] { State().entries.clear(); });
    return true;
}();

RenderLogProperties::Captured Snapshot(const MaterialProperties::Value& value) {
    return std::visit(
        [](const auto& v) -> RenderLogProperties::Captured {
            using V = std::decay_t<decltype(v)>;
            // Anything but a texture is returned as it is, so a type added to
            // MaterialProperties::Value must also convert to Captured.
            if constexpr (std::is_same_v<V, std::shared_ptr<Texture>>)
                return v ? v->name() : std::string("null");
            else
                return v;
        },
        value);
}

std::string Format(const RenderLogProperties::Captured& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // std::to_string writes six decimals, so 0.5 reads as "0.500000" in the log;
            // comparisons must use that form.
            if constexpr (std::is_same_v<V, float>)
                return std::to_string(v);
            else if constexpr (std::is_same_v<V, std::string>)
                return v;
            else
                return v.ToString();
        },
        value);
}

// The material's identity, names and values as the call saw them.
void Describe(const Material* material, int pass, RenderLogEntry& entry) {
    // Set before the null check, so an entry without a material still shows the pass that was
    // asked for.
    entry.material = material;
    entry.pass = pass;
    if (!material) return;
    entry.materialName = material->name();
    entry.shaderName = material->shader() ? material->shader()->name() : std::string();
    for (const auto& [id, value] : material->properties().values()) entry.properties.Capture(id, Snapshot(value));
}

void Target(RenderLogEntry& entry, const RenderTexture* destination) {
    entry.destinationId = destination ? destination->GetInstanceID() : 0;
    entry.destinationName = destination ? destination->name() : std::string();
}

}  // namespace

void RenderLogProperties::Capture(int id, Captured value) {
    values_.emplace_back(id, std::move(value));
    // Drops the cached text; otherwise a value captured after a read would be missing from the
    // next one.
    text_.reset();
}

// Builds the text on the first read and caches it, so even this const call may write. The next
// Capture invalidates the returned reference.
const RenderLogProperties::Text& RenderLogProperties::text() const {
    if (!text_) {
        Text text;
        text.reserve(values_.size());
        for (const auto& [id, value] : values_) text.emplace_back(Shader::IdToName(id), Format(value));
        std::sort(text.begin(), text.end());
        text_ = std::move(text);
    }
    return *text_;
}

const std::vector<RenderLogEntry>& RenderLog::entries() { return State().entries; }
void RenderLog::Append(RenderLogEntry entry) { State().entries.push_back(std::move(entry)); }
void RenderLog::Clear() { State().entries.clear(); }

void Graphics::Blit(const Texture* source, RenderTexture* destination, const Material* material, int pass) {
    RenderLogEntry entry;
    entry.kind = RenderLogEntry::Kind::Blit;
    entry.sourceId = source ? source->GetInstanceID() : 0;
    entry.sourceName = source ? source->name() : std::string();
    Target(entry, destination);
    Describe(material, pass, entry);
    entry.invertCulling = State().invertCulling;
    if (destination && !destination->IsCreated()) destination->Create();
    // The destination stays active after the blit, so following GL draws and clears land in it.
    RenderTexture::SetActive(destination);
    RenderLog::Append(std::move(entry));
}

void GL::PushMatrix() { ++State().matrixDepth; }
void GL::PopMatrix() {
    auto& s = State();
    if (s.matrixDepth == 0) {
        Debug::LogError("GL.PopMatrix: no matrix was pushed");
        return;
    }
    --s.matrixDepth;
    // Ortho is not saved per level; only the outermost pop drops it. After Push, LoadOrtho, Push,
    // Pop the depth is 1 and ortho is still on; one more Pop turns it off.
    if (s.matrixDepth == 0) s.ortho = false;
}
void GL::LoadOrtho() { State().ortho = true; }
void GL::LoadIdentity() { State().ortho = false; }

void GL::Begin(int mode) {
    auto& s = State();
    s.drawing = true;
    s.mode = mode;
    // Vertices of a draw that was never ended are discarded here without an entry.
    s.vertices.clear();
}

void GL::TexCoord2(float x, float y) { State().uv = Vector2(x, y); }
void GL::Color(const engine::Color& color) { State().color = color; }

void GL::Vertex3(float x, float y, float z) {
    auto& s = State();
    if (!s.drawing) return;
    s.vertices.push_back(GLVertex{Vector3(x, y, z), s.uv, s.color});
}

void GL::End() {
    auto& s = State();
    if (!s.drawing) return;
    s.drawing = false;
    RenderLogEntry entry;
    entry.kind = RenderLogEntry::Kind::Draw;
    Target(entry, RenderTexture::active());
    // The material is read now, not at SetPassMaterial, so values changed between the two calls
    // show up in the entry.
    Describe(s.passMaterial, s.pass, entry);
    entry.mode = s.mode;
    entry.vertices = std::move(s.vertices);
    entry.invertCulling = s.invertCulling;
    // A moved-from vector has no guaranteed contents; clearing puts it in a known state.
    s.vertices.clear();
    RenderLog::Append(std::move(entry));
}

void GL::Clear(bool /*clearDepth*/, bool clearColor, const engine::Color& backgroundColor, float /*depth*/) {
    RenderLogEntry entry;
    entry.kind = RenderLogEntry::Kind::Clear;
    Target(entry, RenderTexture::active());
    if (clearColor) entry.clearColor = backgroundColor;
    RenderLog::Append(std::move(entry));
}

bool GL::invertCulling() { return State().invertCulling; }
void GL::SetInvertCulling(bool invert) { State().invertCulling = invert; }
int GL::matrixDepth() { return State().matrixDepth; }
bool GL::orthoLoaded() { return State().ortho; }

void GL::SetPassMaterial(const Material* material, int pass) {
    State().passMaterial = material;
    State().pass = pass;
}

}  // namespace engine
