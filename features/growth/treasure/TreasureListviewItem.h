#pragma once

#include <cstdint>

#include "features/growth/treasure/TreasureNamePlate.h"
#include "ui/controls/UIListItem.h"

namespace zt {

class UIRenderTextureAtlasIcon;

// One row of the treasure list: the treasure's icon, name plate and state
// markers; a click opens the treasure window on it. Its data is the id (int).
// Children: "Icon", the name plate's and the markers' children.
class TreasureListviewItem : public UIListItem {
public:
    static constexpr const char* TreasurePanelName = "UITreasurePanel";

    void Awake() override;
    void Initialization();
    void OnInitItem() override;
    void OnTreasureUIClicked();

    std::int32_t id = 0;
    UIRenderTextureAtlasIcon* icon = nullptr;
    TreasureNamePlate namePlate;
    TreasureStateMarkers markers;

private:
    bool initialized_ = false;
};

}  // namespace zt
