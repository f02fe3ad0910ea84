/*
 * Declares a store for automatic potion use that holds the same state twice, once for the player
 * and once for the pet, with isUser choosing the side in its accessors. Lists are filled by Init
 * or edited slot by slot, and GetCanUseMedicine derives the current item and count from them and
 * the bag. Two kinds of flag must be kept apart: useDirty asks for a new choice, dirty_ for
 * sending the lists.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/ClientEventManager.h"
#include "core/Singleton.h"
#include "core/services/MedicineSlots.h"
#include "protocol/records/settings_social.pb.h"

namespace zt {

// The potions chosen for automatic use, three numbered slots for the player
// (isUser = true) and three for the pet, and the potion to use now, kept
// until the bag or the slots change.
class MedicineSettingDataManager : public Singleton<MedicineSettingDataManager>, public services::IMedicineSlots {
public:
    using Entry = pb::PBMedicineSettingData;
    using EntryList = google::protobuf::RepeatedPtrField<Entry>;

    static constexpr int BagChangedEvent = 41;
    static constexpr int SlotsChangedEvent = 7003;
    static constexpr int MedicineUsedEvent = 7004;
    // Pushed by OnItemUpdate for the player's potion only.
    static constexpr int PotionRanOutEvent = 7005;

    void OnInit() override;
    void Clear() override;

    // Either list may be missing; given lists are sorted in place by slot.
    void Init(EntryList* playerList, EntryList* petList);
    // Refers to the live list, so later edits show through it and may invalidate its iterators.
    const std::vector<Entry>& GetMedicineSettingDataList(bool isUser) const { return Side(isUser).list; }
    const Entry* GetMedicineSettingDataByIndex(std::int32_t slot, bool isUser) const;
    void SetMedicineSettingData(const Entry& entry, bool isUser);
    void RemoveMedicineSettingData(std::int32_t itemId, bool isUser);
    // Returns 1, 0 or -1 by slot number alone; the item plays no part.
    static std::int32_t MedicineUseSort(const Entry& a, const Entry& b);
    std::int32_t GetCanUseMedicine(bool isUser) override;

    std::int32_t GetUseMedicineItemId(bool isUser) const { return Side(isUser).useItem; }
    // Holds only until the next recomputation: while useDirty is raised, GetCanUseMedicine
    // overwrites both this and the count if the list has entries.
    void SetUseMedicineItemId(bool isUser, std::int32_t id) { Side(isUser).useItem = id; }
    std::int32_t GetUseMedicineItemCnt(bool isUser) const override { return Side(isUser).useCount; }
    void SetUseMedicineItemCnt(bool isUser, std::int32_t count) { Side(isUser).useCount = count; }
    bool GetUseMedicineDirty(bool isUser) const { return Side(isUser).useDirty; }
    void SetUseMedicineDirty(bool isUser, bool dirty) { Side(isUser).useDirty = dirty; }
    std::int32_t GetMedicineIndex(bool isUser) const { return Side(isUser).slot; }
    void SetMedicineIndex(std::int32_t slot, bool isUser) { Side(isUser).slot = slot; }

    void SetDirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }
    void SendMedicineSettingData();
    void OnItemUpdate(const ClientEvent& event);

private:
    struct SideState {
        std::vector<Entry> list;
        std::int32_t slot = 0;
        // Starts raised, so the first GetCanUseMedicine with a filled list reads the bag instead
        // of returning the initial zeros.
        bool useDirty = true;
        std::int32_t useItem = 0;
        std::int32_t useCount = 0;
    };
    // Returns a reference, so writes made through it land in the stored side.
    SideState& Side(bool isUser) { return isUser ? player_ : pet_; }
    const SideState& Side(bool isUser) const { return isUser ? player_ : pet_; }
    static void SortBySlot(std::vector<Entry>& list);

    SideState player_, pet_;
    bool dirty_ = false;
};

}  // namespace zt
