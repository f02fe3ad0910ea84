#pragma once

#include <optional>

#include "platform/engine/Object.h"
#include "ui/UIListItem.h"

namespace engine {
class GameObject;
}

namespace zt {

class ClientEvent;
class ConfItemBase;
class UIButton;
class UILabel;
class UISprite;

// The data of one potion row: which side it edits and the potion's record.
struct CMedicineData {
    bool isUser = false;
    const ConfItemBase* item = nullptr;
};

// One potion of the list: its name, picture, bag count and the buttons that
// put it into the selected slot or take it out.
class UIMedicineSettingItem : public UIListItem {
public:
    static constexpr const char* EquipPath = "BtnEquip";
    static constexpr const char* UnEquipPath = "BtnUnEquip";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* DescriptionPath = "Desc";
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* FramePath = "Frame";
    static constexpr const char* BackgroundPath = "Bg";
    static constexpr const char* CountPath = "Count";
    static constexpr const char* OutOfStockPath = "OutOfStock";
    static constexpr const char* GetMorePath = "BtnGetMore";

    void Awake() override;
    void OnDestroy() override;
    void OnInitItem() override;

    void ShowItem();
    void FlushEquipBtn();
    void FlushEquipBtnEvent(const ClientEvent& event);
    void OnBtnEquipClick(engine::GameObject*);
    void OnBtnUnEquipClick(engine::GameObject*);
    void OnBtnAddItemClick();

    const std::optional<CMedicineData>& data() const { return data_; }

private:
    engine::Ref<engine::GameObject> equipBtn_, unEquipBtn_;
    engine::Ref<UILabel> name_, description_;
    engine::Ref<UISprite> icon_, frame_, background_;
    engine::Ref<UILabel> count_;
    engine::Ref<engine::GameObject> outOfStock_;
    engine::Ref<UIButton> getMore_;
    std::optional<CMedicineData> data_;
    bool registered_ = false;
};

}  // namespace zt
