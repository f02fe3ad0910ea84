/*
 * Keeps the script classes that modules register and answers lookups by name, C++ type or
 * component. Modules fill it through ScriptRegistration, which calls Add; Add also links each
 * class to its registered base, and field and method searches climb those links. Installed modules
 * are remembered and run again by Reset, while those passed to Register are run once. BindCheck
 * and Dispatch build on the lookups to reach methods by name.
 */
#include "platform/engine/ScriptRegistry.h"

#include <mutex>
#include <unordered_set>

#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"

namespace engine {

void RegisterEngineScripts(ScriptRegistration& registration);

namespace {
const char* MethodSignatureName(MethodSignature signature) {
    switch (signature) {
        case MethodSignature::Void: return "void()";
        case MethodSignature::GameObject: return "void(GameObject)";
        case MethodSignature::Int: return "void(int)";
        case MethodSignature::Bool: return "void(bool)";
        case MethodSignature::Float: return "void(float)";
        case MethodSignature::Vector2: return "void(Vector2)";
        case MethodSignature::KeyCode: return "void(KeyCode)";
        case MethodSignature::String: return "void(string)";
        case MethodSignature::Box: return "void(object)";
    }
    return "?";
}

std::string ComponentTypeName(const Component& component) {
    if (const ScriptType* type = ScriptRegistry::TypeOf(component)) return type->name;
    return component.type() ? component.type()->Name() : std::string("Component");
}
}  // namespace

namespace detail {
// The set is never cleared and its nodes do not move on rehash, so the returned pointer stays
// valid and equal names give the same pointer.
const char* InternName(std::string_view name) {
    static std::mutex mutex;
    static std::unordered_set<std::string> names;
    std::lock_guard lock(mutex);
    return names.emplace(name).first->c_str();
}

void WarnField(std::string_view owner, std::string_view field, std::string_view problem) {
    Debug::LogWarning(std::string(owner) + "." + std::string(field) + ": " + std::string(problem));
}

// Unknown or mismatched fields only cause a warning and the rest are still read, so the result is
// true in every case. Fields that the value leaves out keep what the record already holds.
bool ReadRecord(const std::vector<FieldInfo>& fields, const SerializedValue& value, void* record) {
    for (const auto& [name, item] : value.fields()) {
        const FieldInfo* field = nullptr;
        // There is no early exit, so if two fields share a name the last one is used.
        for (const auto& candidate : fields)
            if (candidate.name == name) field = &candidate;
        if (!field)
            WarnField("record", name, "no such field");
        else if (!field->setRaw(record, item))
            WarnField("record", name, "value of another kind, default kept");
    }
    return true;
}

SerializedValue WriteRecord(const std::vector<FieldInfo>& fields, const void* record) {
    SerializedValue::Fields out;
    out.reserve(fields.size());
    for (const auto& field : fields) out.emplace_back(field.name, field.getRaw(record));
    return SerializedValue::Record(std::move(out));
}
}  // namespace detail

ScriptRegistry& ScriptRegistry::Instance() {
    static ScriptRegistry registry;
    static std::once_flag hook;
    std::call_once(hook, [] {
        // Classes a test registered must not leak into the next one.
        StaticState::AddResetHook([] { registry.Reset(); });
    });
    return registry;
}

// The engine's module is put first in the list, so it is also the first to run on every reset.
// Reset works on this object directly, because Instance() is still constructing its static at this
// point.
ScriptRegistry::ScriptRegistry() { installed_.emplace_back(ScriptOrigin::Engine, &RegisterEngineScripts); Reset(); }

// The lookup maps hold plain pointers into types_, so they are all emptied together before the
// modules run again. A ScriptType pointer obtained before a reset must not be used after it.
void ScriptRegistry::Reset() {
    types_.clear();
    for (auto& names : byName_) names.clear();
    byIndex_.clear();
    byType_.clear();
    scriptables_.clear();
    for (auto [origin, module] : installed_) {
        ScriptRegistration registration(*this, origin);
        module(registration);
    }
}

void ScriptRegistry::Install(ScriptOrigin origin, Module module) {
    ScriptRegistry& registry = Instance();
    // Modules are compared by function alone: installing the same one again does nothing, even
    // with another origin.
    for (auto [o, m] : registry.installed_)
        if (m == module) return;
    registry.installed_.emplace_back(origin, module);
    ScriptRegistration registration(registry, origin);
    module(registration);
}

// The module is not added to installed_, which is why the next Reset drops its classes.
void ScriptRegistry::Register(ScriptOrigin origin, Module module) {
    ScriptRegistration registration(Instance(), origin);
    module(registration);
}

void ScriptRegistry::Add(std::unique_ptr<ScriptType> type) {
    // Each origin has its own name table, indexed by the enumerator's value, so a game class and
    // an engine class may share a name without a clash.
    auto& names = byName_[static_cast<int>(type->origin)];
    if (names.count(type->name)) {
        Debug::LogWarning("Script class " + type->name + " is registered twice; the first one is kept");
        return;
    }
    // The plain pointer stays good after the move below, since the object itself stays on the heap
    // and only its owner changes.
    ScriptType* added = type.get();
    names.emplace(added->name, added);
    byIndex_[added->type->index()] = added;
    byType_[added->type] = added;
    // Links upwards when the base is already known; the loop below covers the opposite order. If B
    // derives from A, adding A then B links here, and adding B then A links when A arrives. A
    // class registered with a void base keeps a null link.
    if (auto it = byIndex_.find(added->baseIndex); it != byIndex_.end()) added->base = it->second;
    // Bases may be registered after their subclasses (modules run in any order).
    for (auto& other : types_)
        if (other->baseIndex == added->type->index()) other->base = added;
    types_.push_back(std::move(type));
}

std::vector<const ScriptType*> ScriptRegistry::AllTypes() {
    std::vector<const ScriptType*> all;
    for (const auto& type : Instance().types_) all.push_back(type.get());
    return all;
}

void ScriptRegistry::AddScriptable(ScriptableType type) { scriptables_.push_back(std::move(type)); }

const ScriptableType* ScriptRegistry::FindScriptable(std::string_view name) {
    const ScriptableType* best = nullptr;
    // The strict comparison keeps the earliest entry within one origin, while a lower origin value
    // replaces it: Game (0) wins over Kit (1) whichever was added first.
    for (const auto& type : Instance().scriptables_)
        if (type.name == name && (!best || type.origin < best->origin)) best = &type;
    return best;
}

const ScriptType* ScriptRegistry::FindType(std::string_view name) {
    for (ScriptOrigin origin : {ScriptOrigin::Game, ScriptOrigin::Kit, ScriptOrigin::Engine})
        if (const ScriptType* type = FindType(name, origin)) return type;
    return nullptr;
}

const ScriptType* ScriptRegistry::FindType(std::string_view name, ScriptOrigin origin) {
    auto& names = Instance().byName_[static_cast<int>(origin)];
    auto it = names.find(std::string(name));
    return it == names.end() ? nullptr : it->second;
}

const ScriptType* ScriptRegistry::ByIndex(std::type_index index) {
    auto& map = Instance().byIndex_;
    auto it = map.find(index);
    return it == map.end() ? nullptr : it->second;
}

// Matches the component's exact type, so an instance of an unregistered subclass gives null even
// if its base is registered.
const ScriptType* ScriptRegistry::TypeOf(const Component& component) {
    const Type* type = component.type();
    if (!type) return nullptr;
    auto& map = Instance().byType_;
    auto it = map.find(type);
    return it == map.end() ? nullptr : it->second;
}

Component* ScriptRegistry::AddComponent(GameObject* go, const ScriptType& type) {
    if (!go) return nullptr;
    // The flag is also false for a class that has no default constructor.
    if (!type.creatable) {
        Debug::LogWarning("Script class " + type.name + " cannot be added: it is abstract");
        return nullptr;
    }
    return go->AddComponent(*type.type);
}

Component* ScriptRegistry::GetComponent(const GameObject* go, const ScriptType& type) {
    if (!go) return nullptr;
    for (const auto& component : go->components())
        if (!component->IsDestroying() && type.isInstance(*component)) return component.get();
    return nullptr;
}

bool ScriptRegistry::IsA(const Component& component, const ScriptType& type) { return type.isInstance(component); }

const FieldInfo* ScriptRegistry::FindField(const ScriptType& type, std::string_view name) {
    // The climb ends at the first class whose direct base is not registered, so fields of
    // ancestors beyond that gap are not found. A subclass's field hides one of the same name
    // higher up.
    for (const ScriptType* t = &type; t; t = t->base)
        for (const auto& field : t->fields)
            if (field.name == name) return &field;
    return nullptr;
}

const MethodInfo* ScriptRegistry::FindMethod(const ScriptType& type, std::string_view name) {
    for (const ScriptType* t = &type; t; t = t->base)
        for (const auto& method : t->methods)
            if (method.name == name) return &method;
    return nullptr;
}

// BindMethod casts the stored binder to the exact delegate type for its signature, and
// std::any_cast throws on a mismatch, so the signature has to be compared here first. On failure
// `method` is left null.
bool ScriptRegistry::BindCheck(const Component& component, std::string_view name, MethodSignature signature,
                               const MethodInfo*& method) {
    const ScriptType* type = TypeOf(component);
    method = type ? FindMethod(*type, name) : nullptr;
    if (!method) {
        Debug::LogWarning(ComponentTypeName(component) + " has no method " + std::string(name));
        return false;
    }
    if (method->signature != signature) {
        Debug::LogWarning(ComponentTypeName(component) + "." + std::string(name) + " is " +
                          MethodSignatureName(method->signature) + ", not " + MethodSignatureName(signature));
        method = nullptr;
        return false;
    }
    return true;
}

bool ScriptRegistry::Dispatch(Component& component, std::string_view name, const runtime::Box& argument) {
    const ScriptType* type = TypeOf(component);
    const MethodInfo* method = type ? FindMethod(*type, name) : nullptr;
    if (!method) return false;
    // An argument that does not fit is logged as an error, yet the result is still true, because
    // it tells whether the method exists and not whether it ran. The type is non-null here, since
    // a method was found through it.
    if (!method->invoke(component, argument))
        Debug::LogError("SendMessage " + std::string(name) + ": " + type->name + "." + method->name + " is " +
                        MethodSignatureName(method->signature) + " and cannot take a " + argument.TypeName());
    return true;
}

}  // namespace engine
