#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Delegate.h"
#include "platform/widgets/SpringPanel.h"

namespace zt {

class UIScrollView;

// Springs the scroll view above it so that the child nearest to the view's
// centre (allowing for the momentum still in the drag, and for a page flick
// past pageThreshold) sits in the centre. In multi mode one component drives
// several scroll views, each over the children of its own root.
class UICenterOnChild : public engine::MonoBehaviour {
public:
    using OnCenterCallback = runtime::Delegate<void(engine::GameObject*)>;

    float springStrength = 8.0f;
    // Drag length that flips to the neighbouring item; 0 disables paging.
    float pageThreshold = 0.0f;
    SpringPanel::OnFinished onSpringFinished;
    OnCenterCallback onCentered;
    engine::Ref<UIScrollView> scrollView;
    bool multiScrollView = false;
    // Multi mode: an empty list counts as missing; an empty entry is filled
    // with the scroll view found on or above this object.
    std::vector<engine::Ref<UIScrollView>> scrollViews;
    // Multi mode: per scroll view, the component whose transform holds its items.
    std::vector<engine::Ref<engine::Component>> gridRoots;

    engine::GameObject* centeredObject() const { return mCenteredObject.get(); }

    void Recenter();
    void CenterOn(engine::Transform* target);
    // Multi mode: only the scroll view at `index` (nothing past the end).
    void CenterOn(engine::Transform* target, int index);
    void CenterOn(engine::Transform* target, UIScrollView* view);

    void EnableCenterOnChild();
    void DisableCenterOnChild();
    // Finds and, unless findOnly, connects the scroll view(s); false when one is unusable.
    bool SetScrollView(bool findOnly);

    void Start() override;
    void OnEnable() override { EnableCenterOnChild(); }
    void OnDisable() override { DisableCenterOnChild(); }
    void OnValidate();

private:
    bool SetScrollView(engine::Ref<UIScrollView>& view, bool findOnly);
    void CenterByGrid(engine::Transform* root, UIScrollView* view);
    void CenterOn(engine::Transform* target, UIScrollView* view, const engine::Vector3& centre);
    void OnDragFinished();

    engine::Ref<engine::GameObject> mCenteredObject;
};

}  // namespace zt
