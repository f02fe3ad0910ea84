/*
 * Compares the pet's current aptitudes and power with the last roll, and lets the player save that
 * roll or make a new one. Rows are created once at start, one per aptitude type, and later
 * refreshes find them by type. Refreshing the power also stores the difference between rolled and
 * current power, and its sign decides whether saving or rolling first asks for confirmation. Both
 * actions only send requests; the display follows when pet data events arrive.
 */
#include "features/pets/UIPetWashPanel.h"

#include <string>

#include "config/ConfPet.h"
#include "core/ConfigTextFormat.h"
#include "features/items/CCurrencyTopPanel.h"
#include "features/items/ConsumeManager.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/PetMsgHandler.h"
#include "features/pets/PetPropertyZizhiTemplate.h"
#include "features/pets/PetWindowCommon.h"
#include "features/pets/UserPetMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/MathRound.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "protocol/enums/attribute.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIPetWashPanel, UIPanelBase) {}
ZT_SCRIPT(PetTrainZizhiTemplate, engine::MonoBehaviour) {}

namespace {

using petwindow::OnClick;
using petwindow::Pets;
using petwindow::SetActive;
using petwindow::Text;

// Subtracting two floats leaves small errors; rounding to three places turns a result a hair off
// 0.035 back into 0.035, and one a hair off zero into no change at all.
float Round3(float value) { return static_cast<float>(runtime::Math::Round(static_cast<double>(value), 3)); }

}  // namespace

// Row ----------------------------------------------------------------------------

void PetTrainZizhiTemplate::Initialization(int type) {
    engine::GameObject* go = gameObject();
    nameLabel = go->GetComponent<UILabel>();
    // A type outside the enum has no constant name, so the text is looked up with an empty key.
    const std::string key =
        pb::EPropertyType_IsValid(type) ? pb::EPropertyType_Name(static_cast<pb::EPropertyType>(type)) : std::string();
    if (nameLabel) nameLabel->set_text(Text(1, key));
    valueLabel = ObjectCommon::GetChildComponent<UILabel>(go, ValueLabelPath);
    bar = ObjectCommon::GetChildComponent<UIProgressBar>(go, BarPath);
    foreground = ObjectCommon::GetChildComponent<UISprite>(go, ForegroundPath);
    fullForeground = ObjectCommon::GetChildComponent<UISprite>(go, FullForegroundPath);
    // Hidden until RefreshUI knows whether the value has reached its maximum.
    if (fullForeground) fullForeground->gameObject()->SetActive(false);
    upArrow = ObjectCommon::GetChild(go, UpArrowPath);
    downArrow = ObjectCommon::GetChild(go, DownArrowPath);
}

void PetTrainZizhiTemplate::RefreshUI(float cur, float max, float rolled) {
    // A maximum of zero or less would break the division for the bar below, so such a row keeps
    // its previous content, as does one with a widget missing.
    if (max <= 0.0f || !valueLabel || !bar || !foreground || !fullForeground || !upArrow || !downArrow) return;
    // Positive when the roll is better than the current value. The sign picks the text format and
    // the arrow.
    const float d = Round3(rolled - cur);
    if (d > 0.0f)
        valueLabel->set_text(runtime::Format(RiseFormat, cur, upColor, d, max));
    else if (d < 0.0f)
        valueLabel->set_text(runtime::Format(FallFormat, cur, downColor, d, max));
    else
        valueLabel->set_text(runtime::Format(PetPropertyZizhiTemplate::ValueFormat, cur, max));
    const bool full = cur >= max;
    fullForeground->gameObject()->SetActive(full);
    foreground->gameObject()->SetActive(!full);
    // The bar has to point at the sprite now visible before its value is set, because the value is
    // drawn through that foreground widget.
    bar->mFG = full ? static_cast<UIWidget*>(fullForeground) : static_cast<UIWidget*>(foreground);
    bar->set_value(cur / max);
    // Both arrows go off first, so an unchanged value shows neither and a reused row keeps no old
    // arrow.
    upArrow->SetActive(false);
    downArrow->SetActive(false);
    if (d > 0.0f) upArrow->SetActive(true);
    if (d < 0.0f) downArrow->SetActive(true);
}

// Window -------------------------------------------------------------------------

float UIPetWashPanel::DisplayValue(std::int32_t propType, std::int32_t value) {
    if (propType == pb::PROPERTY_PET_CHENGZHANG_FIXED)
        return static_cast<float>(runtime::Math::Round(static_cast<double>(value) / 10000.0, 3));
    return static_cast<float>(value / 10);
}

void UIPetWashPanel::OnStart() {
    engine::GameObject* go = gameObject();
    OnClick(ObjectCommon::GetChild(go, HelpButtonPath), [this] { OnHelpClick(); });
    OnClick(ObjectCommon::GetChild(go, SaveButtonPath), [this] { OnBtnSave(); });
    OnClick(ObjectCommon::GetChild(go, WashButtonPath), [this] { OnBtnWash(); });
    powerLabel = ObjectCommon::GetChildComponent<UILabel>(go, PowerLabelPath);
    powerUp = ObjectCommon::GetChild(go, PowerUpPath);
    powerDown = ObjectCommon::GetChild(go, PowerDownPath);
    SetActive(powerUp, false);
    SetActive(powerDown, false);
    grid = ObjectCommon::GetChildComponent<UIGrid>(go, GridPath);
    if (engine::GameObject* row = ObjectCommon::GetChild(go, TemplatePath)) {
        // The component is put on the template before the copies are made, so each copy already
        // carries it when it is fetched below.
        rowTemplate = ObjectCommon::GetComponentAddIfNotExist<PetTrainZizhiTemplate>(row);
        rowTemplate->Initialization(0);
        row->SetActive(false);
    }
    costItem = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, CostItemPath);
    if (engine::GameObject* currency = ObjectCommon::GetChild(go, CurrencyPath))
        currencyNode = ObjectCommon::GetComponentAddIfNotExist<UICurrencyNode>(currency);
    redPoint = ObjectCommon::GetChild(go, RedPointPath);

    Pet* pet = Pets()->get_userPet();
    // The buttons and widgets are bound by now; without a pet, its list, the template or the grid
    // only the rows are left out.
    if (!pet || !pet->get_zizhiList() || !rowTemplate || !grid) return;
    for (const PetZizhi& zizhi : *pet->get_zizhiList()) {
        engine::GameObject* copy = NGUITools::AddChild(grid->gameObject(), rowTemplate->gameObject());
        copy->SetActive(true);
        auto* row = copy->GetComponent<PetTrainZizhiTemplate>();
        if (!row) continue;
        row->Initialization(zizhi.propType);
        // Keyed by type for GetRow. If a type occurs twice, the first row stays registered.
        zizhiItems.try_emplace(zizhi.propType, row);
    }
}

void UIPetWashPanel::OnRegisterEvent() {
    RegisterEvent(2, UserPetMgr::EventPetData, EventDelegate([this](const ClientEvent&) { RefreshUI(); }));
    // This event concerns only the cost display, so the aptitudes and power are not redrawn.
    RegisterEvent(2, 19, EventDelegate([this](const ClientEvent&) { RefreshItemCost(); }));
}

PetTrainZizhiTemplate* UIPetWashPanel::GetRow(std::int32_t key) const {
    auto it = zizhiItems.find(key);
    return it == zizhiItems.end() ? nullptr : it->second;
}

void UIPetWashPanel::RefreshUI() {
    Pet* pet = Pets()->get_userPet();
    if (!pet) return;
    // This call also updates `powerDiff`, which the save and wash buttons rely on.
    RefreshPoweUI(pet->get_power(), pet->get_lastTrainPower());
    RefreshZizhiUI(pet->get_zizhiList());
    RefreshItemCost();
    FlushRed();
}

void UIPetWashPanel::RefreshPoweUI(std::int64_t power, std::int64_t lastTrainPower) {
    // A last power below 1 is treated as equal to the current one, so the difference is 0, no
    // arrow shows and neither button asks for confirmation.
    if (lastTrainPower < 1) lastTrainPower = power;
    // Rolled minus current: power 1000 and last roll 1200 give 200, a gain, while a last roll of
    // 900 gives -100.
    powerDiff = lastTrainPower - power;
    std::string text = runtime::Format("{0}", power);
    if (powerDiff > 0)
        text = runtime::Format(PowerRiseFormat, power, PetTrainZizhiTemplate::UpColor, powerDiff);
    else if (powerDiff < 0)
        text = runtime::Format(PowerFallFormat, power, PetTrainZizhiTemplate::DownColor, powerDiff);
    if (powerLabel) powerLabel->set_text(FormatConfigText(Text(TextGroup, PowerKey), text));
    SetActive(powerUp, false);
    SetActive(powerDown, false);
    if (power < lastTrainPower) SetActive(powerUp, true);
    if (power > lastTrainPower) SetActive(powerDown, true);
}

void UIPetWashPanel::RefreshZizhiUI(const std::optional<std::vector<PetZizhi>>& list) {
    if (!list) return;
    for (const PetZizhi& zizhi : *list) {
        PetTrainZizhiTemplate* row = GetRow(zizhi.propType);
        // An aptitude whose type got no row at start is passed over.
        if (!row) continue;
        // All three values pass through the same scaling, so the row can subtract and divide them
        // directly.
        row->RefreshUI(DisplayValue(zizhi.propType, zizhi.curValue), DisplayValue(zizhi.propType, zizhi.maxValue),
                       DisplayValue(zizhi.propType, zizhi.lastTrainValue));
    }
}

void UIPetWashPanel::RefreshItemCost() {
    Pet* pet = Pets()->get_userPet();
    if (!costItem || !pet) return;
    // The cost belongs to the pet's current jie, so it is looked up again on each refresh.
    const ConfPetJie* jie = pet->GetConfPetJie(pet->get_curJie());
    if (!jie) return;
    auto entries = ConsumeManager::GetConsumeInfoList(jie->train_consume());
    if (!entries) return;
    for (const ConsumeInfo& entry : *entries) {
        std::int64_t amount = 0;
        // Splits the cost by kind: money goes to the currency node, anything else to the item
        // slot. `amount` is needed for the call but not used afterwards.
        if (ItemUtils::IsCurrencyConsume(&entry, amount)) {
            if (currencyNode) currencyNode->Flush(&entry);
        } else {
            PackItemHelpFunction::FreshUICostItem(costItem, &entry, 0, false);
        }
    }
}

void UIPetWashPanel::FlushRed() { SetActive(redPoint, Pets()->CanWash()); }

void UIPetWashPanel::OnHelpClick() { Singleton<CommonRuleManager>::GetInstance()->ShowCommonRule(HelpRule); }

void UIPetWashPanel::Confirm(const char* warningKey, void (UIPetWashPanel::*onOk)()) {
    // The dialog can outlive the panel, so the callback holds a reference it can test instead of a
    // bare `this`, and does nothing if the panel is gone.
    const engine::Ref<UIPetWashPanel> self(this);
    Singleton<DialogBoxManager>::GetInstance()->ShowDoubleButton(
        0, Text(TextGroup, warningKey), {}, Text(CaptionGroup, LeftCaptionKey), Text(CaptionGroup, RightCaptionKey),
        DialogBoxManager::ParamDelegate(), DialogBoxManager::ParamDelegate([self, onOk](const runtime::Box&) {
            if (UIPetWashPanel* panel = self.get()) (panel->*onOk)();
        }));
}

void UIPetWashPanel::OnBtnSave() {
    // Asks first only when the roll would lower the pet's power; an equal or better one is saved
    // at once.
    if (powerDiff >= 0) {
        OnSaveOK();
        return;
    }
    Confirm(SaveWarningKey, &UIPetWashPanel::OnSaveOK);
}

void UIPetWashPanel::OnSaveOK() {
    // The pet is fetched now and not when the button was clicked, as the dialog may have stayed
    // open in between.
    if (Pet* pet = Pets()->get_userPet()) PetMsgHandler::SendSaveZizhiRequest(pet->get_entityId());
}

void UIPetWashPanel::OnBtnWash() {
    // The reverse of saving: the question comes when the last roll is stronger than the current
    // state and has not been taken over.
    if (powerDiff <= 0) {
        OnTrainOK();
        return;
    }
    Confirm(WashWarningKey, &UIPetWashPanel::OnTrainOK);
}

void UIPetWashPanel::OnTrainOK() {
    Pet* pet = Pets()->get_userPet();
    if (!pet) return;
    const ConfPetJie* jie = pet->GetConfPetJie(pet->get_curJie());
    if (!jie) return;
    // Leaving here keeps `powerDiff`, so after a roll that cannot be paid for the next click still
    // asks.
    if (!ItemUtils::IsConsumeEnough(jie->train_consume(), true, true, false)) return;
    // The old difference no longer applies once a new roll is requested. Until RefreshPoweUI
    // computes the next one, both buttons act without a dialog.
    powerDiff = 0;
    PetMsgHandler::SendTrainZizhiRequest(Pets()->get_currentPetEntityId());
}

}  // namespace zt
