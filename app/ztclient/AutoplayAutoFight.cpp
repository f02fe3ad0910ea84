// The auto-fight steps of the demo: a tap on the skill bar's auto-fight
// button beside the monster, the target and the cast the automatic fight
// chose, the pet fighting at the player's side, and a second tap ending it.
#include "app/ztclient/Autoplay.h"

#include <cstdio>
#include <string>

#include "combat/skills/SkillExt.h"
#include "combat/ui/UISkillbarView.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "shell/GameInitController.h"
#include "testing/FightServerScript.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PetEntity.h"
#include "world/entities/UserEntity.h"
#include "world/states/AbstractStatesManager.h"
#include "world/states/BaseStateCommand.h"
#include "world/states/StateConstants.h"

namespace zt::app {

namespace {

using DemoFight = testing::FightServerScript;

// The steps drive one cycle of the automatic fight through simulated touches, then read the
// entities to see its effect. Each tap is a pair: TapAutoFight() stores the button's position and
// puts the finger down, and Lift() raises it at that stored point. The first tap also stores the
// player's cooldown end, against which the next check recognises a new cast. Because this state is
// shared at file level, the steps must run in the order they are added.
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }

// Gives none until the HUD panel exists and its skill bar has started, so a waiting step can call
// it at any time. The button's own visibility is left to ButtonOnScreen().
std::optional<engine::Vector2> AutoFightButtonOnScreen() {
    UIPanelBase* hud = SingleBase<ZtUIManager>::GetInstance()->GetPanel(GameInitController::FirstPanel);
    UISkillbarView* bar = hud ? hud->gameObject()->GetComponentInChildren<UISkillbarView>() : nullptr;
    if (!bar || !bar->isStarted()) return std::nullopt;
    return Autoplay::ButtonOnScreen(bar->autoFightButton.get());
}

// The finger on the button and the player's cast time before the tap.
engine::Vector2 buttonPoint;
float castBefore = 0;

// Returns 0 when there is no character or no state command.
int TargetOf(const CharacterEntity* character) {
    const BaseStateCommand* command = character ? character->get_StatesCommand() : nullptr;
    return command ? command->get_TargetId() : 0;
}

// Returns -1 when there is no character or no states manager.
int TacticState(const CharacterEntity* character) {
    const AbstractStatesManager* states = character ? character->get_StatesManager() : nullptr;
    return states ? states->GetCurrentStateId(StateConstants::TacticLayer) : -1;
}

Autoplay::Step TapAutoFight(std::string name, bool turnOn) {
    return {std::move(name),
            [turnOn] {
                const UserEntity* user = Entities()->get_userEntity();
                // The flag must still differ from the wanted state, because the tap toggles it.
                // With turnOn false and the fight on, true != false passes and the monster isn't
                // looked up, so turning off works even after it has gone. Turning on also needs
                // the monster's entity to exist.
                return user && user->get_IsAutoFight() != turnOn && AutoFightButtonOnScreen() &&
                       (!turnOn || Entities()->GetEntity<CharacterEntity>(DemoFight::DemoMonster));
            },
            [turnOn] {
                // Dereferenced unchecked, as the condition requires the button to be on the
                // screen. Keeping the point lets the lift end where the touch began, even if the
                // button moves meanwhile.
                buttonPoint = *AutoFightButtonOnScreen();
                // Read before the touch begins, so that a cast the tap sets off can't already be
                // part of the baseline.
                castBefore = Entities()->get_userEntity()->get_SkillExt()->get_commonCdEndTime();
                char line[128];
                // Only the logged text is rounded: a point at (412.6, 87.2) prints as (413, 87),
                // while the touch uses the full values.
                std::snprintf(line, sizeof line, "autoplay: a finger taps the skill bar's auto-fight button at (%.0f, %.0f) to turn it %s",
                              buttonPoint.x, buttonPoint.y, turnOn ? "on" : "off");
                engine::Debug::Log(line);
                Autoplay::TouchAt(buttonPoint, engine::TouchPhase::Began);
            },
            10.0f};
}

Autoplay::Step Lift(std::string name) {
    // The condition is always true, so nothing delays the lift once the table reaches it. It must
    // follow a TapAutoFight() step, which sets the point.
    return {std::move(name), [] { return true; }, [] { Autoplay::TouchAt(buttonPoint, engine::TouchPhase::Ended); }, 1.0f};
}

}  // namespace

void Autoplay::AddAutoFightSteps(std::vector<Step>& steps) {
    steps.push_back(TapAutoFight("tap the auto-fight button once the monster is in view", true));
    steps.push_back(Lift("lift the finger off the auto-fight button"));
    steps.push_back({"the automatic fight chooses the monster and casts at it",
                     [] {
                         // The flag alone proves only that the tap registered. The target must
                         // also be the demo's monster and the cooldown end must have moved: with a
                         // stored 0, a value of 12.5 counts as a cast, while 0 keeps the step
                         // waiting.
                         UserEntity* user = Entities()->get_userEntity();
                         return user && user->get_IsAutoFight() && TargetOf(user) == DemoFight::DemoMonster &&
                                user->get_SkillExt()->get_commonCdEndTime() != castBefore;
                     },
                     [] {
                         // Empties the touch list so that the finger from the lift step is no
                         // longer reported.
                         engine::Input::SetTouches({});
                         UserEntity* user = Entities()->get_userEntity();
                         // The condition checks the target's id, not its entity, so the monster
                         // may be missing here; its HP is then logged as 0.
                         const CharacterEntity* monster = Entities()->GetEntity<CharacterEntity>(DemoFight::DemoMonster);
                         engine::Debug::Log("autoplay: auto fight on: target monster " + std::to_string(TargetOf(user)) +
                                            " chosen, a skill cast at it (tactic state " +
                                            std::to_string(TacticState(user)) + "); monster HP " +
                                            std::to_string(monster ? monster->get_Attributes()->get_currentHp() : 0));
                     },
                     15.0f});
    steps.push_back({"the pet fights the player's target beside the player",
                     [] {
                         // Having the monster as its target isn't enough: the pet's tactic layer
                         // must also be in the fighting state. The distance to the player is only
                         // logged, to one decimal, and doesn't decide whether the step passes.
                         UserPetEntity* pet = Entities()->get_userPetEntity();
                         return pet && pet->GetAttackTargetId() == DemoFight::DemoMonster &&
                                TacticState(pet) == StateConstants::TacticFighting;
                     },
                     [] {
                         UserPetEntity* pet = Entities()->get_userPetEntity();
                         const UserEntity* user = Entities()->get_userEntity();
                         char line[200];
                         std::snprintf(line, sizeof line,
                                       "autoplay: the pet (entity %d) fights monster %d from its hatred list, %.1f from the player",
                                       pet->get_entityId(), pet->GetAttackTargetId(),
                                       engine::Vector3::Distance(pet->get_position(), user->get_position()));
                         engine::Debug::Log(line);
                     },
                     15.0f});
    steps.push_back(TapAutoFight("tap the auto-fight button again", false));
    steps.push_back(Lift("lift the finger off the auto-fight button again"));
    steps.push_back({"the automatic fight ends",
                     [] {
                         // Only the player's flag is tested; the target and the pet's state play
                         // no part in the end of the fight.
                         const UserEntity* user = Entities()->get_userEntity();
                         return user && !user->get_IsAutoFight();
                     },
                     [] {
                         // Leaves no finger on the screen for the steps that come after.
                         engine::Input::SetTouches({});
                         engine::Debug::Log("autoplay: auto fight off");
                     },
                     10.0f});
}

}  // namespace zt::app
