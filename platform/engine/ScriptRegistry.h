#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/ScriptableObject.h"
#include "platform/engine/SerializedValue.h"
#include "platform/runtime/Box.h"
#include "platform/runtime/Delegate.h"

namespace engine {

// Who a script class belongs to; a name is looked up in this order.
enum class ScriptOrigin { Game, Kit, Engine };

enum class FieldKind { Bool, Int, Float, String, Vector2, Vector3, Vector4, Color, Rect, Enum, Object, Component, Asset, Record };

// One serialized field of a script class (or of a nested record).
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    bool isArray = false;
    // The declared component class, asset kind or record type; empty otherwise.
    std::string elementType;

    // False (and the field unchanged) when the value is of another kind.
    bool set(Component& component, const SerializedValue& value) const { return setRaw(self(component), value); }
    SerializedValue get(const Component& component) const { return getRaw(self(const_cast<Component&>(component))); }

    // The raw forms work on the owning class itself (records have no component).
    void* (*self)(Component&) = nullptr;
    std::function<bool(void*, const SerializedValue&)> setRaw;
    std::function<SerializedValue(const void*)> getRaw;
};

// Signatures a method reached by name may have.
enum class MethodSignature { Void, GameObject, Int, Bool, Float, Vector2, KeyCode, String, Box };

struct MethodInfo {
    std::string name;
    MethodSignature signature = MethodSignature::Void;
    // Calls the method with `argument`; false when the argument does not fit
    // the signature (a Void method takes any argument and ignores it).
    std::function<bool(Component&, const runtime::Box&)> invoke;
    // std::function<runtime::Delegate<Sig>(Component&)> for the method's Sig.
    std::any binder;
};

class ScriptRegistry;

// A data-asset class (a ScriptableObject) that data may name.
struct ScriptableType {
    std::string name;
    ScriptOrigin origin = ScriptOrigin::Game;
    std::shared_ptr<ScriptableObject> (*create)() = nullptr;
    const std::vector<FieldInfo>* fields = nullptr;
};

struct ScriptType {
    std::string name;
    const ScriptType* base = nullptr;
    ScriptOrigin origin = ScriptOrigin::Game;
    const Type* type = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    bool creatable = false;
    // True for components of this class or any subclass, registered or not.
    bool (*isInstance)(const Component&) = nullptr;

    std::type_index baseIndex = typeid(void);
};

// The one registry of script classes by name: what prefab data, the binder,
// SendMessage and Invoke use to reach classes, fields and methods. Only
// registered classes can be made from data.
class ScriptRegistry {
public:
    using Module = void (*)(class ScriptRegistration&);

    // Registers a module's classes now and again after every process reset.
    static void Install(ScriptOrigin origin, Module module);
    // Registers a module's classes until the next process reset (tests).
    static void Register(ScriptOrigin origin, Module module);

    // Game scripts first, then the kit's, then the engine's.
    static const ScriptType* FindType(std::string_view name);
    static const ScriptType* FindType(std::string_view name, ScriptOrigin origin);
    // The registered class of the component itself (not of a base), or nullptr.
    static const ScriptType* TypeOf(const Component& component);
    template <class T>
    static const ScriptType* TypeOf() {
        return ByIndex(typeid(T));
    }
    static Component* AddComponent(GameObject* go, const ScriptType& type);
    // The first component of the class or of a subclass.
    static Component* GetComponent(const GameObject* go, const ScriptType& type);
    static bool IsA(const Component& component, const ScriptType& type);
    // Own fields first, then up the base chain.
    static const FieldInfo* FindField(const ScriptType& type, std::string_view name);
    static const MethodInfo* FindMethod(const ScriptType& type, std::string_view name);
    // Game first, then kit, then engine, as for script classes.
    static const ScriptableType* FindScriptable(std::string_view name);

    // The named method of the component as a delegate equal by target and
    // method; empty, with a warning, when it is missing or has another signature.
    template <class Sig>
    static runtime::Delegate<Sig> BindMethod(Component& component, std::string_view name);

    // Sends `method` to the component's registered method; false when it has none.
    static bool Dispatch(Component& component, std::string_view method, const runtime::Box& argument);

    static const ScriptType* ByIndex(std::type_index index);
    // Every registered class, in registration order.
    static std::vector<const ScriptType*> AllTypes();
    static ScriptRegistry& Instance();

private:
    friend class ScriptRegistration;
    ScriptRegistry();
    void Reset();
    void Add(std::unique_ptr<ScriptType> type);
    void AddScriptable(ScriptableType type);
    static bool BindCheck(const Component& component, std::string_view name, MethodSignature signature,
                          const MethodInfo*& method);

    std::vector<std::unique_ptr<ScriptType>> types_;
    std::unordered_map<std::string, const ScriptType*> byName_[3];
    std::unordered_map<std::type_index, ScriptType*> byIndex_;
    // By the engine type's address, for TypeOf: a type index hashes its
    // whole mangled name, and every clone of a body asks once per component.
    std::unordered_map<const Type*, const ScriptType*> byType_;
    std::vector<std::pair<ScriptOrigin, Module>> installed_;
    std::vector<ScriptableType> scriptables_;
};

// ---- field traits: how a C++ member type maps to a serialized value --------

template <class T, class = void>
struct FieldTraits;

// A nested record names its fields in `static void Fields(engine::RecordFields<T>&)`.
template <class R>
class RecordFields;

namespace detail {
template <class T>
concept IsRecord = requires(RecordFields<T>& fields) { T::Fields(fields); };
template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {
    using Element = E;
};
}  // namespace detail

#define ZT_SIMPLE_FIELD(CppType, FieldKindName, ValueKind, ReadExpr, WriteExpr) \
    template <>                                                                 \
    struct FieldTraits<CppType> {                                               \
        static constexpr FieldKind kind = FieldKind::FieldKindName;             \
        static std::string ElementType() { return {}; }                         \
        static bool Read(const SerializedValue& v, CppType& out) {              \
            if (!(ValueKind)) return false;                                     \
            out = ReadExpr;                                                     \
            return true;                                                        \
        }                                                                       \
        static SerializedValue Write(const CppType& in) { return WriteExpr; }   \
    };

using SVK = SerializedValue::Kind;
ZT_SIMPLE_FIELD(bool, Bool, v.kind() == SVK::Bool, v.AsBool(), SerializedValue::Bool(in))
ZT_SIMPLE_FIELD(std::string, String, v.kind() == SVK::String, v.AsString(), SerializedValue::String(in))
ZT_SIMPLE_FIELD(Vector2, Vector2, v.dimensions() == 2, (Vector2{v.components()[0], v.components()[1]}),
                SerializedValue::Vector(in))
ZT_SIMPLE_FIELD(Vector3, Vector3, v.dimensions() == 3,
                (Vector3{v.components()[0], v.components()[1], v.components()[2]}), SerializedValue::Vector(in))
ZT_SIMPLE_FIELD(Vector4, Vector4, v.dimensions() == 4,
                (Vector4{v.components()[0], v.components()[1], v.components()[2], v.components()[3]}),
                SerializedValue::Vector(in))
// Rotations are kept as their four components, as prefab data writes them.
ZT_SIMPLE_FIELD(Quaternion, Vector4, v.dimensions() == 4,
                (Quaternion(v.components()[0], v.components()[1], v.components()[2], v.components()[3])),
                SerializedValue::Vector({in.x, in.y, in.z, in.w}, 4))
ZT_SIMPLE_FIELD(Color, Color, v.kind() == SVK::Color,
                (Color{v.components()[0], v.components()[1], v.components()[2], v.components()[3]}),
                SerializedValue::Colour(in))
ZT_SIMPLE_FIELD(Rect, Rect, v.kind() == SVK::Rect,
                (Rect{v.components()[0], v.components()[1], v.components()[2], v.components()[3]}),
                SerializedValue::Rectangle(in))
#undef ZT_SIMPLE_FIELD

namespace detail {
// Integers and enumerations are both stored as a serialized integer.
template <class T, FieldKind Kind>
struct IntegerFieldTraits {
    static constexpr FieldKind kind = Kind;
    static bool Read(const SerializedValue& v, T& out) {
        if (v.kind() != SVK::Int) return false;
        out = static_cast<T>(v.AsInt());
        return true;
    }
    static SerializedValue Write(const T& in) { return SerializedValue::Int(static_cast<std::int64_t>(in)); }
};
}  // namespace detail

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>
    : detail::IntegerFieldTraits<T, FieldKind::Int> {
    static std::string ElementType() { return {}; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> : detail::IntegerFieldTraits<T, FieldKind::Enum> {
    static std::string ElementType() { return TypeName<T>(); }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr FieldKind kind = FieldKind::Float;
    static std::string ElementType() { return {}; }
    // Whole numbers are stored as integers by writers that cannot tell.
    static bool Read(const SerializedValue& v, T& out) {
        if (v.kind() != SVK::Float && v.kind() != SVK::Int) return false;
        out = static_cast<T>(v.AsFloat());
        return true;
    }
    static SerializedValue Write(const T& in) { return SerializedValue::Float(in); }
};

namespace detail {
// References to scene objects: GameObject, a component class or any object
// (either of the two), by pointer or Ref.
template <class T>
struct ObjectFieldTraits {
    static constexpr FieldKind kind =
        std::is_same_v<T, GameObject> || std::is_same_v<T, Object> ? FieldKind::Object : FieldKind::Component;
    static std::string ElementType() { return kind == FieldKind::Object ? std::string() : TypeName<T>(); }
    static bool ReadPointer(const SerializedValue& v, T*& out) {
        if (v.IsNull()) {
            out = nullptr;
            return true;
        }
        if (v.kind() != SVK::Object) return false;
        if (!v.AsObject()) {
            out = nullptr;
            return true;
        }
        auto* typed = dynamic_cast<T*>(v.AsObject());
        if (!typed) return false;
        out = typed;
        return true;
    }
};
}  // namespace detail

template <class T>
inline constexpr bool IsSceneReference =
    std::is_base_of_v<Component, T> || std::is_same_v<T, GameObject> || std::is_same_v<T, Object>;

template <class T>
struct FieldTraits<T*, std::enable_if_t<IsSceneReference<T>>>
    : detail::ObjectFieldTraits<T> {
    static bool Read(const SerializedValue& v, T*& out) { return detail::ObjectFieldTraits<T>::ReadPointer(v, out); }
    static SerializedValue Write(T* const& in) { return SerializedValue::ObjectRef(in); }
};

template <class T>
struct FieldTraits<Ref<T>, std::enable_if_t<IsSceneReference<T>>>
    : detail::ObjectFieldTraits<T> {
    static bool Read(const SerializedValue& v, Ref<T>& out) {
        T* pointer = nullptr;
        if (!detail::ObjectFieldTraits<T>::ReadPointer(v, pointer)) return false;
        out = pointer;
        return true;
    }
    static SerializedValue Write(const Ref<T>& in) { return SerializedValue::ObjectRef(in.get()); }
};

// Assets (textures, materials, clips...) are held shared.
template <class T>
struct FieldTraits<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static constexpr FieldKind kind = FieldKind::Asset;
    static std::string ElementType() { return TypeName<T>(); }
    static bool Read(const SerializedValue& v, std::shared_ptr<T>& out) {
        if (v.IsNull() || (v.kind() == SVK::Asset && !v.AsAsset())) {
            out.reset();
            return true;
        }
        if (v.kind() != SVK::Asset) return false;
        auto typed = std::dynamic_pointer_cast<T>(v.AsAsset());
        if (!typed) return false;
        out = std::move(typed);
        return true;
    }
    static SerializedValue Write(const std::shared_ptr<T>& in) { return SerializedValue::AssetRef(in); }
};

template <class R>
class RecordFields {
public:
    template <class M>
    RecordFields& Field(std::string name, M R::*member);
    std::vector<FieldInfo>& list() { return fields_; }

private:
    std::vector<FieldInfo> fields_;
};

namespace detail {
bool ReadRecord(const std::vector<FieldInfo>& fields, const SerializedValue& value, void* record);
SerializedValue WriteRecord(const std::vector<FieldInfo>& fields, const void* record);
void WarnField(std::string_view owner, std::string_view field, std::string_view problem);
// Method names outlive registry resets, as delegates keep pointers to them.
const char* InternName(std::string_view name);

template <class T>
const std::vector<FieldInfo>& RecordFieldList() {
    static const std::vector<FieldInfo> fields = [] {
        RecordFields<T> builder;
        T::Fields(builder);
        return std::move(builder.list());
    }();
    return fields;
}
}  // namespace detail

template <class T>
struct FieldTraits<T, std::enable_if_t<detail::IsRecord<T>>> {
    static constexpr FieldKind kind = FieldKind::Record;
    static std::string ElementType() { return TypeName<T>(); }
    static bool Read(const SerializedValue& v, T& out) {
        if (v.kind() != SVK::Record) return false;
        T fresh{};
        if (!detail::ReadRecord(detail::RecordFieldList<T>(), v, &fresh)) return false;
        out = std::move(fresh);
        return true;
    }
    static SerializedValue Write(const T& in) { return detail::WriteRecord(detail::RecordFieldList<T>(), &in); }
};

template <class E, class A>
struct FieldTraits<std::vector<E, A>> {
    static constexpr FieldKind kind = FieldTraits<E>::kind;
    static constexpr bool isArray = true;
    static std::string ElementType() { return FieldTraits<E>::ElementType(); }
    // All or nothing: one element of another kind leaves the array as it was.
    static bool Read(const SerializedValue& v, std::vector<E, A>& out) {
        if (v.IsNull()) {
            out.clear();
            return true;
        }
        if (v.kind() != SVK::List) return false;
        std::vector<E, A> fresh;
        fresh.reserve(v.items().size());
        for (const auto& item : v.items()) {
            E element{};
            if (!FieldTraits<E>::Read(item, element)) return false;
            fresh.push_back(std::move(element));
        }
        out = std::move(fresh);
        return true;
    }
    static SerializedValue Write(const std::vector<E, A>& in) {
        std::vector<SerializedValue> items;
        items.reserve(in.size());
        for (const auto& element : in) items.push_back(FieldTraits<E>::Write(element));
        return SerializedValue::List(std::move(items));
    }
};

namespace detail {
template <class T>
constexpr bool IsArrayField() {
    return IsVector<T>::value;
}

template <class Owner, class M>
FieldInfo MakeField(std::string name, M Owner::*member) {
    using Traits = FieldTraits<M>;
    FieldInfo field;
    field.name = std::move(name);
    field.kind = Traits::kind;
    field.isArray = IsArrayField<M>();
    field.elementType = Traits::ElementType();
    field.setRaw = [member](void* self, const SerializedValue& value) {
        return Traits::Read(value, static_cast<Owner*>(self)->*member);
    };
    field.getRaw = [member](const void* self) { return Traits::Write(static_cast<const Owner*>(self)->*member); };
    return field;
}

template <class Sig>
struct SignatureOf;
#define ZT_METHOD_SIGNATURE(Arg, Name)                                    \
    template <>                                                           \
    struct SignatureOf<void(Arg)> {                                       \
        static constexpr MethodSignature value = MethodSignature::Name;   \
    };
template <>
struct SignatureOf<void()> {
    static constexpr MethodSignature value = MethodSignature::Void;
};
ZT_METHOD_SIGNATURE(GameObject*, GameObject)
ZT_METHOD_SIGNATURE(int, Int)
ZT_METHOD_SIGNATURE(bool, Bool)
ZT_METHOD_SIGNATURE(float, Float)
ZT_METHOD_SIGNATURE(Vector2, Vector2)
ZT_METHOD_SIGNATURE(KeyCode, KeyCode)
ZT_METHOD_SIGNATURE(const std::string&, String)
ZT_METHOD_SIGNATURE(const runtime::Box&, Box)
#undef ZT_METHOD_SIGNATURE

template <class M>
struct MemberFunction;
template <class C, class... Args>
struct MemberFunction<void (C::*)(Args...)> {
    using Sig = void(Args...);
};

// Unboxes a SendMessage argument for a parameter of type A.
template <class A>
bool Unbox(const runtime::Box& box, std::decay_t<A>& out) {
    using V = std::decay_t<A>;
    if constexpr (std::is_same_v<V, runtime::Box>) {
        out = box;
        return true;
    } else if constexpr (std::is_same_v<V, GameObject*>) {
        if (box.IsNull()) {
            out = nullptr;
            return true;
        }
        return box.TryGet(out);
    } else {
        return box.TryGet(out);
    }
}

template <class C, class Method>
MethodInfo MakeMethod(std::string name, Method method) {
    using Sig = typename MemberFunction<Method>::Sig;
    MethodInfo info;
    info.name = name;
    info.signature = SignatureOf<Sig>::value;
    info.invoke = [method](Component& component, const runtime::Box& argument) -> bool {
        C& self = static_cast<C&>(component);
        if constexpr (std::is_same_v<Sig, void()>) {
            (self.*method)();
            return true;
        } else {
            return [&]<class A>(void (*)(A)) {
                std::decay_t<A> value{};
                if (!Unbox<A>(argument, value)) return false;
                (self.*method)(value);
                return true;
            }(static_cast<Sig*>(nullptr));
        }
    };
    const char* text = InternName(name);
    info.binder = std::function<runtime::Delegate<Sig>(Component&)>([method, text](Component& component) {
        return runtime::Delegate<Sig>(&static_cast<C&>(component), method, text);
    });
    return info;
}
}  // namespace detail

template <class R>
template <class M>
RecordFields<R>& RecordFields<R>::Field(std::string name, M R::*member) {
    fields_.push_back(detail::MakeField<R>(std::move(name), member));
    return *this;
}

// What one ZT_SCRIPT block is handed: the class's entry being filled in.
template <class C>
class ScriptTypeBuilder {
public:
    explicit ScriptTypeBuilder(ScriptType& type) : type_(type) {}

    // A serialized member, e.g. t.Field("grid", &UIBagPanel::grid).
    template <class M, class Owner>
    ScriptTypeBuilder& Field(std::string name, M Owner::*member) {
        static_assert(std::is_base_of_v<Owner, C>);
        FieldInfo field = detail::MakeField<Owner>(std::move(name), member);
        field.self = [](Component& component) -> void* { return static_cast<Owner*>(&static_cast<C&>(component)); };
        type_.fields.push_back(std::move(field));
        return *this;
    }
    // A field the class keeps behind a getter and a setter.
    template <class V, class G, class S, class P>
    ScriptTypeBuilder& Property(std::string name, V (G::*getter)() const, void (S::*setter)(P)) {
        using M = std::decay_t<V>;
        using Traits = FieldTraits<M>;
        FieldInfo field;
        field.name = std::move(name);
        field.kind = Traits::kind;
        field.isArray = detail::IsArrayField<M>();
        field.elementType = Traits::ElementType();
        field.self = [](Component& component) -> void* { return &static_cast<C&>(component); };
        field.setRaw = [setter](void* self, const SerializedValue& value) {
            M parsed{};
            if (!Traits::Read(value, parsed)) return false;
            (static_cast<C*>(self)->*setter)(parsed);
            return true;
        };
        field.getRaw = [getter](const void* self) { return Traits::Write((static_cast<const C*>(self)->*getter)()); };
        type_.fields.push_back(std::move(field));
        return *this;
    }
    // A method reached by name, e.g. t.Method("OnClickClose", &UIBagPanel::OnClickClose).
    template <class M>
    ScriptTypeBuilder& Method(std::string name, M method) {
        type_.methods.push_back(detail::MakeMethod<C>(std::move(name), method));
        return *this;
    }

private:
    ScriptType& type_;
};

// Handed to a module's registration function.
class ScriptRegistration {
public:
    ScriptRegistration(ScriptRegistry& registry, ScriptOrigin origin) : registry_(registry), origin_(origin) {}

    template <class C, class Base>
    void Add(const char* name, void (*define)(ScriptTypeBuilder<C>&)) {
        static_assert(std::is_base_of_v<Component, C>, "script classes are components");
        static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, C>, "the base must be a base class");
        auto type = std::make_unique<ScriptType>();
        type->name = name;
        type->origin = origin_;
        type->type = &engine::TypeOf<C>();
        type->creatable = std::is_default_constructible_v<C> && !std::is_abstract_v<C>;
        type->isInstance = [](const Component& component) {
            // Every component is a Component; the cast would only compare a reference's address with null.
            if constexpr (std::is_same_v<C, Component>) return true;
            else return dynamic_cast<const C*>(&component) != nullptr;
        };
        type->baseIndex = typeid(Base);
        ScriptTypeBuilder<C> builder(*type);
        define(builder);
        registry_.Add(std::move(type));
    }

    // A data-asset class, e.g. r.AddScriptable<SceneConfData>("SceneConfData").
    template <class T>
    void AddScriptable(const char* name) {
        static_assert(std::is_base_of_v<ScriptableObject, T> && detail::IsRecord<T>);
        registry_.AddScriptable(
            {name, origin_, []() -> std::shared_ptr<ScriptableObject> { return std::make_shared<T>(); },
             &detail::RecordFieldList<T>()});
    }

private:
    ScriptRegistry& registry_;
    ScriptOrigin origin_;
};

template <class Sig>
runtime::Delegate<Sig> ScriptRegistry::BindMethod(Component& component, std::string_view name) {
    const MethodInfo* method = nullptr;
    if (!BindCheck(component, name, detail::SignatureOf<Sig>::value, method)) return {};
    return std::any_cast<const std::function<runtime::Delegate<Sig>(Component&)>&>(method->binder)(component);
}

}  // namespace engine

// One block per class in its own source file, inside the class's namespace:
//   ZT_SCRIPT(UIBagPanel, UIPanelBase) { t.Field("grid", &UIBagPanel::grid); }
// The module's registration source lists it with ZT_USE_SCRIPT(r, UIBagPanel).
#define ZT_SCRIPT(Class, Base)                                                  \
    void ZtScriptDefine_##Class(::engine::ScriptTypeBuilder<Class>& t);         \
    void ZtScript_##Class(::engine::ScriptRegistration& registration) {         \
        registration.Add<Class, Base>(#Class, &ZtScriptDefine_##Class);         \
    }                                                                           \
    void ZtScriptDefine_##Class([[maybe_unused]] ::engine::ScriptTypeBuilder<Class>& t)

// Referencing each class's block from the module's registration function is
// what keeps it in a statically linked program.
#define ZT_USE_SCRIPT(registration, Class)                          \
    do {                                                            \
        void ZtScript_##Class(::engine::ScriptRegistration&);       \
        ZtScript_##Class(registration);                             \
    } while (false)
