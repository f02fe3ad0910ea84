/*
 * Shows the own player's second attributes by the same value rule as the grid cells. Start
 * collects the labels, the configuration and the user entity's id in one step that either
 * completes or leaves the label list empty. Each show looks the entity up by that id and writes
 * the configured entries to the labels in index order.
 */
#include "features/growth/attributes/CSecondAttribute.h"

#include "config/ConfItemDigit.h"
#include "features/growth/attributes/CAttributeGrid.h"
#include "features/growth/attributes/CAttributeTabPanel.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"

namespace zt {

ZT_SCRIPT(CSecondAttribute, UIPanelBase) {}

void CSecondAttribute::InitList() {
    labels_.clear();
    std::vector<engine::Ref<UILabel>> found;
    for (const char* path : ValuePaths) {
        UILabel* label = ObjectCommon::GetChildUILabel(gameObject(), path);
        // The labels are gathered in a local list, so one missing child leaves labels_ empty, not
        // half filled, and Flush does nothing. Configuration and id are not set in that case
        // either.
        if (!label) return;
        found.emplace_back(label);
    }
    labels_ = std::move(found);
    configuration_ = CAttributeTabPanel::GetConfPackPropAttributes();
    userId_ = Singleton<EntityManager>::GetInstance()->get_userEntityId();
}

void CSecondAttribute::Flush() {
    // An id of 0 means no user entity was known at start, so no lookup is made.
    const auto* user = userId_ ? Singleton<EntityManager>::GetInstance()->GetEntity<PlayerEntity>(userId_) : nullptr;
    if (!user || !configuration_ || !configuration_->base_attributes() || labels_.empty()) return;
    const std::vector<ConfPackPropInfo>& parts = configuration_->base_attributes()->base_parts();
    for (std::size_t i = 0; i < labels_.size() && i < parts.size(); ++i) {
        std::string key = parts[i].prop_id();
        if (labels_[i]) labels_[i]->set_text(GetVal(user, key));
    }
}

std::string CSecondAttribute::GetVal(const PlayerEntity* entity, std::string& key) {
    return CAttributeGrid::GetVal(entity, key);
}

}  // namespace zt
