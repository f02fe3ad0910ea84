#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/runtime/DateTime.h"
#include "protocol/records/guild.pb.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfChallengeTime;
class UIButton;
class UIItemNormalScr;
class UILabel;

// One challenge time of a day: its button shows hour and minute, is greyed
// and refuses clicks when the chosen guild has that time taken already.
class UIKickTime : public engine::MonoBehaviour {
public:
    using Callback = std::function<void(runtime::DateTime)>;
    static constexpr const char* TextFormat = "{0}:{1}";

    void Awake() override { Init(); }
    void SetTime(runtime::DateTime dateTime, Callback callback);
    void OnClick();

    runtime::DateTime dateTime;

private:
    void Init();

    bool inited_ = false;
    engine::Ref<UIButton> button_;
    Callback callback_;
};

// One configured challenge day of the war book: its date from today and up
// to three of its times.
class UIKickDate : public engine::MonoBehaviour {
public:
    static constexpr const char* LabelPath = "Label";
    static constexpr const char* TimePathFormat = "Time{0}";
    static constexpr int TimeCount = 3;
    // Weekday name, month, day.
    static constexpr const char* DayFormat = "{0} {1}/{2}";

    void Awake() override { Init(); }
    // Without an entry the day is hidden.
    void SetDate(const ConfChallengeTime* entry, const UIKickTime::Callback& callback);

    // The next date (today included) falling on `weekDay` (0 Sunday), with
    // the time of day of now.
    static runtime::DateTime GetDateTime(std::int32_t weekDay);
    // That date at the hour and minute of an "hh:mm:ss" text, 0 seconds.
    static runtime::DateTime GetDateTime(std::int32_t weekDay, const std::string& hh24miss);

private:
    void Init();

    bool inited_ = false;
    engine::Ref<UILabel> label_;
    std::vector<engine::Ref<UIKickTime>> times_;
};

// The war book: the leader picks one free challenge time of the configured
// days and sends it to the chosen guild.
class UIkickguild_warbook_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIkickguild_warbook_panel";
    static constexpr const char* ExitBtnPath = "BtnExit";
    static constexpr const char* SendBtnPath = "BtnSend";
    static constexpr const char* CancelBtnPath = "BtnCancel";
    static constexpr const char* SelectBtnPath = "BtnSelect";
    static constexpr const char* TargetNamePath = "TargetName";
    static constexpr const char* SelectedTimePath = "SelectedTime";
    static constexpr const char* CostPath = "Cost";
    static constexpr const char* DayPathFormat = "Days/Day{0}";
    static constexpr int DayCount = 2;
    static constexpr const char* SelectedTimeFormat = "yyyy-MM-dd HH:mm";
    static constexpr int CodeNoTimeChosen = -50821;

    void OnStart() override;
    void OnShow() override;

    void ShowWarBook(const pb::PBGuildBrief& brief);
    void ShowDateTime();
    void HandleSelectTime(runtime::DateTime dateTime);
    void OnSendBtnClick();
    void OnExitBtnClick();

    std::int32_t selectedTime = 0;
    std::optional<pb::PBGuildBrief> target;

private:
    engine::Ref<UILabel> targetName_, selectedTimeLabel_;
    engine::Ref<UIItemNormalScr> cost_;
    std::vector<engine::Ref<UIKickDate>> days_;
};

}  // namespace zt
