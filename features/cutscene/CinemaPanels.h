#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/CommonDelegate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ClientEvent;
class ConfCinemaChapter;
class TweenAlpha;
class TypewriterEffect;
class UILabel;
class UIParticleController;
class UITexture;
class UITextureController;

// The cinema panels draw over a cutscene. Each showing of a timed panel is
// numbered, and its timer carries the number: a timer of a closed showing
// finds another number and does nothing, so it never ends a later showing.

// A narration line typed at the bottom; emptied once typed out.
class UIcinema_aside_panel : public UIPanelBase {
public:
    static constexpr const char* ContentPath = "Content";
    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void InitComponents();
    // Event 45: parameter 0 is the aside to show.
    void OnFlushAsideEvent(const ClientEvent& e);
    void ShowPlot(std::int32_t asideId);
    void OnFinished();

    engine::Ref<UILabel> contentLabel;
    engine::Ref<TypewriterEffect> typewriter;
};

// The black layer: fades forward, in reverse, or back and forth (ended after
// one tween length), then calls back and closes itself.
class UIcinema_black_panel : public UIPanelBase {
public:
    static constexpr const char* TweenPath = "Black";
    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void ShowGradient(std::int32_t type);
    void OnChangeAlphaFinished();

    engine::Ref<TweenAlpha> tween;
    CommonDelegate::VoidDelegate callback;

private:
    std::uint64_t showing_ = 0;
};

// A chapter card for `delay_time` seconds.
class UIcinema_chapter_panel : public UIPanelBase {
public:
    static constexpr const char* TextureKey = "cinema_chapter";
    static constexpr const char* BkgPath = "Bkg";
    static constexpr const char* LeftIconPath = "LeftIcon";
    static constexpr const char* RightIconPath = "RightIcon";
    static constexpr const char* ChapterPath = "Chapter";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* ContentPath = "Content";
    static constexpr const char* EffectPath = "Effect";
    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void InitComponents();
    void ShowChapter(const ConfCinemaChapter& chapter);
    void StopChapterCallback(std::uint64_t showing);

    engine::Ref<UITextureController> bkg, leftIcon, rightIcon;
    engine::Ref<UILabel> chapterLabel, nameLabel, contentLabel;
    engine::Ref<UIParticleController> effect;
    CommonDelegate::VoidDelegate callback;

private:
    std::uint64_t showing_ = 0;
};

// A plot text typed out and held `delay_time` seconds.
class UIcinema_plot_panel : public UIPanelBase {
public:
    static constexpr const char* ContentPath = "Content";
    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void InitComponents();
    void ShowPlot(const std::string& content, std::int32_t charPerSecond);
    void OnFinished();
    void StopPlotCallback(std::uint64_t showing);

    engine::Ref<UILabel> contentLabel;
    engine::Ref<TypewriterEffect> typewriter;
    CommonDelegate::VoidDelegate callback;
    std::int32_t delayTime = 0;

private:
    std::uint64_t showing_ = 0;
};

// A title card with the pictures of its layout, for 5 seconds.
class UICinemaTitlePanel : public UIPanelBase {
public:
    static constexpr float ShowSeconds = 5.0f;
    static constexpr const char* TextureKey = "cinema_title";
    static constexpr int Layouts = 4;

    void OnStart() override;
    void OnShow() override;
    void OnRemove() override;
    void ShowTitle(const std::string& titleId);
    void ShowTex(const std::vector<engine::Ref<UITexture>>& slots, const std::vector<std::string>& names);
    void LoadTex(UITexture* slot, const std::string& name);
    static void ReleaseTexture(const std::vector<engine::Ref<UITexture>>& slots);
    void StopTitle(std::uint64_t showing);

    engine::Ref<UILabel> nameLabel;
    engine::Ref<UILabel> desLabel;
    // Root i belongs to layout i+1.
    std::vector<engine::Ref<engine::GameObject>> layoutRoots;
    std::vector<engine::Ref<UITexture>> slots1, slots2, slots3, slots4;
    std::vector<engine::Ref<UITexture>>* SlotsOf(std::int32_t layout);
    engine::Ref<engine::GameObject> contentRoot;

private:
    std::uint64_t showing_ = 0;
};

// The button that skips the whole cutscene.
class CCinemaSkipPanel : public UIPanelBase {
public:
    static constexpr const char* ButtonPath = "Skip";
    void OnStart() override;
    void OnSkipCinemaClicked();
};

}  // namespace zt
