#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace zt {

class ConfHudButtonInfo;
class UILabel;
class UISprite;
class UIrole_panel;

// One configured function button of the role window: icon, text and red
// point, with a click operation and a red-point operation named by the
// configuration.
class UIRolePanelButton : public engine::MonoBehaviour {
public:
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* RedPointPath = "RedPoint";
    static constexpr const char* LabelPath = "Label";

    void Awake() override;
    // Nothing without an entry: the button keeps what it shows.
    void SetData(const ConfHudButtonInfo* entry);
    void CheckRedPoint();
    void SetRedPoint(bool show);
    void OnButtonClick();
    int GetButtonType() const { return buttonType_; }
    void SetRolePanel(UIrole_panel* panel) { panel_ = panel; }

    const std::string& clickFuncName() const { return clickFuncName_; }
    const std::string& checkShowFuncName() const { return checkShowFuncName_; }

private:
    engine::Ref<UISprite> icon_;
    engine::Ref<engine::GameObject> redPoint_;
    engine::Ref<UILabel> label_;
    engine::Ref<UIrole_panel> panel_;
    std::string clickFuncName_;
    std::string checkShowFuncName_;
    int buttonType_ = 0;
    bool clickBound_ = false;
};

}  // namespace zt
