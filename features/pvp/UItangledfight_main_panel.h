#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "features/items/ConsumeManager.h"
#include "platform/engine/Object.h"
#include "protocol/messages/battlefield.pb.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;
class UISprite;
class UIItemNormalScr;
class UIPlayerIcon;
class ZtUIAvatar;

// Shows entry k of `list` (item id, count) in slot k and hides the slots past
// the entries; without a list nothing changes. Shared by the tangled fight's
// windows.
void ShowTangledFightAwards(const std::vector<engine::Ref<UIItemNormalScr>>& slots,
                            const std::optional<std::vector<ConsumeInfo>>& list);
std::vector<ConsumeInfo> TangledFightPropsToAwards(const pb::PBPropsList& props);
// Runs `handler` on a click of `button`; a missing button is skipped.
void OnTangledFightClick(engine::GameObject* button, std::function<void()> handler);

// The tangled fight's match window: joins, time and awards of the activity,
// the own model, the match button with the matching progress and countdown,
// and twenty icons filling with the players matched so far.
class UItangledfight_main_panel : public UIPanelBase {
public:
    static constexpr std::int32_t ActivityId = 1001050003;
    static constexpr int FullProgressSeconds = 300;
    static constexpr int IconCount = 20;
    static constexpr int PlaceTries = 21;
    static constexpr float RefreshDelay = 3.0f, RefreshPeriod = 5.0f;
    static constexpr const char* CountDownPath = "CountDown";
    static constexpr const char* ProgressPath = "CountDown/Progress";
    static constexpr const char* TimeLabelPath = "CountDown/Time";
    static constexpr const char* ExitPath = "BtnExit";
    static constexpr const char* MatchPath = "BtnMatch";
    static constexpr const char* MatchLabelPath = "BtnMatch/Label";
    static constexpr const char* RulePath = "BtnRule";
    static constexpr const char* TimeDescPath = "TimeDesc";
    static constexpr const char* AvatarPath = "Avatar";
    static constexpr const char* MatcherPath = "Matcher";
    static constexpr const char* MatcherLabelPath = "Matcher/Count";
    static constexpr const char* JoinCountPath = "JoinCount";
    static constexpr const char* AwardPathFormat = "Award/Slot{0}";
    static constexpr const char* PlayerPathFormat = "Players/Player{0}";
    // Static texts of group 14.
    static constexpr const char* MatchingKey = "TangledFightMatching";
    static constexpr const char* IdleKey = "TangledFightMatch";
    static constexpr const char* FinishedKey = "ActivityMatchFinished";
    static constexpr const char* InTeamKey = "ActivityMatchInTeam";
    static constexpr const char* InTeamTitleKey = "ActivityMatchInTeamTitle";

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;
    void OnRemove() override { StopTimers(); }

    void ShowTangledFight();
    void ShowMatchInfo();
    void ShowMatchState(bool matching);
    void ShowMatchNum(bool matching);
    void ShowMatchTime(bool matching);
    void ShowMatchPlayer();
    void UpdateAllPlayer(const std::vector<pb::PBMatchRoleInfo>& players);
    void UpdatePlayer(int position, const pb::PBMatchRoleInfo& player);
    void ClearPlayer();

    void OnExitBtnClick();
    void OnRuleBtnClick();
    void OnMatchBtnClick();

    engine::Ref<engine::GameObject> countDownGroup, matcherGroup;
    engine::Ref<UISprite> progressSprite;
    engine::Ref<UILabel> timeLabel, matchLabel, timeDescLabel, matcherLabel, joinCountLabel;
    engine::Ref<ZtUIAvatar> avatar;
    std::vector<engine::Ref<UIItemNormalScr>> awardSlots;
    std::vector<engine::Ref<UIPlayerIcon>> playerIcons;

private:
    void OnMatchDataChange(const ClientEvent&);
    void OnMatchTypeChange(const ClientEvent&) { ShowMatchInfo(); }
    void OnCountdownTick(float);
    void OnCountdownEnd();
    void StopTimers();
    static void Join();
};

}  // namespace zt
