#pragma once

#include "ui/controls/UIListItem.h"

namespace zt {

class TitleTabInfo;
class UILabel;
class UISprite;

// One title type in the title window's left list; its data is a
// TitleTabInfo*. Children: "Label", "Normal" and "Selected" backgrounds,
// "RedPoint".
class UITitleNavigateItem : public UIListItem {
public:
    static constexpr int TabChosenEvent = 8563;

    void Awake() override;
    void OnInitItem() override;
    void SetSelect(bool selected) override;
    void OnBackGroundClickCallBack();
    TitleTabInfo* Tab() const;

    UILabel* label = nullptr;
    UISprite* normalBg = nullptr;
    UISprite* selectedBg = nullptr;
    UISprite* redPoint = nullptr;
    bool isSelected = false;

private:
    bool initialized_ = false;
};

}  // namespace zt
