#pragma once

#include "ui/controls/UIListItem.h"

namespace zt {

class UILabel;

// One property row of the mount windows: its name and value. Bound to a
// ConfEquipBaseProperty or a ConfBasicProperty; other data shows property
// type 0 with the value 0.
class MountProInfo : public UIListItem {
public:
    static constexpr const char* LabelPath = "Label";
    // Static text (group 0): name, then value.
    static constexpr const char* RowKey = "mount_property_row";

    void Awake() override;
    void OnInitItem() override;

private:
    UILabel* proLabel = nullptr;
};

}  // namespace zt
