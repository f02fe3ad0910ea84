// The walking steps of the demo: every automatic walk logs its plan when the
// path is found (event 58) and where it ended (event 59); the walk to the
// trader goes through the player's AI controller along a planned path.
#include "app/ztclient/Autoplay.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/ClientEventManager.h"
#include "platform/engine/Debug.h"
#include "world/ai/AIController.h"
#include "world/ai/AStarController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt::app {

namespace {

// Null while there is no player; the event handlers can run at such a time, so each caller checks.
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }

// Shows the ground position only: x and z, with the height y left out. The point (12.34, 5, -5.67)
// becomes (12.3, -5.7). A text too long for the buffer would be cut off, not written past its end.
std::string Point(const engine::Vector3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.z));
    return text;
}

void LogPlan(const ClientEvent&) {
    UserEntity* user = User();
    AIController* ai = user ? user->get_AIController().get() : nullptr;
    if (!ai) return;
    const std::vector<engine::Vector3>* path = ai->GetPath();
    // The points run from the goal back towards the walker.
    std::string points;
    // A null path and an empty one both leave the text empty, which the log line then reports as
    // none.
    if (path)
        for (auto it = path->rbegin(); it != path->rend(); ++it) {
            points += ' ';
            points += Point(*it);
        }
    // Appended piece by piece: GCC 12 warns falsely on a literal added to a temporary here.
    std::string line = "autoplay: event 58, a path was found from ";
    line += Point(user->get_position());
    line += ", walked at ";
    line += std::to_string(user->get_MoveAbility()->MovingSpeed());
    line += " units a second; smoothed points every 5 units towards the goal:";
    line += points.empty() ? std::string(" none") : points;
    engine::Debug::Log(line);
}

// The player may be gone when the event comes, so a question mark takes the place of the position.
void LogEnd(const ClientEvent&) {
    UserEntity* user = User();
    engine::Debug::Log("autoplay: event 59, the walk ended at " + (user ? Point(user->get_position()) : "?") +
                       " in scene " + std::to_string(Singleton<ZtSceneManager>::GetInstance()->get_scene_id()));
}

}  // namespace

// Put this step ahead of the walks to be logged, since a walk that starts before the registration
// leaves no plan in the log.
void Autoplay::AddWalkSteps(std::vector<Step>& steps) {
    steps.push_back({"watch the automatic walks", [] { return User() != nullptr; },
                     [] {
                         auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
                         events->RegisterEvent(AStarController::EventWalkStarted, EventDelegate(&LogPlan));
                         events->RegisterEvent(AStarController::EventWalkEnded, EventDelegate(&LogEnd));
                     },
                     10.0f});
}

// Builds a step that only waits. It tests for an idle controller and not for a particular walk, so
// the walk has to be started by an earlier step. Its limit is 20, twice that of the demo's other
// walking steps.
Autoplay::Step Autoplay::WalkEnded(std::string name) {
    return {std::move(name),
            [] {
                UserEntity* user = User();
                return user && user->get_AIController()->GetState() == AIController::StateNone;
            },
            [] {}, 20.0f};
}

// Does nothing, not even log, without a player. The NPC is looked for in the scene the player is
// in now, since the current scene id goes along with the sheet id.
void Autoplay::WalkToTalk(int npcSheetId) {
    UserEntity* user = User();
    if (!user) return;
    const int scene = Singleton<ZtSceneManager>::GetInstance()->get_scene_id();
    engine::Debug::Log("autoplay: walking from " + Point(user->get_position()) + " to NPC " +
                       std::to_string(npcSheetId) + " of scene " + std::to_string(scene) + " to talk");
    user->get_AIController()->DoTalk(scene, npcSheetId, 0, false);
}

// Starts the walk and returns at once; a later step has to watch for its end. The goal is taken to
// lie in the current scene, whose id is passed with it.
void Autoplay::WalkTo(const engine::Vector3& goal) {
    UserEntity* user = User();
    if (!user) return;
    const int scene = Singleton<ZtSceneManager>::GetInstance()->get_scene_id();
    engine::Debug::Log("autoplay: walking from " + Point(user->get_position()) + " to " + Point(goal));
    user->get_AIController()->DoMove(scene, goal, false, 1);
}

}  // namespace zt::app
