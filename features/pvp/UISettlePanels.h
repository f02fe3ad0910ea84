/*
 * Declares the result windows of a dungeon: victory, its bonus-tag row, the full award list and
 * failure. Child paths, text keys and the victory countdown lengths are constants here, so a
 * renamed child or text key must be matched in this place. OnStart, or Awake for the tag row,
 * turns the paths into the engine::Ref fields that the other methods use. Each result screen also
 * keeps the session its countdown began in, and its private methods use that to end a countdown
 * that has outlived its session.
 */
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/ClientEventManager.h"
#include "platform/engine/Object.h"
#include "protocol/records/fight.pb.h"
#include "ui/UIListItem.h"
#include "ui/UIPanelBase.h"

namespace zt {

// Forward declarations are enough here, because these types are held through engine::Ref or named
// in a reference parameter; a member by value would need the full type.
class UIGrid;
class UIItemNormalScr;
class UILabel;
class UIListView;
struct ExpAddItemSort;

// The victory screen of a dungeon: experience, coins, up to four won items,
// the bonus tags and a leave countdown in the form of the settlement kind.
class UIvictory_single_panel : public UIPanelBase {
public:
    static constexpr const char* ShowAllPath = "Award/BtnShowAll";
    static constexpr const char* GridPath = "Award/Grid";
    static constexpr const char* NoAwardPath = "NoAward";
    // {0}: the slot number, 1 to 4.
    static constexpr const char* SlotPathFormat = "Award/Grid/Item{0}";
    static constexpr const char* ExpLabelPath = "Exp";
    static constexpr const char* CoinLabelPath = "Coin";
    static constexpr const char* ExpAddListPath = "ExpAdd";
    static constexpr const char* CommonNodePath = "Common";
    static constexpr const char* LeaveBtnPath = "Common/BtnLeave";
    static constexpr const char* JianmenNodePath = "Jianmen";
    static constexpr const char* JianmenTipPath = "Jianmen/Tip";
    static constexpr const char* JianmenStateBtnPath = "Jianmen/BtnState";
    static constexpr const char* RuqinNodePath = "Ruqin";
    static constexpr const char* RuqinTipPath = "Ruqin/Tip";
    static constexpr const char* RuqinStateBtnPath = "Ruqin/BtnLeave";
    static constexpr const char* XinmoNodePath = "Xinmo";
    static constexpr const char* XinmoLeaveBtnPath = "Xinmo/BtnLeave";
    static constexpr const char* XinmoNextBtnPath = "Xinmo/BtnNext";
    // The text of a button, under it.
    static constexpr const char* ButtonLabelPath = "Label";
    // Must match the number of Item children in the grid; it is also the limit above which the
    // show-all button appears.
    static constexpr int SlotCount = 4;
    // Group 10: {0} the amount.
    static constexpr int TextGroup = 10;
    static constexpr const char* AmountKey = "SettleAmount";
    // Group 10: {0} seconds left, on every leave button and the failure screen.
    static constexpr const char* LeaveCountdownKey = "SettleLeaveCountdown";
    static constexpr const char* JianmenLeaveKey = "SettleJianmenLeave";
    static constexpr const char* JianmenContinueKey = "SettleJianmenContinue";
    // {0} takes the leave or continue text, {1} the seconds left.
    static constexpr const char* JianmenButtonFormat = "{0}({1})";
    // Each length is both the timer's duration and the figure its tick counts down from, so both
    // uses must read the same constant.
    static constexpr float CommonSeconds = 15.0f, JianmenSeconds = 10.0f, RuqinSeconds = 15.0f, XinmoSeconds = 15.0f;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;
    void OnRemove() override;

    void ShowSettleInfo();
    void ShowExpAddTags(const std::vector<ExpAddItemSort>& tags);
    void OnShowAllBtnClick();
    // Runs from the leave buttons and as the end of the Common, Ruqin and Xinmo countdowns, so it
    // must work without a click.
    void OnLeaveDungeon();
    void OnLeaveBtnClick();
    void OnJianmenStateClick();
    void OnJianmenState();
    void OnRuqinStateClick();
    void OnXinmoLeaveBtnClick();
    void OnXinmoNextBtnClick();
    void OnChangeSceneStartEvent(const ClientEvent& event);

    void OnCommonTick(float elapsed);
    void OnJianmenTick(float elapsed);
    void OnRuqinTick(float elapsed);
    void OnXinmoTick(float elapsed);
    void OnAllEntityRemoved(const ClientEvent& event);

    engine::Ref<engine::GameObject> showAllBtn, awardNode, noAwardNode, commonNode, leaveBtn, jianmenNode, jianmenStateBtn,
        ruqinNode, ruqinStateBtn, xinmoNode, xinmoLeaveBtn, xinmoNextBtn;
    engine::Ref<UIGrid> itemGrid;
    // One entry for each slot number, in order; an entry is null when its child is missing.
    std::vector<engine::Ref<UIItemNormalScr>> itemSlots;
    engine::Ref<UILabel> expLabel, coinLabel, jianmenTipLabel, ruqinTipLabel;
    engine::Ref<UIListView> expAddList;

private:
    void InitComponents();
    void StopCommon();
    void StopJianmen();
    void StopRuqin();
    void StopXinmo();
    // True, with the countdown stopped and the screen and its award list
    // closed, once the session the countdown began in has ended.
    bool SessionOver();
    void EndWithTheSession();

    // GameSession::Current() as ShowSettleInfo last read it. Each tick compares the two, and a
    // difference means the countdown belongs to an ended session.
    int countdownSession_ = 0;
};

// One bonus tag: the active text with the bonus value, or the inactive one.
class ExpAddTagItem : public UIListItem {
public:
    static constexpr const char* ActiveLabelPath = "Active/Label";
    static constexpr const char* InactiveLabelPath = "Inactive/Label";

    void Awake() override;
    void OnInitItem() override;
    // Does nothing unless both labels exist, so one parent is never shown without the other being
    // hidden.
    void SetLableParent(const engine::Ref<UILabel>& shown, const engine::Ref<UILabel>& hidden);

    engine::Ref<UILabel> activeLabel, inactiveLabel;
    std::optional<pb::PBAddition> boundAddition;
    // The raw value in hundredths of the figure that goes into the active text.
    float additionValue = 0.0f;
};

// Every item won, coins included.
class UIcheckallaward_panel : public UIPanelBase {
public:
    static constexpr const char* ExitPath = "BtnExit";
    static constexpr const char* ListPath = "List";

    void OnStart() override;
    void OnShow() override;
    void OnRemove() override;
    void ShowAllTrophy();
    void OnExitBtnClick();

    engine::Ref<UIListView> trophyList;
};

// The failure screen: the lose reason, a countdown to leaving and four
// suggestions.
class UIMessionFailedPanel : public UIPanelBase {
public:
    static constexpr const char* ReasonPath = "Reason";
    static constexpr const char* CountdownPath = "Countdown";
    static constexpr std::array<const char*, 5> TextPaths{"Text1", "Text2", "Text3", "Text4", "Text5"};
    // Paired with TextPaths by index, so both arrays must keep the same length and order.
    static constexpr std::array<const char*, 5> TextKeys{"SettleFailText1", "SettleFailText2", "SettleFailText3",
                                                         "SettleFailText4", "SettleFailText5"};
    static constexpr std::array<const char*, 3> DecorationPaths{"Deco1", "Deco2", "Indicator"};
    static constexpr const char* LeavePath = "BtnLeave";
    // The order matters: OnStart binds indices 0 to 3 to OnOption1Click through OnOption4Click.
    static constexpr std::array<const char*, 4> OptionPaths{"Option1", "Option2", "Option3", "Option4"};
    static constexpr int OptionCode = 50007;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;
    void OnRemove() override;

    void ShowFailedInfo();
    void OnCountdownTick(float elapsed);
    void OnLeaveBtnClick();
    void CloseMessionFailedPanel();
    void OnOption1Click();
    void OnOption2Click();
    void OnOption3Click();
    void OnOption4Click();
    void OnChangeSceneStartEvent(const ClientEvent& event);
    void OnAllEntityRemoved(const ClientEvent& event);

    engine::Ref<UILabel> reasonLabel, countdownLabel;
    std::vector<engine::Ref<UILabel>> textLabels;
    std::vector<engine::Ref<engine::GameObject>> decorations;
    // Ticks shown so far in this countdown, not seconds; Clear sets it back to 0 on close.
    int tickCount = 0;

private:
    void StopCountdown();
    // Called from OnClose; it resets the texts and the tick count but leaves the timer alone.
    void Clear();
    // As the victory screen's: the countdown ends with its session.
    bool SessionOver();
    void EndWithTheSession();

    // Set just before the timer starts, for the same comparison as on the victory screen.
    int countdownSession_ = 0;
};

}  // namespace zt
