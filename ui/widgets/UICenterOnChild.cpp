/*
 * Picks one item under a scroll view and springs the view's panel until that item sits in the
 * middle. Enabling, starting and the end of a drag can each lead to Recenter, which connects the
 * views and hands them to CenterByGrid. That chooses a winner by distance, leftover momentum and
 * page flicks, and the private CenterOn turns it into a spring target. The public CenterOn
 * overloads join at that last step. mCenteredObject links the calls: paging steps from it, and
 * Start does not recentre once it is set.
 */
#include "ui/widgets/UICenterOnChild.h"

#include <cmath>
#include <limits>

#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/NGUIMath.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIWrapContent.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt {

namespace {
// Corners 0 and 2 are taken as opposite ones, so their average is the middle in world space: (0,
// 0) and (4, 2) give (2, 1).
engine::Vector3 PanelCentre(UIPanel* panel) {
    const auto corners = panel->worldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}
}  // namespace

// CenterByGrid pages only for a threshold above 0, so a negative entry would switch paging off;
// -40 becomes 40 instead.
void UICenterOnChild::OnValidate() { pageThreshold = std::fabs(pageThreshold); }

void UICenterOnChild::Start() {
    SetScrollView(true);
    // A panel that centred an item before this start keeps its choice; a
    // start recentre would spring back to whatever is nearest.
    if (mCenteredObject) {
        // Recenter would have connected the drag handlers; with it skipped, this call has to.
        SetScrollView(false);
        return;
    }
    Recenter();
}

void UICenterOnChild::EnableCenterOnChild() {
    if (!multiScrollView) {
        if (!scrollView) return;
        scrollView->centerOnChild = this;
        Recenter();
        return;
    }
    bool complete = !scrollViews.empty();
    for (auto& view : scrollViews)
        if (view)
            view->centerOnChild = this;
        else
            complete = false;
    if (complete) Recenter();
}

void UICenterOnChild::DisableCenterOnChild() {
    if (!multiScrollView) {
        if (scrollView) scrollView->centerOnChild = nullptr;
        return;
    }
    for (auto& view : scrollViews)
        if (view) view->centerOnChild = nullptr;
}

// The view is passed by reference, so one found in the parents is stored in the caller's field or
// list slot. False means no view, which also disables the component, or a view without a panel.
bool UICenterOnChild::SetScrollView(engine::Ref<UIScrollView>& view, bool findOnly) {
    if (!view) {
        view = gameObject()->GetComponentInParent<UIScrollView>();
        if (!view) {
            engine::Debug::LogWarning("UICenterOnChild: no UIScrollView on " + gameObject()->name() +
                                      " or above it; the component turns itself off");
            SetEnabled(false);
            return false;
        }
    }
    if (!findOnly) {
        view->centerOnChild = this;
        // Recenter comes through here on each call, so the handler is added only if the list lacks
        // it; otherwise one release would recentre several times. The bars' handler is assigned,
        // which makes repeats harmless but replaces one set before.
        const OnDragNotification handler(this, &UICenterOnChild::OnDragFinished);
        bool registered = false;
        for (const auto& entry : view->onDragReleased.GetInvocationList())
            if (entry == handler) registered = true;
        if (!registered) view->onDragReleased += handler;
        if (view->horizontalBar) view->horizontalBar->onDragFinished = handler;
        if (view->verticalBar) view->verticalBar->onDragFinished = handler;
    }
    return view->panel() != nullptr;
}

bool UICenterOnChild::SetScrollView(bool findOnly) {
    if (!multiScrollView) return SetScrollView(scrollView, findOnly);
    if (scrollViews.empty()) return false;
    for (auto& view : scrollViews)
        if (!SetScrollView(view, findOnly)) return false;
    return true;
}

void UICenterOnChild::OnDragFinished() {
    // DisableCenterOnChild leaves the drag handlers attached, so this test is what keeps a
    // disabled component from moving the view.
    if (enabled()) Recenter();
}

void UICenterOnChild::Recenter() {
    if (!SetScrollView(false)) return;
    if (!multiScrollView) {
        CenterByGrid(transform(), scrollView.get());
        return;
    }
    for (std::size_t i = 0; i < gridRoots.size() && i < scrollViews.size(); ++i)
        if (gridRoots[i]) CenterByGrid(gridRoots[i]->transform(), scrollViews[i].get());
}

void UICenterOnChild::CenterByGrid(engine::Transform* root, UIScrollView* view) {
    // These exits leave mCenteredObject as it was and call no listener, unlike the all-hidden case
    // below.
    if (!root || root->childCount() == 0 || !view || !view->panel()) return;
    const engine::Vector3 centre = PanelCentre(view->panel());

    // A fast flick picks the item that the remaining momentum carries toward the centre.
    engine::Vector3 velocity = view->currentMomentum() * view->momentumGain;
    const engine::Vector3 travel = NGUIMath::SpringDampen(velocity, 9.0f, 2.0f);
    // Subtracting shifts the test point against the motion: a travel of 500 to the right moves it
    // 30 to the left, where the item about to arrive now sits.
    const engine::Vector3 picking = centre - travel * 0.06f;

    const UIGrid* grid = root->gameObject()->GetComponent<UIGrid>();
    const std::vector<engine::Transform*> list = grid ? grid->GetChildList() : root->children();
    std::vector<engine::Transform*> active;
    active.reserve(list.size());
    for (engine::Transform* candidate : list)
        if (candidate->gameObject()->activeInHierarchy()) active.push_back(candidate);
    // Every item hidden: nothing is centred, and the listener hears so.
    if (active.empty()) {
        CenterOn(nullptr, view, centre);
        return;
    }

    float best = std::numeric_limits<float>::max();
    int rank = 0;
    for (int i = 0; i < static_cast<int>(active.size()); ++i) {
        const float distance = (active[i]->position() - picking).sqrMagnitude();
        if (distance < best) {
            best = distance;
            rank = i;
        }
    }
    engine::Transform* winner = active[rank];

    // Paging steps among the active items: a neighbour taken from the full
    // list could be an inactive one, or the same item again when an inactive
    // one sits before it.
    UICamera::MouseOrTouch* touch = UICamera::currentTouch();
    // Paging applies only if the drag ended nearest the item already centred. A drag that reached
    // another item has moved on already and must not step twice.
    if (pageThreshold > 0.0f && touch && mCenteredObject && mCenteredObject->transform() == winner) {
        const engine::Vector3 drag =
            transform()->rotation() * engine::Vector3(touch->totalDelta.x, touch->totalDelta.y, 0.0f);
        float d = drag.magnitude();
        if (view->movement == UIScrollView::Horizontal) d = drag.x;
        else if (view->movement == UIScrollView::Vertical) d = drag.y;
        const bool wraps = gameObject()->GetComponent<UIWrapContent>() != nullptr;
        const int last = static_cast<int>(active.size()) - 1;
        int index = rank;
        // With a threshold of 40 and five items, rank 2 goes to 1 for d = 55 and to 3 for d = -55.
        // From rank 0 a step back gives 4 with UIWrapContent and stays at 0 without it.
        if (d > pageThreshold)
            index = rank <= 0 ? (wraps ? last : 0) : rank - 1;
        else if (d < -pageThreshold)
            index = rank >= last ? (wraps ? 0 : last) : rank + 1;
        winner = active[index];
    }
    CenterOn(winner, view, centre);
}

void UICenterOnChild::CenterOn(engine::Transform* target, UIScrollView* view, const engine::Vector3& centre) {
    UIPanel* panel = view ? view->panel() : nullptr;
    if (target && panel) {
        mCenteredObject = target->gameObject();
        engine::Transform* panelTrans = panel->transform();
        // Both points are taken in the panel's local space. On an unscaled, unrotated panel an
        // item at x 120 with the centre at 20 gives 100, so the panel springs from x 0 to -100.
        engine::Vector3 offset = panelTrans->InverseTransformPoint(target->position()) -
                                 panelTrans->InverseTransformPoint(centre);
        if (!view->canMoveHorizontally()) offset.x = 0.0f;
        if (!view->canMoveVertically()) offset.y = 0.0f;
        offset.z = 0.0f;
        SpringPanel* spring =
            SpringPanel::Begin(panel->gameObject(), panelTrans->localPosition() - offset, springStrength);
        spring->onFinished = onSpringFinished;
    } else {
        mCenteredObject = nullptr;
    }
    if (onCentered) onCentered(mCenteredObject.get());
}

void UICenterOnChild::CenterOn(engine::Transform* target, UIScrollView* view) {
    // Without a panel there is no centre to compute; the earlier choice stands and onCentered is
    // not called.
    if (!view || !view->panel()) return;
    CenterOn(target, view, PanelCentre(view->panel()));
}

void UICenterOnChild::CenterOn(engine::Transform* target) {
    if (!multiScrollView) {
        // Panels centre right after filling their grid, before this component's start.
        if (!scrollView) scrollView = gameObject()->GetComponentInParent<UIScrollView>();
        CenterOn(target, scrollView.get());
        return;
    }
    for (auto& view : scrollViews) CenterOn(target, view.get());
}

void UICenterOnChild::CenterOn(engine::Transform* target, int index) {
    if (!multiScrollView) {
        CenterOn(target);
        return;
    }
    if (index < 0 || index >= static_cast<int>(scrollViews.size())) return;
    CenterOn(target, scrollViews[index].get());
}

ZT_SCRIPT(UICenterOnChild, engine::MonoBehaviour) {
    t.Field("springStrength", &UICenterOnChild::springStrength);
    t.Field("pageThreshold", &UICenterOnChild::pageThreshold);
    t.Field("multiScrollView", &UICenterOnChild::multiScrollView);
    t.Method("Recenter", &UICenterOnChild::Recenter);
}

}  // namespace zt
