#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Box.h"
#include "platform/runtime/Delegate.h"
#include "resources/UIResourceManager.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

template <class T>
using DelegateAddPanelBase = runtime::Delegate<UIPanelBase*(engine::GameObject*)>;

// The core of the older panel manager, a component on the interface root:
// loaded panels, the visibility last asked for each name and the arguments
// waiting for panels still loading. A panel asked for again while it loads
// is loaded once, and the arguments given first are the ones it receives.
// T is the concrete manager, which implements the three hooks.
template <class T>
class UIManagerKernel : public engine::MonoBehaviour {
public:
    DelegateAddPanelBase<T> addPanelScript;
    engine::Ref<engine::Transform> uiRootTran;
    std::unordered_map<std::string, runtime::BoxArray> pendingArgs;
    std::vector<engine::Ref<UIPanelBase>> panels;
    std::unordered_map<std::string, bool> panelActive;
    std::vector<std::string> loadingPanels;

    // Hooks of the concrete manager: after a panel was shown or hidden, once
    // for each newly bound panel, and once when the instance is made.
    virtual void DisposePanel(UIPanelBase* panel, bool active) = 0;
    virtual void OnPanelLoaded(UIPanelBase* panel) = 0;
    virtual void OnInit() = 0;

    // The instance on the interface root, made on first use; none while the
    // root does not exist.
    static T* get_instance() {
        if (instance_) return instance_.get();
        engine::GameObject* root = engine::GameObject::Find(ZtUIManager::UIRootName);
        if (!root) return nullptr;
        engine::Object::DontDestroyOnLoad(root);
        root->transform()->SetLocalScale(engine::Vector3::one());
        T* created = root->AddComponent<T>();
        instance_ = created;
        created->OnInit();
        return created;
    }

    engine::Transform* get_uiRootTran() {
        if (!uiRootTran) uiRootTran = transform();
        return uiRootTran.get();
    }

    UIPanelBase* SetPanelActive(const std::string& name, bool active, const runtime::BoxArray* args = nullptr) {
        if (name.empty()) return nullptr;
        panelActive[name] = active;
        if (UIPanelBase* panel = GetPanel(name)) {
            SetPanelActive(panel, active, args ? *args : runtime::BoxArray());
            return panel;
        }
        if (args) pendingArgs.try_emplace(name, *args);
        if (!active || Contains(loadingPanels, name)) return nullptr;
        RequestLoad(name);
        return nullptr;
    }
    UIPanelBase* SetPanelActive(const std::string& name, bool active, const runtime::BoxArray& args) {
        return SetPanelActive(name, active, &args);
    }

    void SetPanelActive(UIPanelBase* panel, bool active, const runtime::BoxArray& args) {
        if (!panel) return;
        panel->args = args;
        panel->gameObject()->SetActive(active);
        DisposePanel(panel, active);
    }

    // Loads the panel hidden, ahead of its first show.
    void SetPreLoadPanel(const std::string& name) {
        if (name.empty()) return;
        panelActive[name] = false;
        if (GetPanel(name) || Contains(loadingPanels, name)) return;
        RequestLoad(name);
    }

    UIPanelBase* GetPanel(const std::string& name) const {
        if (name.empty()) return nullptr;
        for (const auto& panel : panels)
            if (panel && panel->gameObject()->name() == name) return panel.get();
        return nullptr;
    }
    engine::GameObject* GetPanelObj(const std::string& name) const {
        UIPanelBase* panel = GetPanel(name);
        return panel ? panel->gameObject() : nullptr;
    }
    bool IsActive(const std::string& name) const {
        auto it = panelActive.find(name);
        return !name.empty() && it != panelActive.end() && it->second;
    }

    void DestroyPanel(const std::string& name) {
        if (UIPanelBase* panel = GetPanel(name)) DestroyPanel(panel);
    }
    void DestroyPanel(UIPanelBase* panel) {
        if (!panel) return;
        const std::string name = panel->gameObject()->name();
        UIResourceManager::GetInstance()->DestroyPanel(name);
        std::erase_if(panels, [panel](const engine::Ref<UIPanelBase>& p) { return p.get() == panel; });
        panelActive.erase(name);
        engine::Object::Destroy(panel->gameObject());
    }
    // Last to first; the arguments still waiting stay.
    void DestroyAllPanel() {
        for (size_t i = panels.size(); i-- > 0;)
            if (i < panels.size()) DestroyPanel(panels[i].get());
        panels.clear();
        panelActive.clear();
        loadingPanels.clear();
    }

    UIPanelBase* AddPanelScript(engine::GameObject* object) {
        if (!object || !addPanelScript) return nullptr;
        return addPanelScript(object);
    }

    // The load callback handed to UIResourceManager::LoadPanel.
    void OnPanelLoaded(const std::string& name, engine::GameObject* object) {
        if (name.empty()) return;
        std::erase(loadingPanels, name);
        if (object && get_uiRootTran()) {
            object->SetActive(false);
            object->SetName(name);
            object->transform()->SetParent(get_uiRootTran(), false);
            object->transform()->SetLocalScale(engine::Vector3::one());
            object->transform()->SetLocalPosition(engine::Vector3::zero());
            UIPanelBase* panel = nullptr;
            if (const engine::ScriptType* type =
                    engine::ScriptRegistry::FindType(std::string(ZtUIManager::UILayerName) + name)) {
                engine::Component* component = engine::ScriptRegistry::GetComponent(object, *type);
                if (!component) component = engine::ScriptRegistry::AddComponent(object, *type);
                panel = dynamic_cast<UIPanelBase*>(component);
            }
            if (!panel) panel = AddPanelScript(object);
            if (panel) {
                OnPanelLoaded(panel);
                if (!HasPanel(panel)) panels.emplace_back(panel);
                const bool visible = IsActive(name);
                runtime::BoxArray arguments;
                if (auto it = pendingArgs.find(name); it != pendingArgs.end()) {
                    arguments = std::move(it->second);
                    pendingArgs.erase(it);
                }
                SetPanelActive(panel, visible, arguments);
                return;
            }
        }
        if (object) engine::Object::Destroy(object);
        OnPanelLoadFailed(name);
    }

    // Does nothing.
    void CloseAllPanel() {}

protected:
    // Whatever the loader still holds under a name that gave no panel goes.
    void OnPanelLoadFailed(const std::string& name) { UIResourceManager::GetInstance()->DestroyPanel(name); }

private:
    static bool Contains(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    bool HasPanel(const UIPanelBase* panel) const {
        return std::any_of(panels.begin(), panels.end(), [panel](const auto& p) { return p.get() == panel; });
    }
    void RequestLoad(const std::string& name) {
        loadingPanels.push_back(name);
        engine::Ref<UIManagerKernel> self = this;
        UIResourceManager::GetInstance()->LoadPanel(
            name,
            [self](const std::string& loaded, engine::GameObject* object) {
                if (self) self->OnPanelLoaded(loaded, object);
            },
            true);
    }

    inline static engine::Ref<T> instance_;
};

}  // namespace zt
