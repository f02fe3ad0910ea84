#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIButton;
class UILabel;
class UISprite;
class UIToggle;

// The star-sign picker of the role creation: twelve toggles choose the sign
// the new role gets (kept by the login manager); back and enter both hand
// the screen back to the role creation.
class UIxingzuo : public UIPanelBase {
public:
    static constexpr int SignCount = 12;
    static constexpr int ClosedEvent = 9060;
    static constexpr const char* AttributePath = "Info/Attribute";
    static constexpr const char* NamePath = "Info/Name";
    static constexpr const char* DatePath = "Info/Date";
    static constexpr const char* BackPath = "Back";
    static constexpr const char* EnterPath = "Enter";
    static constexpr const char* TogglePathPattern = "Signs/Sign{0}";

    void OnStart() override;

    void OnXingzuoBtnClick(engine::GameObject* object);
    void OnBackBtnClick();
    void OnEnterBtnClick();

    const std::vector<UIToggle*>& toggles() const { return toggles_; }

private:
    UISprite* attribute_ = nullptr;
    UILabel* name_ = nullptr;
    UILabel* date_ = nullptr;
    std::vector<UIToggle*> toggles_;
};

}  // namespace zt
