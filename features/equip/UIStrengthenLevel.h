#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace zt {

class UILabel;
class UIProgressBar;
class UISprite;

// One strengthen level of the strengthen panel's row: its name, a bar of the
// rolled ratio against the level's full roll, and a state sprite. Parts:
// "Name" (label), the bar on the widget's own object with its "Fg" and "Bg"
// sprites, "State", "Deco1" and "Deco2" (sprites).
class UIStrengthenLevel : public engine::MonoBehaviour {
public:
    static constexpr int ClickEvent = 63;
    static constexpr const char* NameKey = "strengthen_level_name";
    static constexpr const char* FullSprite = "strengthen_level_full";
    static constexpr const char* NotFullSprite = "strengthen_level_normal";

    int level = 0;
    float curValue = 0;
    float maxValue = 0;

    void Awake() override;
    void Init();
    void OnValueChange();
    void SetSelectedStyle(bool selected);
    void ClearInfo();
    void OnLvClick();

    UILabel* nameLabel() const { return name_; }
    UIProgressBar* bar() const { return bar_; }
    UISprite* stateSprite() const { return state_; }

private:
    UILabel* name_ = nullptr;
    UIProgressBar* bar_ = nullptr;
    UISprite* fg_ = nullptr;
    UISprite* bg_ = nullptr;
    UISprite* state_ = nullptr;
    UISprite* deco1_ = nullptr;
    UISprite* deco2_ = nullptr;
};

}  // namespace zt
