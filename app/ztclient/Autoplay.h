#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Vector2.h"

namespace engine {
class GameObject;
struct Vector3;
}

namespace zt::app {

// The demo's headless player: an ordered table of steps, each waiting for its
// condition (a state, a panel, a message) and then doing what a tap would.
// A step that waits longer than its time-out (game seconds) fails the run
// with a line naming it. Later features add their steps to DemoSteps().
class Autoplay {
public:
    struct Step {
        std::string name;
        std::function<bool()> ready;
        std::function<void()> act;
        float timeout = 30.0f;
    };

    explicit Autoplay(std::vector<Step> steps);
    // Once per frame.
    void Poll();
    bool done() const { return next_ >= steps_.size(); }
    bool failed() const { return failed_; }
    // The game seconds the whole table may take.
    float TotalTimeout() const;

    // The sign-in road: in the login state sign in through the native SDK
    // (its auto login of the saved demo account); in role creation name a
    // role and create it, in role selection join the first role; then wait
    // for the play state. In the world, once the bag has arrived, open the
    // bag window, tap the potion's cell and its tips' use button, and wait
    // for the answers; tap slot 1 of the HUD's skill bar, cast at the demo's monster, and wait
    // for its hits; then buy one charge item,
    // approve it on the store's sheet and wait for its verification.
    static std::vector<Step> DemoSteps();

    // Where the event camera sees a button: the centre of its collider on the
    // screen, or none while the button or the camera is missing, or it is
    // hidden or off the screen.
    static std::optional<engine::Vector2> ButtonOnScreen(engine::GameObject* button);
    // One finger at `point` in `phase`, as the touch source reports it.
    static void TouchAt(engine::Vector2 point, engine::TouchPhase phase);

private:
    // The message steps: the chat window, a line typed into it, a voice
    // message held on its guild tab, relayed and played back.
    static void AddMessageSteps(std::vector<Step>& steps);
    // Types `line` into the open chat window's input and taps its send button.
    static Step TypeIntoChatWindow(std::string line);
    // The task steps: the HUD task tab's row accepts and hands in the demo's task.
    static void AddTaskSteps(std::vector<Step>& steps);
    // The auto-fight steps: the skill bar's button turns the automatic fight on
    // beside the monster, its target, cast and the pet's fight logged, and off again.
    static void AddAutoFightSteps(std::vector<Step>& steps);
    // The skill page steps: the HUD's skill button, the board and a level-up answered.
    static void AddSkillPageSteps(std::vector<Step>& steps);
    // The growth steps: the treasure list, the fight treasure's skill and energy, the tianming branches.
    static void AddGrowthSteps(std::vector<Step>& steps);
    // The star-sign steps: the fates and lucky signs, today's comments, a soul star trained.
    static void AddStarSignSteps(std::vector<Step>& steps);
    // The world-level steps: the tips panel opened, its data requested and the rate's buff applied.
    static void AddWorldLevelSteps(std::vector<Step>& steps);
    // The walk step: every automatic walk's plan and end logged (events 58 and 59).
    static void AddWalkSteps(std::vector<Step>& steps);
    // Walks the player along a planned path to an NPC of this scene, which opens its talk,
    // or to a point of this scene.
    static void WalkToTalk(int npcSheetId);
    static void WalkTo(const engine::Vector3& goal);
    // Waits until the player's automatic walk has ended.
    static Step WalkEnded(std::string name);
    // The portal steps: the player walks into the demo portal, taken to the second scene.
    static void AddPortalSteps(std::vector<Step>& steps);
    // The weather step: the rain the server's weather notice brings, once it shows.
    static void AddWeatherSteps(std::vector<Step>& steps);
    // The promotion window steps: opened by the bag's gem, the gem inlaid, an engrave roll saved, the strengthen tab.
    static void AddPromoteSteps(std::vector<Step>& steps);
    // The minimap step: the HUD minimap's dot count logged whenever it changes.
    static void AddMapSteps(std::vector<Step>& steps);
    // The bloom step: the world camera's bloom switched on and its first frame's passes logged.
    static void AddBloomSteps(std::vector<Step>& steps);
    // The shadow step: the blob shadows of the characters in view logged whenever their count changes.
    static void AddShadowSteps(std::vector<Step>& steps);
    // The state step: the scene characters' live and movement states logged as they change.
    static void AddStateSteps(std::vector<Step>& steps);
    // The rebirth step: the character the server kills lies dead and is reborn.
    static void AddRebirthSteps(std::vector<Step>& steps);
    // The attribute steps: the bag window opened on its attribute tab, its rows logged.
    static void AddAttributeSteps(std::vector<Step>& steps);
    // The role-window steps: the window opened by name, its rows and currency bar logged.
    static void AddRoleSteps(std::vector<Step>& steps);
    // The level-up step: the task's hand-in raised a level, its rows logged.
    static void AddLevelUpSteps(std::vector<Step>& steps);

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    float stepStart_ = -1.0f;
    bool failed_ = false;
};

}  // namespace zt::app
