/*
 * Window that turns an optional server record into three step displays and a delayed awaken
 * button. The Init methods take the record as an optional because the window can exist before one
 * has arrived. The path constants are public so that code building the object tree by hand, such
 * as the panel tests, uses the same child names as the window. Stored reveal keys outlive a
 * window, while the third-reveal flag belongs to one instance.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/engine/Object.h"
#include "protocol/records/settings_social.pb.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class ClientEvent;
class ConfJianHunConfig;
class UIButton;
class UILabel;
class UIParticleController;
class UIRenderTextureAtlasIcon;

// The awakening window: the three steps with their icons and effects, and
// the awaken button once all three are obtained and the player has not
// awakened. Each step's reveal effect plays once per role on this device.
class UIAwakenPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIAwakenPanel";
    static constexpr const char* AwakenBtnPath = "AwakenBtn";
    static constexpr std::array<const char*, 2> CloseBtnPaths{"CloseBtn", "Mask"};
    static constexpr const char* WaitingPath = "Waiting";
    // Under "Step<n>".
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* LabelPath = "Label";
    static constexpr const char* SteadyFxPath = "Fx";
    static constexpr const char* RevealFxPath = "RevealFx";
    // One prefix per step, in step order. The stored keys differ by role, so a second role still
    // sees reveals the first has used up.
    static constexpr std::array<const char*, 3> RevealKeyPrefixes{"AwakenStepReveal1_", "AwakenStepReveal2_",
                                                                 "AwakenStepReveal3_"};
    static constexpr const char* StepLabelKey = "AwakenStepLabel";
    static constexpr int AwakenCutscene = 1201300706;
    // Seconds the awaken button is held back while the third reveal plays.
    static constexpr float ButtonDelay = 1.0f;

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void OnRegisterEvent() override;

    void Initialization();
    void InitView();
    void InitSword(const std::optional<pb::PBJianHunBase>& base);
    void InitNormalView(const ConfJianHunConfig* conf, const std::optional<pb::PBJianHunBase>& base);
    static bool CheckCanAwaken(const std::optional<pb::PBJianHunBase>& base);
    static bool CheckIsShow();
    void InitAwakenView();
    // Public names and child objects count steps from 1, the array from 0: step 3 is index 2.
    void ChangeStep1(bool show) { ChangeStep(0, show); }
    void ChangeStep2(bool show) { ChangeStep(1, show); }
    void ChangeStep3(bool show) { ChangeStep(2, show); }
    void ShowAwakenButton();
    void OnButtonAwakenClick();
    void OnButtonCloseClick();
    void HandleEvent(const ClientEvent& event);

    bool thirdRevealPlayed() const { return thirdRevealPlayed_; }

private:
    struct Step {
        engine::Ref<UIRenderTextureAtlasIcon> icon;
        engine::Ref<UILabel> label;
        engine::Ref<UIParticleController> steadyFx, revealFx;
    };
    void ChangeStep(int index, bool show);

    engine::Ref<UIButton> awakenBtn_;
    engine::Ref<engine::GameObject> waiting_;
    std::array<Step, 3> steps_;
    // Starts false in each new window, which is why a reopened copy with all keys stored shows its
    // button without waiting.
    bool thirdRevealPlayed_ = false;
};

}  // namespace zt
