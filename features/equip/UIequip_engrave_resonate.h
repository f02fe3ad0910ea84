#pragma once

#include <cstdint>
#include <vector>

#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIGrid;
class UILabel;
class UIListView;

// One resonance row of the selected slot: its title in the row's colour,
// one line per property of the row and whether the current engrave set
// reached it. Children: "Title", "Lines" (grid) with its line template
// "Lines/Template" (a label with a "Value" label), "Separator", "Active".
class UIEngraveResonateItem : public UIListItem {
public:
    static constexpr const char* TitleKey = "equip_engrave_resonate_title";
    static constexpr const char* TitleFixedText = "";
    static constexpr const char* LineNamePattern = "{0}";
    static constexpr const char* LineValuePattern = "+{0}";

    void Awake() override;
    void OnInitItem() override;
    void OnDisable() override;
    void OnDestroy() override;

    const std::vector<UILabel*>& lines() const { return lines_; }

private:
    UILabel* titleLabel_ = nullptr;
    UIGrid* lineGrid_ = nullptr;
    engine::GameObject* separator_ = nullptr;
    UILabel* lineTemplate_ = nullptr;
    engine::GameObject* activeMark_ = nullptr;
    std::vector<UILabel*> lines_;
};

// The engrave resonance window of the selected slot, opened by the engrave
// tab's tips button: one row per resonance threshold and the description
// with the thresholds' counts. Children: "Rows" (list view, its row template
// "Rows/Row"), "Desc", "CloseBtn", "Mask" (both close it).
class UIequip_engrave_resonate : public UIPanelBase {
public:
    static constexpr const char* DescKey = "equip_engrave_resonate_desc";

    void OnStart() override;
    void OnShow() override;
    void OnClickCloseBtn();

    UIListView* rowListView() const { return rowListView_; }

private:
    UIListView* rowListView_ = nullptr;
    UILabel* descLabel_ = nullptr;
};

}  // namespace zt
