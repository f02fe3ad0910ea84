#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfWorldLevelRankItem;
class UIButton;
class UIGrid;
class UIItemNormalScr;
class UILabel;
class UIListView;

namespace pb {
class PBWorldLevelData;
}

// The world-level window: a tab per configured world level, the selected
// level's rank list with each rank's award, the player's own rank and award
// with the claim button, and the current world level's figures. The
// selection lives in WorldLevelManager; the panel keeps no world-level data.
class UIWorldLevelPanel : public UIPanelBase {
public:
    static constexpr const char* CurLevelPath = "Info/CurLevel";
    static constexpr const char* ProgressPath = "Info/Progress";
    static constexpr const char* ExpRatePath = "Info/ExpRate";
    static constexpr const char* TabListPath = "Tabs";
    static constexpr const char* RankListPath = "Ranks";
    static constexpr const char* MyRankPath = "Mine/Rank";
    static constexpr const char* AwardGridPath = "Mine/AwardGrid";
    static constexpr const char* AwardItemPath = "Mine/AwardItem";
    static constexpr const char* BackBtnPath = "BackBtn";
    static constexpr const char* ClaimBtnPath = "Mine/ClaimBtn";
    static constexpr const char* ClaimLabelPath = "Mine/ClaimBtn/Label";
    static constexpr const char* IntroduceBtnPath = "IntroduceBtn";
    // Static texts of the growth group.
    static constexpr const char* ExpUpKey = "WorldLevel_ExpUp";
    static constexpr const char* ExpDownKey = "WorldLevel_ExpDown";
    static constexpr const char* ProgressKey = "WorldLevel_Progress";
    static constexpr const char* MyRankKey = "WorldLevel_MyRank";
    static constexpr const char* ClaimedKey = "WorldLevel_Claimed";
    static constexpr const char* ClaimKey = "WorldLevel_Claim";

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override {}
    void OnRemove() override;

    void InitComponents();
    void InitLeftTab();
    void InitRightItems();
    void RefreshCurrentWorldLevel();
    void RefreshMyAward();
    void RefreshAwardBtn();
    void RefreshSelectTagWorldLevel();
    void RefreshLeft() {}
    void OnBtnBackClick();
    void OnBtngetAwardClick();
    void OnBtnIntroduceClick();

    // The bonus or reduction text with |expRate| / 10000 × 100 percent.
    static std::string ExpRateText(std::int32_t expRate);
    // Roles broken through against the number the level asks for.
    static std::string ProgressText(const pb::PBWorldLevelData& data, const ConfWorldLevelRankItem& row);

private:
    engine::Ref<UILabel> curLevelLabel_, progressLabel_, expRateLabel_, myRankLabel_, claimLabel_;
    engine::Ref<UIListView> tabList_, rankList_;
    engine::Ref<UIGrid> awardGrid_;
    engine::Ref<UIItemNormalScr> awardTemplate_;
    engine::Ref<UIButton> claimBtn_;
};

}  // namespace zt
