#pragma once

#include <string>

#include "features/activities/AchievementInfo.h"
#include "platform/engine/Object.h"
#include "ui/controls/UIListItem.h"

namespace zt {

class ClientEvent;
class TweenScale;
class UIButton;
class UIGrid;
class UIItemNormalScr;
class UIProgressBar;
class UISprite;

// One row of the achievement lists. On the list page (view 2) it shows the
// record of its index in the manager's filtered list, grows on a click to a
// progress bar (fewer than four conditions) or to its composed
// achievements, claims and shares; on the milestone pages (view 1) it shows
// one stage of a chain and opens the level panel's tips.
class UIAchievementItem : public UIListItem {
public:
    static constexpr const char* ClickPath = "Click";
    static constexpr const char* BackgroundPath = "Click/Bg";
    static constexpr const char* ProgressBlockPath = "Progress";
    static constexpr const char* ProgressBarPath = "Progress/Bar";
    static constexpr const char* CompositionPath = "Composition";
    static constexpr const char* CompositionGridPath = "Composition/Grid";
    static constexpr const char* CompositionTemplatePath = "Composition/Template";
    static constexpr const char* MileStoneMarkPath = "MileStone";
    static constexpr const char* RewardGridPath = "Rewards";
    static constexpr const char* RewardTemplatePath = "RewardTemplate";
    static constexpr const char* ShareButtonPath = "Share";
    static constexpr const char* TakeButtonPath = "Take";
    static constexpr const char* ClaimedPath = "Claimed";
    static constexpr const char* ClaimablePath = "Claimable";
    static constexpr int InProgressCode = 52411;
    // Static texts of the activity group.
    static constexpr const char* LevelKey = "Achievement_Level";
    static constexpr const char* ProgressKey = "Achievement_Progress";
    static constexpr const char* TimeKey = "Achievement_Time";
    static constexpr const char* TimeCaptionKey = "Achievement_TimeCaption";
    static constexpr const char* PointsKey = "Achievement_Points";
    static constexpr const char* BarCaptionKey = "Achievement_BarCaption";
    static constexpr const char* ShareLinkKey = "Achievement_ShareLink";
    static constexpr const char* DescFormat = "[{1}]{0}[-] {2}";
    static constexpr const char* DoneColour = "00ff00";
    static constexpr const char* OpenColour = "c8c8c8";

    void Awake() override;
    void Update() override;
    void OnInitItem() override;
    int GetWidthOrHeight() override;

    void OnClickSelf(engine::GameObject* clicked);
    void OnClickBtnTake();
    void OnClickBtnShare();
    void FlushSelect();

    const AchievementInfoPtr& record() const { return record_; }
    bool isExpanded() const { return expanded_; }
    bool isAnimating() const { return animating_; }

private:
    void BindList();
    void BindMileStone();
    void FlushTimeOrProgress();
    void FlushDesc();
    void FlushBtnTake();
    void FlushRewards();
    void ToggleTween();
    void RescaleTween();
    void FlushGridAch();
    void OnSelectEvent(const ClientEvent&) { FlushSelect(); }

    AchievementInfoPtr record_;
    bool expanded_ = false;
    bool animating_ = false;
    engine::Ref<TweenScale> mainTween_, progressTween_, compositionTween_;
    engine::Ref<UISprite> background_;
    engine::Ref<UIProgressBar> bar_;
    engine::Ref<UIGrid> compositionGrid_, rewardGrid_;
    engine::Ref<UIItemNormalScr> slot_, compositionTemplate_, rewardTemplate_;
    engine::Ref<engine::GameObject> mileStoneMark_, claimed_, claimable_;
    engine::Ref<UIButton> takeButton_, shareButton_;
};

}  // namespace zt
