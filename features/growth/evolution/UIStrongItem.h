#pragma once

#include <cstdint>

#include "ui/controls/UIListItem.h"

namespace zt {

class UILabel;

// One pushed function in the HUD entry's popup; its data is the function's
// record. A click opens the function through its open conditions.
// Children: "Name"; a click on the row opens it.
class UIStrongItem : public UIListItem {
public:
    void Awake() override;
    void OnInitItem() override;
    void OnFuncBtnClick();

    UILabel* nameLabel = nullptr;
    std::int32_t functionId = 0;

private:
    bool initialized_ = false;
};

}  // namespace zt
