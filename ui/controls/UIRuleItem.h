#pragma once

#include "platform/engine/Component.h"

namespace zt {

class ConfRuleItem;
class UILabel;

// One rule of the rule panel: a title and a content text, stacked under the
// items placed before it.
class UIRuleItem : public engine::MonoBehaviour {
public:
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* ContentPath = "Content";
    // Room around the content text, and an item's height without one.
    static constexpr float Padding = 50.0f + 10.0f;

    void Awake() override;
    void SetRuleItem(const ConfRuleItem* ruleItem);
    // Placed at the shared offset, which then moves down by this item's height.
    void SetHeight();
    float GetItemHeight();

    // Distance from the top at which the next item goes; shared by all items.
    static float nextOffset;

    engine::Ref<engine::Transform> cachedTransform;
    engine::Ref<UILabel> titleLabel;
    engine::Ref<UILabel> contentLabel;
};

}  // namespace zt
