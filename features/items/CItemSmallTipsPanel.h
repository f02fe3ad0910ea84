#pragma once

#include "features/items/CItemTipsInfoPanel.h"
#include "platform/engine/Vector3.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

// The small tips bubble beside a clicked slot: left of it, or right of it
// near the area's left edge, kept inside the area vertically. Any click on
// an object that is not tips-tagged closes it.
// Prefab paths: "Window" with "Window/Info" (CItemTipsInfoPanel) and
// "Window/Background"; "Area" (the region it stays in); "Window/Anchored".
class CItemSmallTipsPanel : public UIPanelBase {
public:
    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void SetTipsWindowPosition(const engine::Vector3& clickPosition);
    void OnShowDropTips();

    engine::Transform* window() const { return window_.get(); }
    UIWidget* background() const { return background_.get(); }
    UIWidget* area() const { return area_.get(); }
    float halfHeight() const { return halfHeight_; }

private:
    engine::Ref<engine::Transform> window_;
    engine::Ref<CItemTipsInfoPanel> info_;
    engine::Ref<UIWidget> background_, area_, anchored_;
    float halfHeight_ = 0.0f;
};

}  // namespace zt
