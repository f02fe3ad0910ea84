/*
 * Keeps the process-wide shader registry, the enabled keywords and the global shader properties,
 * along with the table that maps property names to integer ids. The first three live in one
 * ShaderState that a reset hook replaces; the id table is separate and is not reset. Global
 * setters and getters turn their name into an id through PropertyToID and then use the shared
 * MaterialProperties.
 */
#include "platform/engine/Shader.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

#include "platform/engine/Material.h"
#include "platform/engine/StaticState.h"

namespace engine {

namespace {
struct ShaderState {
    // std::less<> lets find and count take a string_view without building a std::string.
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    std::set<std::string, std::less<>> keywords;
    MaterialProperties globals;
};

ShaderState& State() {
    static ShaderState state;
    static std::once_flag hook;
    // The hook is added once, on first use. It assigns a fresh state into the same static object,
    // dropping shaders, keywords and globals together.
    std::call_once(hook, [] { StaticState::AddResetHook([] { state = ShaderState(); }); });
    return state;
}

// Property ids stay fixed for the process, as the engine's did, so ids kept
// in class-level fields survive test resets.
struct PropertyNames {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    // Indexed by id. A deque leaves existing elements in place when it grows at the end, so
    // references returned by IdToName stay valid after the lock is released.
    std::deque<std::string> names;
};
PropertyNames& Names() {
    static PropertyNames names;
    return names;
}
}  // namespace

Shader::Shader(ShaderDescription description) : description_(std::move(description)) {
    SetName(description_.name);
    // Resolving ids here lets HasProperty compare integers instead of strings.
    for (const auto& property : description_.properties) propertyIds_.push_back(PropertyToID(property));
}

bool Shader::HasProperty(int id) const {
    return std::find(propertyIds_.begin(), propertyIds_.end(), id) != propertyIds_.end();
}

std::shared_ptr<Shader> Shader::Register(ShaderDescription description) {
    auto shader = std::make_shared<Shader>(std::move(description));
    // A second registration under the same name replaces the entry; holders of the earlier shader
    // keep it through their own shared_ptr. The key comes from the shader because description has
    // been moved from.
    State().shaders[shader->name()] = shader;
    return shader;
}

void Shader::Remove(std::string_view name) {
    auto& shaders = State().shaders;
    if (auto it = shaders.find(name); it != shaders.end()) shaders.erase(it);
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& shaders = State().shaders;
    auto it = shaders.find(name);
    return it == shaders.end() ? nullptr : it->second;
}

int Shader::PropertyToID(std::string_view name) {
    auto& names = Names();
    std::lock_guard lock(names.mutex);
    // The next id is the current count, so the first name gets 0 and the second 1. A known name
    // keeps its id and adds nothing, which keeps ids and names in step.
    auto [it, added] = names.ids.try_emplace(std::string(name), static_cast<int>(names.names.size()));
    if (added) names.names.emplace_back(name);
    return it->second;
}

const std::string& Shader::IdToName(int id) {
    static const std::string none;
    auto& names = Names();
    std::lock_guard lock(names.mutex);
    // Negative or unissued ids give the static empty string, so the returned reference is valid in
    // either case.
    return id >= 0 && id < static_cast<int>(names.names.size()) ? names.names[static_cast<size_t>(id)] : none;
}

// Keywords form a set, not a count: after enabling one twice, a single DisableKeyword turns it
// off.
void Shader::EnableKeyword(std::string_view keyword) { State().keywords.emplace(keyword); }
void Shader::DisableKeyword(std::string_view keyword) {
    auto& keywords = State().keywords;
    if (auto it = keywords.find(keyword); it != keywords.end()) keywords.erase(it);
}
bool Shader::IsKeywordEnabled(std::string_view keyword) { return State().keywords.count(keyword) != 0; }

void Shader::SetGlobalFloat(std::string_view name, float value) { State().globals.SetFloat(PropertyToID(name), value); }
void Shader::SetGlobalVector(std::string_view name, const Vector4& value) {
    State().globals.SetVector(PropertyToID(name), value);
}
void Shader::SetGlobalColor(std::string_view name, const Color& value) {
    State().globals.SetColor(PropertyToID(name), value);
}
void Shader::SetGlobalMatrix(std::string_view name, const Matrix4x4& value) {
    State().globals.SetMatrix(PropertyToID(name), value);
}
void Shader::SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> value) {
    State().globals.SetTexture(PropertyToID(name), std::move(value));
}
// Reading also goes through PropertyToID, so asking for a name not seen before assigns it an id.
float Shader::GetGlobalFloat(std::string_view name) { return State().globals.GetFloat(PropertyToID(name)); }
Vector4 Shader::GetGlobalVector(std::string_view name) { return State().globals.GetVector(PropertyToID(name)); }
Color Shader::GetGlobalColor(std::string_view name) { return State().globals.GetColor(PropertyToID(name)); }
Matrix4x4 Shader::GetGlobalMatrix(std::string_view name) { return State().globals.GetMatrix(PropertyToID(name)); }
std::shared_ptr<Texture> Shader::GetGlobalTexture(std::string_view name) {
    return State().globals.GetTexture(PropertyToID(name));
}

}  // namespace engine
