/*
 * Writes the own player's configured first attributes into the window's labels. Labels are looked
 * up at start and paired by index with the base1 entries; each show turns an entry's key into text
 * by the grid cell's rule. Until InitList has run the label list is empty and Flush writes
 * nothing.
 */
#include "features/growth/attributes/CFirstAttribute.h"

#include "config/ConfItemDigit.h"
#include "features/growth/attributes/CAttributeGrid.h"
#include "features/growth/attributes/CAttributeTabPanel.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(CFirstAttribute, UIPanelBase) {}

void CFirstAttribute::InitList() {
    labels_.clear();
    for (const char* path : ValuePaths) labels_.emplace_back(ObjectCommon::GetChildUILabel(gameObject(), path));
}

void CFirstAttribute::Flush() {
    const PlayerEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    const ConfPackPropAttributes* configuration = CAttributeTabPanel::GetConfPackPropAttributes();
    // User and configuration are looked up again on each call, so a missing one skips just this
    // refresh and leaves the old texts.
    if (!user || !configuration || !configuration->base1_attributes()) return;
    const std::vector<ConfPackPropInfo>& parts = configuration->base1_attributes()->base1_parts();
    for (std::size_t i = 0; i < labels_.size() && i < parts.size(); ++i) {
        // GetVal takes the key by non-const reference, so it is given a local string.
        std::string key = parts[i].prop_id();
        if (labels_[i]) labels_[i]->set_text(GetVal(user, key));
    }
}

std::string CFirstAttribute::GetVal(const PlayerEntity* entity, std::string& key) {
    return CAttributeGrid::GetVal(entity, key);
}

}  // namespace zt
