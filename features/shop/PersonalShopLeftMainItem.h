#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace zt {

class ConfPersonalShop_UI;
class UILabel;
class UIToggle;

// Called with the category a row stands for.
using SetRankPanelTabIdHandler = std::function<void(const ConfPersonalShop_UI*)>;

class PersonalShopLeftChildItem;
using PersonalShopLeftChildClick = std::function<void(PersonalShopLeftChildItem*)>;

// A sub-category row of a category tree built from the personal shop's
// configuration: a tap tells its main row, then asks for the sub-category's
// goods and shows or hides the filters by its first server entry.
class PersonalShopLeftChildItem : public engine::MonoBehaviour {
public:
    static constexpr const char* LabelPath = "Label";
    static constexpr const char* SelectPath = "Select";

    void SetConfRankInfo_UI(const ConfPersonalShop_UI* node, PersonalShopLeftChildClick callback);
    void Select(bool on);
    void OnChildItemButtonClick();
    void OnChildItemClick();

    const ConfPersonalShop_UI* node = nullptr;
    std::vector<std::int32_t> types;

private:
    engine::Ref<UILabel> name_;
    engine::Ref<engine::GameObject> selectMark_;
    PersonalShopLeftChildClick callback_;
};

// A main-category row: its toggle unfolds it with its default sub-category
// selected; a tap asks for the current sub-category's goods, or for its own
// when it has no sub-categories.
class PersonalShopLeftMainItem : public engine::MonoBehaviour {
public:
    static constexpr const char* LabelPath = "Label";
    static constexpr const char* ChildRootPath = "ChildRoot";
    static constexpr float ChildRowHeight = 58.0f;

    void CreateButton(const ConfPersonalShop_UI* node, engine::GameObject* childTemplate);
    void AddChildItem();
    void ChangeChildItem(PersonalShopLeftChildItem* row);
    void OnToggleChange();
    void OnMainButtonClicked();
    std::string GetRankInfoName() const;
    void Select(bool on);
    bool IsSelect() const;
    PersonalShopLeftChildItem* GetDefaultSelectChild() const { return defaultChild.get(); }

    engine::Ref<engine::GameObject> childTemplate;
    const ConfPersonalShop_UI* node = nullptr;
    bool hasChild = false;
    engine::Ref<PersonalShopLeftChildItem> defaultChild, currentChild;
    std::vector<engine::Ref<PersonalShopLeftChildItem>> children;

private:
    engine::Ref<UILabel> name_;
    engine::Ref<UIToggle> toggle_;
};

}  // namespace zt
