#pragma once

#include <string>

#include "config/ConfHeadInfoConfig.h"
#include "platform/engine/Component.h"

namespace zt {

class UIButton;
class UILabel;
class UISprite;
class UIParticleController;
class UIHudPanel;
class ConfTeamPanelButtonInfo;

// Base of the HUD's buttons (also of the skill bar's items).
class HudButton : public engine::MonoBehaviour {
public:
    virtual void Flush() {}
};

// One configurable HUD button: caption, refreshed label, icon, red dot and
// a click that runs one of the HUD panel's named operations.
class UIHudButton : public HudButton {
public:
    static constexpr const char* FreshFormat = "{0}";
    // Where a copy finds its widgets (copies do not carry references).
    static constexpr const char* NamePath = "Name";
    static constexpr const char* FreshPath = "Fresh";
    static constexpr const char* IconRootPath = "IconRoot";
    static constexpr const char* IconPath = "IconRoot/Icon";
    static constexpr const char* RedPointPath = "RedPoint";

    void Awake() override;

    void Show(bool show, bool redPoint);
    void Show(bool show, bool redPoint, const ConfHudButtonInfo* info, UIHudPanel* target, bool showIcon);
    void Show(bool show, bool redPoint, const ConfTeamPanelButtonInfo* info, UIHudPanel* target);
    void ShowRendPoint(bool show);
    void ShowIcon(bool show);
    void Flush() override { ShowIcon(true); }
    void PlayParticle(const std::string& name);
    void Update() override;

    int get_ButtonType() const { return buttonType_; }
    const std::string& get_SortKey() const { return sortKey_; }
    const std::string& get_CheckShowFuncName() const { return checkShowFuncName_; }

    engine::Ref<UIButton> button;
    engine::Ref<UILabel> nameLabel;
    engine::Ref<UILabel> freshLabel;
    engine::Ref<UISprite> iconSprite;
    engine::Ref<engine::GameObject> redPoint;
    engine::Ref<UIParticleController> particle;
    engine::Ref<engine::GameObject> iconRoot;
    std::string freshFunc;
    float freshMark = 0.0f;
    // Where refresh names are answered; the target of the last configuration.
    engine::Ref<UIHudPanel> freshTarget;

private:
    void BindClick(UIHudPanel* target, const std::string& name);

    int buttonType_ = 0;
    std::string sortKey_;
    std::string checkShowFuncName_;
};

}  // namespace zt
