// The portal step of the demo: the player walks into the demo portal's
// trigger box, and the teleport the portal asks for (554) answered by the
// change to the second scene.
#include "app/ztclient/Autoplay.h"

#include <string>

#include "platform/engine/Debug.h"
#include "testing/PortalServerScript.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt::app {

namespace {

using Portals = testing::PortalServerScript;

EntityBase* Portal() { return Singleton<EntityManager>::GetInstance()->GetEntity(Portals::DemoPortalEntity); }
int SceneId() { return Singleton<ZtSceneManager>::GetInstance()->get_scene_id(); }

}  // namespace

void Autoplay::AddPortalSteps(std::vector<Step>& steps) {
    steps.push_back({"walk into the portal once it is in view",
                     [] { return Portal() != nullptr; },
                     [] {
                         engine::Debug::Log("autoplay: the portal " + Portal()->entityName + " is in view in scene " +
                                            std::to_string(SceneId()) + "; walking into it");
                         WalkTo(Portal()->get_position());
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
