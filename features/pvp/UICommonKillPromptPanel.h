#pragma once

#include <cstdint>
#include <string>

#include "core/CommonDelegate.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UILabel;
class UISprite;
class UITweener;
class UIParticleController;
class UIRenderTextureAtlasIcon;

// The kill banner: win or lose styling, a title, the other side's name and
// head. On screen for the length of its first tween, then the close
// callback gets the kind shown.
//   kinds: 1 killed, 2 killed someone, 3 vehicle lost, 4 vehicle destroyed;
//   any other kind keeps the styling and title as they were.
class UICommonKillPromptPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UICommonKillPromptPanel";
    static constexpr const char* TitlePath = "Root/Title";
    static constexpr const char* RoleNamePath = "Root/RoleName";
    static constexpr const char* HeadIconPath = "Root/Head";
    static constexpr const char* RootPath = "Root";
    static constexpr const char* WinEffectPath = "Effects/Win";
    static constexpr const char* LoseEffectPath = "Effects/Lose";
    static constexpr const char* ResultNodePath = "Result";
    static constexpr const char* TweenPaths[4] = {"Root/Tween1", "Root/Tween2", "Root/Tween3", "Root/Tween4"};
    static constexpr const char* WinSprite = "killprompt_win";
    static constexpr const char* LoseSprite = "killprompt_lose";
    // Static texts of group 0.
    static constexpr const char* TitleKeys[4] = {"KillPromptTitle1", "KillPromptTitle2", "KillPromptTitle3",
                                                 "KillPromptTitle4"};

    static void ShowCommonKillPrompt(std::int32_t result, const std::string& roleName, std::int32_t headId,
                                     const CommonDelegate::IntDelegate& callback);

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;

    void SetResult(std::int32_t value);
    void SetWinResult();
    void SetLoseResult();
    void PlayBGEffect(bool win);
    void SetTitleContent();
    void SetRoleName(const std::string& name);
    void SetHeadInfo(std::int32_t headId);
    void ShowAnimation();
    void CloseSelf();

    engine::Ref<UILabel> titleLabel, roleNameLabel;
    engine::Ref<UIRenderTextureAtlasIcon> headIcon;
    engine::Ref<UITweener> tween1, tween2, tween3, tween4;
    engine::Ref<engine::GameObject> resultNode;
    engine::Ref<UISprite> resultSprite;
    engine::Ref<UIParticleController> winEffect, loseEffect;
    std::int32_t result = 0;
    CommonDelegate::IntDelegate closeCallback;
};

}  // namespace zt
