#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ClientEvent;
class ConfLevelAwardList;
class UIButton;
class UIGrid;
class UIItemNormalScr;
class UILabel;
class UIScrollView;
class UISprite;

// One level award row: its text, the player's and the target level, the
// award's items and the claim button, locked-looking below the level (a tap
// then names the level) and hidden behind the claimed marker once claimed.
class LevelAwardItem : public engine::MonoBehaviour {
public:
    static constexpr const char* DesPath = "Des";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* AwardGridPath = "Awards";
    static constexpr const char* SlotTemplatePath = "SlotTemplate";
    static constexpr const char* ClaimBtnPath = "BtnGet";
    static constexpr const char* ClaimedPath = "Claimed";
    static constexpr const char* LockedSprite = "btn_gray";
    static constexpr const char* ReadySprite = "btn_yellow";
    static constexpr int LevelTooLowCode = 50402;

    void Awake() override { Initialization(); }
    void Initialization();
    void Init(const ConfLevelAwardList* row, int playerLevel);
    void ShowLevelDes();
    void ShowBtnState();
    void ShowAwardList();
    int GetItemTypeNum() const;
    void ClickGetAward();

    std::int32_t targetLevel() const { return targetLevel_; }
    UILabel* desLabel() const { return des_.get(); }
    UILabel* levelLabel() const { return level_.get(); }
    UIButton* claimButton() const { return claim_.get(); }
    UISprite* claimSprite() const { return claimSprite_.get(); }
    engine::GameObject* claimedMarker() const { return claimed_.get(); }
    UIGrid* awardGrid() const { return awards_.get(); }

private:
    bool initialized_ = false;
    engine::Ref<UILabel> des_, level_;
    engine::Ref<UIGrid> awards_;
    engine::Ref<UIItemNormalScr> slotTemplate_;
    engine::Ref<UIButton> claim_;
    engine::Ref<UISprite> claimSprite_;
    engine::Ref<engine::GameObject> claimed_;
    const ConfLevelAwardList* row_ = nullptr;
    int playerLevel_ = 0;
    std::int32_t targetLevel_ = 0;
};

// The level-award page of the welfare window: one row per configured award,
// unclaimed ones first, each group by target level. Redraws on a claim (8572)
// and a level change (125), refreshing the HUD's red points first.
class UILevelAwardPanel : public UIPanelBase {
public:
    static constexpr const char* ScrollPath = "Scroll";
    static constexpr const char* GridPath = "Scroll/Grid";
    static constexpr const char* RowTemplatePath = "RowTemplate";
    static constexpr int LevelChangedEvent = 125;

    void OnStart() override { Initialization(); }
    void Initialization();
    void OnShow() override;
    void OnRegisterEvent() override;
    void OnClose() override {}
    void OnRemove() override {}
    void OnFlushList(const ClientEvent&);
    void OnLevelUpFlush(const ClientEvent&);
    void Init();
    void ShowList();

    UIGrid* grid() const { return grid_.get(); }
    int shownLevel() const { return playerLevel_; }

private:
    engine::Ref<UIGrid> grid_;
    engine::Ref<UIScrollView> scroll_;
    engine::Ref<engine::GameObject> rowTemplate_;
    int playerLevel_ = 0;
};

}  // namespace zt
