#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/UIPanelBase.h"

namespace zt::pb {
class PBPlayerMainData;
}

namespace zt {

class UIGrid;
class UIHeadIcon;
class UILabel;

// One member's head on the entry check, with a check mark once he confirmed
// (the captain from the start).
class UITeamEnterMemberInfo : public engine::MonoBehaviour {
public:
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* CheckPath = "Check";

    void Awake() override;
    void SetData(const pb::PBPlayerMainData* data);
    void SetCheck(int id);

    int roleId = 0;
    engine::Ref<UIHeadIcon> head;
    engine::Ref<UILabel> nameLabel;
    engine::Ref<engine::GameObject> checkMark;
};

// The entry check before the team enters its target together: the target,
// a head per member marked as they confirm, the captain's cancel or a
// member's accept and refuse buttons, and a countdown. At the deadline a
// member who has not answered refuses, and the panel closes; the way back
// to login (1403) closes it without an answer.
class UIteam_enter_panel : public UIPanelBase {
public:
    static constexpr const char* TargetPath = "Target";
    static constexpr const char* HintPath = "Hint";
    static constexpr const char* GridPath = "Members";
    static constexpr const char* CaptainGroupPath = "Captain";
    static constexpr const char* CancelBtnPath = "Captain/CancelBtn";
    static constexpr const char* MemberGroupPath = "Member";
    static constexpr const char* RefuseBtnPath = "Member/RefuseBtn";
    // The refuse button's countdown sits where the panel's hint does.
    static constexpr const char* RefuseCountdownPath = "Member/RefuseBtn/Hint";
    static constexpr const char* AcceptBtnPath = "Member/AcceptBtn";
    static constexpr const char* WaitingGroupPath = "Waiting";
    static constexpr const char* WaitingCountdownPath = "Waiting/Countdown";
    // Team texts (group 11): the hint, the refuse countdown with its
    // placeholder, and the waiting countdown's one-argument format.
    static constexpr const char* HintKey = "TeamEnterHint";
    static constexpr const char* RefuseCountdownKey = "TeamEnterRefuseCountdown";
    static constexpr const char* RefusePlaceholder = "#time#";
    static constexpr const char* WaitingCountdownKey = "TeamEnterWaitingCountdown";

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void Update() override;

    void HandleClientEvent(const ClientEvent& ev);
    void SetBtnActive(bool active);
    void FreshLabels();
    void OnCaptainCancelEnter();
    void OnMemberAcceptEnter();
    void OnMemberCancelEnter();

    float get_deadline() const { return deadline; }
    bool get_open() const { return open; }
    const std::vector<engine::Ref<UITeamEnterMemberInfo>>& Slots() const { return slots; }

    engine::Ref<UILabel> targetLabel;
    engine::Ref<UILabel> hintLabel;
    engine::Ref<UIGrid> grid;
    engine::Ref<engine::GameObject> captainGroup;
    engine::Ref<engine::GameObject> memberGroup;
    engine::Ref<engine::GameObject> waitingGroup;
    engine::Ref<UILabel> refuseCountdown;
    engine::Ref<UILabel> waitingCountdown;
    engine::Ref<engine::GameObject> refuseBtn;
    engine::Ref<engine::GameObject> acceptBtn;

private:
    std::vector<engine::Ref<UITeamEnterMemberInfo>> slots;
    float deadline = 0.0f;
    bool open = false;
    bool captain = false;
    bool answered = false;
};

}  // namespace zt
