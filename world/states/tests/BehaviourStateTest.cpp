/*
 * Drives the behaviour panel with pushed client events and checks which of its two indicators is
 * shown. The indicator objects are put under the root before the panel is added, and one frame is
 * stepped before the first check. After that the events go through the shared ClientEventManager,
 * and the displayed state and both children are read straight after a push, with no frame in
 * between.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ClientEventManager.h"
#include "platform/engine/GameObject.h"
#include "testing/FrameStepper.h"
#include "testing/ObjectTree.h"
#include "world/states/UIBehaviourState.h"

// The behaviour indicator: auto-fight before path finding, over the four events.
namespace zt {
namespace {

using Panel = UIBehaviourState;

TEST(BehaviourStateTest, AutoFightHasPriorityOverPathFindingStartsAndEnds) {
    testing::FrameStepper frames;
    engine::GameObject* root = engine::GameObject::Create("behaviour");
    engine::GameObject* fight = testing::EnsureChild(root, Panel::AutoFightPath);
    engine::GameObject* walk = testing::EnsureChild(root, Panel::PathFindingPath);
    root->AddComponent<Panel>();
    frames.Step(0.0f);
    EXPECT_FALSE(fight->activeSelf());
    EXPECT_FALSE(walk->activeSelf());

    struct Step {
        int event;
        int state;
        bool fightShown, walkShown;
    };
    // The rows are one running sequence on the same panel, so their order matters. The third row
    // starts a walk under auto-fight and the fourth ends it, both without a visible change. The
    // sixth ends the fight and gives None, so it takes the fresh start event of the seventh to
    // show a walk again.
    const Step steps[] = {
        {Panel::FindingStartEvent, Panel::PathFinding, false, true},
        {Panel::FightStartEvent, Panel::AutoFight, true, false},
        {Panel::FindingStartEvent, Panel::AutoFight, true, false},  // a walk under auto-fight
        {Panel::FindingEndEvent, Panel::AutoFight, true, false},
        {Panel::FightStartEvent, Panel::AutoFight, true, false},
        {Panel::FightEndEvent, Panel::None, false, false},  // the walk goes on, unshown
        {Panel::FindingStartEvent, Panel::PathFinding, false, true},
        {Panel::FindingEndEvent, Panel::None, false, false},
    };
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    auto* panel = root->GetComponent<Panel>();
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        events->PushEvent(steps[i].event, true, 0.0f);
        EXPECT_EQ(panel->displayedState(), steps[i].state);
        EXPECT_EQ(fight->activeSelf(), steps[i].fightShown);
        EXPECT_EQ(walk->activeSelf(), steps[i].walkShown);
    }

    // Missing indicators are skipped.
    engine::GameObject* bare = engine::GameObject::Create("bare");
    bare->AddComponent<Panel>();
    frames.Step(0.0f);
    events->PushEvent(Panel::FightStartEvent, true, 0.0f);
    // The state is kept even where there is no object to show it on.
    EXPECT_EQ(bare->GetComponent<Panel>()->displayedState(), Panel::AutoFight);
}

}  // namespace
}  // namespace zt
