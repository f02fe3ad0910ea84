#include "shell/UIMedicineSettingPanel.h"

#include <string_view>

#include "platform/engine/GameObject.h"
#include "shell/MedicineSettingDataManager.h"
#include "shell/UIMedicineSettingController.h"
#include "ui/ZtUIEventListener.h"
#include "ui/ZtUIManager.h"

namespace zt {

namespace {

engine::GameObject* FindChild(engine::GameObject* root, std::string_view path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

UIMedicineSettingController* ControllerOf(engine::GameObject* half) {
    if (!half) return nullptr;
    if (auto* controller = half->GetComponent<UIMedicineSettingController>()) return controller;
    return half->AddComponent<UIMedicineSettingController>();
}

}  // namespace

void UIMedicineSettingPanel::OnStart() {
    closeBtn_ = FindChild(gameObject(), ClosePath);
    if (closeBtn_)
        ZtUIEventListener::Get(closeBtn_.get())->onClick = ZT_DELEGATE(this, &UIMedicineSettingPanel::OnBtnCloseClick);
    player_ = ControllerOf(FindChild(gameObject(), PlayerPath));
    pet_ = ControllerOf(FindChild(gameObject(), PetPath));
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
