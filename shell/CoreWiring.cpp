/*
 * Connects the core's service interfaces to the game's own classes, so that core code can reach
 * labels, the player, actors, warning meshes and the chat without including them. Each adapter is
 * a thin forwarder without fields of its own, looking up its manager or object again at every
 * call. InstallCoreHooks puts them into their slots and has to run before core code relies on one
 * of these services.
 */
#include <cstdint>
#include <string>
#include <utility>

#include "combat/effects/DynamicMesh.h"
#include "core/Singleton.h"
#include "core/services/ActorAttach.h"
#include "core/services/ChatSession.h"
#include "core/services/LabelText.h"
#include "core/services/PlayerFacts.h"
#include "core/services/WarningArea.h"
#include "features/chat/NewChatManager.h"
#include "features/pets/Pet.h"
#include "features/pets/UserPetMgr.h"
#include "shell/GameServices.h"
#include "platform/engine/GameObject.h"
#include "ui/widgets/UILabel.h"
#include "world/avatar/ActorInstance.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {
namespace {

// The core's counters write the interface's labels through this.
class WidgetLabelText final : public services::ILabelText {
public:
    bool IsAlive(const engine::Ref<UILabel>& label) override { return label.get() != nullptr; }
    // A label that is already gone makes this a no-op, so a counter that outlives its widget may
    // go on writing. The text is moved, not copied, into the widget.
    void SetText(const engine::Ref<UILabel>& label, std::string text) override {
        if (UILabel* widget = label.get()) widget->set_text(std::move(text));
    }
};

// The player from the entities, the pet out from the pets feature; each
// manager made at its first use, as the condition checks made them.
class GamePlayerFacts final : public services::IPlayerFacts {
public:
    bool HasUser() override { return User() != nullptr; }
    // This and the other User getters dereference the player unchecked: ask HasUser first, and
    // again later, as the player is not held between calls.
    int UserLevel() override { return User()->get_Attributes()->get_level(); }
    std::int32_t UserOccupation() override { return User()->get_Occupation(); }
    std::int32_t UserGender() override { return User()->get_Gender(); }
    bool UserHasTransformBuff() override { return User()->HasTransformBuff(); }
    bool HasPet() override { return UserPet() != nullptr; }
    // The pet getters have the same precondition through HasPet. Having a player does not imply
    // having a pet.
    std::int32_t PetLevel() override { return UserPet()->get_level(); }
    std::int64_t PetPower() override { return UserPet()->get_power(); }
    std::int32_t PetZizhiSum() override { return UserPet()->GetZizhiSum(); }

private:
    static UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
    static Pet* UserPet() { return Singleton<UserPetMgr>::GetInstance()->get_userPet(); }
};

// The attach helper's three placements, the calls ClientCommon made itself before.
class ActorPlacement final : public services::IActorAttach {
public:
    void MoveToActor(ActorInstance* actor, engine::Transform* object, const engine::Vector3& offset,
                     const engine::Quaternion& rotation) override {
        // The target is the actor's own transform, so the actor must not be null.
        actor->MoveObjectToPosition(actor->get_tran(), object, offset, rotation);
    }
    void AttachToBone(ActorInstance* actor, engine::Transform* object, int bone, const engine::Vector3& offset) override {
        actor->AttachingSth(object, bone, true, offset);
    }
    void MoveToBone(ActorInstance* actor, engine::Transform* object, int bone, const engine::Vector3& offset) override {
        // The static overload works on the bone's transform and takes no rotation, unlike
        // MoveToActor; the actor serves just to find the bone.
        ActorInstance::MoveObjectToPosition(actor->GetBoneByIndex(bone), object, false, offset);
    }
};

class CircleWarningMesh final : public services::IWarningAreaMesh {
public:
    DynamicMesh* AddCircleMesh(engine::GameObject* go, const engine::Color& color, float radius, float circleValue,
                               float lifeTime) override {
        // The mesh becomes a component of the object passed in, which therefore owns it; the
        // pointer returned is borrowed.
        auto* mesh = go->AddComponent<DynamicMesh>();
        mesh->CreateCircleMeshByParam(color.r, color.g, color.b, color.a, radius, circleValue, lifeTime);
        return mesh;
    }
};

// The way back to login ends the chat's session before the role goes; a
// chat never made has nothing to end.
class GameChatSession final : public services::IChatSession {
public:
    void EndSession() override {
        // HasInstance is asked first because GetInstance would create the chat manager merely to
        // end its session.
        if (Singleton<NewChatManager>::HasInstance()) Singleton<NewChatManager>::GetInstance()->EndSession();
    }
};

}  // namespace

// Each slot is keyed by its interface type, so a new core service needs both an adapter above and
// a line here.
void InstallCoreHooks() {
    services::Slot<services::ILabelText>::InstallAdapter<WidgetLabelText>();
    services::Slot<services::IPlayerFacts>::InstallAdapter<GamePlayerFacts>();
    services::Slot<services::IActorAttach>::InstallAdapter<ActorPlacement>();
    services::Slot<services::IWarningAreaMesh>::InstallAdapter<CircleWarningMesh>();
    services::Slot<services::IChatSession>::InstallAdapter<GameChatSession>();
}

}  // namespace zt
