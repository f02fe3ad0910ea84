#pragma once

#include "platform/engine/Object.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class QiyuData;
class UILabel;
class UIListView;

// One encounter of the list: locked or open, its title and its new,
// complete and reward-waiting marks. Children: "Locked", "Unlocked",
// "Title", "New", "Complete", "Reward"; the row itself is the button.
class UIQiyuItem : public UIListItem {
public:
    static constexpr int LockedCode = 51908;

    void OnInitItem() override;
    void OnClickItem();

    QiyuData* data = nullptr;
    engine::Ref<engine::GameObject> lockedObject, unlockedObject, newMarker, completeMarker, awardMarker;
    engine::Ref<UILabel> titleLabel;

private:
    void InitComponents();
    bool initialised_ = false;
};

// The encounter list, opened from the role panel: one row per encounter in
// the manager's order, rebuilt each time it is shown.
class UIqiyu_main_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIqiyu_main_panel";
    static constexpr const char* ListPath = "List";
    static constexpr const char* ExitPath = "Exit";

    void OnStart() override { InitComponents(); }
    void OnShow() override { ShowQiyuList(); }
    void InitComponents();
    void ShowQiyuList();
    void OnClickExit();

    engine::Ref<UIListView> listView;
};

}  // namespace zt
