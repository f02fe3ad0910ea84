#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "platform/runtime/Box.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/manager/SessionEndPanel.h"

namespace engine {
class GameObject;
}

namespace zt {

class UILabel;
class UISlider;
class UIToggle;

// Display page: the quality level, the player count and the display switches.
class UISystemDiplaySetting {
public:
    static constexpr const char* RecommendKey = "SystemSetting.QualityRecommend";
    static constexpr const char* HighKey = "SystemSetting.QualityHigh";
    static constexpr const char* MediumKey = "SystemSetting.QualityMedium";
    static constexpr const char* LowKey = "SystemSetting.QualityLow";
    static constexpr const char* WarnKey = "SystemSetting.QualityWarn";
    static constexpr const char* ConfirmKey = "SystemSetting.QualityConfirm";
    static constexpr int RefusedCode = -50851;

    void InitWidget(engine::GameObject* root);
    void ShowRefursh();
    void Apply();
    void OnPlayerNumChange();
    void OnHigLevelClick() { TrySetQualityLevel(0); }
    void OnMediumLevelClick() { TrySetQualityLevel(1); }
    void OnLowLevelClick() { TrySetQualityLevel(2); }
    void TrySetQualityLevel(std::int32_t level);
    void TryAgainSetQualityLevel(std::int32_t level);
    void OnSetClick(const runtime::Box& param);
    void SetQualityLevel(std::int32_t level);
    static void OnLoadLevelEnd();
    static const std::string& get_strQualityRecommend();

    std::int32_t pendingPlayerCount() const { return pendingPlayerCount_; }

private:
    void ShowLevel();

    engine::Ref<engine::GameObject> root_;
    engine::Ref<UILabel> recommend_;
    engine::Ref<UIToggle> low_, medium_, high_;
    engine::Ref<UISlider> playerSlider_;
    engine::Ref<UILabel> playerLabel_;
    engine::Ref<UIToggle> head_, fx_, fashion_, screenFx_;
    std::int32_t pendingPlayerCount_ = 0;
};

// Audio page: music, sound and voice; these take effect while they move.
class UISystemAudioSetting {
public:
    void InitWidget(engine::GameObject* root);
    void ShowRefursh();
    void Apply();
    // Ignored while the page is being filled: the widgets not filled yet still
    // hold old values, which a write-back would store.
    void OnAudioChange() {
        if (!filling_) Apply();
    }

private:
    bool filling_ = false;
    engine::Ref<engine::GameObject> root_;
    engine::Ref<UISlider> musicSlider_;
    engine::Ref<UIToggle> musicToggle_;
    engine::Ref<UISlider> soundSlider_;
    engine::Ref<UIToggle> soundToggle_;
    engine::Ref<UISlider> voiceSlider_;
    engine::Ref<UIToggle> voiceToggle_;
    engine::Ref<UIToggle> autoPlay_, team_, guild_, camp_, world_;
};

// Operation page: camera, joystick, notifications and the server's switches.
class UISystemOpSetting {
public:
    void InitWidget(engine::GameObject* root);
    void ShowRefursh();
    void Apply();

private:
    engine::Ref<engine::GameObject> root_;
    engine::Ref<UIToggle> lockCamera_, freeCamera_, rockerOn_, rockerOff_, push_, hug_, pk_, team_;
};

// The in-game settings window: shown values are written back when it closes.
class UISystemSettingPanel : public UIPanelBase, public SessionEndPanel {
public:
    static constexpr const char* PanelName = "UISystemSettingPanel";
    static constexpr int PlaceholderCode = -50816;

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    // Writes the shown values back now, the shield requests among them.
    void OnSessionEnd() override;

    void OnCloseBtnClick(engine::GameObject*);
    void OnBtnServiceClick(engine::GameObject*);
    void OnBtnShareClick(engine::GameObject*);
    void OnBtnRelateClick(engine::GameObject*);
    void OnBtnUserCenterClick(engine::GameObject*);
    void OnBtnExchangeRoleClick(engine::GameObject*);
    void OnBtnReturnLoginClick(engine::GameObject*);

    UISystemDiplaySetting& display() { return display_; }

private:
    void InitWidget();

    UISystemDiplaySetting display_;
    UISystemAudioSetting audio_;
    UISystemOpSetting op_;
    // The way back wrote back what is shown: the close has nothing to add.
    bool writtenBack_ = false;
};

}  // namespace zt
