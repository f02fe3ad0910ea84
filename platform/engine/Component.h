#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeInfo.h"
#include "platform/runtime/Box.h"

namespace engine {

class Collider;
class GameObject;
class RenderTexture;
class Transform;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// Something attached to a game object. Components are created by
// GameObject::AddComponent only, which gives them their game object.
class Component : public Object {
public:
    Component() = default;
    // A copy belongs to no game object until the engine attaches it.
    Component(const Component& other) : Object(other) {}

    GameObject* gameObject() const { return gameObject_; }
    // Kept beside the game object: every widget and mover reads it each frame.
    Transform* transform() const { return transform_; }
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;

    void SendMessage(std::string_view method, const runtime::Box& argument = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    const Type* type() const { return type_; }

protected:
    // For engine components that react to their object becoming active or
    // inactive in the hierarchy (a particle system that plays on awake).
    virtual void OnActiveInHierarchyChanged(bool /*active*/) {}

private:
    friend class GameObject;
    friend class detail::World;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;
    const Type* type_ = nullptr;
    bool awoken_ = false;
};

// A component that can be switched on and off.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

private:
    friend class detail::World;
    bool enabled_ = true;
};

// Base of game scripts. The engine calls the callbacks below in its fixed
// order: Awake when the component is added to (or its object becomes) active,
// OnEnable after it, Start before the first Update (for a component added
// during a frame: in the next frame), Update and LateUpdate every frame while
// active and enabled, OnDisable and OnDestroy when it goes.
class MonoBehaviour : public Behaviour {
public:
    MonoBehaviour() = default;
    MonoBehaviour(const MonoBehaviour& other) : Behaviour(other) { frameField_ = other.frameField_; }
    ~MonoBehaviour() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // Every fixed step of game time (Time::fixedDeltaTime), before the frame's Update.
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus(bool focus) {}
    virtual void OnApplicationPause(bool pause) {}
    // From the trigger pass, before Update, with the other object's collider.
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    // From a camera's render: on the camera's object before it renders, and
    // on the objects of the renderers it is about to draw.
    virtual void OnPreRender() {}
    virtual void OnWillRenderObject() {}
    virtual void OnPostRender() {}
    // An image effect on a camera's object: reads source, writes destination.
    // Only classes that declare it join the camera's effect chain.
    virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) {}

    // Runs `routine` up to its first step now and the rest in later frames.
    // Refused (with an error and an invalid handle) while the object is inactive.
    Coroutine StartCoroutine(IEnumerator routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

    // Calls the registered void() method `method` after `seconds` of game time.
    void Invoke(std::string_view method, float seconds);
    // The same, then again every `repeatRate` seconds until cancelled.
    void InvokeRepeating(std::string_view method, float seconds, float repeatRate);
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    // SendMessage by method name reaches the handlers registered here, then
    // the methods of the script registry.
    using MessageHandler = std::function<void(const runtime::Box&)>;
    void RegisterMessage(std::string method, MessageHandler handler);
    bool ReceiveMessage(std::string_view method, const runtime::Box& argument);

protected:
    // Names a field, far into the object, that this class's Update or
    // LateUpdate reads every frame; the frame loop asks for its cache line a
    // few scripts ahead of the call.
    void SetFrameField(const void* field);

private:
    friend class detail::World;
    bool inStartQueue_ = false;
    int updateIndex_ = -1;
    int lateUpdateIndex_ = -1;
    // Made on the first registration: few scripts have handlers, and the
    // table would push the fields of every script class a line further out.
    std::unique_ptr<std::unordered_map<std::string, MessageHandler>> messageHandlers_;
};

namespace detail {
template <class T>
constexpr bool DeclaresUpdate() {
    if constexpr (std::is_base_of_v<MonoBehaviour, T>)
        return !std::is_same_v<decltype(&T::Update), void (MonoBehaviour::*)()>;
    else
        return false;
}
template <class T>
constexpr bool DeclaresLateUpdate() {
    if constexpr (std::is_base_of_v<MonoBehaviour, T>)
        return !std::is_same_v<decltype(&T::LateUpdate), void (MonoBehaviour::*)()>;
    else
        return false;
}
template <class T>
constexpr bool DeclaresFixedUpdate() {
    if constexpr (std::is_base_of_v<MonoBehaviour, T>)
        return !std::is_same_v<decltype(&T::FixedUpdate), void (MonoBehaviour::*)()>;
    else
        return false;
}
template <class T>
constexpr bool DeclaresRenderImage() {
    if constexpr (std::is_base_of_v<MonoBehaviour, T>)
        return !std::is_same_v<decltype(&T::OnRenderImage), void (MonoBehaviour::*)(RenderTexture*, RenderTexture*)>;
    else
        return false;
}
template <class T>
constexpr bool CopiesOnInstantiate() {
    if constexpr (requires { T::CopyOnInstantiate; })
        return T::CopyOnInstantiate && std::is_copy_constructible_v<T> && !std::is_abstract_v<T>;
    else
        return false;
}
}  // namespace detail

// One Type per component class. Only classes that declare Update,
// LateUpdate or FixedUpdate are put on the per-frame lists, as the engine does.
template <class T>
const Type& TypeOf() {
    static_assert(std::is_base_of_v<Component, T>, "TypeOf needs a component type");
    static const Type type(
        std::type_index(typeid(T)), FullTypeName<T>(),
        []() -> std::unique_ptr<Component> {
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
                return std::make_unique<T>();
            else
                return nullptr;
        },
        [](const Component& original) -> std::unique_ptr<Component> {
            // Copying is opt-in (`static constexpr bool CopyOnInstantiate = true;`):
            // the copy traits cannot see whether a member can really be copied.
            if constexpr (detail::CopiesOnInstantiate<T>())
                return std::make_unique<T>(static_cast<const T&>(original));
            else if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
                return std::make_unique<T>();
            else
                return nullptr;
        },
        detail::DeclaresUpdate<T>(), detail::DeclaresLateUpdate<T>(), detail::DeclaresRenderImage<T>(),
        detail::CopiesOnInstantiate<T>(), std::is_base_of_v<MonoBehaviour, T>, detail::DeclaresFixedUpdate<T>());
    return type;
}

}  // namespace engine
