#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;
class GameObject;
class Transform;

namespace detail {
// Shared by an object and every Ref to it; the engine clears `object` when the
// object is destroyed, which is what makes a Ref read as null afterwards.
struct ObjectHandle {
    Object* object = nullptr;
    // Kept here, not in the object, whose first line is for what each frame reads.
    int instanceId = 0;
};
class World;
}  // namespace detail

// How the editor treats an object; kept for the game to read back.
struct HideFlags {
    enum : int {
        None = 0,
        HideInHierarchy = 1,
        HideInInspector = 2,
        DontSaveInEditor = 4,
        NotEditable = 8,
        DontSaveInBuild = 16,
        DontUnloadUnusedAsset = 32,
        DontSave = 52,
        HideAndDontSave = 61,
    };
};

// Base of everything the engine owns: game objects and components.
class Object {
public:
    Object();
    // A copy is a new object: new instance id, same name.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return handle_->instanceId; }
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    int hideFlags = HideFlags::None;

    // True once Destroy was called (the object goes at the end of the frame).
    bool IsDestroying() const { return destroying_; }

    // Destroys the object at the end of the frame (after `delay` seconds of
    // game time when given). Destroying a game object destroys its children.
    static void Destroy(Object* object, float delay = 0.0f);
    static void DestroyImmediate(Object* object);
    // Keeps a root game object (or the game object of a component) across scene loads.
    static void DontDestroyOnLoad(Object* object);
    // True while a Destroy waits for the end of the frame (so some object
    // may answer IsDestroying).
    static bool DestroysPending();

    const std::shared_ptr<detail::ObjectHandle>& handle() const { return handle_; }

private:
    friend class detail::World;
    friend class GameObject;
    friend class MonoBehaviour;

    // The frame loop reads both flags of every script before its call: they
    // sit beside the vtable pointer, so a call costs the one line it needs.
    bool destroying_ = false;
    // A script's (MonoBehaviour): Start has run.
    bool started_ = false;
    // A script's: where the field its class named for the frame loop lies,
    // in 16-byte steps from the start; 0 for none.
    std::uint8_t frameField_ = 0;
    std::shared_ptr<detail::ObjectHandle> handle_;
    std::string name_;
};

// A weak reference to an engine object. It compares equal to null once the
// object has been destroyed; game code keeps these instead of raw pointers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : handle_(object ? static_cast<const Object*>(object)->handle() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : handle_(other.handle_) {}

    T* get() const {
        if (!handle_ || !handle_->object) return nullptr;
        return static_cast<T*>(handle_->object);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset() { handle_.reset(); }

    friend bool operator==(const Ref& ref, std::nullptr_t) { return ref.get() == nullptr; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return a.get() == static_cast<const Object*>(b.get()) || (a.handle_ == b.handle_);
    }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<detail::ObjectHandle> handle_;
};

// Reads as true while `ref` names a live object; mirrors the implicit
// null test of the engine's object references.
template <class T>
bool IsAlive(const Ref<T>& ref) {
    return ref.get() != nullptr;
}

}  // namespace engine
