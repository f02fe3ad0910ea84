/*
 * Keeps a list of atlas pointers on one component and has each atlas check its render texture on
 * every Update. Register builds the component when there is none. The list does not own the
 * atlases, so each must be unregistered before it is destroyed.
 */
#include "resources/runtime/AtlasChecker.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "resources/runtime/RenderTextureAtlas.h"

namespace zt {

namespace {
engine::Ref<AtlasChecker>& Instance() {
    static engine::Ref<AtlasChecker> checker;
    return checker;
}
}  // namespace

ZT_SCRIPT(AtlasChecker, engine::MonoBehaviour) {}

AtlasChecker* AtlasChecker::instance() { return Instance().get(); }

void AtlasChecker::Register(RenderTextureAtlas* atlas) {
    if (!atlas || !engine::Application::isPlaying()) return;
    auto& checker = Instance();
    if (!checker) {
        engine::GameObject* go = engine::GameObject::Create(ObjectName);
        engine::Object::DontDestroyOnLoad(go);
        checker = go->AddComponent<AtlasChecker>();
    }
    checker->atlases.push_back(atlas);
}

void AtlasChecker::Unregister(RenderTextureAtlas* atlas) {
    AtlasChecker* checker = Instance().get();
    if (!checker) return;
    auto& list = checker->atlases;
    // Removes every copy, so an atlas registered twice leaves in one call.
    list.erase(std::remove(list.begin(), list.end(), atlas), list.end());
}

void AtlasChecker::Update() {
    // Atlases added during the pass wait for the next one, and the second bound ends the loop if
    // the list shrinks.
    const std::size_t count = atlases.size();
    for (std::size_t i = 0; i < count && i < atlases.size(); ++i) {
        RenderTextureAtlas* atlas = atlases[i];
        if (!atlas) continue;
        // A throw from one atlas is logged, so those after it are still checked.
        try {
            atlas->CheckRenderTexture();
        } catch (const std::exception& error) {
            engine::Debug::LogException(error);
        }
    }
}

}  // namespace zt
