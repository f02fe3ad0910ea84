#pragma once

#include <cstdint>

#include "platform/engine/Object.h"
#include "ui/controls/UIListItem.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIButton;
class UILabel;

// One tab of the world-level panel: the configured world level of its row.
// Its button selects that level when the level's tab is open (else 52402);
// the row of the manager's stored tab index selects itself when filled.
class WorldLevelTabItem : public UIListItem {
public:
    static constexpr const char* LevelLabelPath = "Level";
    static constexpr const char* SelectPath = "Select";
    static constexpr int ClosedTabCode = 52402;

    void OnInitItem() override;
    void OnBtnClick();
    // Shows the marker on the row of the selected world level only.
    void Select();

    std::int32_t tabLevel = 0;

private:
    engine::Ref<UILabel> levelLabel_;
    engine::Ref<engine::GameObject> selectMark_;
    engine::Ref<UIButton> button_;
    bool bound_ = false;
};

}  // namespace zt
