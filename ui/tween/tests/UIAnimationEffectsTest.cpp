/*
 * Tests that opening and closing a panel start the right animator states or clips, and that
 * closing hides the panel only after its wait. SetUp builds a panel with two animators and one
 * animation, and the tests step frames to move through the close wait. The main concerns are the
 * effect type, skipped entries and an opening that interrupts a close.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Animation.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RuntimeAnimatorController.h"
#include "testing/FrameStepper.h"
#include "ui/tween/UIAnimationEffects.h"

using zt::EAnimationEffectType;

namespace {

class UIAnimationEffectsTest : public ::testing::Test {
protected:
    // Leaves both animators in idle, so a later check for open or close shows that an effect
    // started it.
    void SetUp() override {
        auto controller = std::make_shared<engine::RuntimeAnimatorController>("panel");
        for (const char* state : {"idle", "open", "close"})
            controller->AddState(state, std::make_shared<engine::AnimationClip>(std::string(state) + "_clip", 1.0f));
        panel = engine::GameObject::Create("Panel");
        // Goes through the addresses of the two members, so that one loop body creates each part
        // and fills in its pointer.
        for (engine::Animator** animator : {&first, &second}) {
            engine::GameObject* part = engine::GameObject::Create("Part");
            part->transform()->SetParent(panel->transform(), false);
            *animator = part->AddComponent<engine::Animator>();
            (*animator)->SetRuntimeAnimatorController(controller);
        }
        animation = panel->AddComponent<engine::Animation>();
        animation->AddClip("open", 1.0f);
        animation->AddClip("close", 1.0f);
        effects = panel->AddComponent<zt::UIAnimationEffects>();
        effects->openAnimators = {{first, "open"}, {second, "open"}};
        // The first entry has no name: skipped, the next still plays.
        effects->closeAnimators = {{first, ""}, {second, "close"}};
        effects->openAnimations = {{animation, "open"}};
        effects->closeAnimations = {{animation, "close"}};
    }
    // Looks at layer 0 only and asks for the current state, not whether its clip is still running.
    static bool Plays(const engine::Animator* animator, const char* state) {
        return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    zt::testing::FrameStepper frames;
    engine::GameObject* panel = nullptr;
    engine::Animator* first = nullptr;
    engine::Animator* second = nullptr;
    engine::Animation* animation = nullptr;
    zt::UIAnimationEffects* effects = nullptr;
};

TEST_F(UIAnimationEffectsTest, OpenPlaysOnlyTheListsOfItsType) {
    struct Case {
        int type;
        bool animators;
        bool clips;
    };
    // 0 is not a value of the enum and stands for a type that matches neither list.
    for (const Case c : {Case{1, true, false}, Case{2, false, true}, Case{0, false, false}}) {
        // Builds new objects for each case; otherwise states started by the case before would
        // still count. The framework has already called it once before the test body.
        SetUp();
        effects->set_effectType(static_cast<EAnimationEffectType>(c.type));
        effects->PlayOpenUIEffect();
        EXPECT_EQ(Plays(first, "open") && Plays(second, "open"), c.animators) << "type " << c.type;
        EXPECT_EQ(animation->IsPlaying("open"), c.clips) << "type " << c.type;
    }
}

TEST_F(UIAnimationEffectsTest, CloseSkipsUnnamedEntriesAndDeactivatesAfterTheWaitOfGameTime) {
    effects->closeWaitTime = 0.5f;
    effects->PlayCloseUIEffect();
    // The unnamed entry leaves the first animator in idle, while the second entry still plays.
    EXPECT_TRUE(Plays(first, "idle"));
    EXPECT_TRUE(Plays(second, "close"));
    // The checks fall at about 0.4 and 0.6 seconds, on either side of the 0.5 second wait.
    frames.Run(0.4f, 0.1f);
    EXPECT_TRUE(panel->activeSelf());
    frames.Run(0.2f, 0.1f);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(UIAnimationEffectsTest, AnyOtherTypePlaysNothingButStillDeactivates) {
    effects->set_effectType(static_cast<EAnimationEffectType>(0));
    effects->closeWaitTime = 0.3f;
    effects->PlayCloseUIEffect();
    EXPECT_TRUE(Plays(second, "idle"));
    EXPECT_FALSE(animation->IsPlaying("close"));
    // Allows up to 30 frames, since this test is about the panel being hidden at all and not about
    // the exact moment.
    ASSERT_TRUE(frames.StepUntil([&] { return !panel->activeSelf(); }, 30));
}

// Even a wait of 0 passes through the coroutine's yield, so the caller still sees an active panel
// when the call returns.
TEST_F(UIAnimationEffectsTest, NoWaitDeactivatesOnTheNextFrameNotInTheCall) {
    effects->closeWaitTime = 0.0f;
    effects->PlayCloseUIEffect();
    EXPECT_TRUE(panel->activeSelf());
    frames.Step();
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(UIAnimationEffectsTest, OpeningAgainDuringTheCloseWaitKeepsThePanelShown) {
    effects->closeWaitTime = 0.5f;
    effects->PlayCloseUIEffect();
    frames.Run(0.2f, 0.1f);
    effects->PlayOpenUIEffect();
    // Runs far past the moment the first close would have ended, so a wait that had not been
    // cancelled would have hidden the panel by now.
    frames.Run(1.0f, 0.1f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(Plays(first, "open"));
}

}  // namespace
