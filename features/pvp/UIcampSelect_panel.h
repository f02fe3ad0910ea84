#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/timer/vp_Timer.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class TweenAlpha;
class TweenPosition;
class UIButton;
class UILabel;
class UITextureController;
class UserEntity;

// Joining one of the two camps, or changing to the other one: side A shows
// camp 1 (entry 0 of the camp list), side B camp 2. A pick slides the
// content aside; confirming sends the join or the change. The change's level,
// cooldown (counted every frame) and cost are checked and shown here; the
// server checks them again.
class UIcampSelect_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIcampSelect_panel";
    static constexpr const char* ContentPath = "Content";
    static constexpr const char* SideAPath = "Content/SideA";
    static constexpr const char* SideBPath = "Content/SideB";
    // Under each side.
    static constexpr const char* TexturePath = "Texture";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* ChosenPath = "Chosen";
    static constexpr const char* IdlePath = "Idle";
    static constexpr const char* SelectPath = "BtnSelect";
    static constexpr const char* ConfirmPath = "BtnConfirm";
    static constexpr const char* CancelPath = "BtnCancel";
    static constexpr const char* OwnMarkPath = "OwnMark";
    static constexpr const char* CostPath = "Cost";
    static constexpr const char* TipPath = "Tip";
    static constexpr const char* JoinTitlePath = "Title/Join";
    static constexpr const char* ChangeTitlePath = "Title/Change";
    static constexpr const char* GuildTipPath = "GuildTip";
    static constexpr const char* ClosePath = "BtnClose";
    static constexpr const char* SparePaths[] = {"Spare1", "Spare2"};
    static constexpr const char* TextureFolder = "Camp";
    // Static texts of type 0.
    static constexpr const char* LevelLimitKey = "CampChangeLevelLimit";
    static constexpr const char* GuildWarningKey = "CampChangeGuildWarning";
    static constexpr const char* CountDownKey = "CampChangeCountDown";
    static constexpr int NoPickCode = 51701;
    static constexpr float MoveSeconds = 0.5f;

    void OnStart() override { Initialization(); }
    void OnShow() override { Init(); }
    void OnClose() override;
    void OnRemove() override { timer.Cancel(); }

    void Initialization();
    void Init();
    void ShowSelectCamp();
    void ShowChangeCamp();
    void Reset();
    void ShowCommon();
    void ClickSelectA();
    void ClickSelectB();
    void ClickCancelJoinA();
    void ClickCancelJoinB();
    void ClickComfirmJoin();
    void ClickSelcetCamp();
    void ClickChangeCamp();
    void ClickClose();
    void ExcuteTweenMove(float x);
    void ExcuteTweenReturn();
    void SetTime();
    void UpdateTime(float elapsed);

    engine::Ref<TweenPosition> moveTween;
    engine::Ref<UITextureController> textureA, textureB;
    engine::Ref<UILabel> nameLabelA, nameLabelB;
    engine::Ref<engine::GameObject> joinTitleNode, changeTitleNode;
    engine::Ref<engine::GameObject> chosenNodeA, chosenNodeB, idleNodeA, idleNodeB;
    engine::Ref<UIButton> selectBtnA, selectBtnB, confirmBtnA, confirmBtnB, cancelBtnA, cancelBtnB;
    engine::Ref<engine::GameObject> ownMarkA, ownMarkB;
    engine::Ref<UILabel> costLabelA, costLabelB, tipLabelA, tipLabelB, guildTipLabel;
    engine::Ref<UIButton> closeBtn;
    std::vector<engine::Ref<engine::GameObject>> spareNodes;
    // 0 none, 1 side A, 2 side B.
    std::int32_t chosenCamp = 0;
    float moveXA = 300.0f;
    float moveXB = -300.0f;
    vp_Timer::Handle timer;

private:
    void Pick(std::int32_t camp);
    void CancelPick(std::int32_t camp);
    // The own entity, asked for afresh each time: it may leave while the
    // window is open.
    static UserEntity* User();
};

// The short celebration after a join or a change: the new camp's picture
// fades in with that camp's effects, and the panel closes when the fade ends.
class UIcampJoined_panel : public UIPanelBase {
public:
    static constexpr const char* TexturePath = "Texture";
    static constexpr const char* Camp1EffectsPath = "Camp1Effects";
    static constexpr const char* Camp2EffectsPath = "Camp2Effects";

    void OnStart() override { Initialization(); }
    void OnShow() override { Init(); }
    void OnClose() override { args.clear(); }

    void Initialization();
    void Init();
    void OnFadeFinished();

    engine::Ref<UITextureController> campTexture;
    engine::Ref<TweenAlpha> fadeTween;
    engine::Ref<engine::GameObject> camp1Effects, camp2Effects;
    std::vector<engine::Ref<TweenAlpha>> camp1Tweens, camp2Tweens;
};

}  // namespace zt
