/*
 * Shows the pet's current duan beside the next one and, at the top duan, a list of its property
 * values. Initialization binds the widgets and hides the row template; RefreshUI then clears the
 * grid and rebuilds it from the user's pet on each show. The shared config decides which
 * properties are listed and in what order. A click on the background closes the panel.
 */
#include "features/pets/UIPetDuanPriviewPanel.h"

#include <string>

#include "config/ConfPetCommon.h"
#include "features/pets/PetPropertyPriviewItem.h"
#include "features/pets/PetPropertyTabItem.h"
#include "features/pets/UserPetMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIGrid.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIPetDuanPriviewPanel, UIPanelBase) {}

void UIPetDuanPriviewPanel::Initialization() {
    engine::GameObject* go = gameObject();
    if (engine::GameObject* bg = ObjectCommon::GetChild(go, BackgroundPath))
        ZtUIEventListener::Get(bg)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnBgButtonClicked(); });
    grid = ObjectCommon::GetChildComponent<UIGrid>(go, GridPath);
    if (engine::GameObject* row = ObjectCommon::GetChild(go, TemplatePath)) {
        rowTemplate = ObjectCommon::GetComponentAddIfNotExist<PetPropertyPriviewItem>(row);
        row->SetActive(false);
    }
    currentLabel = ObjectCommon::GetChildComponent<UILabel>(go, CurrentLabelPath);
    nextLabel = ObjectCommon::GetChildComponent<UILabel>(go, NextLabelPath);
}

void UIPetDuanPriviewPanel::RefreshUI() {
    if (!grid || !rowTemplate) return;
    // Cleared before the pet is looked up, so rows of an earlier show go even when there is no pet
    // now.
    UserPetMgr::DestroyChild(grid);
    UserPetMgr* pets = Singleton<UserPetMgr>::GetInstance();
    Pet* pet = pets->get_userPet();
    if (!pet) return;
    const bool top = pet->get_IsCurDuanMax();
    // Points into the pet's own list without copying it, and is used only within this call. Below
    // the top duan it is null, and that ends the method after the labels are set.
    const std::vector<pb::PBEntityPropInfo>* comparison = top ? &pet->get_propertyList() : nullptr;
    // A pet at duan 4 shows 4 and 5; at the top the second label carries a fixed text, since there
    // is no next number.
    if (currentLabel) currentLabel->set_text(std::to_string(pet->get_curDuan()));
    if (nextLabel)
        nextLabel->set_text(top ? Singleton<StaticStringMgr>::GetInstance()->GetStaticString(TextGroup, TopGradeKey)
                                : std::to_string(pet->get_curDuan() + 1));
    const ConfPetCommon* config = pets->get_petCommonConfig();
    if (!comparison || !config) return;
    for (const ConfPetShowProperty& entry : config->show_property()) {
        // A key containing the pair mark is passed over, because each row here is filled from one
        // property type.
        if (entry.key().find(PetPropertyTabItem::PairMark) != std::string::npos) continue;
        pb::PBEntityProp type{};
        // A key that is not the name of a PBEntityProp value gets no row.
        if (!pb::PBEntityProp_Parse(entry.key(), &type)) continue;
        engine::GameObject* copy = NGUITools::AddChild(grid->gameObject(), rowTemplate->gameObject());
        auto* row = copy->GetComponent<PetPropertyPriviewItem>();
        if (!row) continue;
        row->Initialization();
        row->SetValue(pet->GetPetPropertyByType(type), UserPetMgr::GetPropInfoByType(*comparison, type));
        // Shown only after its values are set; the copy starts hidden like its template.
        copy->SetActive(true);
    }
    grid->Reposition();
}

void UIPetDuanPriviewPanel::OnBgButtonClicked() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
