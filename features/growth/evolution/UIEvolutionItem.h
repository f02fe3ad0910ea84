#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/controls/UIListItem.h"

namespace zt {

class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;

// One advice item of the become-stronger window; its data is the item's
// record. A custom item shows its measured progress and tag, any other its
// star rating; the go button runs the item's event text once the player's
// level reaches the item. Children: "Icon", "Desc", "Custom" (with
// "Custom/Progress" and "Custom/Tag"), "Stars" (with "Stars/Star0" to
// "Stars/Star4"), "GoBtn".
class UIEvolutionItem : public UIListItem {
public:
    static constexpr int StarCount = 5;

    void Awake() override;
    void OnInitItem() override;
    void SetShowState(bool custom);
    void SetCustom(std::int32_t evolutionId);
    void SetStar(std::int32_t count);
    void OnGotoBtnClick();

    UISprite* icon = nullptr;
    UILabel* desc = nullptr;
    engine::Ref<engine::GameObject> customPart;
    UIProgressBar* progress = nullptr;
    UILabel* tag = nullptr;
    engine::Ref<engine::GameObject> starPart;
    std::array<engine::Ref<engine::GameObject>, StarCount> stars{};
    UIButton* goButton = nullptr;
    bool isUnlock = false;
    std::string gotoEvents;

private:
    bool initialized_ = false;
};

}  // namespace zt
