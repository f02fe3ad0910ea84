#pragma once

#include "core/RootUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace zt {

// An engine-component manager on its own game object under the manager root.
// OnInit runs from Awake, OnUpdate from the engine's Update. A subclass that
// declares its own Update takes the per-frame call itself.
template <class T>
class MonoBehaviourSingle : public engine::MonoBehaviour {
public:
    static T* GetInstance() {
        if (instance_) return instance_.get();
        auto* go = engine::GameObject::Create(engine::TypeName<T>());
        engine::Object::DontDestroyOnLoad(go);
        engine::Transform* transform = go->transform();
        transform->SetParent(RootUtility::managerRoot(), false);
        transform->SetLocalPosition(engine::Vector3::zero());
        transform->SetLocalEulerAngles(engine::Vector3::zero());
        transform->SetLocalScale(engine::Vector3::one());
        // Awake, and so OnInit, runs inside AddComponent: before instance_ is set.
        instance_ = go->template AddComponent<T>();
        return instance_.get();
    }
    static T* instance() { return GetInstance(); }
    static bool HasInstance() { return static_cast<bool>(instance_); }

    engine::Transform* tran() {
        if (!tran_) tran_ = transform();
        return tran_.get();
    }

    virtual void OnInit() {}
    virtual void OnUpdate(float deltaTime) {}
    virtual void OnReConnect() {}
    virtual void Clear() {}

    void Awake() override { OnInit(); }
    void Update() override { OnUpdate(engine::Time::deltaTime()); }
    void OnApplicationQuit() override {}

private:
    inline static engine::Ref<T> instance_;
    engine::Ref<engine::Transform> tran_;
};

// An engine component found in the loaded scenes or created on first use.
template <class T>
class MonoSingleton : public engine::MonoBehaviour {
public:
    static T* instance() {
        if (instance_) return instance_.get();
        if (T* found = FindLoaded()) {
            instance_ = found;
            return found;
        }
        auto* go = engine::GameObject::Create("[Singleton] " + engine::FullTypeName<T>());
        T* created = go->template AddComponent<T>();
        instance_ = created;
        created->Init();
        return created;
    }
    static bool HasInstance() { return static_cast<bool>(instance_); }

    virtual void Init() {}
    void Awake() override {
        if (!instance_) instance_ = static_cast<T*>(this);
    }
    void OnApplicationQuit() override { instance_ = nullptr; }

private:
    static T* FindLoaded();
    inline static engine::Ref<T> instance_;
};

template <class T>
T* MonoSingleton<T>::FindLoaded() {
    return engine::FindObjectOfType<T>();
}

}  // namespace zt
