#pragma once

#include "ui/controls/UIListItem.h"

namespace zt {

class TitleInfo;
class UISprite;
class UITitleItem;

// One title of the chosen type in the title window's middle list; its data
// is a TitleInfo*. Children: "Title" (UITitleItem), "NotOwned", "RedPoint",
// "MoreLevels", "Worn", "Highlight".
class UITitleChildItem : public UIListItem {
public:
    static constexpr int TitleChosenEvent = 8562;

    void Awake() override;
    void OnInitItem() override;
    void Clear() override;
    void SetSelect(bool selected) override;
    void FlushRedPoint();
    void OnBackGroundClick();
    TitleInfo* Entry() const;

    UITitleItem* titleItem = nullptr;
    UISprite* notOwnedMark = nullptr;
    UISprite* redPoint = nullptr;
    UISprite* moreLevelsMark = nullptr;
    UISprite* wornMark = nullptr;
    UISprite* highlight = nullptr;

private:
    bool initialized_ = false;
};

}  // namespace zt
