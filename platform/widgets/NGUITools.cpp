#include "platform/widgets/NGUITools.h"

#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"

namespace zt {

namespace {
std::vector<NGUITools::PlayedSound>& Played() {
    static std::vector<NGUITools::PlayedSound> played;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { played.clear(); });
        return true;
    }();
    (void)hooked;
    return played;
}
}  // namespace

void NGUITools::PlaySound(const engine::AudioClipPtr& clip, float volume, float pitch) {
    if (!clip) return;
    Played().push_back({clip->name(), volume, pitch});
}

const std::vector<NGUITools::PlayedSound>& NGUITools::playedSounds() { return Played(); }

engine::GameObject* NGUITools::AddChild(engine::GameObject* parent, std::string name) {
    engine::GameObject* go = engine::GameObject::Create(std::move(name));
    if (parent) {
        go->transform()->SetParent(parent->transform(), false);
        go->SetLayer(parent->layer());
    }
    return go;
}

engine::GameObject* NGUITools::AddChild(engine::GameObject* parent, const engine::GameObject* prefab) {
    if (!prefab) return nullptr;
    engine::GameObject* go = engine::Instantiate(prefab, parent ? parent->transform() : nullptr);
    if (go && parent) {
        go->transform()->SetLocalPosition(engine::Vector3::zero());
        go->SetLayer(parent->layer());
    }
    return go;
}

void NGUITools::SetActive(engine::GameObject* go, bool state) {
    if (go) go->SetActive(state);
}

void NGUITools::SetLayer(engine::GameObject* go, int layer) {
    if (!go) return;
    go->SetLayer(layer);
    for (engine::Transform* child : go->transform()->children()) SetLayer(child->gameObject(), layer);
}

void NGUITools::DestroyChildren(engine::Transform* t) {
    if (!t) return;
    for (engine::Transform* child : std::vector<engine::Transform*>(t->children())) engine::Object::Destroy(child->gameObject());
}

float RealTime::time() { return engine::Time::realtimeSinceStartup(); }

}  // namespace zt
