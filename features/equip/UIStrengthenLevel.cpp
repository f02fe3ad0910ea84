/*
 * Draws one level from three numbers that its owner writes from outside: level, curValue and
 * maxValue. Awake looks up the child widgets once, and the other methods skip those that were not
 * found. The owner sets the numbers first, then calls Init for a full redraw, or OnValueChange
 * when just the value has moved. A click is not handled here but pushed as an event that carries
 * this widget's transform.
 */
#include "features/equip/UIStrengthenLevel.h"

#include "core/ClientEventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIStrengthenLevel, engine::MonoBehaviour) {}

namespace {
const engine::Vector3 SelectedScale(1.2f, 1.2f, 1.0f);

void Scale(UISprite* sprite, const engine::Vector3& scale) {
    if (sprite) sprite->transform()->SetLocalScale(scale);
}
}  // namespace

void UIStrengthenLevel::Awake() {
    engine::GameObject* go = gameObject();
    name_ = ObjectCommon::GetChildComponent<UILabel>(go, "Name");
    bar_ = go->GetComponent<UIProgressBar>();
    fg_ = ObjectCommon::GetChildComponent<UISprite>(go, "Fg");
    bg_ = ObjectCommon::GetChildComponent<UISprite>(go, "Bg");
    state_ = ObjectCommon::GetChildComponent<UISprite>(go, "State");
    deco1_ = ObjectCommon::GetChildComponent<UISprite>(go, "Deco1");
    deco2_ = ObjectCommon::GetChildComponent<UISprite>(go, "Deco2");
    UIEventListener::Get(go)->onClick = UIEventListener::VoidDelegate([this](engine::GameObject*) { OnLvClick(); });
}

// A maxValue of 0 counts as not full, so a level without data gets the normal sprite. 37 of 80 is
// normal too, 80 of 80 is full.
void UIStrengthenLevel::Init() {
    if (name_)
        name_->set_text(runtime::Format(StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::Common, NameKey),
                                        level));
    if (state_) state_->set_spriteName(maxValue == 0 || maxValue > curValue ? NotFullSprite : FullSprite);
    OnValueChange();
}

void UIStrengthenLevel::OnValueChange() {
    // With maxValue 0 the bar keeps its last value, which avoids a division by zero. 20 of 80 sets
    // 0.25.
    if (bar_ && maxValue != 0) bar_->set_value(curValue / maxValue);
    if (state_ && curValue == maxValue && maxValue != 0) state_->set_spriteName(FullSprite);
}

// All or nothing: if one of these parts is missing, nothing changes, so the widget is not left
// half scaled.
void UIStrengthenLevel::SetSelectedStyle(bool selected) {
    if (!name_ || !bar_ || !fg_ || !bg_ || !deco1_ || !deco2_) return;
    name_->gameObject()->SetActive(!selected);
    const engine::Vector3 scale = selected ? SelectedScale : engine::Vector3::one();
    for (UISprite* sprite : {fg_, bg_, deco1_, deco2_}) Scale(sprite, scale);
}

// Also undoes SetSelectedStyle, which may have hidden the name and enlarged the four sprites,
// before the widget hides itself.
void UIStrengthenLevel::ClearInfo() {
    if (name_) {
        name_->set_text("");
        engine::Color color = name_->color();
        color.a = 190.0f / 255.0f;
        name_->set_color(color);
        name_->gameObject()->SetActive(true);
    }
    if (bar_) bar_->set_value(0);
    for (UISprite* sprite : {fg_, bg_, deco1_, deco2_}) Scale(sprite, engine::Vector3::one());
    if (state_) state_->set_spriteName(NotFullSprite);
    level = 0;
    curValue = 0;
    maxValue = 0;
    gameObject()->SetActive(false);
}

void UIStrengthenLevel::OnLvClick() {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(ClickEvent, true, 0.0f, transform());
}

}  // namespace zt
