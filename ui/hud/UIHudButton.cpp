/*
 * Fills a HUD button from a configuration row: label, icon, red point and click, plus a text
 * renewed about once a second. The two row-based Show overloads share the plain one for visibility
 * and BindClick for the operation name. A click goes back to the UIHudPanel, which looks the name
 * up in its operation table, and Update asks the same class for the fresh text.
 */
#include "config/ConfTeamHudFuncList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "ui/hud/HudButton.h"
#include "ui/hud/HudSources.h"
#include "ui/hud/UIHudPanel.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

namespace zt {

ZT_SCRIPT(HudButton, engine::MonoBehaviour) {}
ZT_SCRIPT(UIHudButton, HudButton) {
    // The prefab can bind the fields named here. Awake fills those left empty, except particle,
    // which has no child path to fall back on.
    t.Field("button", &UIHudButton::button);
    t.Field("nameLabel", &UIHudButton::nameLabel);
    t.Field("freshLabel", &UIHudButton::freshLabel);
    t.Field("iconSprite", &UIHudButton::iconSprite);
    t.Field("redPoint", &UIHudButton::redPoint);
    t.Field("particle", &UIHudButton::particle);
    t.Field("iconRoot", &UIHudButton::iconRoot);
}

void UIHudButton::Awake() {
    engine::GameObject* go = gameObject();
    if (!button) button = go->GetComponent<UIButton>();
    if (!nameLabel) nameLabel = ObjectCommon::GetChildUILabel(go, NamePath);
    if (!freshLabel) freshLabel = ObjectCommon::GetChildUILabel(go, FreshPath);
    if (!iconRoot) iconRoot = ObjectCommon::GetChild(go, IconRootPath);
    if (!iconSprite) iconSprite = ObjectCommon::GetChildUISprite(go, IconPath);
    if (!redPoint) redPoint = ObjectCommon::GetChild(go, RedPointPath);
}

void UIHudButton::Show(bool show, bool red) {
    gameObject()->SetActive(show);
    ShowRendPoint(red);
}

void UIHudButton::BindClick(UIHudPanel* target, const std::string& name) {
    UIButton* b = button.get();
    if (!b) return;
    // Earlier handlers go first, so a button shown again does not run two operations on one click.
    // With a null target it stays without any.
    b->onClick.clear();
    if (!target) return;
    // Only the HUD's own operation table answers the configured name.
    engine::Ref<UIHudPanel> panel(target);
    // The name is captured by value because it must outlive this call. The Ref is tested on each
    // click, so a click after the panel is gone does nothing.
    b->onClick.emplace_back(kit::EventDelegate::Callback([panel, name] {
        if (UIHudPanel* p = panel.get()) p->RunButtonOperation(name);
    }));
}

void UIHudButton::Show(bool show, bool red, const ConfHudButtonInfo* info, UIHudPanel* target, bool showIcon) {
    Show(show, red);
    // Hiding needs no row: the plain Show has already applied both flags, and texts and click stay
    // as they were.
    if (!info || !show) return;
    gameObject()->SetName(eHudButtonTypeName(info->button_type()));
    buttonType_ = info->button_type();
    freshFunc = info->fresh_func();
    sortKey_ = info->sort_key();
    checkShowFuncName_ = info->check_show_func_name();
    freshTarget = target;
    BindClick(target, info->click_func_name());
    ShowIcon(showIcon);
    if (info->button_type_enum() == eHudButtonType::FirstCharge) {
        const std::optional<std::string> name = HudSources().rechargeButtonName();
        if (!name) return;
        if (UILabel* label = nameLabel.get()) label->set_text(*name);
    } else if (UILabel* label = nameLabel.get()) {
        label->set_text(info->button_content());
    }
    if (UILabel* label = freshLabel.get()) label->set_text("");
    if (UISprite* sprite = iconSprite.get()) {
        sprite->set_spriteName(info->button_icon());
        // Sizes the widget to its sprite, so the sprite name has to be set first.
        sprite->MakePixelPerfect();
    }
}

// Unlike the HUD row, a team row leaves freshFunc, the sort key, the object name and the icon's
// size untouched.
void UIHudButton::Show(bool show, bool red, const ConfTeamPanelButtonInfo* info, UIHudPanel* target) {
    Show(show, red);
    if (!info || !show) return;
    BindClick(target, info->click_func_name());
    if (UILabel* label = nameLabel.get()) label->set_text(info->button_label());
    if (UILabel* label = freshLabel.get()) label->set_text("");
    if (UISprite* sprite = iconSprite.get()) sprite->set_spriteName(info->button_spr());
}

void UIHudButton::ShowRendPoint(bool show) {
    if (engine::GameObject* go = redPoint.get()) go->SetActive(show);
}

void UIHudButton::ShowIcon(bool show) {
    if (engine::GameObject* go = iconRoot.get()) go->SetActive(show);
}

void UIHudButton::PlayParticle(const std::string& name) {
    if (UIParticleController* p = particle.get()) p->Play(name);
}

void UIHudButton::Update() {
    if (freshFunc.empty()) return;
    const float now = engine::Time::time();
    // With freshMark at 9.6, a frame at 10.5 returns (0.9 passed), while one at 10.7 refreshes the
    // text and becomes the new mark.
    if (now - freshMark <= 1.0f) return;
    freshMark = now;
    if (UILabel* label = freshLabel.get())
        label->set_text(runtime::Format(FreshFormat, UIHudPanel::GetFreshFunc(freshFunc)));
}

}  // namespace zt
