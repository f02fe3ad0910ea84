/*
 * Stacks rule entries by a running offset shared by the whole class: each item takes the current
 * offset, then adds its own height for the next. SetRuleItem must therefore be called in display
 * order, after the offset was set to 0 for a new list.
 */
#include "ui/controls/UIRuleItem.h"

#include "config/ConfOpenFunctionConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "richtext/strings/StringEnricherMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIRuleItem, engine::MonoBehaviour) {}

float UIRuleItem::nextOffset = 0.0f;

void UIRuleItem::Awake() {
    static const bool registered = [] {
        // The hook zeroes the offset on a state reset; the local static registers it once, not per
        // item.
        engine::StaticState::AddResetHook([] { nextOffset = 0.0f; });
        return true;
    }();
    (void)registered;
    cachedTransform = transform();
    titleLabel = ObjectCommon::AddChildComponent<UILabel>(gameObject(), TitlePath);
    contentLabel = ObjectCommon::AddChildComponent<UILabel>(gameObject(), ContentPath);
}

void UIRuleItem::SetRuleItem(const ConfRuleItem* ruleItem) {
    if (!ruleItem) return;
    if (titleLabel) titleLabel->set_text(StringEnricherMgr::EnrichString(ruleItem->title()));
    if (contentLabel) contentLabel->set_text(StringEnricherMgr::EnrichString(ruleItem->content()));
    // Comes after the texts, since the height is measured from the printed content.
    SetHeight();
}

void UIRuleItem::SetHeight() {
    // Y grows upwards, hence the minus: contents 100 and 40 high put three items at 0, -160 and
    // -260.
    if (cachedTransform) cachedTransform->SetLocalPosition(engine::Vector3(0.0f, -nextOffset, 0.0f));
    nextOffset += GetItemHeight();
}

float UIRuleItem::GetItemHeight() {
    if (!contentLabel) return Padding;
    return contentLabel->printedSize().y + Padding;
}

}  // namespace zt
