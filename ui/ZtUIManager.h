#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/SingleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Box.h"

namespace zt {

class UIPanelBase;

// Panels by name: which are open, whether the main interface is shown, and
// the hooks of the panels whose objects are known to it. A name without an
// object is only recorded as opened or closed.
class ZtUIManager : public SingleBase<ZtUIManager> {
public:
    void Init() override { SetInited(true); }
    void DoUpdate(float deltaTime) override {}

    // The object that carries the panel of this name (its UIPanelBase
    // component); it is kept inactive until the panel is shown.
    void RegisterPanel(const std::string& name, engine::GameObject* panelObject);
    UIPanelBase* GetPanel(const std::string& name) const;

    void ShowPanel(const std::string& name, bool show, const runtime::Box& data = {},
                   const runtime::BoxArray& args = {});
    static void showMain(bool visible) { mainVisible_ = visible; }
    static bool mainVisible() { return mainVisible_; }

    bool IsPanelShown(const std::string& name) const { return open_.count(name) != 0; }
    // Every show and close, in order, as "+name" and "-name".
    const std::vector<std::string>& history() const { return history_; }

private:
    struct PanelEntry {
        engine::Ref<engine::GameObject> object;
        bool started = false;
    };

    inline static bool mainVisible_ = false;
    std::set<std::string> open_;
    std::vector<std::string> history_;
    std::unordered_map<std::string, PanelEntry> panels_;
};

}  // namespace zt
