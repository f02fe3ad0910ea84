#pragma once

#include <unordered_map>
#include <vector>

namespace zt {

class UIWidget;

// Something drawn by renderers of its own that must sit between a panel's
// widgets: it takes its draw call's render queue onto its own materials.
class IUICustomDepth {
public:
    virtual ~IUICustomDepth() = default;
    virtual int getDepth() = 0;
    virtual void updataRenderQueue() = 0;
};

// A panel's registry of custom-depth objects and the widget each stands for.
class CustomDepthMgr {
public:
    std::unordered_map<IUICustomDepth*, UIWidget*> depthWidgets;
    std::vector<IUICustomDepth*> depthOrder;

    void RegisterDepth(IUICustomDepth* obj, UIWidget* widget);
    void RemoveDepth(IUICustomDepth* obj);
    void ClearAll();
    bool IsCustomWidget(const UIWidget* widget) const;
    // Each object copies its draw call's new queue, in registration order.
    void UpdataRenderQueue();
};

}  // namespace zt
