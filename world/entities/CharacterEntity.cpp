#include "world/entities/CharacterEntity.h"

#include "core/LayerUtils.h"
#include "core/MathGUtils.h"

namespace zt {

CharacterEntity::CharacterEntity() : moveAbility_(std::make_unique<MoveAbility>(this)) {}
CharacterEntity::~CharacterEntity() = default;

int CharacterEntity::get_GetLayerMask() const { return LayerUtils::NpcLayer(); }

void CharacterEntity::Clear() {
    moveAbility_->ResetMoveData();
    EntityBase::Clear();
}

void CharacterEntity::SetServerMovingData(const engine::Vector3& pos, float angle, float speed) {
    moveAbility_->ServerMarkEntity3DData(pos, angle, speed);
}

void CharacterEntity::InitEntity3DData(const engine::Vector3& pos, const engine::Vector3& dir) {
    moveAbility_->Stand();
    const pb::PBEntity* record = get_pbEntity();
    if (!IsMyEntity() && record && record->cur_speed() >= 0.0001f)
        moveAbility_->ServerMarkEntity3DData(pos, dir, record->cur_speed());
}

void CharacterEntity::SetPosition(const engine::Vector3& value) {
    OnPositionChanging(value);
    EntityBase::SetPosition(value);
}

void CharacterEntity::OnUpdate(float time, float deltaTime) {
    moveAbility_->OnUpdatePosition(time, deltaTime);
    moveAbility_->CheckPositionChanged();
    moveAbility_->OnUpateHeight(time, deltaTime);
}

void CharacterEntity::UpdateProperty(const pb::PBS2CMsgEntityPropertyUpdate&) { ++propertyUpdates_; }

void CharacterEntity::RefreshPosition() {
    SetPositiony(GetPositionHeight(get_position()));
    moveAbility_->CheckPositionChanged();
}

float CharacterEntity::GetPositionHeight(const engine::Vector3& pos) {
    return MathGUtils::ComputePosHeight(moveAbility_->HighStatus, pos, heightRay_);
}

}  // namespace zt
