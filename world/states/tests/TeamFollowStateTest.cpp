/*
 * Checks team-follow behaviour on a small state machine that has a single layer and two follow
 * states, run over a user entity. One test steps the machine and sees whether the idle state's
 * frame counter moved. The other writes a requested follow kind to the machine's command object,
 * asks the current state to transfer, and reads back which state is now current.
 */
#include <gtest/gtest.h>

#include <functional>

#include "combat/skills/tests/SkillTestSupport.h"
#include "features/cutscene/CDialogPanel.h"
#include "features/team/TeamFollowAbility.h"
#include "testing/TempDataRoot.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/states/AbstractStateLayer.h"
#include "world/states/AbstractTeamFollowState.h"
#include "world/states/BaseStatesManager.h"

namespace zt {
namespace {

// A follow state that counts the frames it was let run.
class CountingFollowState : public AbstractTeamFollowState {
public:
    CountingFollowState(CharacterEntity* owner, AbstractStatesManager* manager, int stateId, int kind)
        : AbstractTeamFollowState(owner, manager, stateId, kind) {}
    // Does not call the base version, so a counted frame does nothing else.
    void OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) override { ++frames; }
    int frames = 0;
};

// A machine of the team-follow layer alone, over the user entity.
class FollowMachine : public BaseStatesManager {
public:
    explicit FollowMachine(CharacterEntity* owner)
        : BaseStatesManager(owner),
          idle(owner, this, StateConstants::TeamFollowIdle, BaseTeamFollowState::KindIdle),
          far(owner, this, StateConstants::TeamFollowFarDisMove, BaseTeamFollowState::KindFarDisMove),
          layer(owner, this) {}
    void InitStates() override {
        RegState(&idle);
        RegState(&far);
        RegStateLayer(&layer);
    }
    // Held by value and registered by address, so the machine must stay where it was built once
    // InitStates has run.
    CountingFollowState idle, far;
    BaseTeamFollowLayer layer;
};

class TeamFollowStateTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        user = skilltest::AddUser();
        machine = std::make_unique<FollowMachine>(user);
        machine->Init();
    }
    // Ends the machine during teardown; left to the unique_ptr alone, it would last until the
    // fixture object is destroyed.
    void TearDown() override { machine.reset(); }

    UserEntity* user = nullptr;
    std::unique_ptr<FollowMachine> machine;
};

TEST_F(TeamFollowStateTest, AFollowFrameRunsOnlyForALivingFollowerWithoutABlockingProgressBar) {
    CommonProgressManager* progress = Singleton<CommonProgressManager>::GetInstance();
    // Rows build on each other: each changes one condition and keeps the rest, so order matters.
    // Type 2 replaces the blocking type 1, and the dialogue is closed again so that death is the
    // only blocker in the last row.
    struct Case {
        const char* what;
        std::function<void()> set;
        bool runs;
    } cases[] = {
        {"not following", [&] { user->get_teamFollowAbility()->StopFollow(); }, false},
        {"following",
         [&] {
             const pb::PBPositionData captain;
             user->get_teamFollowAbility()->UpdateFollowPosition(&captain);
             user->get_teamFollowAbility()->StartFollow();
         },
         true},
        {"a progress bar of type 1", [&] { progress->curProgressType = 1; }, false},
        {"a progress bar of type 2", [&] { progress->curProgressType = 2; }, true},
        {"an NPC dialogue open", [&] { CDialogPanel::dialogOpen = true; }, false},
        {"the dialogue closed", [&] { CDialogPanel::dialogOpen = false; }, true},
        {"dead", [&] { user->SetEntityState(1); }, false},
    };
    float time = 0;
    for (const Case& c : cases) {
        c.set();
        // The counter is never reset, so only the difference counts: it goes 0 to 1 on "following"
        // and stands at 3 after the last row.
        const int before = machine->idle.frames;
        machine->DoUpdate(time += 0.1f);
        EXPECT_EQ(machine->idle.frames - before, c.runs ? 1 : 0) << c.what;
    }
}

TEST_F(TeamFollowStateTest, EnteringWritesTheKindAndTheTransferFollowsTheBoard) {
    BaseStateCommand* command = machine->get_StatesCommand();
    machine->layer.ChangeState(StateConstants::TeamFollowFarDisMove, true);
    EXPECT_EQ(command->requestedFollow, BaseTeamFollowState::KindFarDisMove);
    // The unlisted kind 7 comes after 2, so its fall back to idle shows as a real change of state.
    struct Case {
        int requested, state;
    } cases[] = {{0, StateConstants::TeamFollowIdle}, {2, StateConstants::TeamFollowFarDisMove},
                 {7, StateConstants::TeamFollowIdle}};
    for (const Case& c : cases) {
        command->requestedFollow = c.requested;
        // Fetched again on each pass, because the previous transfer may have made another state
        // current.
        dynamic_cast<BaseTeamFollowState*>(machine->GetCurrentState(StateConstants::TeamFollowLayer))->TransferState(false);
        EXPECT_EQ(machine->GetCurrentStateId(StateConstants::TeamFollowLayer), c.state) << c.requested;
    }
}

}  // namespace
}  // namespace zt
