/*
 * Shows one rank of the user's pet at a time and lets the player step through the ranks. OnStart
 * binds the widgets and creates the page marks, OnShow fetches the pet and picks its current rank,
 * and RefreshUI redraws everything from the pair `pet` and `showJie`. The previous and next
 * handlers only move `showJie` by one and call RefreshUI again. Rows and award text are copies of
 * hidden templates, thrown away and rebuilt on each redraw.
 */
#include "features/pets/UIPetBianYiPanel.h"

#include <string>

#include "config/ConfExpAdd.h"
#include "config/ConfPet.h"
#include "features/pets/Pet.h"
#include "features/pets/PetPropertyPriviewItem.h"
#include "features/pets/UserPetMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UIToggle.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIPetBianYiPanel, UIPanelBase) {}

namespace {

// Returns the object so that the caller can keep it for later SetActive calls. A missing path
// gives null and binds nothing, which is why RefreshUI tests both page buttons before using them.
engine::GameObject* BindClick(engine::GameObject* root, const char* path, std::function<void()> action) {
    engine::GameObject* go = ObjectCommon::GetChild(root, path);
    if (go)
        ZtUIEventListener::Get(go)->onClick =
            ZtUIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
    return go;
}

}  // namespace

void UIPetBianYiPanel::OnStart() {
    engine::GameObject* go = gameObject();
    BindClick(go, CloseBtnPath, [this] { OnCloseButtonClick(); });
    prevBtn = BindClick(go, PrevBtnPath, [this] { OnPrevClicked(); });
    nextBtn = BindClick(go, NextBtnPath, [this] { OnNextClicked(); });
    jieNameLabel = ObjectCommon::GetChildUILabel(go, JieNamePath);
    pageTable = ObjectCommon::GetChildComponent<UITable>(go, PageTablePath);
    awardTable = ObjectCommon::GetChildComponent<UITable>(go, AwardTablePath);
    awardTemplate = ObjectCommon::GetChildUILabel(go, AwardTemplatePath);
    propertyGrid = ObjectCommon::GetChildComponent<UIGrid>(go, PropertyGridPath);
    zizhiGrid = ObjectCommon::GetChildComponent<UIGrid>(go, ZizhiGridPath);
    rowTemplate = ObjectCommon::AddChildComponent<PetPropertyPriviewItem>(go, RowTemplatePath);
    if (rowTemplate) rowTemplate->gameObject()->SetActive(false);
    if (awardTemplate) awardTemplate->gameObject()->SetActive(false);
    pageMarkGrid = ObjectCommon::GetChildComponent<UIGrid>(go, PageMarkGridPath);
    pageMarkTemplate = ObjectCommon::GetChildUIToggle(go, PageMarkTemplatePath);
    if (!pageMarkGrid || !pageMarkTemplate) return;
    pageMarkTemplate->gameObject()->SetActive(false);
    // The marks are made once, one for each rank from 0 to the highest, so a highest rank of 3
    // gives four. Without a pet at this moment the list stays empty and FlushPage does nothing.
    if (Pet* owner = Singleton<UserPetMgr>::GetInstance()->get_userPet()) {
        for (int jie = 0; jie <= owner->get_maxJie(); ++jie)
            pageToggles.push_back(ObjectCommon::Instantiate(pageMarkTemplate, pageMarkGrid->gameObject()));
    }
    pageMarkGrid->Reposition();
}

// Starts from the pet's current rank, whatever page was open before. The pet fetched here is the
// one every later page turn uses.
void UIPetBianYiPanel::OnShow() {
    pet = Singleton<UserPetMgr>::GetInstance()->get_userPet();
    if (!pet) return;
    showJie = pet->get_curJie();
    RefreshUI();
}

void UIPetBianYiPanel::RefreshUI() {
    if (!pet) return;
    // A rank without a config row leaves the page as it was drawn before.
    const ConfPetJie* row = pet->GetConfPetJie(showJie);
    if (!row) return;
    if (jieNameLabel) jieNameLabel->set_text(pet->GetColoredJieName(showJie).value_or(std::string()));
    if (!awardTable) return;
    UserPetMgr::DestroyChild(awardTable);
    if (awardTemplate) {
        UILabel* award = ObjectCommon::Instantiate(awardTemplate, awardTable->gameObject());
        award->gameObject()->SetActive(true);
        award->transform()->SetLocalPosition(engine::Vector3::zero());
        award->set_text(row->award_skill());
    }
    awardTable->Reposition();
    RefreshPropertyTable();
    RefreshZizhiTable();
    // Runs after the award table and both grids have been laid out, because they are children of
    // this table and their new sizes decide its spacing.
    if (pageTable) pageTable->Reposition();
    if (prevBtn && nextBtn) {
        // With a highest rank of 3, rank 0 hides the previous button, rank 3 hides the next one,
        // and ranks 1 and 2 show both.
        prevBtn->SetActive(showJie > 0);
        nextBtn->SetActive(showJie < pet->get_maxJie());
    }
    FlushPage();
}

// Callers must have checked rowTemplate. The copy is switched on here because its template was
// hidden in OnStart.
PetPropertyPriviewItem* UIPetBianYiPanel::AddRow(UIGrid* grid, int index) {
    PetPropertyPriviewItem* item = ObjectCommon::Instantiate(rowTemplate, grid->gameObject());
    item->gameObject()->SetActive(true);
    item->Initialization();
    // Every other row striped.
    item->ShowBackground(index % 2 == 1);
    return item;
}

void UIPetBianYiPanel::RefreshPropertyTable() {
    if (!propertyGrid || !rowTemplate) return;
    UserPetMgr::DestroyChild(propertyGrid);
    // A missing list still leads to the reposition below, so the grid ends up empty instead of
    // keeping another rank's rows.
    if (const auto* list = pet->GetConfBasicPropertyList(showJie)) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const ConfBasicProperty& entry = (*list)[i];
            AddRow(propertyGrid, static_cast<int>(i))->SetValue(entry.property_type(), entry.property_value(), 0);
        }
    }
    propertyGrid->Reposition();
}

// Takes only the property types from the list; the number shown is the pet's cap for that rank and
// type. The integer division drops the remainder, so a stored 1259 is shown as 125.
void UIPetBianYiPanel::RefreshZizhiTable() {
    if (!zizhiGrid || !rowTemplate) return;
    UserPetMgr::DestroyChild(zizhiGrid);
    if (const auto* list = pet->GetConfZiZhiRandList(showJie)) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const int type = (*list)[i].prop_type();
            if (type == GrowthPropType) continue;
            // Caps are stored ten times the shown value; shown truncated.
            const int cap = pet->GetMaxZizhiByJiePropType(showJie, type) / 10;
            AddRow(zizhiGrid, static_cast<int>(i))->SetValue(type, cap, 0);
        }
    }
    zizhiGrid->Reposition();
}

void UIPetBianYiPanel::FlushPage() {
    // Marks and ranks must match one to one: a highest rank of 3 needs exactly four marks.
    // Otherwise no mark is touched.
    if (!pet || pageToggles.size() != static_cast<std::size_t>(pet->get_maxJie()) + 1) return;
    if (showJie >= 0 && showJie < static_cast<int>(pageToggles.size())) pageToggles[showJie]->set_value(true);
}

void UIPetBianYiPanel::OnPrevClicked() {
    // The bounds are tested here as well as by hiding the buttons, so `showJie` cannot leave the
    // range from 0 to the highest rank by paging.
    if (showJie <= 0) return;
    --showJie;
    RefreshUI();
}

void UIPetBianYiPanel::OnNextClicked() {
    if (!pet || showJie >= pet->get_maxJie()) return;
    ++showJie;
    RefreshUI();
}

void UIPetBianYiPanel::OnCloseButtonClick() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
