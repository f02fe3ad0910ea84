#pragma once

#include <cstdint>

#include "config/ConfCommonTips.h"
#include "platform/engine/Component.h"
#include "platform/widgets/UISprite.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

// One function button of the full item tips: its caption from the button
// row, and a click that runs the row's action on the current bag item.
// Prefab paths: "Label", "Sprite"; the button is on the object itself.
class CItemTipsBtn : public engine::MonoBehaviour {
public:
    static constexpr const char* SellSprite = "tips_btn_sell";

    void Awake() override;
    void Init(const ConfButtonDetail* detail);
    void ClickMe();

    void CommonUse();
    void BoxUse();
    void TaskUse();
    void CangbaotuUse();
    void UseWarbook();
    void CommonSell();
    void GemUse();
    void ShowPanel();
    void ShopUse(const ConfButtonDetail& detail);

    const ConfButtonDetail* detail() const { return detail_; }
    std::int32_t functionType() const { return functionType_; }
    UILabel* caption() const { return label_.get(); }
    UISprite* sprite() const { return sprite_.get(); }

private:
    engine::Ref<UIButton> button_;
    engine::Ref<UILabel> label_;
    engine::Ref<UISprite> sprite_;
    const ConfButtonDetail* detail_ = nullptr;
    std::int32_t functionType_ = static_cast<std::int32_t>(FunctionBtnType::None);
};

}  // namespace zt
