#pragma once

#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIItemNormalScr;
class UILabel;
class UIListView;

// One listed cost or gain: the item slot of the row's `ConsumeInfo`.
class UIConsumeConfirmItem : public UIListItem {
public:
    void Awake() override;
    void OnInitItem() override;

    engine::Ref<UIItemNormalScr> itemSlot;
};

// The consumption confirmation, opened by name by the dialog manager: it
// shows the manager's title, description, captions and listed items, and
// hands the cancel and confirm presses back to it. It keeps no state.
// Prefab paths: "Title", "Desc", "Cancel" and "Ok" (each with "Label"), and
// a list view on "Items".
class UIConsumeConfirmPanel : public UIPanelBase {
public:
    void OnStart() override;
    void OnShow() override;
    void OnCancelBtnClick(engine::GameObject* = nullptr);
    void OnOkBtnClick(engine::GameObject* = nullptr);

    engine::Ref<UILabel> titleLabel;
    engine::Ref<UILabel> descLabel;
    engine::Ref<UILabel> cancelButtonLabel;
    engine::Ref<UILabel> okButtonLabel;
    engine::Ref<UIListView> itemList;

protected:
    virtual void Trigger(int kind);
};

// The same for a gain.
class UIGainConfirmPanel : public UIConsumeConfirmPanel {
protected:
    void Trigger(int kind) override;
};

}  // namespace zt
