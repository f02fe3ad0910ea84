/*
 * Fills the first attributes, maximum HP and level of the player being viewed. The labels are
 * found at start; each show reads the configured keys and asks PlayerInfoPanelManager for the
 * values, so that manager must hold the viewed player's data before the panel shows. The
 * configuration pointer is kept between shows.
 */
#include "features/growth/attributes/COtherPlayerFirstAttribute.h"

#include <string>

#include "config/ConfItemDigit.h"
#include "features/growth/attributes/CAttributeTabPanel.h"
#include "features/social/PlayerInfoPanelManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "protocol/enums/attribute.pb.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(COtherPlayerFirstAttribute, UIPanelBase) {}

void COtherPlayerFirstAttribute::InitList() {
    labels_.clear();
    for (const char* path : ValuePaths) labels_.emplace_back(ObjectCommon::GetChildUILabel(gameObject(), path));
    hp_ = ObjectCommon::GetChildUILabel(gameObject(), HpPath);
    level_ = ObjectCommon::GetChildUILabel(gameObject(), LevelPath);
}

void COtherPlayerFirstAttribute::Flush() {
    if (labels_.empty()) return;
    // Fetched on first use and then kept; while it is still null, each show tries again.
    if (!configuration_) configuration_ = CAttributeTabPanel::GetConfPackPropAttributes();
    // Leaving here also skips HP and level, which are written only after the attribute loop.
    if (!configuration_ || !configuration_->base1_attributes()) return;
    const std::vector<ConfPackPropInfo>& parts = configuration_->base1_attributes()->base1_parts();
    const auto* viewed = Singleton<PlayerInfoPanelManager>::GetInstance();
    for (std::size_t i = 0; i < labels_.size() && i < parts.size(); ++i)
        if (labels_[i]) labels_[i]->set_text(viewed->GetAttributeStr(parts[i].prop_id()));
    FlushHp();
    FlushExp();
}

void COtherPlayerFirstAttribute::FlushHp() {
    if (hp_)
        hp_->set_text(std::to_string(Singleton<PlayerInfoPanelManager>::GetInstance()->GetPropValueByType(pb::PROPERTY_MAX_HP)));
}

void COtherPlayerFirstAttribute::FlushExp() {
    if (!level_) return;
    const pb::PBPlayerMainData* main = Singleton<PlayerInfoPanelManager>::GetInstance()->GetPlayerMainData();
    // The manager returns null when it has no main data; the placeholder then replaces any level
    // left from a previously viewed player.
    level_->set_text(main ? std::to_string(main->role_level()) : std::string(UnknownLevelText));
}

}  // namespace zt
