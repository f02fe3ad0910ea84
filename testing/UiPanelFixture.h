#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/ConfUIInfo.h"
#include "platform/engine/GameObject.h"
#include "testing/PrefabBuilder.h"

namespace zt::testing {

// Panels for UI manager tests: their UI configuration rows and their
// prefabs (or code-built objects), loaded on the frame after a request.
class UiPanelFixture {
public:
    // The configuration row of a panel.
    ConfUIPanelInfo& Panel(const std::string& name, int layer, bool showMain = false, bool canRollback = false,
                           bool autoRemove = false);
    // The prefab a load of the panel builds.
    void Prefab(const std::string& name, const PrefabBuilder& prefab);
    // A panel whose prefab is a root carrying the component `script`.
    void Prefab(const std::string& name, const std::string& script);
    // An object built by code that the next load of the name hands over.
    void Object(const std::string& name, engine::GameObject* object);
    // A code-built panel: `build` lays out the inactive root, which then gets
    // the panel class `T`, its configuration row on `layer` and its hand-over.
    template <class T>
    engine::GameObject* CodePanel(const std::string& name, int layer,
                                  const std::function<void(engine::GameObject*)>& build = {}) {
        engine::GameObject* root = engine::GameObject::Create(name);
        if (build) build(root);
        root->SetActive(false);
        root->AddComponent<T>();
        Panel(name, layer);
        Object(name, root);
        return root;
    }
    // Runs the manager's start-up (parents, event 40, the preload).
    void InitManager();
    // One frame: requested loads arrive.
    void Pump();
    // The dialog box's panel (DialogBoxManager::DialogPanelName) with its
    // title, message, three buttons, close button and progress bar.
    void DialogPanel(int layer = 99);
    // The common progress bar's panel (CommonProgressManager::PanelName) with
    // its fill, slider, description and button.
    void ProgressPanel(int layer = 2);
    static std::unique_ptr<PrefabBuilder> ProgressPanelPrefab();
};

}  // namespace zt::testing
