/*
 * Draws one capture point of the guild battle and walks the player to it on a tap. SetPointData
 * also stores the entity id that OnTrackBtnClick looks up, so data has to be set before a tap can
 * find the point.
 */
#include "features/guild/UIPointItem.h"

#include "features/guild/GuildBattleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UISprite.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

ZT_SCRIPT(UIPointItem, engine::MonoBehaviour) {}

void UIPointItem::Awake() {
    engine::GameObject* root = gameObject();
    fillSprite = ObjectCommon::GetChildComponent<UISprite>(root, FillPath);
    stateSprite = ObjectCommon::GetChildComponent<UISprite>(root, StatePath);
    ZtUIEventListener::Get(root)->onClick =
        ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnTrackBtnClick(); });
}

void UIPointItem::SetPointData(const pb::PBGuildBattlePointData& point) {
    pointEntityId = point.point_entity_id();
    std::int32_t state = 0;
    const float ratio = SingleBase<GuildBattleManager>::GetInstance()->GetPointPorgress(point.point_value(), state);
    if (UISprite* fill = fillSprite.get()) fill->set_fillAmount(ratio);
    // GetPointPorgress fills in state. A value outside 0 to 2 gives an empty sprite name instead
    // of reading past the three entries; 2 gives "guildbattle_point_low".
    if (UISprite* mark = stateSprite.get())
        mark->set_spriteName(state >= 0 && state <= 2 ? StateSprites[state] : std::string());
}

void UIPointItem::OnTrackBtnClick() {
    auto* entities = Singleton<EntityManager>::GetInstance();
    UserEntity* user = entities->get_userEntity();
    // Looked up at each tap and not kept, as the entity can come and go. If it, the player or the
    // AI controller is absent, the tap is ignored.
    const EntityBase* point = entities->GetEntity(pointEntityId);
    if (!user || !point || !user->get_AIController()) return;
    user->get_AIController()->DoMove(Singleton<ZtSceneManager>::GetInstance()->get_scene_id(), 0, 1,
                                     point->get_position());
}

}  // namespace zt
