#pragma once

#include <string>

#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class ClientEvent;

// Places the awakening entry under its HUD object while the feature is
// open: the entry prefab is loaded once, then shown and hidden.
class AwakenToAdd : public UIPanelBase {
public:
    static constexpr const char* EntryName = "UIAwakenButtonPanel";

    void OnStart() override { UpdateView(); }
    void OnRegisterEvent() override;

    static bool CheckIsShow();
    void UpdateView();
    void OnPanelLoaded(const std::string& name, engine::GameObject* object);
    bool isLoaded() const { return Entry() != nullptr; }
    void HandleEvent(const ClientEvent& event);

private:
    engine::GameObject* Entry() const;
};

}  // namespace zt
