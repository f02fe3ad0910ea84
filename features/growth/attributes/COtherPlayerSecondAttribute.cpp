/*
 * Shows the viewed player's second attributes as plain numbers. Start finds the labels and the
 * configuration; each show turns the configured keys into property numbers with ParseProp and
 * reads their values from PlayerInfoPanelManager. A configuration that is null at start stays null
 * until InitList runs again, and Flush then writes nothing.
 */
#include "features/growth/attributes/COtherPlayerSecondAttribute.h"

#include <charconv>
#include <string>

#include "config/ConfItemDigit.h"
#include "features/growth/attributes/CAttributeTabPanel.h"
#include "features/social/PlayerInfoPanelManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "protocol/enums/attribute.pb.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(COtherPlayerSecondAttribute, UIPanelBase) {}

void COtherPlayerSecondAttribute::InitList() {
    labels_.clear();
    for (const char* path : ValuePaths) labels_.emplace_back(ObjectCommon::GetChildUILabel(gameObject(), path));
    configuration_ = CAttributeTabPanel::GetConfPackPropAttributes();
}

int COtherPlayerSecondAttribute::ParseProp(std::string_view key) {
    pb::PBEntityProp prop;
    // The enum name is tried first; only text that is no member name is read as a number.
    if (pb::PBEntityProp_Parse(std::string(key), &prop)) return prop;
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole key must be digits with an optional minus: "12" gives 12, while "12a" stops at the
    // "a" and falls through to PROPERTY_END, as do an empty key and a number too large for int.
    // The number is not checked against the enum.
    if (error == std::errc() && end == key.data() + key.size() && !key.empty()) return number;
    return pb::PROPERTY_END;
}

void COtherPlayerSecondAttribute::Flush() {
    if (labels_.empty() || !configuration_ || !configuration_->base_attributes()) return;
    const std::vector<ConfPackPropInfo>& parts = configuration_->base_attributes()->base_parts();
    const auto* viewed = Singleton<PlayerInfoPanelManager>::GetInstance();
    for (std::size_t i = 0; i < labels_.size() && i < parts.size(); ++i)
        if (labels_[i]) labels_[i]->set_text(std::to_string(viewed->GetPropValueByType(ParseProp(parts[i].prop_id()))));
}

}  // namespace zt
