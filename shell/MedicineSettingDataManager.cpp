/*
 * Keeps two lists of potions, one for the player and one for the pet, and works out which potion
 * to use next. The choice is lazy: a bag event only marks a side as stale in OnItemUpdate, and the
 * next GetCanUseMedicine looks through the bag again and stores the item with its count. Sending
 * the lists to the client data has a flag of its own, dirty_, and happens only when
 * SendMedicineSettingData finds it raised.
 */
#include "shell/MedicineSettingDataManager.h"

#include <algorithm>

#include "features/items/PackDataManager.h"
#include "shell/ClientDataManager.h"

namespace zt {

void MedicineSettingDataManager::OnInit() {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        BagChangedEvent, EventDelegate(ZT_DELEGATE(this, &MedicineSettingDataManager::OnItemUpdate)));
}

void MedicineSettingDataManager::Clear() {
    // Item and count stay as they were, but a raised useDirty makes GetCanUseMedicine replace them
    // once the list has entries again.
    player_.useDirty = pet_.useDirty = true;
    player_.list.clear();
    pet_.list.clear();
}

std::int32_t MedicineSettingDataManager::MedicineUseSort(const Entry& a, const Entry& b) {
    if (a.index() > b.index()) return 1;
    if (a.index() == b.index()) return 0;
    return -1;
}

void MedicineSettingDataManager::SortBySlot(std::vector<Entry>& list) {
    // The sort is stable, so entries that share a slot number keep their relative order.
    std::stable_sort(list.begin(), list.end(),
                     [](const Entry& a, const Entry& b) { return MedicineUseSort(a, b) < 0; });
}

void MedicineSettingDataManager::Init(EntryList* playerList, EntryList* petList) {
    player_.list.clear();
    pet_.list.clear();
    auto load = [](EntryList* given, std::vector<Entry>& own) {
        if (!given) return;
        std::stable_sort(given->begin(), given->end(),
                         [](const Entry& a, const Entry& b) { return MedicineUseSort(a, b) < 0; });
        // Copies the entries, so the caller's list may go away afterwards.
        own.assign(given->begin(), given->end());
    };
    load(playerList, player_.list);
    load(petList, pet_.list);
}

const MedicineSettingDataManager::Entry* MedicineSettingDataManager::GetMedicineSettingDataByIndex(std::int32_t slot,
                                                                                                  bool isUser) const {
    for (const Entry& e : Side(isUser).list)
        if (e.index() == slot) return &e;
    // A found entry is returned as a pointer into the vector, so it must not be kept across a call
    // that changes the list.
    return nullptr;
}

void MedicineSettingDataManager::SetMedicineSettingData(const Entry& entry, bool isUser) {
    std::vector<Entry>& list = Side(isUser).list;
    bool replaced = false;
    for (size_t i = 0; i < list.size();) {
        // The slot test comes before the item test, so the entry just written is not erased as its
        // own duplicate. With A in slot 1 and B in slot 2, putting B into slot 1 overwrites A,
        // then erases the old slot 2 and leaves B in slot 1 alone.
        if (list[i].index() == entry.index()) {
            list[i] = entry;
            replaced = true;
            ++i;
        } else if (list[i].itemid() == entry.itemid()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));  // a potion sits in one slot only
        } else {
            ++i;
        }
    }
    // An overwritten entry keeps its place in the order; only an appended one needs the sort.
    // Neither path raises useDirty or dirty_, which have their own setters.
    if (replaced) return;
    list.push_back(entry);
    SortBySlot(list);
}

void MedicineSettingDataManager::RemoveMedicineSettingData(std::int32_t itemId, bool isUser) {
    std::vector<Entry>& list = Side(isUser).list;
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i].itemid() == itemId) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

std::int32_t MedicineSettingDataManager::GetCanUseMedicine(bool isUser) {
    SideState& side = Side(isUser);
    // Leaves before the flag is lowered, so the bag is still checked once the list is filled.
    if (side.list.empty()) return 0;
    if (side.useDirty) {
        side.useDirty = false;
        bool found = false;
        PackDataManager* bag = Singleton<PackDataManager>::GetInstance();
        // The list is in slot order, so the lowest slot with stock wins: with none of slot 1's
        // potion and three of slot 2's, the result is slot 2's potion and a count of 3.
        for (const Entry& e : side.list) {
            const std::int32_t count = bag->GetItemsCountByTplId(e.itemid());
            if (count >= 1) {
                side.useItem = e.itemid();
                side.useCount = count;
                found = true;
                break;
            }
        }
        if (!found) {
            // With nothing in stock the first slot's potion is still returned, and the zero count
            // tells the caller it can't be used.
            side.useItem = side.list.front().itemid();
            side.useCount = 0;
        }
    }
    return side.useItem;
}

void MedicineSettingDataManager::SendMedicineSettingData() {
    if (!dirty_) return;
    // Lowered before sending, so a second call does nothing until SetDirty is called again.
    dirty_ = false;
    ClientDataManager* data = ClientDataManager::GetInstance();
    data->SetMedicineSettingData(player_.list);
    data->SetMedicineSettingDataPet(pet_.list);
    data->SendClientData();
}

void MedicineSettingDataManager::OnItemUpdate(const ClientEvent&) {
    PackDataManager* bag = Singleton<PackDataManager>::GetInstance();
    const std::int32_t n = bag->GetItemsCountByTplId(player_.useItem);
    // A fall from 5 to 4 only marks the choice stale; a fall from 1 to 0 also announces that the
    // potion ran out. The stored count is left for GetCanUseMedicine to refresh.
    if (n != player_.useCount) {
        player_.useDirty = true;
        if (n == 0) MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(PotionRanOutEvent, true, 0.0f);
    }
    const std::int32_t m = bag->GetItemsCountByTplId(pet_.useItem);
    // The pet's side is marked stale in the same way, but raises no event when its potion runs
    // out.
    if (m != pet_.useCount) pet_.useDirty = true;
}

}  // namespace zt
