/*
 * Shows one attribute's name and value, and places a shared tip over the cell while it is pressed.
 * Bind and ShareTipsOf prepare a fresh clone, Show stores the texts and hooks up the input, and
 * Press and Drag both end in ShowPropTips. Cells cloned from one template point at the same tip
 * object, so each display rewrites its text and place. DestroyInfo has to run before the cell's
 * object is destroyed.
 */
#include "features/growth/attributes/CAttributeInfo.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

ZT_SCRIPT(CAttributeInfo, engine::MonoBehaviour) {
    t.Field("tipsObject", &CAttributeInfo::tipsObject);
    t.Field("tipsLabel", &CAttributeInfo::tipsLabel);
    t.Field("tipsWidget", &CAttributeInfo::tipsWidget);
    t.Field("tipsHome", &CAttributeInfo::tipsHome);
}

// Overwrites the references each time, so a clone ends up with widgets from its own tree.
void CAttributeInfo::Bind() {
    engine::GameObject* root = gameObject();
    nameLabel = ObjectCommon::GetChildUILabel(root, NamePath);
    valueLabel = ObjectCommon::GetChildUILabel(root, ValuePath);
    engine::GameObject* press = ObjectCommon::GetChild(root, PressPath);
    pressTarget = press ? press : root;
}

void CAttributeInfo::ShareTipsOf(const CAttributeInfo& original) {
    tipsObject = original.tipsObject;
    tipsLabel = original.tipsLabel;
    tipsWidget = original.tipsWidget;
    // Without a home set, the tip goes back under the parent it was laid out in.
    tipsHome = original.tipsHome ? original.tipsHome
                                 : engine::Ref<engine::Transform>(tipsObject ? tipsObject->transform()->parent() : nullptr);
}

// The active state is applied before the name is checked, so an empty name can still show or hide
// the cell while its texts and handlers stay as they were.
void CAttributeInfo::Show(bool active, const std::string& name, const std::string& value, const std::string& tips) {
    gameObject()->SetActive(active);
    if (name.empty()) return;
    tipsText = tips;
    if (nameLabel) nameLabel->set_text(name);
    if (valueLabel) valueLabel->set_text(value);
    if (!pressTarget) return;
    UIEventListener* listener = UIEventListener::Get(pressTarget.get());
    // Assigned rather than added, so showing a cell again on every flush replaces the handler
    // instead of stacking another. The handler holds a bare pointer to this cell, whose own object
    // or "Press" child carries the listener.
    listener->onPress = UIEventListener::BoolDelegate([this](engine::GameObject* go, bool pressed) { Press(go, pressed); });
    listener->onDrag =
        UIEventListener::VectorDelegate([this](engine::GameObject* go, engine::Vector2 delta) { Drag(go, delta); });
}

void CAttributeInfo::Press(engine::GameObject* object, bool pressed) {
    if (!object) return;
    ShowPropTips(pressed, object->transform());
}

// A drag passes no target, which hides the tip at once, even while the press is still held.
void CAttributeInfo::Drag(engine::GameObject*, engine::Vector2) { ShowPropTips(false, nullptr); }

// A release also arrives with a target, so it takes the first branch and hides the tip through
// show = false. An empty tip text hides the tip even on a press, which keeps another cell's text
// from appearing.
void CAttributeInfo::ShowPropTips(bool show, engine::Transform* target) {
    if (!tipsObject) return;
    if (target && !tipsText.empty()) {
        // Through the target and back home, so the tip keeps the target's place.
        engine::Transform* tip = tipsObject->transform();
        tip->SetParent(target);
        tip->SetLocalPosition(engine::Vector3(0, 0, 0));
        tip->SetParent(tipsHome.get());
        tipsObject->SetActive(show);
        if (tipsLabel) tipsLabel->set_text(tipsText);
        // Last, so that the anchors are updated with the new text already set.
        if (tipsWidget) tipsWidget->UpdateAnchors();
    } else {
        tipsObject->SetActive(false);
    }
}

// Moves a tip that has a parent and leaves a parentless one alone. The stored tipsHome is not
// changed, so another cell's next press puts the tip back there.
void CAttributeInfo::DestroyInfo(engine::Transform* home) {
    if (tipsObject && tipsObject->transform()->parent()) tipsObject->transform()->SetParent(home);
}

}  // namespace zt
