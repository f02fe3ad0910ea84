#pragma once

#include "config/ConfCommonTips.h"
#include "ui/controls/UIListItem.h"
#include "ui/widgets/UILabel.h"

namespace zt {

// One row of an obtain-path list; its data is a `const ConfDropOutTipsDetail*`.
// Prefab paths: "Label"; the button is on the object itself.
class CItemTipsDropOutItem : public UIListItem {
public:
    void Awake() override;
    void OnInitItem() override;
    void ClickMe();

    const ConfDropOutTipsDetail* entry() const { return entry_; }
    UILabel* caption() const { return label_.get(); }

private:
    engine::Ref<UILabel> label_;
    const ConfDropOutTipsDetail* entry_ = nullptr;
};

}  // namespace zt
