#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace engine {

// An object of the scene: a name, an active flag, a layer, a tag, a transform
// and components. Created with GameObject::Create; owned by the engine.
class GameObject final : public Object {
public:
    static GameObject* Create(std::string name = "New Game Object");
    // The first active game object with this name, in creation order.
    static GameObject* Find(std::string_view name);
    // Active game objects with this tag, in creation order.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    GameObject* gameObject() { return this; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) {
        if (layer == layer_) return;
        layer_ = layer;
        layerChanges_.fetch_add(1, std::memory_order_relaxed);
    }
    // Counts every change of any object's layer, so that what sorts objects
    // by layer can tell when to look again. Prefabs are built on loader
    // threads too: the count is atomic.
    static std::uint64_t LayerChanges() { return layerChanges_.load(std::memory_order_relaxed); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(TypeOf<T>()));
    }
    Component* AddComponent(const Type& type);

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->IsDestroying()) return typed;
        return nullptr;
    }
    Component* GetComponent(const Type& type) const;
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->IsDestroying())
                result.push_back(typed);
        return result;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (Transform* child : transform_->children())
            if (auto* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren<T>(includeInactive, result);
        return result;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (auto* found = t->gameObject()->GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the handler named `method` on every script of this object.
    void SendMessage(std::string_view method, const runtime::Box& argument = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // The same on this object, then on each of its parents up to the root.
    void SendMessageUpwards(std::string_view method, const runtime::Box& argument = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // Handle of the scene the object belongs to (the scene of its root).
    int sceneHandle() const;

private:
    friend class detail::World;
    friend class Transform;
    explicit GameObject(std::string name);
    // True when a script of this object handled the message.
    bool DeliverMessage(std::string_view method, const runtime::Box& argument);

    template <class T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& out) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* c : GetComponents<T>()) out.push_back(c);
        for (Transform* child : transform_->children())
            child->gameObject()->CollectInChildren<T>(includeInactive, out);
    }

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    std::string tag_ = "Untagged";
    inline static std::atomic<std::uint64_t> layerChanges_{0};
    int layer_ = 0;
    int scene_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

// Live game objects in creation order (those being destroyed left out).
std::vector<GameObject*> AllGameObjects();

// Enabled components of a type on active objects, in creation order; as the
// engine's query for loaded objects of a type.
template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> found;
    for (GameObject* go : AllGameObjects()) {
        if (!go->activeInHierarchy()) continue;
        for (T* c : go->GetComponents<T>()) {
            if constexpr (std::is_base_of_v<Behaviour, T>) {
                if (!c->enabled()) continue;
            }
            found.push_back(c);
        }
    }
    return found;
}
template <class T>
T* FindObjectOfType() {
    auto all = FindObjectsOfType<T>();
    return all.empty() ? nullptr : all.front();
}

namespace detail {
// The copy of `original` in the clone of its object that `cloneObject` makes:
// the component at the same place among the clone's components.
template <class T, class CloneObject>
T* CloneComponent(const T* original, CloneObject&& cloneObject) {
    if (!original || !original->gameObject()) return nullptr;
    const GameObject* source = original->gameObject();
    size_t index = 0;
    for (const auto& c : source->components()) {
        if (c.get() == original) break;
        ++index;
    }
    GameObject* clone = cloneObject(source);
    if (!clone || index >= clone->components().size()) return nullptr;
    return dynamic_cast<T*>(clone->components()[index].get());
}
}  // namespace detail

// Clones `original` with its children and components (a component's state is
// copied when its class opts in with CopyOnInstantiate, else it starts fresh). The clone has no parent
// unless one is given and is as active as the original (an inactive template
// gives an inactive clone).
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, Transform* parent = nullptr) {
    return detail::CloneComponent(original, [parent](const GameObject* source) { return Instantiate(source, parent); });
}

}  // namespace engine
