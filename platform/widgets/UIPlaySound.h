#pragma once

#include <cstdint>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// Interface audio types; 0 plays the component's own clip.
using ExAudioType = std::int32_t;

// Plays a sound when its widget is clicked, hovered, pressed, enabled or
// disabled, at once or after a delay; an interface audio type goes to the
// game's handler so it plays with the player's switches and volumes.
class UIPlaySound : public engine::MonoBehaviour {
public:
    enum Trigger : std::int32_t {
        OnClickTrigger = 0,
        OnMouseOver = 1,
        OnMouseOut = 2,
        OnPressTrigger = 3,
        OnRelease = 4,
        Custom = 5,
        OnEnableTrigger = 6,
        OnDisableTrigger = 7,
    };
    using OnExUISoundPlay = runtime::Delegate<void(ExAudioType)>;
    static OnExUISoundPlay onExUISoundPlay;

    ExAudioType exAudioType = 0;
    bool useRealTime = true;
    float delay = 0.0f;
    engine::AudioClipPtr audioClip;
    std::int32_t trigger = OnClickTrigger;
    float volume = 1.0f;
    float pitch = 1.0f;

    bool canPlay() const;

    void OnClick();
    void OnHover(bool over);
    void OnPress(bool pressed);
    void OnSelect(bool selected);
    void OnEnable() override;
    void OnDisable() override;
    void Play();
    void Update() override;
    void PlaySound();

    bool pending() const { return pending_; }
    // The class-level hook is process state; whoever sets it calls this first.
    static void EnsureResetHook();

private:
    void StartPlay();

    bool isOver_ = false;
    bool delayStarted_ = false;
    float playTime_ = 0.0f;
    bool pending_ = false;
};

}  // namespace zt
