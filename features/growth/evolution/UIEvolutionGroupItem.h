#pragma once

#include <cstdint>

#include "ui/controls/UIListItem.h"

namespace zt {

class UILabel;

// One advice group of the become-stronger window; its data is the group's
// record. Selecting it lists its items (3100), a locked group's too after
// the locked notice (50014 with the group's level). Children: "Name",
// "Select", "Suggest"; a click on the row selects it.
class UIEvolutionGroupItem : public UIListItem {
public:
    static constexpr int LockedCode = 50014;

    void Awake() override;
    void OnInitItem() override;
    void SetSelect(bool selected) override;
    void OnGroupBtnClick();

    UILabel* nameLabel = nullptr;
    engine::Ref<engine::GameObject> selectMarker;
    engine::Ref<engine::GameObject> suggestMarker;
    std::int32_t groupId = 0;
    bool unlocked = false;
    std::int32_t minLv = 0;

private:
    bool initialized_ = false;
};

}  // namespace zt
