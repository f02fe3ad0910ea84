/*
 * Keeps spare instances of one component type for reuse. PrepareAdd strips and parks an instance
 * under the root, DoAdd lists it in a later step, and GetMonoBehaviour takes the newest listed one
 * or clones the template. cached_ and cachedKeys_ change together, so a listed instance has its
 * key in the set. The template is built only while the root exists, so the root has to come first.
 */
#include "core/ComponentCache.h"

#include "core/RootUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InstantiateNamed.h"

namespace zt {

namespace {
void ResetLocal(engine::Transform* transform) {
    transform->SetLocalRotation(engine::Quaternion::identity());
    transform->SetLocalPosition(engine::Vector3::zero());
    transform->SetLocalScale(engine::Vector3::one());
}
}  // namespace

ComponentCache::ComponentCache(const engine::Type& type) : type_(&type), templeteName_(type.Name()) {}

engine::Transform* ComponentCache::rootTran() {
    if (!rootTran_) {
        auto* go = engine::GameObject::Create("[Pool] " + templeteName_);
        engine::Object::DontDestroyOnLoad(go);
        go->transform()->SetParent(RootUtility::poolRootTran(), false);
        rootTran_ = go->transform();
    }
    return rootTran_.get();
}

engine::Component* ComponentCache::templete() {
    if (!templete_ && rootTran_) {
        auto* go = engine::GameObject::Create("[Template] " + templeteName_);
        engine::Component* component = go->AddComponent(*type_);
        if (!component) {
            engine::Object::Destroy(go);
            return nullptr;
        }
        go->transform()->SetParent(rootTran_.get(), false);
        ResetLocal(go->transform());
        go->SetActive(false);
        templete_ = component;
    }
    return templete_.get();
}

bool ComponentCache::IsCached(const engine::Component* component) const {
    return cachedKeys_.count(component->handle().get()) != 0;
}

bool ComponentCache::PrepareAdd(engine::Component* component) {
    engine::GameObject* go = component->gameObject();
    engine::Transform* transform = go->transform();
    const auto& components = go->components();
    // Counting down keeps the indices still to visit valid even if the list shrinks on the way.
    for (size_t i = components.size(); i-- > 0;) {
        engine::Component* other = components[i].get();
        if (other != component && other != transform) engine::Object::Destroy(other);
    }
    go->SetActive(false);
    // A body back from the pool still has its name: no new copy of it.
    if (go->name() != templeteName_) go->SetName(templeteName_);
    transform->SetParent(rootTran(), false);
    ResetLocal(transform);
    // False for an instance that is already listed: it is parked again but needs no second entry.
    return !IsCached(component);
}

void ComponentCache::DoAdd(engine::Component* component) {
    const void* key = component->handle().get();
    // An instance handed back twice before it is listed passes PrepareAdd both times; the failed
    // insert drops the second entry here.
    if (cachedKeys_.insert(key).second) cached_.push_back({component, key});
}

engine::Component* ComponentCache::GetMonoBehaviour() {
    // An instance destroyed by someone else while parked is no longer there to give.
    while (!cached_.empty()) {
        // The pointer and the key are read before pop_back, which destroys the entry holding both.
        engine::Component* component = cached_.back().instance.get();
        cachedKeys_.erase(cached_.back().key);
        cached_.pop_back();
        if (component && !component->IsDestroying()) return component;
    }
    // Called for its side effect: templete() makes nothing without a root.
    rootTran();
    engine::Component* source = templete();
    if (!source) return nullptr;
    // Named at birth: a rename after the clone would make and drop strings.
    return engine::InstantiateNamed(source, templeteName_);
}

void ComponentCache::Clear() {
    if (rootTran_) engine::Object::Destroy(rootTran_->gameObject());
    rootTran_.reset();
    templete_.reset();
    cached_.clear();
    cachedKeys_.clear();
}

}  // namespace zt
