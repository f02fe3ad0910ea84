/*
 * Lets the player pick a sign from a row of toggles before entering, and keeps the choice in
 * LoginManager. OnStart binds the toggles and replays the stored choice through the click handler,
 * so the first display and later clicks share one path. The sign's texts and sprite name come from
 * XingzuoModel. Leaving by either button just announces ClosedEvent, as the choice is already
 * stored by then.
 */
#include "features/growth/starsign/UIxingzuo.h"

#include "core/ClientEventManager.h"
#include "features/growth/starsign/XingzuoModel.h"
#include "login/flow/LoginManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIxingzuo, UIPanelBase) {}

void UIxingzuo::OnStart() {
    engine::GameObject* root = gameObject();
    attribute_ = ObjectCommon::GetChildComponent<UISprite>(root, AttributePath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    date_ = ObjectCommon::GetChildUILabel(root, DatePath);
    if (auto* back = ObjectCommon::GetChildComponent<UIButton>(root, BackPath))
        back->onClick.emplace_back(ZT_DELEGATE(this, &UIxingzuo::OnBackBtnClick));
    if (auto* enter = ObjectCommon::GetChildComponent<UIButton>(root, EnterPath))
        enter->onClick.emplace_back(ZT_DELEGATE(this, &UIxingzuo::OnEnterBtnClick));
    // Emptied first, so that a repeated start does not leave old toggles in the list.
    toggles_.clear();
    for (int i = 0; i < SignCount; ++i) {
        UIToggle* toggle = ObjectCommon::GetChildComponent<UIToggle>(root, runtime::Format(TogglePathPattern, i));
        if (!toggle) continue;
        toggles_.push_back(toggle);
        ZtUIEventListener::Get(toggle->gameObject())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject* clicked) { OnXingzuoBtnClick(clicked); });
    }
    // A fresh start draws a sign in the login manager, so one is always shown.
    const int stored = LoginManager::GetInstance()->xingzuo() - 1;
    // The manager's value counts from 1 and the list from 0: a stored 3 selects toggles_[2], while
    // 0 gives -1 and selects nothing.
    if (stored >= 0 && stored < static_cast<int>(toggles_.size())) OnXingzuoBtnClick(toggles_[stored]->gameObject());
}

// Finds the clicked toggle by its component, then sets every toggle so that exactly the match is
// on. An object that matches none turns them all off and stores 0.
void UIxingzuo::OnXingzuoBtnClick(engine::GameObject* object) {
    if (toggles_.empty() || !object) return;
    int selected = -1;
    const UIToggle* clicked = object->GetComponent<UIToggle>();
    for (std::size_t i = 0; i < toggles_.size(); ++i)
        if (toggles_[i] == clicked) selected = static_cast<int>(i);
    for (std::size_t i = 0; i < toggles_.size(); ++i) toggles_[i]->set_value(static_cast<int>(i) == selected);
    LoginManager::GetInstance()->set_xingzuo(selected + 1);
    const auto& signs = XingzuoModel::get_listShuxing();
    // A sign's row needs three texts: name, date and sprite name, in that order. With a shorter or
    // absent row the choice is still stored, but the display keeps its old content.
    if (selected < 0 || selected >= static_cast<int>(signs.size()) || signs[selected].size() < 3) return;
    if (attribute_) attribute_->set_spriteName(signs[selected][2]);
    if (name_) name_->set_text(signs[selected][0]);
    if (date_) date_->set_text(signs[selected][1]);
}

void UIxingzuo::OnBackBtnClick() { MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(ClosedEvent, true, 0.0f); }

// Sends the same event as the back button; the sign needs no passing along because the click
// handler stored it.
void UIxingzuo::OnEnterBtnClick() { MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(ClosedEvent, true, 0.0f); }

}  // namespace zt
