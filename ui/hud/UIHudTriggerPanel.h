/*
 * Declares the panel that presents a HUD function, with the child paths it expects and the state
 * of the running presentation. The widget references are filled by OnStart and tested before use,
 * so a missing child only drops its part of the display.
 */
#pragma once

#include <string>

#include "config/ConfHeadInfoConfig.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class HudButton;
class TweenPosition;
class UIButton;
class UILabel;
class UIParticleController;
class UISprite;

// Presents a newly opened HUD function, waits for the player's confirm,
// flies the icon onto its button and reports the end (event 7023).
class UIHudTriggerPanel : public UIPanelBase {
public:
    // Icon, Back and FlyEffect lie beside Root, not under it. This lets PlayTween move the icon
    // and play its effect while Root is hidden, and it is why InitUI has to hide Back and the icon
    // separately.
    struct Paths {
        static constexpr const char* Confirm = "Root/Confirm";
        static constexpr const char* Title = "Root/Title";
        static constexpr const char* IconDes = "Root/IconDes";
        static constexpr const char* Des = "Root/Des";
        static constexpr const char* Icon = "Icon";
        static constexpr const char* Background = "Root/Background";
        static constexpr const char* Root = "Root";
        static constexpr const char* Back = "Back";
        static constexpr const char* Effect = "Root/Effect";
        static constexpr const char* FlyEffect = "FlyEffect";
    };
    // GetIconName tests for this marker, while the replacement searches for the placeholder below;
    // the two must stay equal, or marked names would pass through unchanged.
    static constexpr const char* OccupationMarker = "{occ}";
    static constexpr const char* OccupationPlaceholder = "{occ}";
    // Duration of the icon's flight, handed to TweenPosition::Begin.
    static constexpr float FlyTime = 1.0f;

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;

    void OnTriggerEffect(const ClientEvent& event);
    void InitEffectData(const ConfHudTriggerInfo* info);
    void InitUI();
    void InitUIData();
    void OnSkipButtonClicked();
    void PlayTween();
    void OnTweenFinished();
    void InitTweenPos() {}
    void ShowRoot(bool show);
    void ShowTitle(const std::string& name);
    void ShowIconDes(const std::string& text);
    void ShowIcon(const std::string& name);
    void ShowBack(bool show);
    void ShowDes(const std::string& text);
    void ShowBtn();
    void ShowEffect();
    void ShowBG(const std::string& name);

    static std::string GetDescribeString(const std::string& s);
    static std::string GetIconName(const std::string& s);

    engine::Ref<UIButton> confirmButton;
    engine::Ref<UISprite> titleSprite;
    engine::Ref<UILabel> iconDesLabel;
    engine::Ref<UILabel> desLabel;
    engine::Ref<UISprite> iconSprite;
    engine::Ref<TweenPosition> iconTween;
    engine::Ref<UISprite> bgSprite;
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> back;
    engine::Ref<UIParticleController> effect;
    engine::Ref<UIParticleController> flyEffect;
    // Borrowed config row, null until a trigger arrives and again after each reset.
    const ConfHudTriggerInfo* currentTrigger = nullptr;
    // Button the icon flies to and that is flushed at the end; it may be null.
    engine::Ref<HudButton> targetButton;
};

}  // namespace zt
