/*
 * Shows a creature model in place of a character for a limited time. Transformation sets the end
 * time, plays the attach effect and creates the model; OnUpdate has to run each frame to end it
 * through ReleaseTransformation. The model pointer alone decides whether a transformation is
 * active.
 */
#include "combat/skills/TransformtionExt.h"

#include "combat/effects/SkillExpressManager.h"
#include "config/ConfMountSheet.h"
#include "config/ConfPlayerTempleteList.h"
#include "config/XmlSheetConfigManager.h"
#include "platform/engine/Time.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/ActorResData.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/CharacterEntity.h"

namespace zt {

namespace {
const ConfTransformation* Row(std::int32_t id) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTransformation>(id, "ConfTransformation", true);
}
}  // namespace

TransformtionExt::TransformtionExt(CharacterEntity* owner) : BaseEntityExt(owner), owner_(owner) {}

void TransformtionExt::PlayAttachFx(std::int32_t fxSetId) const {
    Singleton<SkillExpressManager>::GetInstance()->PlayAnimationFxSet(owner_->get_entityId(), fxSetId, false, nullptr,
                                                                     false, 0);
}

bool TransformtionExt::Transformation(std::int32_t id, float radius, float duration) {
    const ConfTransformation* row = Row(id);
    if (!row) return false;
    TransformationTime = engine::Time::time() + duration;
    PlayAttachFx(row->attachfx());
    // Must come before the id below is overwritten, since ReleaseTransformation finds the outgoing
    // row, and with it the closing effect, by transformationId.
    if (get_Active()) ReleaseTransformation();
    transformationId = id;

    ActorResData description;
    description.SetActorBone(row->bone());
    description.AnimContr = row->animator();
    // Without a model row the instance is still requested, with just bone and animator.
    if (const auto* model =
            XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfModelInfo>(row->modeid(), "ConfModelInfo", true))
        description.elements.emplace(0, ActorElementData(model->mesh()));
    transformInstance = Singleton<ActorManager>::GetInstance()->GetCharacterInstance(description, false);
    // Bounds, position and rotation are all set here, so a row without control info leaves the
    // instance where it was created.
    if (transformInstance && row->controlinfo()) {
        const auto* control = row->controlinfo();
        transformInstance->SetControllerBound(control->center(), radius, control->height());
        if (engine::Transform* tran = transformInstance->get_tran()) tran->SetPosition(owner_->get_position());
        transformInstance->SetRotation(owner_->get_Rotation());
    }
    return true;
}

// The model goes first, so the transformation ends even if its row can't be found; only the
// closing effect and the id reset depend on the row.
void TransformtionExt::ReleaseTransformation() {
    if (transformInstance) {
        Singleton<ActorManager>::GetInstance()->RemoveInstance(transformInstance);
        transformInstance = nullptr;
    }
    const ConfTransformation* row = Row(transformationId);
    if (!row) return;
    PlayAttachFx(row->attachfx());
    transformationId = -1;
}

void TransformtionExt::OnUpdate() {
    // The comparison is strict: started at 10 with a duration of 5, the model survives a frame at
    // exactly 15 and goes on the next later one.
    if (get_Active() && engine::Time::time() > TransformationTime) ReleaseTransformation();
}

bool TransformtionExt::IsAnimationPlaying(const std::string& name, int loops) const {
    return transformInstance && transformInstance->IsPlaying(name, loops);
}

bool TransformtionExt::get_Active() const { return transformInstance != nullptr; }

}  // namespace zt
