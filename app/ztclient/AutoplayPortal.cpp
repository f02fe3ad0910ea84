// The portal step of the demo: the player put into the demo portal's
// trigger box, and the teleport the portal asks for (554) answered by the
// change to the second scene.
#include "app/ztclient/Autoplay.h"

#include <string>

#include "platform/engine/CharacterController.h"
#include "platform/engine/Debug.h"
#include "testing/PortalServerScript.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt::app {

namespace {

using Portals = testing::PortalServerScript;

EntityBase* Portal() { return Singleton<EntityManager>::GetInstance()->GetEntity(Portals::DemoPortalEntity); }
int SceneId() { return Singleton<ZtSceneManager>::GetInstance()->get_scene_id(); }

// The player's body as the trigger boxes meet it: a character controller on
// the user's layer. The player's avatar is built on the other players'
// layer, so the step puts it where the triggers look for the player.
void PutBodyOnTheUsersLayer(UserEntity& user) {
    auto* body = dynamic_cast<CharacterInstance*>(user.get_Display()->get_ActorInstance());
    if (!body) return;
    if (!body->gameObject()->GetComponent<engine::CharacterController>())
        body->SetControllerBound(engine::Vector3(0, 1, 0), 0.5f, 2.0f);
    if (body->gameObject()->layer() != CharacterInstance::get_colliderLayer()) {
        engine::Debug::Log("autoplay: the player's body is on layer " + std::to_string(body->gameObject()->layer()) +
                           ", not the user's; moved there for the portal's trigger");
        body->gameObject()->SetLayer(CharacterInstance::get_colliderLayer());
    }
}

}  // namespace

void Autoplay::AddPortalSteps(std::vector<Step>& steps) {
    steps.push_back({"step into the portal once it is in view",
                     [] { return Portal() != nullptr; },
                     [] {
                         engine::Debug::Log("autoplay: the portal " + Portal()->entityName + " is in view in scene " +
                                            std::to_string(SceneId()) + "; stepping into it");
                         if (UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity()) {
                             PutBodyOnTheUsersLayer(*user);
                             user->SetPosition(Portal()->get_position());
                         }
                     },
                     10.0f});
    steps.push_back({"the portal takes the player to the second scene",
                     [] { return SceneId() == Portals::DemoSecondScene; },
                     [] {
                         engine::Debug::Log("autoplay: the portal took the player to scene " +
                                            std::to_string(SceneId()) + " (" +
                                            Singleton<ZtSceneManager>::GetInstance()->get_scene_name() + ")");
                     },
                     10.0f});
}

}  // namespace zt::app
