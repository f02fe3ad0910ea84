#pragma once

#include <cstdint>
#include <string>

#include "config/ConfAward.h"
#include "platform/engine/Object.h"
#include "platform/widgets/UIToggle.h"
#include "ui/UIListItem.h"

namespace zt {

class UIButton;
class UILabel;

// One welfare tab as its row binds it: the tab's configuration and the
// sub-panel that was selected when the row was built.
struct AwardTagData {
    const ConfAwardDetail* Detail = nullptr;
    std::string Type;
};

// A tab of the welfare window: its label, red point and toggle; a click
// asks the window to switch to the tab's sub-panel (1802 kind 1).
class AwardTagItem : public UIListItem {
public:
    static constexpr const char* RedPointPath = "RedPoint";
    static constexpr const char* LabelPath = "Label";

    void Awake() override;
    void OnInitItem() override;
    // What OnInitItem does with the row's data; null unbinds the row.
    void Bind(const AwardTagData* data);
    void UpdateReadPoint(bool show);
    void ClearMark();
    void ClickMe();

    const std::string& param1() const { return param1_; }
    std::int32_t tabIndex() const { return tabIndex_; }
    const AwardTagData* data() const { return bound_ ? &data_ : nullptr; }
    engine::GameObject* redPoint() const { return redPoint_.get(); }
    UILabel* label() const { return label_.get(); }
    UIToggle* toggle() const { return toggle_.get(); }

private:
    engine::Ref<engine::GameObject> redPoint_;
    engine::Ref<UILabel> label_;
    engine::Ref<UIButton> button_;
    engine::Ref<UIToggle> toggle_;
    AwardTagData data_;
    bool bound_ = false;
    std::string param1_;
    std::int32_t tabIndex_ = 0;
};

}  // namespace zt
