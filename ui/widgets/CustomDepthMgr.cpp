/*
 * Pairs a map, which answers whether an object is registered and for which widget, with a vector
 * that fixes the update order; registering, removing and clearing change both together.
 */
#include "ui/widgets/CustomDepthMgr.h"

#include <algorithm>

namespace zt {

void CustomDepthMgr::RegisterDepth(IUICustomDepth* obj, UIWidget* widget) {
    // The first registration wins: a repeated call keeps the old widget and the object's place in
    // the order.
    if (depthWidgets.contains(obj)) return;
    depthWidgets.emplace(obj, widget);
    depthOrder.push_back(obj);
}

void CustomDepthMgr::RemoveDepth(IUICustomDepth* obj) {
    depthWidgets.erase(obj);
    const auto at = std::find(depthOrder.begin(), depthOrder.end(), obj);
    if (at != depthOrder.end()) depthOrder.erase(at);
}

void CustomDepthMgr::ClearAll() {
    depthWidgets.clear();
    depthOrder.clear();
}

bool CustomDepthMgr::IsCustomWidget(const UIWidget* widget) const {
    if (!widget || depthWidgets.empty()) return false;
    for (const auto& [obj, w] : depthWidgets)
        if (w == widget) return true;
    return false;
}

void CustomDepthMgr::UpdataRenderQueue() {
    // A copy: an object may unregister itself while it updates.
    const std::vector<IUICustomDepth*> order = depthOrder;
    for (IUICustomDepth* obj : order)
        if (obj) obj->updataRenderQueue();
}

}  // namespace zt
