/*
 * Keeps the HUD's awakening entry in step with the record. UpdateView runs at start and on
 * DataChanged: it hides the entry when the feature is closed, shows it when already present, and
 * otherwise loads it and lets OnPanelLoaded attach it. No pointer to the entry is kept; it is
 * looked up by name among the direct children.
 */
#include "features/growth/awaken/AwakenToAdd.h"

#include "core/ClientEventManager.h"
#include "features/growth/awaken/AwakenManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "resources/runtime/UIResourceManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(AwakenToAdd, UIPanelBase) {}

void AwakenToAdd::OnRegisterEvent() {
    RegisterEvent(2, AwakenManager::AwakenEvent, ZT_DELEGATE(this, &AwakenToAdd::HandleEvent));
}

bool AwakenToAdd::CheckIsShow() { return Singleton<AwakenManager>::GetInstance()->IsOpen(); }

engine::GameObject* AwakenToAdd::Entry() const { return ObjectCommon::GetDirectChild(gameObject(), EntryName); }

void AwakenToAdd::UpdateView() {
    engine::GameObject* entry = Entry();
    if (!CheckIsShow()) {
        if (entry) entry->SetActive(false);
        return;
    }
    if (entry) {
        entry->SetActive(true);
        return;
    }
    // The callback tests this Ref before use, so a load that ends after the object is gone does
    // nothing.
    engine::Ref<AwakenToAdd> self = this;
    UIResourceManager::GetInstance()->LoadPanel(
        EntryName,
        [self](const std::string& name, engine::GameObject* object) {
            if (AwakenToAdd* owner = self.get()) owner->OnPanelLoaded(name, object);
        },
        false);
}

void AwakenToAdd::OnPanelLoaded(const std::string&, engine::GameObject* object) {
    if (!object) return;
    object->transform()->SetParent(transform(), false);
    // Scale and position are local values, so they are set once the new parent is in place.
    object->transform()->SetLocalScale(engine::Vector3::one());
    object->transform()->SetLocalPosition(engine::Vector3::zero());
    object->SetActive(true);
}

void AwakenToAdd::HandleEvent(const ClientEvent& event) {
    const auto type = AwakenManager::EventType(event);
    if (type == eAwakenEventType::AwakenHideEntry) {
        // Hides the entry without consulting the record; a later DataChanged decides again through
        // UpdateView.
        if (engine::GameObject* entry = Entry()) entry->SetActive(false);
    } else if (type == eAwakenEventType::DataChanged) {
        UpdateView();
    }
}

}  // namespace zt
