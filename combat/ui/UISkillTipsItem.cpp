#include "combat/ui/UISkillTipsItem.h"

#include "combat/skills/SkillData.h"
#include "platform/engine/Collider.h"
#include "platform/runtime/Box.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

void UISkillTipsItem::Init(std::shared_ptr<SkillData> data) {
    skillData_ = std::move(data);
    engine::GameObject* go = gameObject();
    if (!go->GetComponent<engine::BoxCollider>()) go->AddComponent<engine::BoxCollider>();
    // Looked up at click time: the slot may drop this component while its
    // object keeps the listener.
    ZtUIEventListener::Get(go)->onClick = ZtUIEventListener::VoidDelegate([](engine::GameObject* g) {
        if (auto* item = g ? g->GetComponent<UISkillTipsItem>() : nullptr) item->OnSelfClick(g);
    });
}

void UISkillTipsItem::OnSelfClick(engine::GameObject*) {
    if (!skillData_) return;
    ZtUIManager::GetInstance()->ShowPanel(TipsPanelName, true, std::string(), runtime::MakeBoxArray(skillData_));
}

}  // namespace zt
