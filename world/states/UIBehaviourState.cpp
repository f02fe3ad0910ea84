/*
 * Turns fight and path-finding events into one of two HUD indicators. OnStart finds the objects
 * and hides both; after that each handler checks state_ and calls Show, which records the new
 * state and switches the objects. Both are set from the same value, so at most one is active after
 * a change.
 */
#include "world/states/UIBehaviourState.h"

#include "platform/engine/GameObject.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

void UIBehaviourState::OnStart() {
    autoFightIndicator = ObjectCommon::GetChild(gameObject(), AutoFightPath);
    pathFindingIndicator = ObjectCommon::GetChild(gameObject(), PathFindingPath);
    // Only the objects are touched here; state_ already starts as None.
    ChangeBehaviourState(None);
}

void UIBehaviourState::OnRegisterEvent() {
    RegisterEvent(1, FightStartEvent, ZT_DELEGATE(this, &UIBehaviourState::OnFightStateStart));
    RegisterEvent(1, FightEndEvent, ZT_DELEGATE(this, &UIBehaviourState::OnFightStateEnd));
    RegisterEvent(1, FindingStartEvent, ZT_DELEGATE(this, &UIBehaviourState::OnFindingStateStart));
    RegisterEvent(1, FindingEndEvent, ZT_DELEGATE(this, &UIBehaviourState::OnFindingStateEnd));
}

// Auto-fight has priority: walks that start or end under it change nothing.
void UIBehaviourState::OnFightStateStart(const ClientEvent&) {
    // Takes over from path finding too; a repeated start event changes nothing.
    if (state_ != AutoFight) Show(AutoFight);
}

void UIBehaviourState::OnFightStateEnd(const ClientEvent&) {
    if (state_ != None) Show(None);
}

void UIBehaviourState::OnFindingStateStart(const ClientEvent&) {
    if (state_ != AutoFight) Show(PathFinding);
}

void UIBehaviourState::OnFindingStateEnd(const ClientEvent&) {
    // A walk that ends during auto-fight must not hide the fight's indicator.
    if (state_ != AutoFight) Show(None);
}

void UIBehaviourState::Show(int state) {
    state_ = state;
    ChangeBehaviourState(state);
}

void UIBehaviourState::ChangeBehaviourState(int state) {
    // Each indicator is optional: a missing one is skipped while state_ still follows the events.
    if (engine::GameObject* fight = autoFightIndicator.get()) fight->SetActive(state == AutoFight);
    if (engine::GameObject* walk = pathFindingIndicator.get()) walk->SetActive(state == PathFinding);
}

}  // namespace zt
