#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace zt {

class AttachBase;
class EntityBase;

// A head-info widget of the pooled family: attached to an entity's model,
// shown and hidden by scale through its attachment, bound to one entity.
class UIRoamHeadInfoBase : public engine::MonoBehaviour {
public:
    engine::Ref<AttachBase> attach;
    // Weak: the entity may leave the view while its widget waits in a pool.
    std::weak_ptr<EntityBase> entity;

    // Binds the entity in view with this id (none when it is not in view);
    // rebinding the entity already bound does nothing.
    virtual void Init(int entityId);
    void SetActive(bool show);
    engine::Vector3 get_locolPosition() const;
    void set_locolPosition(const engine::Vector3& position);
    EntityBase* get_entity() const { return entity.lock().get(); }
};

class UIMonsterHeadInfo : public UIRoamHeadInfoBase {};
class UINpcHeadInfo : public UIRoamHeadInfoBase {};
class UIRareEnemieHeadInfo : public UIRoamHeadInfoBase {};
class UINameHeadInfoPanel : public UIRoamHeadInfoBase {};

// A player's widget: its parts (name, blood, guild, title, as the prefab
// sets them) are bound with it.
class UIRoleHeadInfo : public UIRoamHeadInfoBase {
public:
    engine::Ref<UIRoamHeadInfoBase> part1;
    engine::Ref<UIRoamHeadInfoBase> part2;
    engine::Ref<UIRoamHeadInfoBase> part3;
    engine::Ref<UIRoamHeadInfoBase> part4;

    void Init(int entityId) override;
};

}  // namespace zt
