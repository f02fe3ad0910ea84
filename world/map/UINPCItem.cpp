/*
 * Fills a list row from the scene mark bound to it, keeps that mark's NPC id, and turns a touch on
 * the row into a talk request for that id in the current scene.
 */
#include "world/map/UINPCItem.h"

#include "config/ConfMail.h"
#include "config/ConfScene.h"
#include "core/ClientEventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/map/UIDotItem.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

void UINPCItem::InitComponents() {
    engine::GameObject* root = gameObject();
    button = root->GetComponent<UIButton>();
    iconSprite = ObjectCommon::GetChildComponent<UISprite>(root, IconPath);
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(root, NamePath);
    ZtUIEventListener::Get(root)->onClick =
        ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnNPCItemClick(); });
}

void UINPCItem::OnInitItem() {
    // The box holds a pointer to the mark, so Get yields a pointer to that pointer; both levels
    // are checked before use.
    const ConfMarkInfo* const* mark = get_data().Get<const ConfMarkInfo*>();
    if (!mark || !*mark) return;
    npcId = (*mark)->npc_id();
    ShowMarkInfo(**mark);
}

void UINPCItem::ShowMarkInfo(const ConfMarkInfo& mark) {
    if (iconSprite)
        if (const ConfMiniMapIcon* icon = UIDotItem::GetIconRow(mark.icon_id())) iconSprite->set_spriteName(icon->sprite());
    // The style is the format string and the name its argument: "[{0}]" with Elder gives
    // "[Elder]".
    if (nameLabel) nameLabel->set_text(runtime::Format(mark.style(), mark.name()));
}

void UINPCItem::OnNPCItemClick() {
    // Pushed before the walk is requested, so the dots of the old path go first.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(TargetChangedEvent, true, 0.0f);
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return;
    if (const auto& ai = user->get_AIController())
        ai->DoTalk(Singleton<ZtSceneManager>::GetInstance()->get_scene_id(), npcId, 0, false);
}

}  // namespace zt
