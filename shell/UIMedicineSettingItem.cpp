/*
 * Shows one potion row and handles its buttons. OnInitItem unpacks the row's data and ShowItem
 * fills the widgets from the potion's record and the bag count. The equip buttons write to
 * MedicineSettingDataManager and then push SlotsChangedEvent; each row hears that event and works
 * out again which of its two buttons to show. The side in the row's data decides which events and
 * which slots concern it.
 */
#include "shell/UIMedicineSettingItem.h"

#include <string>
#include <string_view>

#include "config/ConfItemBase.h"
#include "core/ClientEventManager.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackPredefine.h"
#include "platform/engine/GameObject.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "shell/MedicineSettingDataManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/ZtUIEventListener.h"

namespace zt {

namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

MedicineSettingDataManager* Medicine() { return Singleton<MedicineSettingDataManager>::GetInstance(); }
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

}  // namespace

// Children that are not found leave their references empty, and the code below tests each one
// before using it. The event listener is registered here, before the row has data, which is why
// FlushEquipBtnEvent checks data_ first.
void UIMedicineSettingItem::Awake() {
    engine::GameObject* root = gameObject();
    equipBtn_ = ObjectCommon::GetChild(root, EquipPath);
    unEquipBtn_ = ObjectCommon::GetChild(root, UnEquipPath);
    name_ = ObjectCommon::GetChildComponent<UILabel>(root, NamePath);
    description_ = ObjectCommon::GetChildComponent<UILabel>(root, DescriptionPath);
    icon_ = ObjectCommon::GetChildComponent<UISprite>(root, IconPath);
    frame_ = ObjectCommon::GetChildComponent<UISprite>(root, FramePath);
    background_ = ObjectCommon::GetChildComponent<UISprite>(root, BackgroundPath);
    count_ = ObjectCommon::GetChildComponent<UILabel>(root, CountPath);
    outOfStock_ = ObjectCommon::GetChild(root, OutOfStockPath);
    getMore_ = ObjectCommon::GetChildComponent<UIButton>(root, GetMorePath);
    if (equipBtn_)
        ZtUIEventListener::Get(equipBtn_.get())->onClick = ZT_DELEGATE(this, &UIMedicineSettingItem::OnBtnEquipClick);
    if (unEquipBtn_)
        ZtUIEventListener::Get(unEquipBtn_.get())->onClick =
            ZT_DELEGATE(this, &UIMedicineSettingItem::OnBtnUnEquipClick);
    if (getMore_) kit::EventDelegate::Add(getMore_->onClick, ZT_DELEGATE(this, &UIMedicineSettingItem::OnBtnAddItemClick));
    Events()->RegisterEvent(MedicineSettingDataManager::SlotsChangedEvent,
                            EventDelegate(ZT_DELEGATE(this, &UIMedicineSettingItem::FlushEquipBtnEvent)));
    registered_ = true;
}

// Unregistered even while the application quits: the event queue holds a
// plain pointer to this row, which must not outlive it.
void UIMedicineSettingItem::OnDestroy() {
    if (registered_ && MonoBehaviourSingle<ClientEventManager>::HasInstance())
        Events()->UnRegisterEvent(MedicineSettingDataManager::SlotsChangedEvent,
                                  EventDelegate(ZT_DELEGATE(this, &UIMedicineSettingItem::FlushEquipBtnEvent)));
    registered_ = false;
    data_.reset();
}

void UIMedicineSettingItem::OnInitItem() {
    // Get yields null when the box holds another type. The old data is then dropped, so a click
    // cannot act on the potion shown before.
    const CMedicineData* data = get_data().Get<CMedicineData>();
    if (data)
        data_ = *data;
    else
        data_.reset();
    if (data_ && data_->item) ShowItem();
}

void UIMedicineSettingItem::ShowItem() {
    if (!data_ || !data_->item) return;
    const ConfItemBase* item = data_->item;
    if (const ConfItemBaseClient* client = item->item_client()) {
        if (name_) name_->set_text(client->ui_name());
        if (description_) description_->set_text(client->description());
        if (icon_) icon_->set_spriteName(client->icon());
    }
    // GetClassNameByType returns the frame's sprite name and fills backgroundName on the way, so
    // it has to run before the background is set. An item without basic data is drawn as class 0.
    if (frame_ && background_) {
        const std::int32_t itemClass = item->item_basiscs() ? item->item_basiscs()->item_class() : 0;
        std::string backgroundName;
        frame_->set_spriteName(PackPredefine::GetClassNameByType(itemClass, backgroundName, false));
        background_->set_spriteName(backgroundName);
    }
    const std::int32_t count = Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(item->id());
    if (count_) count_->set_text(std::to_string(count));
    // The out-of-stock mark and the button for getting more appear together. A count of 0 shows
    // both, a count of 3 hides both.
    SetShown(outOfStock_.get(), count <= 0);
    if (getMore_) SetShown(getMore_->gameObject(), count <= 0);
    FlushEquipBtn();
}

// Equipped means equipped in the selected slot, not in just any slot. If the potion sits in slot
// index 1 while index 0 is selected, the row offers the equip button. An empty slot has no entry
// and counts as not equipped.
void UIMedicineSettingItem::FlushEquipBtn() {
    if (!data_ || !data_->item) return;
    MedicineSettingDataManager* medicine = Medicine();
    const bool isUser = data_->isUser;
    const auto* entry = medicine->GetMedicineSettingDataByIndex(medicine->GetMedicineIndex(isUser), isUser);
    const bool equipped = entry && entry->itemid() == data_->item->id();
    SetShown(unEquipBtn_.get(), equipped);
    SetShown(equipBtn_.get(), !equipped);
}

void UIMedicineSettingItem::FlushEquipBtnEvent(const ClientEvent& event) {
    // Parameter 0 is the side the change belongs to; a row of the pet's list ignores a change on
    // the player's side.
    if (data_ && event.GetParameter<bool>(0) == data_->isUser) FlushEquipBtn();
}

// Puts the potion into whichever slot is selected at the moment of the click. The event must
// follow the change, because its listeners read the slots back from the manager instead of taking
// the new value from the event.
void UIMedicineSettingItem::OnBtnEquipClick(engine::GameObject*) {
    if (!data_ || !data_->item) return;
    MedicineSettingDataManager* medicine = Medicine();
    const bool isUser = data_->isUser;
    MedicineSettingDataManager::Entry entry;
    entry.set_itemid(data_->item->id());
    entry.set_index(medicine->GetMedicineIndex(isUser));
    medicine->SetDirty();
    medicine->SetMedicineSettingData(entry, isUser);
    medicine->SetUseMedicineDirty(isUser, true);
    Events()->PushEvent(MedicineSettingDataManager::SlotsChangedEvent, true, 0.0f, isUser);
}

// Takes the potion out by its item id and side, without naming a slot. FlushEquipBtn shows this
// button only while the selected slot holds the potion. The event again comes after the change.
void UIMedicineSettingItem::OnBtnUnEquipClick(engine::GameObject*) {
    if (!data_ || !data_->item) return;
    MedicineSettingDataManager* medicine = Medicine();
    const bool isUser = data_->isUser;
    medicine->SetDirty();
    medicine->RemoveMedicineSettingData(data_->item->id(), isUser);
    medicine->SetUseMedicineDirty(isUser, true);
    Events()->PushEvent(MedicineSettingDataManager::SlotsChangedEvent, true, 0.0f, isUser);
}

void UIMedicineSettingItem::OnBtnAddItemClick() {
    // A row without a potion has no item id to pass on, so the click does nothing.
    if (!data_ || !data_->item) return;
    Singleton<ItemTipsManager>::GetInstance()->ShowItemTipsPanel(data_->item->id(), false, true, false, false);
}

}  // namespace zt
