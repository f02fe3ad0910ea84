#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Component.h"
#include "ui/controls/UIListItem.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIItemNormalScr;
class UILabel;
class UIListView;
class UISprite;

// One special colour of the picker. Children: "Icon", "Selected".
class UISelectColorItem : public UIListItem {
public:
    using SelectCallBack = std::function<void(std::int32_t colourId)>;
    inline static SelectCallBack callBack;

    void Awake() override;
    void OnInitItem() override;
    void OnSelectColor();

    UISprite* icon = nullptr;
    engine::GameObject* selected = nullptr;
    std::int32_t colourId = 0;
};

// The colour picker page of the colour window: pick one of the special
// colours for the chosen block and pay its cost to apply it.
// Children: "Cost" (item slot), "ApplyBtn", "List" (rows), "Picked",
// "NoColour".
class UISelectColorPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* CostPath = "Cost";
    static constexpr const char* ApplyBtnPath = "ApplyBtn";
    static constexpr const char* ListPath = "List";
    static constexpr const char* PickedPath = "Picked";
    static constexpr const char* NoColourPath = "NoColour";
    // Static text (group 13): the picked colour's name as a format.
    static constexpr const char* PickedKey = "FashionColourPicked";
    static constexpr int LockedCode = 51803;
    static constexpr int SameColourCode = 51806;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Fresh(bool keepList);
    void OnSelectColorId(std::int32_t unused = 0);
    void OnClickColorBtn();

    UIItemNormalScr* costSlot = nullptr;
    engine::GameObject* applyBtn = nullptr;
    UIListView* list = nullptr;
    UILabel* pickedLabel = nullptr;
    UILabel* noColourLabel = nullptr;

private:
    void Find();
    bool found_ = false;
};

}  // namespace zt
