#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIGrid;
class UILabel;
class UIWidget;

// One action of the shortcut menu: its label, and the quick-action click
// operation its tap runs before the menu closes.
class CTeamShortcutMenuButton : public engine::MonoBehaviour {
public:
    static constexpr const char* LabelPath = "Label";

    // The button's own UIButton is wired on the first call only.
    void Init(const std::string& labelText, const std::string& clickName);
    // A name the quick-action manager lacks does nothing and keeps the menu open.
    void OnButtonClick();

    engine::Ref<UILabel> label;
    std::string clickFuncName;

private:
    bool wired_ = false;
};

// The menu of actions for a tapped team member, placed at the tapped card's
// anchor. Its buttons are the configured ones (the team settings' HUD list,
// `hud_button_list`) whose quick-action check answers true, rebuilt on every
// opening; the background grows with them. Any click anywhere closes it one
// frame later, after the clicked button's own action.
class TeamShortcutMenuPanel : public UIPanelBase {
public:
    static constexpr const char* TemplatePath = "ButtonTemplate";
    static constexpr const char* GridPath = "Grid";
    static constexpr const char* BackgroundPath = "Background";
    // The background's height beyond the buttons' cells.
    static constexpr int BackgroundMargin = 29;

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void OnRemove() override;
    void OnClickUI(engine::GameObject* clicked);
    void DestroyButtons();

    const std::vector<engine::Ref<CTeamShortcutMenuButton>>& Buttons() const;

    engine::Ref<engine::GameObject> buttonTemplate;
    engine::Ref<UIGrid> grid;
    engine::Ref<UIWidget> background;

private:
    engine::IEnumerator CloseNextFrame();
    void FindParts();

    std::optional<std::vector<engine::Ref<CTeamShortcutMenuButton>>> buttons;
};

}  // namespace zt
