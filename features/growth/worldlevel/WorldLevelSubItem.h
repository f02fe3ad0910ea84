#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Object.h"
#include "protocol/records/player.pb.h"
#include "ui/controls/UIListItem.h"

namespace zt {

class ExUIRichLabel;
class UIGrid;
class UIHeadIcon;
class UIItemNormalScr;
class UILabel;
class UISprite;

// One rank row of the world-level panel. Row i shows rank i + 1: the role
// whose rank_id is that rank (an empty rank shows the configured tip), the
// rank as a number or, for the top three, a sprite, and the rank's award.
class WorldLevelSubItem : public UIListItem {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* RankLabelPath = "Rank";
    static constexpr const char* RankSpritePath = "RankSprite";
    static constexpr const char* AwardGridPath = "AwardGrid";
    static constexpr const char* AwardItemPath = "AwardItem";
    static constexpr const char* TipPath = "Tip";
    static constexpr const char* RankSpritePrefix = "worldlevel_rank_";

    void OnInitItem() override;
    void FillItem();
    void OnHeadIconClick();
    void OnSelfClick() {}

    // Empties the grid, then fills it with the award that rank of that world
    // level is configured with, one copy of the template per item.
    static void FillAwards(UIGrid* grid, const UIItemNormalScr* slotTemplate, std::int32_t level, std::int32_t rank);

    // A copy: a newer rank answer replaces the one it came from.
    std::optional<pb::PBPlayerMainData> roleData;

private:
    engine::Ref<UILabel> nameLabel_, tipLabel_;
    engine::Ref<UIHeadIcon> headIcon_;
    engine::Ref<ExUIRichLabel> rankLabel_;
    engine::Ref<UISprite> rankSprite_;
    engine::Ref<UIGrid> awardGrid_;
    engine::Ref<UIItemNormalScr> awardTemplate_;
    bool bound_ = false;
};

}  // namespace zt
