#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Object.h"
#include "protocol/records/boss.pb.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class CCurrencyTopPanel;
class TweenPosition;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UIProgressBar;
class UISprite;
class ZtUIAvatar;

// The wild-boss window: the bosses on the left, the selected boss's model,
// details and first four rewards in the middle, and its lines in a list
// that slides in and out, from which the player travels to a line.
class UIWildBossPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIwildboss_panel";
    static constexpr int SelectEvent = 6551;
    static constexpr const char* CurrencyPath = "CurrencyTop";
    static constexpr const char* BossListPath = "BossList";
    static constexpr const char* LineListPath = "Lines/LineList";
    static constexpr const char* LineTweenPath = "Lines";
    static constexpr const char* AvatarPath = "Detail/Avatar";
    static constexpr const char* NamePath = "Detail/Name";
    static constexpr const char* LevelPath = "Detail/Level";
    static constexpr const char* ScenePath = "Detail/Scene";
    static constexpr const char* LineCountPath = "Detail/LineCount";
    static constexpr const char* FlushTimePath = "Detail/FlushTime";
    static constexpr const char* AwardPathFormat = "Detail/Award/Slot{0}";
    static constexpr const char* TipsPath = "BtnTips";
    static constexpr const char* HidePath = "BtnHide";
    static constexpr const char* ExitPath = "BtnExit";
    static constexpr const char* GotoPath = "BtnGoto";
    static constexpr int AwardSlots = 4;
    // (number, word) and (alive, all).
    static constexpr const char* NumberWordFormat = "{0}{1}";
    static constexpr const char* LineCountFormat = "{0}/{1}";
    // The level word of group 19.
    static constexpr int LevelWordGroup = 19;
    static constexpr const char* LevelWordKey = "WildBossLevel";

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void OnRegisterEvent() override;

    void OnBossDataChange(const ClientEvent&) { ShowBossInfo(); }
    void OnSelectIndexChange(const ClientEvent& e);
    void OnTweenFinished();
    void OnExitBtnClick();
    void OnHideBtnClick();
    void OnTipsBtnClick();
    void OnGotoBtnClick();

    void ShowBossInfo();
    void ShowBossDetail(const pb::PBWildBossData& data);
    void ShowBossAward(const google::protobuf::RepeatedPtrField<pb::PBPropsInfo>& list);
    void ShowBossLines(int bossId);

    engine::Ref<CCurrencyTopPanel> currencyTop;
    engine::Ref<UIListView> bossListView, lineListView;
    engine::Ref<TweenPosition> lineTween;
    engine::Ref<ZtUIAvatar> bossAvatar;
    engine::Ref<UILabel> bossNameLabel, bossLevelLabel, sceneNameLabel, lineCountLabel, flushTimeLabel;
    std::array<engine::Ref<UIItemNormalScr>, AwardSlots> awardItems;
    engine::Ref<engine::GameObject> tipsBtn, hideBtn, exitBtn, gotoBtn;
    std::int32_t selectedBossId = 0;
    bool linesHidden = true;
};

// One boss of the window's list: icon, name in the boss's colour, level,
// state text and the reminder dot; selecting it cancels the reminder.
class UIWildBossItem : public UIListItem {
public:
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* StatePath = "State";
    static constexpr const char* SelectPath = "Select";
    static constexpr const char* DotPath = "RedDot";

    void Awake() override;
    void OnInitItem() override;
    void SetSelect(bool selected) override;
    void ShowBoss();
    void SetPushState(bool on);
    void OnBossBtnClick();

    engine::Ref<UISprite> bossIcon;
    engine::Ref<UILabel> bossNameLabel, bossLevelLabel, bossStateLabel;
    engine::Ref<engine::GameObject> selectMark, pushDot;
    bool pushState = false;
    // The boss this row shows; none after data of another kind.
    std::optional<pb::PBWildBossData> data;
};

// One line of the selected boss: the line, its health or that it is dead;
// a tap closes the window and travels to the boss on that line.
class UIWildBossLineItem : public UIListItem {
public:
    static constexpr const char* LinePath = "Line";
    static constexpr const char* DeadPath = "Dead";
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* HpPath = "Hp";
    static constexpr const char* LineWordKey = "WildBossLine";
    static constexpr float StopDistance = 35.0f;

    void Awake() override;
    void OnInitItem() override;
    void ShowBossLine();
    void OnBossBtnClick();

    engine::Ref<UILabel> lineLabel, deadLabel;
    engine::Ref<UISprite> bossIcon;
    engine::Ref<UIProgressBar> hpBar;
    std::optional<pb::PBWildBossData> data;
};

}  // namespace zt
