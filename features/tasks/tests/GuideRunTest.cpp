/*
 * Runs guides frame by frame against a small interface tree, from trigger to stored result. A
 * trigger moves a guide from the unfinished list to preparing or waiting; once its step's checks
 * pass, it becomes the processing guide and the panel shows its step. Injected touches, skips,
 * scene loads and lost targets then finish or end it. Most tests build the guides, log in, raise a
 * trigger and step frames in that order, since log-in decides which guides are left to be
 * triggered.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "features/cutscene/CinemaManager.h"
#include "features/pets/MountManager.h"
#include "features/pets/Pet.h"
#include "features/pets/UserPetMgr.h"
#include "features/tasks/GuideTarget.h"
#include "features/tasks/HudTriggerManager.h"
#include "features/tasks/UIGuidePanel.h"
#include "config/ConfHeadInfoConfig.h"
#include "features/tasks/tests/GuideTestSupport.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "testing/TouchInjector.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "ui/widgets/UIScrollView.h"

namespace zt::guidetest {
namespace {

using testing::GuideSpec;
using testing::GuideUiTree;

// Further task ids, so that guides of different priority can be triggered one at a time.
constexpr int TaskU = 5002, TaskV = 5003;

// Gives null both when the panel does not exist and when it is of another type, so callers assert
// on the result before using it.
UIGuidePanel* Panel() {
    auto* panel = ZtUIManager::GetInstance()->GetPanel(GuideManager::GuidePanelName);
    return dynamic_cast<UIGuidePanel*>(panel);
}

class GuideRunTest : public GuideBed {
protected:
    // Sample guide 1 processing on its ready forced key step; null when it never gets there.
    Guide* RunSampleGuide(bool connect) {
        Build(testing::SampleGuides(TaskT, HudTriggerId), connect);
        // Guides 2 and 3 are logged in as done, because otherwise the same task completion would
        // start guide 2 as well.
        LogIn({2, 3});
        TaskStatus(TaskT, 3);
        return StepUntilProcessing(1) ? guides()->processingGuide() : nullptr;
    }
    testing::TouchInjector touches;
};

TEST_F(GuideRunTest, TaskCompletionRunsTheGuideThroughItsChecksAndTouches) {
    Build(testing::SampleGuides(TaskT, HudTriggerId), true);
    LogIn({2, 3});  // only guide 1 is left
    ASSERT_EQ(Ids(guides()->listUnfinishedGuides()), std::vector<int>{1});

    TaskStatus(TaskT, 2);  // accepted: not this guide's trigger
    EXPECT_EQ(Ids(guides()->listUnfinishedGuides()), std::vector<int>{1});

    // The first update falls on a frame one past a multiple of six.
    while ((engine::Time::frameCount() + 1) % 6 != 1) frames.Step();
    // Raised only after the frame count is a multiple of six, so the first Step in the loop below
    // lands on 6k+1 and the table's rows line up with the check intervals.
    TaskStatus(TaskT, 3);
    EXPECT_TRUE(guides()->listUnfinishedGuides().empty());
    ASSERT_EQ(Ids(guides()->listPreparingGuides()), std::vector<int>{1});
    Guide* guide = Preparing();

    // Evaluations so far of the environment, panel, target and reveal checks.
    struct Row {
        // The counters are running totals, so an unchanged number means the check was not
        // evaluated in that frame. In 6k+4 the panel count stays at 1 while the target is looked
        // up, which shows that the panel's earlier pass is remembered between its own turns.
        int env, parent, target, reveal;
        bool ready;
    } rows[] = {
        {1, 0, 0, 0, false},  // 6k+1: panel check only every third frame
        {2, 0, 0, 0, false},  // 6k+2
        {3, 1, 0, 0, false},  // 6k+3: panel ready, target checked on even frames only
        {4, 1, 1, 0, false},  // 6k+4: target found for the first time: not ready yet
        {5, 1, 1, 0, false},  // 6k+5
        {6, 2, 2, 1, true},   // 6k+6: target and reveal checks pass
    };
    for (size_t f = 0; f < std::size(rows); ++f) {
        frames.Step();
        BaseStep* step = guide->currStep;
        // Asserted in the loop because the step is dereferenced right below.
        ASSERT_NE(step, nullptr);
        const Row& row = rows[f];
        EXPECT_EQ(step->listPrepare[0]->evaluations, row.env) << "frame " << f;
        EXPECT_EQ(step->listPrepare[1]->evaluations, row.parent) << "frame " << f;
        EXPECT_EQ(step->listPrepare[2]->evaluations, row.target) << "frame " << f;
        EXPECT_EQ(step->listPrepare[3]->evaluations, row.reveal) << "frame " << f;
        EXPECT_EQ(step->IsStepPrepareOK, row.ready) << "frame " << f;
    }
    ASSERT_EQ(guides()->processingGuide(), guide);
    EXPECT_TRUE(guides()->listPreparingGuides().empty());

    // The forced step lifts its target over the mask and points at its collider's centre.
    UIGuidePanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->grayMask->activeSelf());
    EXPECT_EQ(tree.go->transform()->parent(), panel->transform());
    // The scroll view is switched off while its content is lifted out and has to come back on when
    // the target returns.
    EXPECT_FALSE(tree.scroll->GetComponent<UIScrollView>()->enabled());
    // The local point (5, 3, 0) is converted after the lift, so the hand is compared with where
    // the target is now.
    const engine::Vector3 centre = tree.go->transform()->TransformPoint({5, 3, 0});
    EXPECT_EQ(panel->hand->transform()->position(), centre);
    EXPECT_TRUE(panel->hand->activeSelf());
    EXPECT_EQ(panel->talkRoot->transform()->position(), centre);
    EXPECT_EQ(panel->talkLabel->text(), "Tap here");
    EXPECT_EQ(panel->playedAudio, std::vector<std::int32_t>{77});
    EXPECT_EQ(panel->effectPlayer->calls.back(), "Play fx_ring");

    // A drag on the click step's target, or a tap elsewhere, does not count.
    touches.DragOn(tree.go);
    touches.Tap(tree.close);
    EXPECT_FALSE(guide->currStep->IsFinished);
    touches.Tap(tree.go);
    EXPECT_TRUE(guide->listStep[0]->IsFinished);
    // Completing the step puts the target back under its original parent at once, without waiting
    // for a frame.
    EXPECT_EQ(tree.go->transform()->parent()->gameObject()->name(), "Grid");
    EXPECT_TRUE(tree.scroll->GetComponent<UIScrollView>()->enabled());

    // The drag step: a tap does nothing, a started drag completes it.
    ASSERT_TRUE(StepUntilProcessing(1));
    BaseStep* drag = guide->currStep;
    ASSERT_EQ(drag, guide->listStep[1].get());
    EXPECT_FALSE(panel->grayMask->activeSelf());  // not forced: no mask, target stays
    EXPECT_EQ(tree.close->transform()->parent(), tree.root->transform());
    frames.Run(2.5f);  // past the skip delay: a step that is not forced offers no skip
    EXPECT_FALSE(drag->isShowSkip);
    EXPECT_FALSE(panel->skipButton->activeSelf());
    touches.Tap(tree.close);
    EXPECT_FALSE(drag->IsFinished);
    touches.DragOn(tree.close);
    EXPECT_TRUE(drag->IsFinished);
    // The touch finishes the step, but the guide leaves the processing slot through frame updates,
    // so the test steps until it is gone.
    ASSERT_TRUE(frames.StepUntil([&] { return !guides()->processingGuide(); }));

    // Only the key step stored the guide, once.
    EXPECT_EQ(StoredLists(), (std::vector<std::vector<int>>{{2, 3, 1}}));
}

TEST_F(GuideRunTest, LosingReadinessSendsTheTargetHomeAndClosingItsPanelEndsTheGuide) {
    Guide* guide = RunSampleGuide(true);
    ASSERT_NE(guide, nullptr);
    UIGuidePanel* panel = Panel();
    ASSERT_EQ(tree.go->transform()->parent(), panel->transform());

    // A cutscene: not ready, the target back in its scroll view, the panel cleared.
    SingleBase<CinemaManager>::GetInstance()->set_isPlaying(true);
    // One frame is enough for a failed environment check to undo the lift, even though the guide
    // itself goes on.
    frames.Step();
    EXPECT_FALSE(guide->currStep->IsStepPrepareOK);
    EXPECT_EQ(tree.go->transform()->parent()->gameObject()->name(), "Grid");
    EXPECT_TRUE(tree.scroll->GetComponent<UIScrollView>()->enabled());
    EXPECT_FALSE(panel->grayMask->activeSelf());
    EXPECT_FALSE(panel->hand->activeSelf());
    SingleBase<CinemaManager>::GetInstance()->set_isPlaying(false);
    // Once the cutscene is over the same guide becomes ready again and lifts its target a second
    // time, so losing readiness is not an end.
    ASSERT_TRUE(StepUntilProcessing(1));
    EXPECT_EQ(tree.go->transform()->parent(), panel->transform());

    // The target's panel closes under the running guide: it ends and is stored.
    tree.root->SetActive(false);
    // Ending this way still records the guide although its key step was never completed.
    ASSERT_TRUE(frames.StepUntil([&] { return guide->IsFinished; }, 4));
    EXPECT_EQ(StoredLists(), (std::vector<std::vector<int>>{{2, 3, 1}}));
}

TEST_F(GuideRunTest, ATouchOnAPreparingGuidesTargetMakesItProcessingAndCompletesTheStep) {
    Build(testing::SampleGuides(TaskT, HudTriggerId), true);
    LogIn({2, 3});
    HudTriggerManager::GetInstance()->IsTriggerState = true;  // a reveal plays: the step is never ready
    TaskStatus(TaskT, 3);
    Guide* guide = Preparing();
    ASSERT_NE(guide, nullptr);
    // Waits until the step has resolved its target, since a touch can only be matched against a
    // target already found. The reveal check still keeps the step from being ready.
    ASSERT_TRUE(frames.StepUntil([&] { return guide->currStep && guide->currStep->target(); }, 12));
    EXPECT_FALSE(guide->currStep->IsStepPrepareOK);
    touches.DragOn(tree.go);  // the wrong kind of touch
    EXPECT_EQ(guides()->processingGuide(), nullptr);
    touches.Tap(tree.go);
    // The matching touch does the promotion itself: no frame is stepped between the tap and these
    // checks.
    EXPECT_EQ(guides()->processingGuide(), guide);
    EXPECT_TRUE(guides()->listPreparingGuides().empty());
    EXPECT_TRUE(guide->listStep[0]->IsFinished);
    EXPECT_EQ(StoredLists(), (std::vector<std::vector<int>>{{2, 3, 1}}));
}

TEST_F(GuideRunTest, DestroyingTheGuidePanelSendsALiftedTargetHome) {
    Guide* guide = RunSampleGuide(false);
    ASSERT_NE(guide, nullptr);
    UIGuidePanel* panel = Panel();
    ASSERT_EQ(tree.go->transform()->parent(), panel->transform());
    // The target is a child of the guide panel at this point and could be destroyed along with it.
    // The reference is taken beforehand so that the test can tell whether the target survived.
    engine::Ref<engine::GameObject> go = tree.go;
    engine::Object::Destroy(panel->gameObject());
    frames.Step();
    ASSERT_TRUE(go);
    EXPECT_EQ(go->transform()->parent()->gameObject()->name(), "Grid");
    EXPECT_TRUE(tree.scroll->GetComponent<UIScrollView>()->enabled());
}

TEST_F(GuideRunTest, AStepOnTheMainInterfaceClosesTheWindowsAboveIt) {
    Build({{.id = 60, .triggerType = 2, .triggerValue = TaskT,
            .steps = {{.id = 1, .target = "UIMainPanel/Close", .stepType = 2}}}});
    const testing::GuideUiTree main = testing::MakeGuideUiTree("UIMainPanel");
    const testing::GuideUiTree cover = testing::MakeGuideUiTree("UICoverPanel");
    // The main panel goes on the main layer and the cover on another one, so the cover counts as a
    // window above the step's panel.
    ui.Panel("UIMainPanel", ZtUIManager::MainLayer);
    ui.Object("UIMainPanel", main.root);
    ui.Panel("UICoverPanel", 2);
    ui.Object("UICoverPanel", cover.root);
    ZtUIManager::GetInstance()->ShowPanel("UIMainPanel", true);
    ZtUIManager::GetInstance()->ShowPanel("UICoverPanel", true);
    frames.StepFrames(2);
    // Confirms that the cover was really open first; otherwise the later check would pass without
    // the guide having closed anything.
    ASSERT_TRUE(ZtUIManager::GetInstance()->IsPanelVisible("UICoverPanel"));
    LogIn({});
    TaskStatus(TaskT, 3);
    ASSERT_TRUE(StepUntilProcessing(60));
    EXPECT_FALSE(ZtUIManager::GetInstance()->IsPanelShown("UICoverPanel"));
    EXPECT_TRUE(ZtUIManager::GetInstance()->IsPanelShown(GuideUiTree::PanelName));  // not above it
}

TEST_F(GuideRunTest, AFirstDungeonStepWaitsForThePlayerInItsRadiusAndStaysReady) {
    Build({{.id = 70, .triggerType = 7, .triggerValue = 501,
            .steps = {{.id = 2, .stepType = 2, .triggerPos = {10, 0, 10}, .triggerRadius = 3}}}});
    LogIn({});
    // Scene 502 differs from the trigger value 501, so the guide must stay unfinished until the
    // right scene is loaded.
    Raise(BaseCondition::EventSceneLoaded, 502);
    EXPECT_EQ(Ids(guides()->listUnfinishedGuides()), std::vector<int>{70});
    Raise(BaseCondition::EventSceneLoaded, 501);
    Guide* guide = Preparing();
    ASSERT_NE(guide, nullptr);
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // Twelve frames cover two full rounds of the staggered checks, so the step is held back by the
    // player's position and not by timing.
    frames.StepFrames(12);
    ASSERT_NE(dynamic_cast<StepFirstCopy*>(guide->currStep), nullptr);
    EXPECT_FALSE(guide->currStep->IsStepPrepareOK);
    // (11, 0, 11) is about 1.4 from the centre (10, 0, 10), inside the radius of 3. The later move
    // to (30, 0, 30) is about 28 away, yet the step stays ready: the radius matters for becoming
    // ready, not for remaining so.
    user->SetPosition({11, 0, 11});
    ASSERT_TRUE(StepUntilProcessing(70));
    user->SetPosition({30, 0, 30});
    frames.StepFrames(6);
    EXPECT_TRUE(guide->currStep->IsStepPrepareOK);
}

TEST_F(GuideRunTest, HigherPriorityDisplacesAPreparingGuideButWaitsForAProcessingOne) {
    // A waits on a path naming nothing; B and C point at the open tree.
    Build({{.id = 10, .priority = 1, .triggerType = 2, .triggerValue = TaskT,
            .steps = {{.id = 1, .target = "UIGuideTreePanel/Missing", .stepType = 1}}},
           {.id = 20, .priority = 5, .triggerType = 2, .triggerValue = TaskU,
            .steps = {{.id = 1, .target = GuideUiTree::GoPath, .stepType = 2}}},
           {.id = 30, .priority = 9, .triggerType = 2, .triggerValue = TaskV,
            .steps = {{.id = 1, .target = GuideUiTree::ClosePath, .stepType = 2}}}});
    LogIn({});
    TaskStatus(TaskT, 3);
    // Six seconds is longer than the five after which a processing guide gives up on a lost
    // target, so surviving it shows that a preparing guide has no such limit.
    frames.Run(6.0f);  // only a processing guide gives up
    Guide* a = Preparing();
    ASSERT_TRUE(a && a->guideID == 10);
    BaseStep* aStep = a->currStep;
    ASSERT_NE(aStep, nullptr);

    TaskStatus(TaskU, 3);
    EXPECT_EQ(Ids(guides()->listPreparingGuides()), std::vector<int>{20});
    EXPECT_EQ(Ids(guides()->listWaitingGuides()), std::vector<int>{10});
    // The displaced guide keeps its current step and cursor while it waits, so it does not have to
    // start over.
    EXPECT_EQ(a->currStep, aStep);
    EXPECT_EQ(a->stepCursor, 1);
    ASSERT_TRUE(StepUntilProcessing(20));

    TaskStatus(TaskV, 3);
    // Priority 9 beats 5, but guide 20 is already processing, so guide 30 may only prepare beside
    // it.
    EXPECT_EQ(guides()->processingGuide()->guideID, 20);
    EXPECT_EQ(Ids(guides()->listPreparingGuides()), std::vector<int>{30});
    frames.StepFrames(12);
    EXPECT_EQ(guides()->processingGuide()->guideID, 20);  // never interrupted

    touches.Tap(tree.go);
    ASSERT_TRUE(StepUntilProcessing(30));
    // Guide 10 goes on waiting, because the higher guide 30 was next in line when guide 20 ended.
    EXPECT_EQ(Ids(guides()->listWaitingGuides()), std::vector<int>{10});
}

TEST_F(GuideRunTest, SceneLoadSkipsTheProcessingGuideAndStoresIt) {
    Guide* guide = RunSampleGuide(true);
    ASSERT_NE(guide, nullptr);
    // The scene number plays no part here; loading any scene while a guide is processing is
    // expected to skip it. The target must already be home when Raise returns, as no frame is
    // stepped before the check.
    Raise(GuideManager::EventSceneLoading, 7);
    EXPECT_TRUE(guide->IsFinished);
    EXPECT_EQ(tree.go->transform()->parent()->gameObject()->name(), "Grid");
    ASSERT_TRUE(frames.StepUntil([&] { return !guides()->processingGuide(); }));
    EXPECT_EQ(StoredLists(), (std::vector<std::vector<int>>{{2, 3, 1}}));
}

TEST_F(GuideRunTest, SkipButtonAppearsAfterTheDelayAndItsTouchCompletesNothing) {
    Guide* guide = RunSampleGuide(true);
    ASSERT_NE(guide, nullptr);
    UIGuidePanel* panel = Panel();
    // Stops just short of the two-second delay, so the button's appearance is pinned between 1.9
    // seconds and ten frames later.
    frames.Run(1.9f);
    EXPECT_FALSE(panel->skipButton->activeSelf());
    ASSERT_TRUE(frames.StepUntil([&] { return panel->skipButton->activeSelf(); }, 10));
    EXPECT_GE(guide->currStep->skipTimer, 2.0f);

    touches.Tap(panel->skipButton.get());
    EXPECT_FALSE(guide->currStep->IsFinished);
    // The skip runs from the click handler, called directly here; the tap before it merely shows
    // that a touch on the button is not taken for one on the step.
    ZtUIEventListener::Get(panel->skipButton.get())->onClick(panel->skipButton.get());
    EXPECT_TRUE(guide->IsFinished);
    EXPECT_EQ(StoredLists(), (std::vector<std::vector<int>>{{2, 3, 1}}));
}

TEST_F(GuideRunTest, AProcessingGuideWhoseTargetIsLostAfterFiveSecondsGivesUpAtOnce) {
    Guide* guide = RunSampleGuide(true);
    ASSERT_NE(guide, nullptr);
    frames.Run(5.5f);  // ready all along: the checks' time still adds up
    ASSERT_FALSE(guide->IsFinished);
    engine::Object::Destroy(tree.go);
    // The checks' clock has already passed five seconds while the step was ready, so losing the
    // target ends the guide within three frames instead of starting a new wait.
    ASSERT_TRUE(frames.StepUntil([&] { return guide->IsFinished; }, 3));
    EXPECT_EQ(StoredLists(), (std::vector<std::vector<int>>{{2, 3, 1}}));
}

TEST_F(GuideRunTest, ASecondLogInAddsTheTouchWatcherAgainButOneTouchCountsOnce) {
    Build(testing::SampleGuides(TaskT, HudTriggerId), true);
    LogIn({2, 3});
    LogIn({2, 3});
    // Two entries mean that one tap is reported twice. The second report must find the step
    // already finished, or the list would be stored twice.
    EXPECT_EQ(camera->CanPress.Count(), 2u);
    TaskStatus(TaskT, 3);
    ASSERT_TRUE(StepUntilProcessing(1));
    touches.Tap(tree.go);
    EXPECT_TRUE(guides()->processingGuide()->listStep[0]->IsFinished);
    EXPECT_EQ(StoredLists(), (std::vector<std::vector<int>>{{2, 3, 1}}));
}

TEST_F(GuideRunTest, AHudTriggerGuideStartsOnItsRevealAndAStepWithoutTargetTakesAnyTouch) {
    Build(testing::SampleGuides(TaskT, HudTriggerId));
    LogIn({1, 2});
    ConfHudTriggerInfo other, mine;
    other.set_id(HudTriggerId + 1);
    mine.set_id(HudTriggerId);
    // The events carry a pointer to the row and match by its id, so both rows must stay alive
    // while they are raised.
    Raise(BaseCondition::EventHudTrigger, static_cast<const ConfHudTriggerInfo*>(&other));
    EXPECT_EQ(Ids(guides()->listUnfinishedGuides()), std::vector<int>{3});
    Raise(BaseCondition::EventHudTrigger, static_cast<const ConfHudTriggerInfo*>(&mine));
    ASSERT_TRUE(StepUntilProcessing(3));
    // The tapped object has nothing to do with guide 3; its step names no target, so any touch
    // completes it.
    touches.Tap(tree.close);
    ASSERT_TRUE(frames.StepUntil([&] { return !guides()->processingGuide(); }));
    // Without a key step nothing is stored, and the next log-in builds it again.
    EXPECT_FALSE(Singleton<GuideDataManager>::GetInstance()->IsGuideFinished(3));
    LogIn({1, 2});
    EXPECT_EQ(Ids(guides()->listUnfinishedGuides()), std::vector<int>{3});
}

TEST_F(GuideRunTest, ATriggerRaisedWhileAGuideIsAddedReachesTheOtherGuides) {
    Build(testing::SampleGuides(TaskT, HudTriggerId));
    // Nothing is stored, so completing the task starts guides 1 and 2 together, and guide 3's
    // trigger arrives while they are being added. The pass over the unfinished guides therefore
    // has to cope with its list changing underneath it.
    LogIn({});
    ConfHudTriggerInfo reveal;
    reveal.set_id(HudTriggerId);
    // The first 8000 (guide 2 or 1 entering) raises guide 3's trigger at once.
    bool raised = false;
    const EventDelegate relay([&](const ClientEvent&) {
        if (raised) return;
        // Set before raising, because guide 3's own entry raises the same change event and would
        // otherwise send the relay round again.
        raised = true;
        Raise(BaseCondition::EventHudTrigger, static_cast<const ConfHudTriggerInfo*>(&reveal));
    });
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(GuideManager::EventGuideChanged, relay);
    TaskStatus(TaskT, 3);
    EXPECT_TRUE(guides()->listUnfinishedGuides().empty());
    EXPECT_EQ(Ids(guides()->listPreparingGuides()), std::vector<int>{2});
    std::vector<int> waiting = Ids(guides()->listWaitingGuides());
    // Sorted because the test fixes which guides wait, not their order.
    std::sort(waiting.begin(), waiting.end());
    EXPECT_EQ(waiting, (std::vector<int>{1, 3}));
}

TEST_F(GuideRunTest, HealthLossIsWatchedOnlyWhileItsGuideIsUnfinished) {
    const GuideSpec hp{.id = 40, .triggerType = 10, .triggerValue = 50, .steps = {{.id = 1, .stepType = 2}}};
    GuideSpec watched = hp;
    watched.id = GuideManager::HpGuideId;
    Build({hp, watched});
    auto* attributes = Singleton<EntityManager>::GetInstance()->get_userEntity()->get_Attributes();
    attributes->set_maxHp(100);
    // 40 of 100 is 40%, below the trigger value of 50, so the condition holds in both cases and
    // the outcome depends on the stored list alone.
    attributes->get_PropertyMgr()->set_currentHp(40);
    struct Case {
        std::vector<int> stored;
        std::vector<int> left;
    } cases[] = {
        {{GuideManager::HpGuideId}, {40}},  // 10106 done: the event is not even asked
        {{}, {}},                           // both start
    };
    for (const Case& c : cases) {
        // Without this, the id stored by the first case would still count as finished in the
        // second.
        Singleton<GuideDataManager>::GetInstance()->Clear();
        LogIn(c.stored);
        Raise(BaseCondition::EventHpLost);
        EXPECT_EQ(Ids(guides()->listUnfinishedGuides()), c.left) << c.stored.size();
    }
}

// auto_skip_step rule, the state that allows it, whether the step completes by itself.
struct AutoSkipCase {
    int rule;
    int state;  // 0 none, 1 pet fighting, 2 auto fight, 3 mount, 4 next step reachable
    bool completes;
};

// Runs the same scenario for every rule and state pair listed at the end, with the state set up
// before the guide is triggered.
class GuideAutoSkipTest : public GuideBed, public ::testing::WithParamInterface<AutoSkipCase> {};

TEST_P(GuideAutoSkipTest, AReadyStepCompletesByItselfWhenItsRuleHolds) {
    const AutoSkipCase c = GetParam();
    // The second step points at a real object only for state 4 and otherwise at a missing path, so
    // "next step reachable" cannot hold by accident in the other cases.
    Build({{.id = 50, .triggerType = 2, .triggerValue = TaskT,
            .steps = {{.id = 1, .key = true, .target = GuideUiTree::GoPath, .stepType = 2, .autoSkip = c.rule},
                      {.id = 2, .target = c.state == 4 ? GuideUiTree::ClosePath : "UIGuideTreePanel/Missing",
                       .stepType = 2}}}});
    LogIn({});
    if (c.state == 1) {
        auto pet = std::make_unique<Pet>();
        pet->set_isFight(true);
        // The manager takes ownership of the pet, so the test keeps no pointer to it.
        Singleton<UserPetMgr>::GetInstance()->set_userPet(std::move(pet));
    }
    if (c.state == 2) Singleton<EntityManager>::GetInstance()->get_userEntity()->set_IsAutoFight(true);
    if (c.state == 3) Singleton<MountManager>::GetInstance()->ActivateMount(9);
    TaskStatus(TaskT, 3);
    Guide* guide = Preparing();
    ASSERT_NE(guide, nullptr);
    frames.StepFrames(12);
    EXPECT_EQ(guide->listStep[0]->IsFinished, c.completes);
    // The first step is the key step, so completing it stores guide 50 although the second step is
    // still open.
    EXPECT_EQ(Singleton<GuideDataManager>::GetInstance()->IsGuideFinished(50), c.completes);
}

// Rules 2 to 5 are paired with states 1 to 4, so rule 3 needs state 2, and each is also tried with
// no state. Rule 1 must not complete even with a pet fighting, and the last pair shows that rule 2
// ignores the state belonging to rule 3.
INSTANTIATE_TEST_SUITE_P(Rules, GuideAutoSkipTest,
                         ::testing::Values(AutoSkipCase{1, 1, false}, AutoSkipCase{2, 0, false},
                                           AutoSkipCase{2, 1, true}, AutoSkipCase{3, 0, false},
                                           AutoSkipCase{3, 2, true}, AutoSkipCase{4, 0, false},
                                           AutoSkipCase{4, 3, true}, AutoSkipCase{5, 0, false},
                                           AutoSkipCase{5, 4, true}, AutoSkipCase{2, 2, false}));

}  // namespace
}  // namespace zt::guidetest
