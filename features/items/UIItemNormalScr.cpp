/*
 * Shows and hides the numbered parts of an item slot, fills them, and decides where a click on the
 * slot goes. Callers name a part by its member number; GetMemberInfo finds its record, and the
 * setters do nothing when the record or its widget is missing, so one caller can serve prefabs
 * with different parts. Awake sends clicks to the shared tips handler, and a callback set
 * afterwards takes them over. Both click paths read the slot's stored ids at click time.
 */
#include "features/items/UIItemNormalScr.h"

#include <cmath>
#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

// These strings are the field names the prefab data is matched by, so renaming a C++ member must
// leave them as they are.
void UIItemMemberInfo::Fields(engine::RecordFields<UIItemMemberInfo>& f) {
    f.Field("id", &UIItemMemberInfo::id).Field("kind", &UIItemMemberInfo::kind).Field("widget", &UIItemMemberInfo::widget);
}

ZT_SCRIPT(UIItemNormalScr, engine::MonoBehaviour) {
    t.Field("m_id", &UIItemNormalScr::m_id);
    t.Field("m_itemMembers", &UIItemNormalScr::m_itemMembers);
    t.Field("m_button", &UIItemNormalScr::m_button);
    t.Field("m_needButton", &UIItemNormalScr::m_needButton);
    t.Field("m_tplId", &UIItemNormalScr::m_tplId);
    t.Field("m_needShowTips", &UIItemNormalScr::m_needShowTips);
    t.Field("m_showFullTips", &UIItemNormalScr::m_showFullTips);
}

namespace {
// The handler points into the tips manager, which a reset drops.
const bool handlerReset = [] {
    // Registered during static initialisation, as the lambda initialises a namespace constant, so
    // it does not depend on a slot having been created.
    engine::StaticState::AddResetHook([] { UIItemNormalScr::showTipsHandler = nullptr; });
    return true;
}();
}  // namespace

void UIItemNormalScr::Awake() {
    if (m_button) RouteClick(false);
}

// Assigning onClick replaces the former target, so the listener runs one of the two paths and not
// both. The button is used unchecked here; callers test it first.
void UIItemNormalScr::RouteClick(bool toCallback) {
    ZtUIEventListener* listener = ZtUIEventListener::Get(m_button->gameObject());
    if (toCallback)
        listener->onClick = ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnPackNormalBtnClick(); });
    else
        listener->onClick = ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnPressShowTipsPanel(); });
}

// Hides the parts without clearing their text or images, and marks the slot as holding no id with
// -1. The template id stays.
void UIItemNormalScr::Reset() {
    ResetList(&m_itemMembers);
    m_id = -1;
}

void UIItemNormalScr::ResetList(const std::vector<UIItemMemberInfo>* members) {
    if (!members) return;
    for (const UIItemMemberInfo& member : *members)
        if (member.widget) member.widget->gameObject()->SetActive(false);
}

// Returns the first record with that number, so a duplicate further on is never reached. The
// pointer refers into m_itemMembers and is void once that vector is changed.
const UIItemMemberInfo* UIItemNormalScr::GetMemberInfo(int memberId) const {
    for (const UIItemMemberInfo& member : m_itemMembers)
        if (member.id == memberId) return &member;
    return nullptr;
}

void UIItemNormalScr::SetActive(bool active) { gameObject()->SetActive(active); }

void UIItemNormalScr::SetScrMemberInfo(int memberId, bool active, const std::string& value, bool gray) {
    const UIItemMemberInfo* member = GetMemberInfo(memberId);
    if (!member || !member->widget) return;
    try {
        engine::Component* widget = member->widget.get();
        widget->gameObject()->SetActive(active);
        // An empty value means visibility only: the former text or image and the gray state stay.
        // A caller that wants to change gray must pass a value too.
        if (value.empty()) return;
        switch (member->kind) {
            case UIItemMemberInfo::Sprite:
                // The configured kind chooses the case, and the cast confirms that the widget
                // really is of that type; a mismatch changes visibility alone.
                if (auto* sprite = dynamic_cast<UISprite*>(widget)) {
                    sprite->set_spriteName(value);
                    sprite->SetGray(gray);
                }
                break;
            case UIItemMemberInfo::AtlasIcon:
                if (auto* icon = dynamic_cast<UIRenderTextureAtlasIcon*>(widget)) {
                    icon->SetIcon(value);
                    icon->SetGray(gray);
                }
                break;
            case UIItemMemberInfo::Label:
                if (auto* label = dynamic_cast<UILabel*>(widget)) {
                    label->set_text(value);
                    label->SetGray(gray);
                }
                break;
            default: break;
        }
    } catch (const std::exception& e) {
        // A failing widget is logged with its member number and goes no further, so the caller can
        // still fill the remaining parts.
        engine::Debug::LogError(std::string("UIItemNormalScr: member ") + std::to_string(memberId) + ": " + e.what());
    }
}

void UIItemNormalScr::SetTextWithColor(int memberId, bool active, const std::string& text, const engine::Color& colour) {
    const UIItemMemberInfo* member = GetMemberInfo(memberId);
    if (!member || !member->widget) return;
    try {
        member->widget->gameObject()->SetActive(active);
        // Text and colour change together or not at all; empty text or a part that is not a label
        // gets only the visibility change.
        if (text.empty() || member->kind != UIItemMemberInfo::Label) return;
        if (auto* label = dynamic_cast<UILabel*>(member->widget.get())) {
            label->set_text(text);
            label->set_color(colour);
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("UIItemNormalScr: member ") + std::to_string(memberId) + ": " + e.what());
    }
}

void UIItemNormalScr::SetScrButtonCallBack(ClickCallback callback) {
    // The first callback wins: while one is set, a second is ignored until DelScrButtonCallBack
    // empties it. Slots not configured with m_needButton keep their tips click.
    if (!m_needButton || !m_button || clickCallback) return;
    clickCallback = std::move(callback);
    RouteClick(true);
}

void UIItemNormalScr::DelScrButtonCallBack() {
    clickCallback = nullptr;
    if (m_button) m_button->onClick.clear();
}

// Measures member 0 from two opposite corners of its texture, in world units rather than pixels.
// For corners (1, 2) and (4, 6) it gives 3 by 4. Both results are 0 when the part or its texture
// is missing.
void UIItemNormalScr::GetWidthAndHeight(float& width, float& height) const {
    width = 0.0f;
    height = 0.0f;
    const UIItemMemberInfo* member = GetMemberInfo(0);
    if (!member || !member->widget) return;
    const auto* texture = member->widget->gameObject()->GetComponent<UITexture>();
    if (!texture) return;
    const auto corners = texture->worldCorners();
    width = std::fabs(corners[0].x - corners[2].x);
    height = std::fabs(corners[0].y - corners[2].y);
}

void UIItemNormalScr::OnPackNormalBtnClick() {
    if (clickCallback) clickCallback(m_id);
}

void UIItemNormalScr::OnPressShowTipsPanel() {
    // The handler is empty before the tips manager installs it and after a state reset, and
    // calling an empty std::function would throw.
    if (m_needShowTips && showTipsHandler) showTipsHandler(m_tplId, this, m_showFullTips);
}

bool UIItemNormalScr::MemberVisible(int memberId) const {
    const UIItemMemberInfo* member = GetMemberInfo(memberId);
    return member && member->widget && member->widget->gameObject()->activeSelf();
}

// Goes by the widget's actual type, not by the configured kind, and also returns the value of a
// hidden part.
std::string UIItemNormalScr::MemberValue(int memberId) const {
    const UIItemMemberInfo* member = GetMemberInfo(memberId);
    if (!member || !member->widget) return {};
    engine::Component* widget = member->widget.get();
    if (auto* sprite = dynamic_cast<UISprite*>(widget)) return sprite->spriteName();
    if (auto* icon = dynamic_cast<UIRenderTextureAtlasIcon*>(widget)) return icon->iconPath();
    if (auto* label = dynamic_cast<UILabel*>(widget)) return label->text();
    return {};
}

bool UIItemNormalScr::MemberGray(int memberId) const {
    const UIItemMemberInfo* member = GetMemberInfo(memberId);
    if (!member || !member->widget) return false;
    if (auto* widget = dynamic_cast<UIWidget*>(member->widget.get())) return widget->GrayState();
    return false;
}

}  // namespace zt
