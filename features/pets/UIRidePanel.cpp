/*
 * Turns taps on the ride button into mount actions. On the ground a click acts at once; in flight
 * it stores a deadline, which Update acts on once it has passed, unless a double-click clears it
 * first.
 */
#include "features/pets/UIRidePanel.h"

#include "features/pets/MountManager.h"
#include "platform/widgets/NGUITools.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"

namespace zt {


void UIRidePanel::InitComponents() {
    rideBtn = ObjectCommon::AddChildComponent<UIButton>(gameObject(), RideBtnPath);
    if (!rideBtn) return;
    ZtUIEventListener* listener = ZtUIEventListener::Get(rideBtn->gameObject());
    listener->onClick = ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickRideBtn(); });
    listener->onDoubleClick = ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnDoubleClickRideBtn(); });
}

void UIRidePanel::OnShow() { ShowRideState(Singleton<MountManager>::GetInstance()->HasActivateMount()); }

void UIRidePanel::ShowRideState(bool show) {
    if (rideBtn) rideBtn->gameObject()->SetActive(show);
}

void UIRidePanel::OnClickRideBtn() {
    if (MountManager::IsFlying()) {
        // With a wait of 0.25, a click at 10.0 s acts in the first Update at or after 10.25 s. A
        // further click before then pushes the deadline back.
        pendingClickTime = RealTime::time() + DoubleClickWait;
        return;
    }
    MountManager::OnHandleRideLogic();
}

void UIRidePanel::OnDoubleClickRideBtn() {
    pendingClickTime = 0.0f;
    if (MountManager::IsFlying()) MountManager::SendChangeFlyHeight();
}

void UIRidePanel::Update() {
    if (pendingClickTime == 0.0f || RealTime::time() < pendingClickTime) return;
    // Zero means no click is waiting, so clearing it here keeps one click from acting again next
    // frame.
    pendingClickTime = 0.0f;
    MountManager::OnHandleRideLogic();
}

}  // namespace zt
