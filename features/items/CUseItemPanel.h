#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace zt {

class NewUIRichLabel;
class UIItemNormalScr;
class UILabel;

// The bag's use view of the selected item: name, count, bound state, price,
// description and a use button (hidden in sell mode). Prefab paths: "Name",
// "Count", "Bind", "Price", "Des", "Slot", "Use".
class CUseItemPanel : public engine::MonoBehaviour {
public:
    void Start() override { OnStart(); }
    void OnStart() {}
    void OnEnable() override { OnShow(); }
    void Awake() override;
    void OnShow();
    void OnUseBtnClick();
    void OnClosePanel();

    engine::Ref<UILabel> nameLabel;
    engine::Ref<UILabel> countLabel;
    engine::Ref<UILabel> bindLabel;
    engine::Ref<NewUIRichLabel> priceLabel;
    engine::Ref<NewUIRichLabel> desLabel;
    engine::Ref<UIItemNormalScr> slot;
    engine::Ref<engine::GameObject> useButton;
    std::int32_t useCount = 1;
};

}  // namespace zt
