/*
 * Gives an object an id built from its place in the hierarchy, keeps it in GuideManager's registry
 * while enabled, and lends it to the guide panel. Start hides it, SetTargetID registers and shows
 * it, and OnEnable and OnDisable then keep the entry up to date. WhenGuide moves the object under
 * another parent and WhenNotGuide takes it back; lifted_, homeParent and scrollView carry what is
 * needed between the two. Showing and hiding work by local scale, so a hidden target stays active.
 */
#include "features/tasks/GuideTarget.h"

#include "features/tasks/GuideManager.h"
#include "features/tasks/GuideScale.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/NGUIMath.h"
#include "ui/framework/ReflectionScript.h"
#include "ui/widgets/ExNGUIMath.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

ZT_SCRIPT(GuideTarget, engine::MonoBehaviour) {}

void GuideTarget::Start() {
    TargetVisible(false, 0.0f);
    SetTargetID();
}

// A button Ok in Box in a root UIBag gives UIBag/Box/Ok. The walk ends at the first parent that
// has both components and the marker in its name, or after 12 parents.
void GuideTarget::SetTargetID() {
    std::string id = gameObject()->name();
    engine::Transform* up = transform()->parent();
    for (int i = 0; up && i < MaxParents; ++i, up = up->parent()) {
        engine::GameObject* parent = up->gameObject();
        id = parent->name() + "/" + id;
        if (parent->GetComponent<ReflectionScript>() && parent->GetComponent<UIPanel>() &&
            parent->name().find(PanelRootMarker) != std::string::npos)
            break;
    }
    targetID = id;
    if (targetID.empty()) return;
    isRegistered = true;
    GuideManager::GetInstance()->EnableGuideTarget(this);
    TargetVisible(true, 0.0f);
}

void GuideTarget::OnEnable() {
    // Before Start has built the id there is nothing to register.
    if (targetID.empty()) return;
    GuideManager::GetInstance()->EnableGuideTarget(this);
    TargetVisible(true, 0.0f);
}

void GuideTarget::OnDisable() {
    if (!GuideManager::GameRunning() || targetID.empty() || !GuideManager::HasInstance()) return;
    GuideManager::GetInstance()->DisableGuideTarget(this);
}

void GuideTarget::OnDestroy() {
    // A lifted object going away leaves its scroll view working.
    if (lifted_ && scrollView) scrollView->SetEnabled(true);
    if (!GuideManager::GameRunning() || !GuideManager::HasInstance()) return;
    // Path is set by GetGuideTarget; when it is empty, RemoveItem does nothing.
    GuideManager::GetInstance()->RemoveItem(Path);
}

void GuideTarget::RegisterOrNot(bool add) {
    if (add)
        GuideManager::GetInstance()->EnableGuideTarget(this);
    else
        GuideManager::GetInstance()->DisableGuideTarget(this);
}

engine::IEnumerator GuideTarget::DelayShow(float delay) {
    co_yield engine::WaitForSeconds{delay};
    delayShowRoutine = engine::Coroutine();
    transform()->SetLocalScale(engine::Vector3::one());
}

void GuideTarget::TargetVisible(bool visible, float delay) {
    isVisible = visible;
    if (visible) {
        // A second show leaves a pending delay running, even when it asks for no delay. Hiding
        // stops the delay first, or the coroutine would bring the scale back to one.
        if (delayShowPending()) return;
        if (delay > 0.0f)
            delayShowRoutine = StartCoroutine(DelayShow(delay));
        else
            transform()->SetLocalScale(engine::Vector3::one());
    } else {
        StopDelayShow();
        transform()->SetLocalScale(engine::Vector3::zero());
    }
}

void GuideTarget::StopDelayShow() {
    if (delayShowRoutine.IsValid()) StopCoroutine(delayShowRoutine);
    delayShowRoutine = engine::Coroutine();
}

void GuideTarget::WhenGuide(engine::Transform* newParent) {
    if (newParent) TempChangeParent(newParent);
}

void GuideTarget::WhenNotGuide() {
    RecoveryParent();
    RemoveGuideScale();
}

bool GuideTarget::TempChangeParent(engine::Transform* newParent) {
    if (lifted_ || !newParent) return false;
    engine::Transform* parent = transform()->parent();
    if (!parent) return false;
    homeParent = parent;
    lifted_ = true;
    scrollView = nullptr;
    // The scroll view is looked up before the move, while it is still above the object, and only
    // one that was enabled is kept, so RecoveryParent does not switch on one that was off.
    if (auto* scroll = gameObject()->GetComponentInParent<UIScrollView>(); scroll && scroll->enabled()) {
        scroll->SetEnabled(false);
        scrollView = scroll;
    }
    transform()->SetParent(newParent);
    UpdateWidget();
    return true;
}

bool GuideTarget::RecoveryParent() {
    if (!lifted_) return false;
    lifted_ = false;
    if (scrollView) scrollView->SetEnabled(true);
    scrollView = nullptr;
    engine::Transform* home = homeParent.get();
    homeParent = nullptr;
    if (!home) {
        // Its panel is gone: nothing to go back to.
        engine::Object::Destroy(gameObject());
        return true;
    }
    transform()->SetParent(home);
    UpdateWidget();
    return true;
}

void GuideTarget::UpdateWidget() {
    for (UIWidget* widget : gameObject()->GetComponentsInChildren<UIWidget>(true)) {
        widget->MarkAsChanged();
        engine::GameObject* object = widget->gameObject();
        // An object switched off by itself is passed over, since the off and on below would leave
        // it active.
        if (!object->activeSelf()) continue;
        object->SetActive(false);
        object->SetActive(true);
    }
}

void GuideTarget::RemoveGuideScale() {
    if (auto* scale = gameObject()->GetComponent<GuideScale>()) engine::Object::DestroyImmediate(scale);
}

void GuideTarget::GetWidgetBounds(engine::GameObject* anchor, engine::Vector3& center, engine::Vector3& topLeft,
                                  engine::Vector3& bottomRight) {
    if (!anchor) return;
    engine::Vector3 world = transform()->position();
    if (const auto* box = gameObject()->GetComponent<engine::BoxCollider>())
        world = transform()->TransformPoint(box->center);
    // The anchor itself is moved to the target, so its local position gives the centre in its
    // parent's space. With centre (100, 50) and size 40 by 20, topLeft is (80, 60) and bottomRight
    // is (120, 40).
    anchor->transform()->SetPosition(world);
    center = anchor->transform()->localPosition();
    engine::Vector3 size = ExNGUIMath::NewCalculateRelativeBoxColliderBounds(transform()).size();
    // A zero size from the collider bounds falls back to the widgets' bounds.
    if (size == engine::Vector3::zero()) size = NGUIMath::CalculateRelativeWidgetBounds(transform(), transform()).size();
    topLeft = center + engine::Vector3(-size.x / 2.0f, size.y / 2.0f, 0.0f);
    bottomRight = center + engine::Vector3(size.x / 2.0f, -size.y / 2.0f, 0.0f);
}

}  // namespace zt
