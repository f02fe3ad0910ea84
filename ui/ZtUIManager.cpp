/*
 * Opens and closes panels by name and runs their hooks. Open names are kept apart from the
 * registered objects, so a name can be opened before its object is known; registering the object
 * then leaves its active state alone and runs no hooks.
 */
#include "ui/ZtUIManager.h"

#include "platform/engine/Debug.h"
#include "ui/UIPanelBase.h"

namespace zt {

void ZtUIManager::RegisterPanel(const std::string& name, engine::GameObject* panelObject) {
    PanelEntry& entry = panels_[name];
    entry.object = panelObject;
    // Registering a name again makes the next show run OnStart and OnRegisterEvent once more, for
    // the new object.
    entry.started = false;
    if (panelObject && !open_.count(name)) panelObject->SetActive(false);
}

UIPanelBase* ZtUIManager::GetPanel(const std::string& name) const {
    auto it = panels_.find(name);
    if (it == panels_.end() || !it->second.object) return nullptr;
    return it->second.object->GetComponent<UIPanelBase>();
}

void ZtUIManager::ShowPanel(const std::string& name, bool show, const runtime::Box&, const runtime::BoxArray&) {
    history_.push_back((show ? "+" : "-") + name);
    auto it = panels_.find(name);
    engine::GameObject* object = it == panels_.end() ? nullptr : it->second.object.get();
    if (show) {
        // Showing an open panel again logs nothing, but OnShow still runs.
        if (open_.insert(name).second) engine::Debug::Log("ZtUIManager: " + name + " opened");
        if (!object) return;
        object->SetActive(true);
        UIPanelBase* panel = object->GetComponent<UIPanelBase>();
        if (!panel) return;
        if (!it->second.started) {
            // Set before the hooks, so a nested show from OnStart does not start the panel twice.
            it->second.started = true;
            panel->OnStart();
            panel->OnRegisterEvent();
        }
        panel->OnShow();
    } else if (open_.erase(name)) {
        engine::Debug::Log("ZtUIManager: " + name + " closed");
        if (!object) return;
        // OnClose runs while the object is still active.
        if (UIPanelBase* panel = object->GetComponent<UIPanelBase>()) panel->OnClose();
        object->SetActive(false);
    }
}

}  // namespace zt
