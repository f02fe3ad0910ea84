/*
 * Keeps a character's model in step with a stored description of its appearance, and lets callers
 * colour, animate and move it. A description is stored first and, unless the character is hidden,
 * handed to an assembly from the manager, which calls Generate once the parts are there. Generate
 * turns the assembly into the model, then sets layer, place, colours and animator in that order.
 * During a change between kinds, curAssemble is the assembly being built and lastAssemble the one
 * whose model is still shown. Animation calls go to characterAnimator by a route that depends on
 * the current assembly.
 */
#include "world/avatar/CharacterInstance.h"

#include <type_traits>

#include "core/LayerUtils.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/StaticState.h"
#include "world/ActorAssembleMgr.h"
#include "world/avatar/ActorAssemble.h"
#include "world/avatar/CharacterAssemble.h"
#include "world/avatar/SimpleCharacterAssemble.h"

namespace zt {

namespace {
ActorAssembleMgr* Assembler() { return SingleBase<ActorAssembleMgr>::GetInstance(); }

// The manager frees what it is given back; the pointer goes with it.
void Release(ActorAssemble*& assemble) {
    if (assemble) Assembler()->RemoveActorCreator(assemble);
    assemble = nullptr;
}

// -1 stands for not looked up yet. The value outlives any one character, so a hook registered on
// the first call puts it back to -1 when the engine's static state is reset.
int& ColliderLayer() {
    static int layer = -1;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { layer = -1; });
        return true;
    }();
    (void)hooked;
    return layer;
}
}  // namespace

// --- creation and appearance ---------------------------------------------------------------

bool CharacterInstance::Create(const ActorResData& data, bool hide) {
    hidden = hide;
    assembleKind = 1;
    actorResData = data;
    // This call starts no load for a hidden character. The description stored above is what
    // ChangeShowState(false) later finds and builds from.
    if (hidden) return true;
    // A second Create would leave the first assembly waiting for nobody.
    Release(curAssemble);
    StartAssemble(1, nullptr);
    return true;
}

bool CharacterInstance::Create(const SimpleActorElementData& data, bool hide) {
    hidden = hide;
    assembleKind = 2;
    simpleElementData = data;
    if (hidden) return true;
    Release(curAssemble);
    StartAssemble(2, nullptr);
    return true;
}

// Callers that pass `reuse` pass curAssemble itself, so that branch hands it back to the manager
// and leaves the pointer alone. With null, a new assembly is written over curAssemble, which is
// why Create and ChangeAll release the old one or set it aside first.
void CharacterInstance::StartAssemble(int kind, ActorAssemble* reuse) {
    if (reuse)
        Assembler()->AddActorCreator(kind, reuse);
    else
        curAssemble = Assembler()->GetIncRes(kind);
    if (!curAssemble) return;
    // Cleared before the load is asked for, so a body being rebuilt stops counting as ready even
    // while its old model is shown.
    isReady = false;
    const InstanceLoadedCallBack callBack(this, &CharacterInstance::Generate, "CharacterInstance::Generate");
    // All parts may be cached: the assembly is then done inside Create, but
    // handed over only by the manager's next update.
    if (kind == 1)
        curAssemble->Create(*actorResData, gameObject(), callBack);
    else
        curAssemble->Create(*simpleElementData, gameObject(), callBack);
}

// Stores the new description, then picks one of three ways. An assembly of the same kind is
// reused. One of the other kind that still waits for its parts is dropped. One of the other kind
// that is done moves to lastAssemble: going from kind 1 to kind 2, the skeleton model stays on
// screen until Generate of the kind 2 assembly releases it.
template <class Data>
bool CharacterInstance::ChangeAll(int kind, const Data& data) {
    assembleKind = kind;
    // The branch not taken is discarded at compile time; with a plain `if`, both assignments would
    // have to compile for both description types.
    if constexpr (std::is_same_v<Data, ActorResData>)
        actorResData = data;
    else
        simpleElementData = data;
    if (curAssemble && curAssemble->get_kind() == kind) {
        // Described only; a later show loads it when there is no model then.
        if (hidden) return true;
        StartAssemble(kind, curAssemble);
        return true;
    }
    if (curAssemble) {
        if (Assembler()->IsWaitLoading(curAssemble)) {
            Release(curAssemble);
        } else {
            // It holds the model still shown until the new one is generated.
            Release(lastAssemble);
            lastAssemble = curAssemble;
            curAssemble = nullptr;
        }
    }
    if (!hidden) StartAssemble(kind, nullptr);
    return true;
}

bool CharacterInstance::ChangeAllElement(const ActorResData& data) { return ChangeAll(1, data); }

bool CharacterInstance::ChangeAllElement(const SimpleActorElementData& data) { return ChangeAll(2, data); }

// With a model, this just switches it on or off. Without one, hiding only records the flag, which
// Generate applies if a load is still running, and showing starts the assembly from the stored
// description.
void CharacterInstance::ChangeShowState(bool hide) {
    hidden = hide;
    if (actorObj) {
        actorObj->SetActive(!hide);
        return;
    }
    if (hide) return;
    const bool described = (assembleKind == 1 && actorResData) || (assembleKind == 2 && simpleElementData);
    if (!described) return;
    StartAssemble(assembleKind, curAssemble && curAssemble->get_kind() == assembleKind ? curAssemble : nullptr);
}

// Both assemblies can be held at once when this comes in the middle of a change of kind. Release
// sets each pointer to null, so a second Clear gives nothing back twice.
void CharacterInstance::Clear() {
    Release(curAssemble);
    Release(lastAssemble);
    characterAnimator.Clear();
    hitBlinkTime = 0.0f;
    ActorInstance::Clear();
}

void CharacterInstance::Generate() {
    // The old model and its parts go back to the caches now that the new one exists.
    Release(lastAssemble);
    if (!curAssemble) return;
    // Kept in a local so that the check after InitAnimator can tell whether this is still the
    // current assembly.
    ActorAssemble* assemble = curAssemble;
    engine::GameObject* model = assemble->Generate(gameObject());
    actorObj = model;
    if (!model) {
        loadState = 2;
        return;
    }
    // The character may have been hidden while the parts were loading.
    if (hidden) model->SetActive(false);
    assemble->SetRendersLayer(gameObject()->layer());
    PlaceModel(model);
    ChangeAllPartColor();
    characterAnimator.InitAnimator(model, assemble);
    // The replayed animation's callbacks may have released this body.
    if (curAssemble != assemble || actorObj.get() != model) return;
    FinishGenerate();
}

// --- colour ----------------------------------------------------------------------------------

void CharacterInstance::ChangeAllPartColor() {
    // Kind 2 has one colour set for the whole prefab. Kind 1 is coloured slot by slot, and a slot
    // without element data is skipped.
    if (assembleKind == 2) {
        if (simpleElementData && simpleElementData->colors) ChangeSimpleCharacterColor(simpleElementData->colors);
        return;
    }
    if (!actorResData) return;
    for (int slot = 0; slot < ActorAssemble::SlotCount; ++slot)
        if (const ActorElementData* element = actorResData->GetElementData(slot))
            ChangePartColor(slot, element->colors);
}

bool CharacterInstance::ChangePartColor(int slot, const ActorColors& colors) {
    if (assembleKind != 1) return false;
    // dynamic_cast gives null for a null curAssemble as well as for an assembly of another type,
    // so the one test below covers both and the call returns false.
    auto* assemble = dynamic_cast<CharacterAssemble*>(curAssemble);
    return assemble && assemble->ChangePartColor(slot, colors);
}

bool CharacterInstance::ChangePartColor(int slot, int index, const engine::Color& color) {
    if (assembleKind != 1) return false;
    auto* assemble = dynamic_cast<CharacterAssemble*>(curAssemble);
    return assemble && assemble->ChangePartColor(slot, index, color);
}

bool CharacterInstance::ChangeSimpleCharacterColor(const ActorColors& colors) {
    if (assembleKind != 2) return false;
    auto* assemble = dynamic_cast<SimpleCharacterAssemble*>(curAssemble);
    return assemble && assemble->ChangePartColor(colors);
}

void CharacterInstance::SetAvatar(bool avatar) {
    Avatar = avatar;
    // The flag is kept even without a model; the material switch is written only when there is one
    // to write to.
    if (actorObj && curAssemble) curAssemble->SetMaterialInt(AvatarSwitchName, avatar ? 1 : 0);
}

// --- animation --------------------------------------------------------------------------------

bool CharacterInstance::UsesClipSlots() const { return curAssemble && curAssemble->get_useDynamicAnimation(); }

// With clip slots, PlayAnimation gets false in place of `crossFade`, and the result is true even
// if the clip is still to be loaded. Otherwise the animator's PlayAnim decides the result. The
// name is recorded first, so LastAnimationName is the last one asked for, played or not.
bool CharacterInstance::PlayAnim(const std::string& name, bool crossFade, float speed, float fadeMilliseconds) {
    LastAnimationName = name;
    if (assembleKind != 3 && UsesClipSlots()) {
        characterAnimator.PlayAnimation(name, false, speed, fadeMilliseconds);
        return true;
    }
    return characterAnimator.PlayAnim(name, crossFade, speed, fadeMilliseconds);
}

void CharacterInstance::BindAnimationEventNotify(const AnimationEventNotify& notify) {
    // The choice follows the assembly held at the moment of the call; with none, UsesClipSlots is
    // false and the second route is taken.
    if (UsesClipSlots())
        characterAnimator.BindAnimationEventNotify(notify);
    else
        characterAnimator.BindAnimEventNotify(notify);
}

void CharacterInstance::RegisterAniEvent(const std::string& clipName, float startTime, float interval) {
    if (clipName.empty()) return;
    if (UsesClipSlots())
        characterAnimator.RegisterAniEvent(clipName, startTime, interval);
    else
        characterAnimator.RegisterAnimEvent(clipName, startTime, interval);
}

// --- movement and physics ------------------------------------------------------------------------

engine::CharacterController* CharacterInstance::get_Controller() {
    // The Ref reads as empty once its component is destroyed, so a lost controller is looked up
    // again and, if the object has none, added.
    if (controller) return controller.get();
    engine::CharacterController* found = gameObject()->GetComponent<engine::CharacterController>();
    if (!found) found = gameObject()->AddComponent<engine::CharacterController>();
    controller = found;
    return found;
}

engine::BoxCollider* CharacterInstance::get_boxCollider() {
    if (boxCollider) return boxCollider.get();
    engine::BoxCollider* found = gameObject()->GetComponent<engine::BoxCollider>();
    if (!found) found = gameObject()->AddComponent<engine::BoxCollider>();
    found->isTrigger = true;
    boxCollider = found;
    return found;
}

bool CharacterInstance::SetControllerBound(const engine::Vector3& center, float radius, float height) {
    engine::CharacterController* bound = get_Controller();
    if (!bound) return false;
    bound->center = center;
    bound->radius = radius;
    bound->height = height;
    return true;
}

bool CharacterInstance::SetBoxCollider(const engine::Vector3& center, const engine::Vector3& size) {
    engine::BoxCollider* box = get_boxCollider();
    if (!box) return false;
    box->center = center;
    box->size = size;
    return true;
}

bool CharacterInstance::isGround() {
    engine::CharacterController* bound = get_Controller();
    // A body without a controller counts as standing on the ground.
    return !bound || bound->isGrounded();
}

void CharacterInstance::Move(bool useController, const engine::Vector3& delta) {
    engine::Transform* tran = transform();
    if (!tran) return;
    if (useController)
        if (engine::CharacterController* bound = get_Controller()) {
            bound->Move(delta);
            return;
        }
    // Reached when no controller was asked for, or when none could be had.
    tran->SetPosition(tran->position() + delta);
}

engine::Vector3 CharacterInstance::MoveTo(bool useController, const engine::Vector3& target) {
    engine::Transform* tran = transform();
    if (!tran) return target;
    if (useController && get_Controller()) {
        // One unit down as well, so the controller settles the character on the ground.
        engine::Vector3 delta = target - tran->position();
        // Going from (0, 2, 0) to (3, 2, 4) gives the delta (3, -1, 4). The position is read back
        // afterwards because the controller may stop short of the target.
        delta.y -= 1.0f;
        Move(true, delta);
        return tran->position();
    }
    tran->SetPosition(target);
    return target;
}

void CharacterInstance::SetRotation(const engine::Quaternion& rotation) { transform()->SetRotation(rotation); }

void CharacterInstance::AngleRotation(const engine::Quaternion& target, float speed) {
    const engine::Quaternion current = transform()->rotation();
    if (current == target) return;
    // 57.29578 is degrees per radian: a `speed` of 0.1 turns by at most about 5.73 degrees.
    // RotateTowards stops at the target instead of turning past it.
    transform()->SetRotation(engine::Quaternion::RotateTowards(current, target, speed * 57.29578f));
}

int CharacterInstance::get_colliderLayer() {
    int& layer = ColliderLayer();
    // A negative answer does not count as found, so the next call asks again.
    if (layer < 0) layer = engine::LayerMask::NameToLayer(LayerUtils::UserName);
    return layer;
}

void CharacterInstance::OnTriggerEnter(engine::Collider* other) {
    // Contacts on other layers are ignored, and so is a contact while no callback is set.
    if (other && other->gameObject() && other->gameObject()->layer() == get_colliderLayer() && onTriggerEnter)
        onTriggerEnter();
}

void CharacterInstance::OnTriggerExit(engine::Collider* other) {
    if (other && other->gameObject() && other->gameObject()->layer() == get_colliderLayer() && onTriggerExit)
        onTriggerExit();
}

}  // namespace zt
