/*
 * Fills three labels with a title's description, its way of being obtained and its attribute
 * lines. The texts come from string tables by the keys in the config row, and the attributes are
 * joined into one multi-line string. Percentage attributes are converted from their stored number,
 * the others are printed as stored.
 */
#include "features/fashion/UITitleContentItem.h"

#include <charconv>
#include <string>

#include "config/ConfJianHunConfig.h"
#include "config/ConfTitle.h"
#include "features/fashion/TitleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UITitleContentItem, engine::MonoBehaviour) {}

void UITitleContentItem::Init() {
    if (initialized_) return;
    initialized_ = true;
    descLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), DescPath);
    obtainLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), ObtainPath);
    attrsLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), AttrsPath);
}

void UITitleContentItem::SetTitleContent(const ConfTitle* conf) {
    // Looks up the labels here as well, so content can be set before Awake has run; the guard in
    // Init makes the second call free.
    Init();
    if (!conf) return;
    StaticStringMgr* texts = StaticStringMgr::GetInstance();
    if (descLabel) descLabel->set_text(texts->GetStaticString(0, conf->depict()));
    if (obtainLabel) obtainLabel->set_text(texts->GetStaticString(0, conf->obtain()));
    if (!conf->attr_item()) return;
    std::string text;
    bool first = true;
    for (const ConfChildAttrNode& attr : conf->attr_item()->attr_node()) {
        // The separator goes in front of all lines but the first, so three attributes give two
        // line breaks and none trails.
        if (!first) text += LineSeparator;
        first = false;
        const std::string name = texts->GetStaticString(1, attr.property_key());
        if (TitleManager::IsPercentageProperty(attr.property_key())) {
            const std::string& stored = attr.value();
            double value = 0;
            const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
            // The whole string must be a number: "1250" becomes 12.5 after the division, while
            // "12x" or an empty value counts as 0.
            if (error != std::errc() || end != stored.data() + stored.size()) value = 0;
            text += runtime::Format(PercentageLineFormat, name, value / 100.0);
        } else {
            text += runtime::Format(PlainLineFormat, name, attr.value());
        }
    }
    if (attrsLabel) attrsLabel->set_text(text);
}

}  // namespace zt
