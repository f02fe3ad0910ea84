#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace zt {

class ClientEvent;
class UIListView;
class UISprite;

// One half of the medicine settings window (the player's or the pet's): the
// three slot buttons, of which one is selected, and the list of every potion
// of the side's kind.
class UIMedicineSettingController : public engine::MonoBehaviour {
public:
    static constexpr int SlotCount = 3;
    // A slot object is this path followed by the slot number, 1 to 3.
    static constexpr const char* SlotPath = "Slots/Medicine";
    static constexpr const char* SlotButtonPath = "Button";
    static constexpr const char* SlotMarkPath = "Select";
    static constexpr const char* SlotIconPath = "Icon";
    static constexpr const char* ListPath = "List";
    static constexpr std::int32_t PlayerPotionType = 302;
    static constexpr std::int32_t PetPotionType = 301;

    void Awake() override;
    void OnDestroy() override;

    void SetIsUser(bool isUser);
    void FlushDisplay();
    void SetEvent(bool on);
    void SelectIndex(std::int32_t slot);
    void OnBtnMedicine1Click() { SelectIndex(0); }
    void OnBtnMedicine2Click() { SelectIndex(1); }
    void OnBtnMedicine3Click() { SelectIndex(2); }
    void FlushSelect();
    void FlushEquipMedicine();
    void FlushAllMedicine();
    void OnEquipMedicineEvent(const ClientEvent& event);

    bool isUser() const { return isUser_; }
    std::int32_t shownSlot() const { return shownSlot_; }
    UIListView* listView() const;

private:
    std::vector<engine::Ref<engine::GameObject>> selectMarks_;
    engine::Ref<UIListView> list_;
    std::vector<engine::Ref<UISprite>> slotIcons_;
    std::int32_t shownSlot_ = -1;
    bool isUser_ = false;
    bool eventsRegistered_ = false;
};

}  // namespace zt
