/*
 * Shows a small item tip beside a clicked point. ItemTipsManager must hold the template id and
 * click position before the panel is shown, because OnShow reads both from there. While open, the
 * panel listens to the global click event to hide itself, and OnClose takes that listener off
 * again.
 */
#include "features/items/CItemSmallTipsPanel.h"

#include "features/items/ItemTipsManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UICamera.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(CItemSmallTipsPanel, UIPanelBase) {}

namespace {
ItemTipsManager* Tips() { return Singleton<ItemTipsManager>::GetInstance(); }

// Built in one place so that adding in OnShow and removing in OnClose use the same target, method
// and name; a differing delegate would stay registered.
UICamera::VoidDelegate HideHandler() {
    return UICamera::VoidDelegate(Tips(), static_cast<void (ItemTipsManager::*)(engine::GameObject*)>(
                                              &ItemTipsManager::OnHideSmallTipsPanel),
                                  "ItemTipsManager::OnHideSmallTipsPanel");
}
}  // namespace

void CItemSmallTipsPanel::OnStart() {
    engine::GameObject* go = gameObject();
    if (engine::GameObject* window = ObjectCommon::GetChild(go, "Window")) window_ = window->transform();
    info_ = ObjectCommon::GetChildComponent<CItemTipsInfoPanel>(go, "Window/Info");
    background_ = ObjectCommon::GetChildComponent<UIWidget>(go, "Window/Background");
    area_ = ObjectCommon::GetChildComponent<UIWidget>(go, "Area");
    anchored_ = ObjectCommon::GetChildComponent<UIWidget>(go, "Window/Anchored");
    if (background_) {
        const auto corners = background_->worldCorners();
        halfHeight_ = 0.5f * (corners[1].y - corners[0].y);
    }
}

void CItemSmallTipsPanel::OnShow() {
    UICamera::onClick += HideHandler();
    ItemTipsManager* tips = Tips();
    if (info_) info_->FreshData(tips->SmallTipsClickTplId);
    if (background_ && info_)
        background_->set_height(info_->GetDesHeight() + background_->height() - info_->baseHeight);
    // Placement measures the background's corners, so it must follow the text refresh and the
    // resize. The anchors are updated last, once the window has moved.
    SetTipsWindowPosition(tips->SmallTipsClickPosition);
    if (anchored_) anchored_->UpdateAnchors();
}

void CItemSmallTipsPanel::OnClose() {
    UICamera::onClick -= HideHandler();
    Tips()->SmallTipsClickPosition = engine::Vector3::zero();
}

// Moves the window to a provisional place first, because the overlap with the area can only be
// measured there. If the area's bottom is at -1.0 and the background's at -1.2, dy starts at 0.2.
void CItemSmallTipsPanel::SetTipsWindowPosition(const engine::Vector3& p) {
    if (!window_ || !background_ || !area_) return;
    window_->SetPosition(p - engine::Vector3(0.0f, halfHeight_, 0.0f));
    const auto b = background_->worldCorners();
    const auto a = area_->worldCorners();
    float dy = 0.0f;
    if (b[0].y < a[0].y) dy = a[0].y - b[0].y;
    if (b[1].y > a[1].y) dy = a[1].y - b[1].y;
    const float sign = 0.5f * (a[2].y - a[0].y) > p.y ? 1.0f : -1.0f;
    dy += Tips()->OffsetY * sign;
    const engine::Vector3 q = p + engine::Vector3(0.0f, dy, 0.0f);
    const auto c = background_->worldCorners();
    const float wB = c[2].x - c[0].x, w = Tips()->Width;
    // Prefers the left side of the point and changes to the right when the left edge would leave
    // the area. With background width 0.4, button width 0.1, point x -0.8 and area edge -1.0, the
    // left edge would be -1.25, so dx becomes +0.25.
    const float dx = q.x - wB - w / 2.0f < a[0].x ? (wB + w) / 2.0f : -(wB + w) / 2.0f;
    window_->SetPosition(q + engine::Vector3(dx, 0.0f, 0.0f));
}

// Replaces the small tips with the full ones for the same template; the shown flag is cleared
// along with hiding the panel to keep the manager's state in step.
void CItemSmallTipsPanel::OnShowDropTips() {
    ItemTipsManager* tips = Tips();
    tips->ShowItemTipsPanel(tips->SmallTipsClickTplId, false, true, false, false);
    tips->smallTipsShown = false;
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ItemTipsManager::SmallTipsPanelName, false);
}

}  // namespace zt
