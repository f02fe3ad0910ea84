/*
 * Shows one property change and fades itself out by age. The panel clones the row, calls Init for
 * texts and arrows, then Play to make it visible, and PlayMove whenever a newer row pushes it up.
 * Age grows in Update and is never reset, so a row serves for one showing. The row destroys itself
 * only after the panel has called DestroyWhenFaded.
 */
#include "features/growth/attributes/PropertyChangeItem.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenPosition.h"
#include "protocol/enums/attribute.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

ZT_SCRIPT(PropertyChangeItem, engine::MonoBehaviour) {
    t.Field("nameLabel", &PropertyChangeItem::nameLabel);
    t.Field("valueLabel", &PropertyChangeItem::valueLabel);
    t.Field("upArrow", &PropertyChangeItem::upArrow);
    t.Field("downArrow", &PropertyChangeItem::downArrow);
}

void PropertyChangeItem::Init(int propertyType, int change) {
    if (UILabel* label = nameLabel.get()) {
        // A number outside the enum has no name, so the string lookup is made with an empty key.
        const std::string key = pb::PBEntityProp_IsValid(propertyType)
                                    ? pb::PBEntityProp_Name(static_cast<pb::PBEntityProp>(propertyType))
                                    : std::string();
        label->set_text(Singleton<StaticStringMgr>::GetInstance()->GetStaticString(1, key));
    }
    if (UILabel* label = valueLabel.get()) {
        // The magnitude in 64 bits: the change may be INT32_MIN.
        label->set_text(change < 0 ? runtime::Format(NegativeFormat, -static_cast<long long>(change))
                                   : runtime::Format(PositiveFormat, change));
    }
    UIWidget* up = upArrow.get();
    UIWidget* down = downArrow.get();
    // The arrows are switched only as a pair; if either is missing, the other stays as the prefab
    // has it.
    if (up && down) {
        up->gameObject()->SetActive(change >= 0);
        down->gameObject()->SetActive(change < 0);
    }
}

void PropertyChangeItem::Play() {
    transform()->SetLocalScale(engine::Vector3::one());
    gameObject()->SetActive(true);
}

void PropertyChangeItem::PlayMove(float duration, const engine::Vector3& target) {
    // The target is a local position, and the tween starts from where the row is now, so a new
    // call can take over a move still under way.
    TweenPosition::Begin(gameObject(), duration, target);
}

void PropertyChangeItem::Update() {
    age_ += engine::Time::deltaTime();
    if (age_ < FadeDelay) return;
    // Begun again each frame from wherever the alpha is now.
    TweenAlpha::Begin(gameObject(), FadeDuration, 0.0f);
    // Faded turns true at 1.0 + 0.3 = 1.3 seconds of age. A row still in the panel's list is not
    // flagged and stays until ReleaseRows handles it.
    if (destroyWhenFaded_ && Faded()) engine::Object::Destroy(gameObject());
}

}  // namespace zt
