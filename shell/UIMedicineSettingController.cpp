/*
 * Drives one side of the medicine settings: which slot is selected, what the slots hold and which
 * potions can be put into them. MedicineSettingDataManager holds the selection and the slot
 * contents, and the Flush methods copy them into the widgets. SetIsUser must come after Awake,
 * since it picks the side, fills the widgets and starts listening. After that, changes arrive
 * through SlotsChangedEvent, which this class both pushes and receives.
 */
#include "shell/UIMedicineSettingController.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/items/ConfItemGroupEx.h"
#include "features/items/PackDataManager.h"
#include "platform/engine/GameObject.h"
#include "ui/widgets/UIButton.h"
#include "platform/widgets/UIToggle.h"
#include "shell/MedicineSettingDataManager.h"
#include "shell/UIMedicineSettingItem.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/UIListView.h"

namespace zt {

namespace {

MedicineSettingDataManager* Medicine() { return Singleton<MedicineSettingDataManager>::GetInstance(); }

// Registering and unregistering both build their delegate here, from the same object and method,
// so the two calls name the same listener.
EventDelegate EquipListener(UIMedicineSettingController* self) {
    return EventDelegate(ZT_DELEGATE(self, &UIMedicineSettingController::OnEquipMedicineEvent));
}

}  // namespace

void UIMedicineSettingController::Awake() {
    using Click = void (UIMedicineSettingController::*)();
    static constexpr Click clicks[SlotCount] = {&UIMedicineSettingController::OnBtnMedicine1Click,
                                                &UIMedicineSettingController::OnBtnMedicine2Click,
                                                &UIMedicineSettingController::OnBtnMedicine3Click};
    static constexpr const char* clickNames[SlotCount] = {"OnBtnMedicine1Click", "OnBtnMedicine2Click",
                                                          "OnBtnMedicine3Click"};
    for (int i = 0; i < SlotCount; ++i) {
        // Object names count from 1 while slot indexes count from 0: i = 0 looks up
        // Slots/Medicine1, whose click selects index 0.
        engine::GameObject* slot = ObjectCommon::GetChild(gameObject(), std::string(SlotPath) + std::to_string(i + 1));
        UIButton* button = ObjectCommon::GetChildComponent<UIButton>(slot, SlotButtonPath);
        if (!button) continue;
        kit::EventDelegate::Set(button->onClick, kit::EventDelegate::Callback(this, clicks[i], clickNames[i]));
        // Marks and icons of the slots found, in slot order; a slot may lack either.
        selectMarks_.emplace_back(ObjectCommon::GetChild(slot, SlotMarkPath));
        slotIcons_.emplace_back(ObjectCommon::GetChildComponent<UISprite>(slot, SlotIconPath));
    }
    list_ = ObjectCommon::GetChildComponent<UIListView>(gameObject(), ListPath);
}

// Unregistered even while the application quits: the event queue holds a
// plain pointer to this half, which must not outlive it.
void UIMedicineSettingController::OnDestroy() {
    // With the event manager already gone there is nothing to unregister from, so only the flag is
    // cleared.
    if (MonoBehaviourSingle<ClientEventManager>::HasInstance())
        SetEvent(false);
    else
        eventsRegistered_ = false;
}

UIListView* UIMedicineSettingController::listView() const { return list_.get(); }

// The side is stored first because all three Flush calls read it. Calling this again on a later
// show refills the widgets but does not add a second listener, as SetEvent compares its flag.
void UIMedicineSettingController::SetIsUser(bool isUser) {
    isUser_ = isUser;
    FlushSelect();
    FlushAllMedicine();
    FlushEquipMedicine();
    SetEvent(true);
}

void UIMedicineSettingController::FlushDisplay() {
    FlushSelect();
    FlushAllMedicine();
    FlushEquipMedicine();
}

void UIMedicineSettingController::SetEvent(bool on) {
    if (on == eventsRegistered_) return;
    eventsRegistered_ = on;
    ClientEventManager* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    if (on)
        events->RegisterEvent(MedicineSettingDataManager::SlotsChangedEvent, EquipListener(this));
    else
        events->UnRegisterEvent(MedicineSettingDataManager::SlotsChangedEvent, EquipListener(this));
}

// The new index is stored before the event goes out, because the potion rows answer the event by
// reading the selected slot back from the manager. Parameter 0 of the event is the side; listeners
// use it to ignore the other half.
void UIMedicineSettingController::SelectIndex(std::int32_t slot) {
    Medicine()->SetMedicineIndex(slot, isUser_);
    FlushSelect();
    ClientEventManager* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    events->PushEvent(MedicineSettingDataManager::SlotsChangedEvent, true, 0.0f, isUser_, slot);
}

void UIMedicineSettingController::FlushSelect() {
    const std::int32_t selected = Medicine()->GetMedicineIndex(isUser_);
    // shownSlot_ starts at -1, so a first call with slot 0 still sets the marks. Later calls with
    // the same slot stop here.
    if (selected == shownSlot_) return;
    shownSlot_ = selected;
    for (size_t i = 0; i < selectMarks_.size(); ++i)
        if (selectMarks_[i]) selectMarks_[i]->SetActive(static_cast<std::int32_t>(i) == selected);
}

// Looks for each icon's entry by its stored index, not by its place in the list. An entry whose
// item is not in the configuration is passed over, and a slot left without a usable entry has its
// icon hidden and its sprite name cleared.
void UIMedicineSettingController::FlushEquipMedicine() {
    const auto& slots = Medicine()->GetMedicineSettingDataList(isUser_);
    ISheetConfigManager* sheets = XmlSheetConfigManager::GetInstance();
    for (size_t i = 0; i < slotIcons_.size(); ++i) {
        UISprite* icon = slotIcons_[i].get();
        if (!icon) continue;
        bool shown = false;
        for (const auto& entry : slots) {
            if (entry.index() != static_cast<std::int32_t>(i)) continue;
            const ConfItemBase* item = sheets->GetEntitySheetById<ConfItemBase>(entry.itemid(), true);
            if (!item) continue;
            icon->gameObject()->SetActive(true);
            icon->set_spriteName(item->item_client() ? item->item_client()->icon() : std::string());
            shown = true;
        }
        if (!shown) {
            icon->gameObject()->SetActive(false);
            icon->set_spriteName(std::string());
        }
    }
}

void UIMedicineSettingController::FlushAllMedicine() {
    if (!list_) return;
    list_->Clear();
    auto items = ConfItemGroupEx::GetConfItemsByFamily(isUser_ ? PlayerPotionType : PetPotionType);
    if (!items || items->empty()) return;
    PackDataManager* bag = Singleton<PackDataManager>::GetInstance();
    // Potions the player holds most of come first, and equal counts keep the order they came in.
    // Counts of 0, 5, 0, 2 become 5, 2, 0, 0; potions with none in the bag stay in the list.
    std::stable_sort(items->begin(), items->end(), [bag](const ConfItemBase* a, const ConfItemBase* b) {
        return bag->GetItemsCountByTplId(a->id()) > bag->GetItemsCountByTplId(b->id());
    });
    for (const ConfItemBase* item : *items)
        list_->AddDataItem<UIMedicineSettingItem>(runtime::Box(CMedicineData{isUser_, item}));
}

void UIMedicineSettingController::OnEquipMedicineEvent(const ClientEvent& event) {
    // Both halves listen to the same event, so one raised for the pet must not redraw the player's
    // slots. Only the slot icons are redrawn; the potion list stays as it is.
    if (event.GetParameter<bool>(0) == isUser_) FlushEquipMedicine();
}

}  // namespace zt
