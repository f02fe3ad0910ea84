#pragma once

#include "platform/engine/Component.h"

namespace zt {

class UIButton;
class UILabel;
class UISlider;

// Edits one side's automatic potion setting (the player's, or the pet's):
// the toggle switches it, the slider sets the health threshold, kept between
// 1 and 99 percent. Prefab paths: "Toggle" (the button) with "Check" and
// "Percent" below it, "Slider".
class UseMedicineController : public engine::MonoBehaviour {
public:
    static constexpr const char* ButtonPath = "Toggle";
    static constexpr const char* CheckPath = "Check";
    static constexpr const char* PercentPath = "Percent";
    static constexpr const char* SliderPath = "Slider";
    static constexpr const char* PercentFormat = "{0}%";
    static constexpr float MinValue = 0.01f, MaxValue = 0.99f;

    void Awake() override;
    void SetIsUser(bool value);
    void ShowUseMedicine();
    void ShowHpPercent();
    void OnBtnUseMedicineClick();
    void OnUseMedicineHpChange();
    void Reset();

    engine::Ref<UIButton> button;
    engine::Ref<engine::GameObject> checkMark;
    engine::Ref<UILabel> percentLabel;
    engine::Ref<UISlider> slider;
    bool isUser = true;
};

}  // namespace zt
