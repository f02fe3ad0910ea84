/*
 * Draws the overview of the twelve soul stars and opens the panels behind it. InitUI binds the
 * slots and collects the attribute labels, and OnShow then fills everything from SoulStarManager.
 * After that, red-point events update only the red points, so levels, power and attributes stay as
 * drawn until the next showing. Slot i stands for star sign i + 1 throughout, and clicks pass the
 * zero-based index on to the detail panel.
 */
#include "features/growth/soulstar/UISoulStarPanel.h"

#include "features/growth/soulstar/SoulStarManager.h"
#include "features/growth/soulstar/UICommonResonancePanel.h"
#include "features/growth/soulstar/UISoulStarInfoPanel.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIEventListener.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UISoulStarPanel, UIPanelBase) {}
ZT_SCRIPT(UIPropertyCompose, engine::MonoBehaviour) {}

namespace {

SoulStarManager* Stars() { return Singleton<SoulStarManager>::GetInstance(); }
std::string Text(std::string_view key) { return StaticStringMgr::GetInstance()->GetStaticString(UISoulStarPanel::Texts, key); }

}  // namespace

void UISoulStarPanel::InitUI() {
    engine::GameObject* go = gameObject();
    for (int i = 0; i < StarCount; ++i) {
        UIItemNormalScr* slot = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "Stars/Star" + std::to_string(i + 1));
        // Stored even when null, so that the array position keeps naming the star sign; the users
        // of the array skip empty slots.
        slots[static_cast<std::size_t>(i)] = slot;
        if (!slot) continue;
        // The id is the zero-based index because OnClickSoulStar passes it on as a tab index.
        slot->SetID(i, 0);
        slot->SetScrButtonCallBack([this](std::int32_t id) { OnClickSoulStar(id); });
    }
    powerLabel = ObjectCommon::GetChildComponent<UILabel>(go, "Power");
    if (auto* base = ObjectCommon::GetChildComponent<UIPropertyCompose>(go, "BaseProperty")) {
        // One entry per prefab row, null where the row or its label is missing, so label i always
        // belongs to property i.
        baseLabels.assign(base->propertyObjects.size(), nullptr);
        for (std::size_t i = 0; i < base->propertyObjects.size(); ++i)
            if (base->propertyObjects[i]) baseLabels[i] = base->propertyObjects[i]->GetComponent<UILabel>();
    }
    if (auto* resonance = ObjectCommon::GetChildComponent<UIPropertyCompose>(go, "ResonanceProperty")) {
        // Same layout as the base rows, except that the label sits in the row's "Value" child and
        // not on the row object itself.
        resonanceLabels.assign(resonance->propertyObjects.size(), nullptr);
        for (std::size_t i = 0; i < resonance->propertyObjects.size(); ++i)
            if (resonance->propertyObjects[i])
                resonanceLabels[i] = ObjectCommon::GetChildComponent<UILabel>(resonance->propertyObjects[i], "Value");
    }
    if (engine::GameObject* button = ObjectCommon::GetChild(go, "ResonanceBtn"))
        UIEventListener::Get(button)->onClick =
            UIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickResonantBtn(); });
}

void UISoulStarPanel::OnShow() {
    // The manager's check goes before the drawing, because RefreshSoulStarInfo reads the stored
    // showRedPoint flags and does not check again itself.
    Stars()->CheckAllSoulStarIndicator();
    RefreshSoulStarInfo();
}

void UISoulStarPanel::OnRegisterEvent() {
    RegisterEvent(2, SoulStarManager::RedPointEvent, EventDelegate(this, &UISoulStarPanel::OnRefreshSoulStarRedReminder));
}

// Copies the manager's present state into the widgets. A missing slot, star or label is skipped on
// its own and does not stop the rest.
void UISoulStarPanel::RefreshSoulStarInfo() {
    SoulStarManager* stars = Stars();
    if (powerLabel) powerLabel->set_text(runtime::Format(Text(PowerKey), std::to_string(stars->totalPower)));
    for (int i = 0; i < StarCount; ++i) {
        UIItemNormalScr* slot = slots[static_cast<std::size_t>(i)];
        const SoulStarInfo* info = stars->soulStarInfos[static_cast<std::size_t>(i)].get();
        if (!slot || !info) continue;
        const std::string name = Text(runtime::Format(NameKeyPattern, info->starSignId));
        // The format takes the level first and the name second; the name has already been looked
        // up under the star's own key.
        slot->SetScrMemberInfo(NameMember, true, runtime::Format(Text(SlotKey), info->level, name), false);
        slot->SetScrMemberInfo(RedPointMember, info->showRedPoint, std::string(), false);
    }
    // A null list leaves the labels untouched, while an empty one blanks them all.
    if (const std::vector<ConfEquipBaseProperty>* base = stars->basePropertyList(); base && !baseLabels.empty()) {
        for (std::size_t i = 0; i < baseLabels.size(); ++i) {
            if (!baseLabels[i]) continue;
            // Rows beyond the list are blanked so no old text remains: with three rows and two
            // properties the third is cleared. Properties beyond the last row are not shown.
            if (i < base->size())
                baseLabels[i]->set_text(runtime::Format(Text(BasePropertyKey),
                                                        PackPredefine::GetEquipPropStrByType((*base)[i].property_type()),
                                                        (*base)[i].property_value()));
            else
                baseLabels[i]->set_text({});
        }
    }
    // These rows get the bare number, without the property name the base rows include. Surplus
    // rows are blanked in the same way.
    if (const std::vector<ConfEquipBaseProperty>* resonance = stars->resonancePropertyList();
        resonance && !resonanceLabels.empty()) {
        for (std::size_t i = 0; i < resonanceLabels.size(); ++i)
            if (resonanceLabels[i])
                resonanceLabels[i]->set_text(i < resonance->size() ? std::to_string((*resonance)[i].property_value())
                                                                   : std::string());
    }
}

// Asks the manager again instead of using the stored flag, and changes only the red-point member,
// so the name and level stay as drawn.
void UISoulStarPanel::SetRedPoint(int slot) {
    const bool red = Stars()->CheckSoulStarIndicator(Stars()->GetSoulStarInfo(slot + 1));
    if (UIItemNormalScr* widget = slots[static_cast<std::size_t>(slot)])
        widget->SetScrMemberInfo(RedPointMember, red, std::string(), false);
}

void UISoulStarPanel::OnRefreshSoulStarRedReminder(const ClientEvent& event) {
    const int* arm = event.arms().empty() ? nullptr : event.arms()[0].Get<int>();
    const int id = arm ? *arm : 0;
    // An event with no int argument is treated like id 0 and rechecks every slot. Ids outside 1 to
    // 12 are ignored, because SetRedPoint indexes the array directly.
    if (id == 0) {
        for (int slot = 0; slot < StarCount; ++slot) SetRedPoint(slot);
    } else if (id >= 1 && id <= StarCount) {
        SetRedPoint(id - 1);
    }
}

// The slot index serves unchanged as the detail panel's tab index: slot 4 opens tab 4, which shows
// star sign 5.
void UISoulStarPanel::OnClickSoulStar(int slotIndex) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UISoulStarInfoPanel::PanelName, true, {},
                                                      runtime::MakeBoxArray(slotIndex));
}

void UISoulStarPanel::OnClickResonantBtn() {
    // The enum value is converted to a plain int before boxing; the receiving panel takes it as
    // the kind of resonance to show.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UICommonResonancePanel::PanelName, true, {},
                                                      runtime::MakeBoxArray(static_cast<int>(EResonanceType::SoulStar)));
}

}  // namespace zt
