/*
 * Adds up the property bonuses of the unlocked skins and the active suits and lists one row per
 * property type. Each showing starts afresh: the ids are looked up in their config sheet,
 * SumBonuses merges the entries, and List copies the hidden row template into the section's grid.
 * Skins and suits take the same path with different id lists and sheets. No events are registered,
 * so changes made while the window is open appear at its next showing.
 */
#include "features/pets/UIPetSkinAddPowerPanel.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfPetSkill.h"
#include "config/XmlSheetConfigManager.h"
#include "features/pets/Pet.h"
#include "features/pets/UserPetMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UITable.h"
#include "protocol/enums/attribute.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIPetSkinAddPowerPanel, UIPanelBase) {}
ZT_SCRIPT(UIPetSkinAddPowerItem, engine::MonoBehaviour) {}

namespace {

using Totals = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Sums the bonus lists of `ids` by property type, in the order each type
// first appears. An id without its row ends the sum: nothing is listed.
template <class Row>
std::optional<Totals> SumBonuses(const std::vector<std::int32_t>& ids, const char* sheet) {
    // A skin giving 10 of type 1 and 5 of type 2, followed by one giving 7 of type 2 and 1 of type
    // 3, yields 1:10, 2:12, 3:1. The linear search keeps this first-seen order, which a map sorted
    // by type would not.
    Totals totals;
    for (std::int32_t id : ids) {
        const Row* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<Row>(id, sheet);
        if (!row) return std::nullopt;
        for (const ConfPetSkinProperty& entry : row->property_up()) {
            auto held = std::find_if(totals.begin(), totals.end(),
                                     [&](const auto& t) { return t.first == entry.property_type(); });
            if (held == totals.end())
                totals.emplace_back(entry.property_type(), entry.property_value());
            else
                held->second += entry.property_value();
        }
    }
    // No ids give an empty list rather than nullopt, so the caller still runs List, which adds no
    // rows but asks the grid for a new layout.
    return totals;
}

void List(UIGrid* grid, UIPetSkinAddPowerItem* prototype, const Totals& totals) {
    for (const auto& [type, total] : totals) {
        UIPetSkinAddPowerItem* row = ObjectCommon::Instantiate(prototype, grid->gameObject());
        if (!row) continue;
        // The template is kept inactive, so its copies have to be switched on. This comes before
        // RefreshUI because, as usual in Unity, Awake runs on activation and is what finds the
        // row's labels; filled earlier, they would still be null and be skipped.
        row->gameObject()->SetActive(true);
        row->RefreshUI(type, total);
    }
    // Set once after the last row, so a single layout pass covers them all.
    grid->repositionNow = true;
}

}  // namespace

void UIPetSkinAddPowerItem::Initialization() {
    nameLabel = ObjectCommon::GetChildUILabel(gameObject(), NameLabelPath);
    valueLabel = ObjectCommon::GetChildUILabel(gameObject(), ValueLabelPath);
}

void UIPetSkinAddPowerItem::RefreshUI(std::int32_t type, std::int32_t value) {
    if (nameLabel) {
        // The enum value's declared name is the text key in group 1, so renaming a value in the
        // proto also changes which text is looked up. A number outside the enum gives an empty
        // key.
        const std::string key = pb::EPropertyType_IsValid(type)
                                    ? pb::EPropertyType_Name(static_cast<pb::EPropertyType>(type))
                                    : std::string();
        nameLabel->set_text(Singleton<StaticStringMgr>::GetInstance()->GetStaticString(1, key));
    }
    if (valueLabel) valueLabel->set_text(std::to_string(value));
}

void UIPetSkinAddPowerPanel::Initialization() {
    engine::GameObject* go = gameObject();
    // Both grids copy their rows from this one template. It has to stay outside them, since each
    // refresh destroys the grids' children.
    rowTemplate = ObjectCommon::AddChildComponent<UIPetSkinAddPowerItem>(go, RowTemplatePath);
    if (rowTemplate) rowTemplate->gameObject()->SetActive(false);
    powerLabel = ObjectCommon::GetChildUILabel(go, PowerLabelPath);
    skinCountLabel = ObjectCommon::GetChildUILabel(go, SkinCountPath);
    skinGrid = ObjectCommon::GetChildComponent<UIGrid>(go, SkinGridPath);
    suitCountLabel = ObjectCommon::GetChildUILabel(go, SuitCountPath);
    suitGrid = ObjectCommon::GetChildComponent<UIGrid>(go, SuitGridPath);
    table = ObjectCommon::GetChildComponent<UITable>(go, TablePath);
    if (engine::GameObject* background = ObjectCommon::GetChild(go, BackgroundPath))
        ZtUIEventListener::Get(background)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnBgClicked(); });
}

// Without a pet the power label keeps its old text, while both sections are still refreshed.
void UIPetSkinAddPowerPanel::RefreshUI() {
    const Pet* pet = Singleton<UserPetMgr>::GetInstance()->get_userPet();
    if (powerLabel && pet) powerLabel->set_text(std::to_string(pet->get_skinTotalPower()));
    RefreshSkinAttr();
    RefreshSuitAttr();
    // Comes after both sections, because their number of rows decides how much room the table has
    // to give each.
    if (table) table->repositionNow = true;
}

void UIPetSkinAddPowerPanel::RefreshSkinAttr() {
    UserPetMgr* pets = Singleton<UserPetMgr>::GetInstance();
    if (skinCountLabel)
        skinCountLabel->set_text(runtime::Format(CountFormat, pets->get_unlockSkinNum(), pets->get_totalSkinNum()));
    if (!skinGrid || !rowTemplate) return;
    // Old rows go before the list is fetched, so an absent list or an id without a config row
    // leaves the section empty rather than showing outdated bonuses. The count label above is
    // updated in either case.
    UserPetMgr::DestroyChild(skinGrid);
    const std::vector<std::int32_t>* ids = pets->get_unLockSkinList();
    if (!ids) return;
    if (const auto totals = SumBonuses<ConfPetSkin>(*ids, "ConfPetSkin")) List(skinGrid, rowTemplate, *totals);
}

// Works like RefreshSkinAttr, but the suit ids come from the pet itself rather than the manager.
// With no pet the count is still written and the grid is left empty.
void UIPetSkinAddPowerPanel::RefreshSuitAttr() {
    UserPetMgr* pets = Singleton<UserPetMgr>::GetInstance();
    if (suitCountLabel)
        suitCountLabel->set_text(runtime::Format(CountFormat, pets->get_activeSuitNum(), pets->get_totalSuitNum()));
    if (!suitGrid || !rowTemplate) return;
    UserPetMgr::DestroyChild(suitGrid);
    const Pet* pet = pets->get_userPet();
    if (!pet) return;
    if (const auto totals = SumBonuses<ConfPetSkinSuit>(pet->get_skinSuitList(), "ConfPetSkinSuit"))
        List(suitGrid, rowTemplate, *totals);
}

void UIPetSkinAddPowerPanel::OnBgClicked() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
