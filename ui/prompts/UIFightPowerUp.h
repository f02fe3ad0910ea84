#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Animator;
}

namespace zt {

class UILabel;
class UIWidget;

// The fighting-power change notice: counts from the old value to the new one
// over `countDuration` seconds of game time beside an up or down marker with
// the difference, stays `lingerTime` seconds, then hides itself.
class UIFightPowerUp : public engine::MonoBehaviour {
public:
    static constexpr const char* PowerPath = "Power";
    static constexpr const char* UpMarkPath = "UpMark";
    static constexpr const char* DownMarkPath = "DownMark";
    static constexpr const char* UpLabelPath = "UpLabel";
    static constexpr const char* DownLabelPath = "DownLabel";
    static constexpr const char* IncreaseFormat = "+{0}";
    static constexpr const char* DecreaseFormat = "-{0}";
    static constexpr const char* AnimationState = "FightPowerUp";
    static constexpr int IncreaseSound = 508010013;
    static constexpr int DecreaseSound = 508010014;

    void Awake() override;
    void Update() override;
    // Nothing unless all five widgets are there.
    void OnPowerChange(int newPower, int oldPower);
    void Hide();

    engine::Ref<UILabel> powerLabel;
    engine::Ref<UIWidget> upMark;
    engine::Ref<UIWidget> downMark;
    engine::Ref<UILabel> upLabel;
    engine::Ref<UILabel> downLabel;
    engine::Ref<engine::Animator> animator;
    int fromPower = 0;
    int toPower = 0;
    bool isCounting = false;
    float countStart = 0.0f;
    bool isLingering = false;
    float lingerTime = 1.0f;
    float lingerElapsed = 0.0f;
    float countDuration = 1.0f;
};

}  // namespace zt
