#pragma once

#include <vector>

#include "config/ConfCommonTips.h"
#include "ui/controls/UIListView.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/widgets/UIButton.h"

namespace zt {

// The obtain paths of a task's hand-in requirement; opened with the task id.
// Prefab paths: "List" (UIListView of CItemTipsDropOutItem), "Exit".
class UIitem_paths_panel : public UIPanelBase {
public:
    void OnStart() override { InitComponents(); }
    void OnShow() override;
    void InitComponents();
    void ShowDropOutList(const std::vector<ConfDropOutTipsDetail>* list);
    void OnExitBtnClick();

    UIListView* list() const { return list_.get(); }

private:
    engine::Ref<UIListView> list_;
    engine::Ref<UIButton> exit_;
};

}  // namespace zt
