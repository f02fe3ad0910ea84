/*
 * Shows a text tip beside an attribute entry while it is pressed. Start picks the tip text from
 * the configuration by the object's name; each show hooks press and drag on the object's listener.
 * Both handlers end in ShowPropTips, which fills, places and toggles the tip object, so Init must
 * have run for the text to be there.
 */
#include "features/growth/attributes/CSecondAttributeInfo.h"

#include <string_view>

#include "config/ConfItemDigit.h"
#include "features/growth/attributes/CAttributeTabPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "ui/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(CSecondAttributeInfo, UIPanelBase) {
    t.Field("tipsObject", &CSecondAttributeInfo::tipsObject);
    t.Field("tipsLabelObject", &CSecondAttributeInfo::tipsLabelObject);
    t.Field("tipOffset", &CSecondAttributeInfo::tipOffset);
}

void CSecondAttributeInfo::Init() {
    const ConfPackPropAttributes* configuration = CAttributeTabPanel::GetConfPackPropAttributes();
    if (!configuration || !configuration->base_attributes()) return;
    const auto& parts = configuration->base_attributes()->base_parts();
    const auto id = static_cast<std::size_t>(GetID());
    // An entry past the configured list leaves tipsText as it was, so the tip can show empty text.
    if (id < parts.size()) tipsText = parts[id].value();
}

int CSecondAttributeInfo::GetID() const {
    const std::string_view name = gameObject()->name();
    for (std::size_t i = 0; i < std::size(EntryNames); ++i)
        if (name == EntryNames[i]) return static_cast<int>(i);
    // An unlisted name shares index 0 with "Attribute0" and so gets the first entry's tip.
    return 0;
}

void CSecondAttributeInfo::Flush() {
    if (!gameObject()->GetComponent<UIButton>()) return;
    UIEventListener* listener = UIEventListener::Get(gameObject());
    // The handlers are assigned, not added, so repeated shows do not stack them. Objects without a
    // UIButton get none.
    listener->onPress = UIEventListener::BoolDelegate([this](engine::GameObject* go, bool pressed) { Press(go, pressed); });
    listener->onDrag =
        UIEventListener::VectorDelegate([this](engine::GameObject* go, engine::Vector2 delta) { Drag(go, delta); });
}

void CSecondAttributeInfo::ShowPropTips(bool show) {
    UILabel* label = tipsLabelObject ? tipsLabelObject->GetComponent<UILabel>() : nullptr;
    // Without a label the tip is neither shown nor hidden.
    if (!label) return;
    label->set_text(tipsText);
    if (!tipsObject) return;
    // Climbs to the third ancestor: the parent, then up to two steps more. In a shallower
    // hierarchy home ends up null and is passed on as such.
    engine::Transform* home = transform()->parent();
    for (int up = 0; home && up < 2; ++up) home = home->parent();
    engine::Transform* tip = tipsObject->transform();
    tip->SetParent(home);
    // Set after the reparenting, so the tip's final place comes from this object's position: with
    // the default offset of 0.5, an entry at x = 2 puts the tip at x = 2.5.
    tip->SetPosition(transform()->position() + engine::Vector3(tipOffset, 0, 0));
    tipsObject->SetActive(show);
}

void CSecondAttributeInfo::Press(engine::GameObject* object, bool pressed) {
    if (object) ShowPropTips(pressed);
}

// Any drag hides the tip at once, without waiting for the release.
void CSecondAttributeInfo::Drag(engine::GameObject*, engine::Vector2) { ShowPropTips(false); }

}  // namespace zt
