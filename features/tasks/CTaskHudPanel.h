#pragma once

#include "features/tasks/TaskInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/controls/UIListItem.h"

namespace zt {

class UIListView;
class UILabel;
class UIParticleController;
class UISprite;
class UIItemNormalScr;

// The HUD's list of tracked tasks: the first task of each kind and every
// task flagged for tracking, scrolled to the row last tapped.
class CTaskHudPanel : public engine::MonoBehaviour {
public:
    void SetTarget(int taskId) { targetTaskId = taskId; }
    void ShowTask();

    engine::Ref<UIListView> listView;
    int targetTaskId = 0;
    // The row the last redraw scrolled to.
    int shownIndex = 0;
    int redraws = 0;
};

// One tracked task on the HUD: its name, its target text, the effect played
// once when it gained progress, and its item. A tap runs the task.
class UITaskItem : public UIListItem {
public:
    void OnInitItem() override;
    void OnTaskItemClick();

    engine::Ref<UISprite> iconSprite;
    engine::Ref<UILabel> nameLabel;
    engine::Ref<UILabel> targetLabel;
    engine::Ref<UIParticleController> effect;
    engine::Ref<UIItemNormalScr> itemSlot;
    // Held so that a row outliving its task keeps it readable.
    TaskInfoPtr task;
};

}  // namespace zt
