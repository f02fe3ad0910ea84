/*
 * Binds pooled head-info widgets to entities by id, with the base class keeping a weak reference
 * and the role widget handing the same id on to its parts.
 */
#include "world/hud/UIRoamHeadInfoBase.h"

#include "combat/effects/AttachedFxManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "world/entities/EntityBase.h"
#include "world/entities/EntityManager.h"

namespace zt {

ZT_SCRIPT(UIRoamHeadInfoBase, engine::MonoBehaviour) { t.Field("attach", &UIRoamHeadInfoBase::attach); }
ZT_SCRIPT(UIMonsterHeadInfo, UIRoamHeadInfoBase) {}
ZT_SCRIPT(UINpcHeadInfo, UIRoamHeadInfoBase) {}
ZT_SCRIPT(UIRareEnemieHeadInfo, UIRoamHeadInfoBase) {}
ZT_SCRIPT(UINameHeadInfoPanel, UIRoamHeadInfoBase) {}
ZT_SCRIPT(UIRoleHeadInfo, UIRoamHeadInfoBase) {
    t.Field("part1", &UIRoleHeadInfo::part1);
    t.Field("part2", &UIRoleHeadInfo::part2);
    t.Field("part3", &UIRoleHeadInfo::part3);
    t.Field("part4", &UIRoleHeadInfo::part4);
}

void UIRoamHeadInfoBase::Init(int entityId) {
    // Once the bound entity is gone, get_entity gives null, so the same id is looked up again
    // instead of counting as already bound.
    if (const EntityBase* bound = get_entity(); bound && bound->entityId == entityId) return;
    entity = Singleton<EntityManager>::GetInstance()->GetEntityRef(entityId);
}

void UIRoamHeadInfoBase::SetActive(bool show) {
    if (attach) attach->SetActive(show);
}

engine::Vector3 UIRoamHeadInfoBase::get_locolPosition() const { return transform()->localPosition(); }

void UIRoamHeadInfoBase::set_locolPosition(const engine::Vector3& position) {
    transform()->SetLocalPosition(position);
}

void UIRoleHeadInfo::Init(int entityId) {
    // The base may return early for an id it already holds, yet the parts still receive it: each
    // checks its own binding.
    UIRoamHeadInfoBase::Init(entityId);
    for (const auto& part : {part1, part2, part3, part4})
        if (part) part->Init(entityId);
}

}  // namespace zt
