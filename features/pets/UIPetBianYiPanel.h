#pragma once

#include <vector>

#include "ui/framework/UIPanelBase.h"

namespace zt {

class Pet;
class PetPropertyPriviewItem;
class UIButton;
class UIGrid;
class UILabel;
class UITable;
class UIToggle;

// The mutation view: pages through the pet kind's ranks 0 to the highest,
// each with its coloured name, award skill text, granted properties and
// aptitude caps. It reads only the pet record and the rank rows.
class UIPetBianYiPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIPetBianYiPanel";
    static constexpr const char* CloseBtnPath = "CloseBtn";
    static constexpr const char* JieNamePath = "JieName";
    static constexpr const char* PrevBtnPath = "PrevBtn";
    static constexpr const char* NextBtnPath = "NextBtn";
    static constexpr const char* PageTablePath = "Page";
    static constexpr const char* AwardTablePath = "Page/Award";
    static constexpr const char* PropertyGridPath = "Page/Properties";
    static constexpr const char* ZizhiGridPath = "Page/Zizhi";
    // Templates sit outside the tables and grids, whose children are replaced.
    static constexpr const char* AwardTemplatePath = "AwardTemplate";
    static constexpr const char* RowTemplatePath = "RowTemplate";
    static constexpr const char* PageMarkGridPath = "PageMarks";
    static constexpr const char* PageMarkTemplatePath = "PageMarkTemplate";
    // Growth is not an aptitude the view lists.
    static constexpr int GrowthPropType = 188;

    void OnStart() override;
    void OnShow() override;

    void RefreshUI();
    void RefreshPropertyTable();
    void RefreshZizhiTable();
    void FlushPage();
    void OnPrevClicked();
    void OnNextClicked();
    void OnCloseButtonClick();

    int get_showJie() const { return showJie; }
    const std::vector<UIToggle*>& get_pageToggles() const { return pageToggles; }

private:
    PetPropertyPriviewItem* AddRow(UIGrid* grid, int index);

    UILabel* jieNameLabel = nullptr;
    engine::GameObject* prevBtn = nullptr;
    engine::GameObject* nextBtn = nullptr;
    UITable* pageTable = nullptr;
    UITable* awardTable = nullptr;
    UILabel* awardTemplate = nullptr;
    UIGrid* propertyGrid = nullptr;
    UIGrid* zizhiGrid = nullptr;
    PetPropertyPriviewItem* rowTemplate = nullptr;
    UIGrid* pageMarkGrid = nullptr;
    UIToggle* pageMarkTemplate = nullptr;
    std::vector<UIToggle*> pageToggles;
    Pet* pet = nullptr;
    int showJie = 0;
};

}  // namespace zt
