/*
 * Hosts the player's and the pet's half of the medicine settings and sends the result when the
 * window closes. OnStart finds or creates the two controllers, and OnShow tells each which side it
 * serves, which also refills it.
 */
#include "shell/UIMedicineSettingPanel.h"

#include "platform/engine/GameObject.h"
#include "shell/MedicineSettingDataManager.h"
#include "shell/UIMedicineSettingController.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {

// Uses the controller already on the object and adds one only if there is none, so a half never
// gets two from here. A missing object gives null, and OnShow then skips that half.
UIMedicineSettingController* ControllerOf(engine::GameObject* half) {
    if (!half) return nullptr;
    if (auto* controller = half->GetComponent<UIMedicineSettingController>()) return controller;
    return half->AddComponent<UIMedicineSettingController>();
}

}  // namespace

void UIMedicineSettingPanel::OnStart() {
    closeBtn_ = ObjectCommon::GetChild(gameObject(), ClosePath);
    if (closeBtn_)
        ZtUIEventListener::Get(closeBtn_.get())->onClick = ZT_DELEGATE(this, &UIMedicineSettingPanel::OnBtnCloseClick);
    player_ = ControllerOf(ObjectCommon::GetChild(gameObject(), PlayerPath));
    pet_ = ControllerOf(ObjectCommon::GetChild(gameObject(), PetPath));
}

void UIMedicineSettingPanel::OnShow() {
    if (player_) player_->SetIsUser(true);
    if (pet_) pet_->SetIsUser(false);
}

// Sends only when something changed since the last send.
void UIMedicineSettingPanel::OnClose() {
    Singleton<MedicineSettingDataManager>::GetInstance()->SendMedicineSettingData();
}

void UIMedicineSettingPanel::OnBtnCloseClick(engine::GameObject*) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
}

}  // namespace zt
