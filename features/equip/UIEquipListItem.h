#pragma once

#include "features/items/PackItem.h"
#include "ui/controls/UIListItem.h"

namespace zt {

class UIButton;
class UIItemNormalScr;

// A row of the furnace's candidate list: the candidate at the row's index
// with its level, name, better or worse mark, selected mark, grey look and
// unbound mark; a click puts it into the furnace or takes it out, the tips
// button compares it with the worn piece.
class UIEquipListItem : public UIListItem {
public:
    static constexpr int LevelTextType = 0;
    static constexpr const char* LevelKey = "Furnace_Level";
    static constexpr const char* TipsButtonPath = "TipsBtn";
    static constexpr int LevelMember = 4, SelectedMember = 6, NormalBgMember = 9, UnboundMember = 10,
                         BetterMember = 11, WorseMember = 12, NameMember = 13;

    void OnInitItem() override;
    // Grey when every furnace slot is full and this piece is in none of them.
    bool ShouldCheckBgGray() const;
    void OnItemClick(engine::GameObject* = nullptr);
    void OnShowTips(engine::GameObject* = nullptr);

    PackItemPtr item;
    engine::Ref<UIItemNormalScr> slot;
    engine::Ref<UIButton> tipsButton;

private:
    PackItemPtr Entry() const;
};

}  // namespace zt
