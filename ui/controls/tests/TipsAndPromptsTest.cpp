/*
 * Exercises the short-lived notices of the interface: rising prompts, area and name tips, hints,
 * kill banners, feedback lines, special awards, the progress bar and two kinds of tip box. Most
 * tests build a small object tree by code, add the script under test and drive it with a frame
 * stepper, so durations are checked in simulated seconds. The progress tests go through the panel
 * manager instead and record the callbacks that run. Time scale, the style table and the award
 * queue are global state, so a test that depends on them sets them itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/items/AwardTipsUIMgr.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetScripts.h"
#include "richtext/NewUIRichLabel.h"
#include "richtext/StyleConfigManager.h"
#include "shell/GameScripts.h"
#include "testing/FrameStepper.h"
#include "testing/ListViewFixture.h"
#include "testing/PrefabBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/controls/MTPromptItemPanel.h"
#include "ui/controls/UIAreaTips.h"
#include "ui/controls/UIBoxTips.h"
#include "ui/controls/UIBoxTipsPanel.h"
#include "ui/controls/UICommonProgressPanel.h"
#include "ui/controls/UIFeedbackInfo.h"
#include "ui/controls/UIHintTips.h"
#include "ui/controls/UIMultiKillTips.h"
#include "ui/controls/UISmallTipsPanel.h"
#include "ui/controls/UISpecialAwardTips.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"

namespace zt {
namespace {

// Returns the new object so that calls can be nested, building a path from the outside in.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

class TipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
    }
    // A prompt panel over a template with a label, and one style of that size.
    static MTPromptItemPanel* Prompts(const char* style, int size) {
        // The style goes into the shared style manager under the given name, which is the name
        // AddPromptItem is called with. The panel script is added last, when its template and
        // label are in place.
        ConfStyleInfo info;
        info.mutable_fore()->set_size(size);
        StyleConfigManager::GetInstance()->SetStyleInfo(style, info);
        auto* root = engine::GameObject::Create("Prompts");
        Child(Child(root, "Template"), "Label")->AddComponent<UILabel>();
        return root->AddComponent<MTPromptItemPanel>();
    }
    testing::FrameStepper stepper;
};

// Three prompts in one frame: each waits until the one before has risen 3
// plus half their two font sizes (whole units, downwards), on unscaled time.
TEST_F(TipsTest, PromptsRiseOneAfterAnotherWithTheirGap) {
    MTPromptItemPanel* panel = Prompts("big", 21);
    // Scaled time stands still from here on, so any progress seen below comes from unscaled time.
    engine::Time::SetTimeScale(0.0f);
    panel->AddPromptItem("big", "one");
    panel->AddPromptItem("big", "two");
    panel->AddPromptItem("nostyle", "three");
    // "one" starts at once and "two" waits behind it. "three" names a style that was not set up,
    // so its item is neither active nor waiting.
    EXPECT_EQ(panel->cacheList.size(), 1u) << "a prompt without a style goes back to the cache";
    panel->AddPromptItem("big", "four");
    EXPECT_TRUE(panel->cacheList.empty()) << "and is the next one used";
    EXPECT_EQ(panel->activeList.size(), 1u);
    EXPECT_EQ(panel->waitingList.size(), 2u);

    // The second starts once the first has risen 3 + (21 + 21) / 2 = 24 > 20:
    // only when the first has finished rising, after 1 s.
    float startedSecond = -1.0f, startedThird = -1.0f;
    // The limit of 120 frames of 0.05 s, 6 s in all, ends the loop even if a prompt is stuck. The
    // waiting list drops from 2 to 1 when the second prompt starts, and to 0 when the third does.
    for (int frame = 0; frame < 120 && startedThird < 0.0f; ++frame) {
        stepper.Step(0.05f);
        if (startedSecond < 0.0f && panel->waitingList.size() == 1) startedSecond = engine::Time::unscaledTime();
        if (panel->waitingList.empty()) startedThird = engine::Time::unscaledTime();
    }
    // A start is noticed only at the end of a 0.05 s frame, so one reading may be a frame late and
    // the difference of two readings may be off by two; the tolerances lie just above that. The
    // first check also relies on the unscaled clock being near 0 when the prompts are added.
    EXPECT_NEAR(startedSecond, 1.0f, 0.06f);
    EXPECT_NEAR(startedThird - startedSecond, 1.0f, 0.11f);
    // The scale is global and would stop scaled time in later tests. The checks above are EXPECTs,
    // so a failed one does not skip this line.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TipsTest, ASmallPromptStartsOnceTheOneBeforeMadeRoom) {
    MTPromptItemPanel* panel = Prompts("small", 10);
    panel->AddPromptItem("small", "one");
    panel->AddPromptItem("small", "two");
    // Taken while "one" is the only active prompt, because its height is needed once the second
    // has joined the list.
    MTPromptItem* first = panel->activeList.front().get();
    // 3 + (10 + 10) / 2 = 13 units of the 20-unit rise.
    while (panel->activeList.size() < 2) {
        stepper.Step(0.02f);
        // Ends the loop with a failure after 2 s if the second prompt does not start.
        ASSERT_LT(engine::Time::unscaledTime(), 2.0f);
    }
    EXPECT_GE(first->textLabel->transform()->localPosition().y, 13.0f);
    // The upper bound shows that the second did not wait for the full rise of 20. The 2 units
    // above 13 leave room for the distance covered in the frame that crosses the mark.
    EXPECT_LT(first->textLabel->transform()->localPosition().y, 15.0f);
}

// The area name stays up for its seconds of frames and goes on the first
// frame after they have run out; a later name brings it back.
TEST_F(TipsTest, AreaTipHidesOnTheFrameAfterItsTimeRunsOut) {
    auto* tipObject = engine::GameObject::Create("AreaTips");
    auto* label = Child(tipObject, "Label")->AddComponent<UILabel>();
    auto* tip = tipObject->AddComponent<UIAreaTips>();
    tip->label = label;
    // Starts hidden, so SetName itself has to switch the object on.
    tipObject->SetActive(false);
    tip->SetName("Harbour", 3.0f);
    EXPECT_TRUE(tipObject->activeSelf());
    EXPECT_EQ(label->text(), "Harbour");
    // 12 frames of 0.25 s make exactly 3 s. A quarter is exact in binary floating point, so no
    // rounding decides whether the tip is still up on this frame.
    stepper.StepFrames(12, 0.25f);
    EXPECT_TRUE(tipObject->activeSelf()) << "the time has just reached 0";
    stepper.Step(0.25f);
    EXPECT_FALSE(tipObject->activeSelf());

    // The label object still exists and is only detached from the tip, which is why its text can
    // be read below and is still the old one.
    tip->label = nullptr;
    tip->SetName("Market", 1.0f);
    EXPECT_TRUE(tipObject->activeSelf()) << "shown without a label";
    EXPECT_EQ(label->text(), "Harbour");
}

TEST_F(TipsTest, NameTipsHintsBannersAndFeedbackLines) {
    // Two names 1 s apart with 3 s each: up until 3 s after the second.
    auto* tipObject = engine::GameObject::Create("Tip");
    Child(tipObject, "Name")->AddComponent<UILabel>();
    auto* tip = tipObject->AddComponent<UIBoxTips>();
    tip->SetName("a", 3.0f);
    stepper.Run(1.0f);
    tip->SetName("b", 3.0f);
    // The time of "a" alone would end 2 s into this run. Still being visible after it shows that
    // the second name started the time again.
    stepper.Run(3.1f);
    EXPECT_TRUE(tipObject->activeSelf());
    stepper.Run(0.5f);
    EXPECT_FALSE(tipObject->activeSelf());

    // A hint of 0 seconds shows for one frame; scaled time.
    auto* hintObject = engine::GameObject::Create("Hint");
    auto* hint = hintObject->AddComponent<UIHintTips>();
    stepper.Step();
    hint->SetHint("careful", 0.0f);
    stepper.Step();
    EXPECT_FALSE(hintObject->activeSelf());

    auto* bannerObject = engine::GameObject::Create("Banner");
    Child(bannerObject, "Label")->AddComponent<UILabel>();
    auto* banner = bannerObject->AddComponent<UIMultiKillTips>();
    banner->ShowKill(5, 2.0f);
    stepper.Run(1.5f);
    banner->ShowKill(3, 2.0f);
    // A lower count does not replace a higher one that is still showing. The 6 below does replace
    // the 5 and gets its own 2 s: at 3.0 s the banner is up although the time of the 5 ended at
    // 2.0 s, and 2.2 s after the 6 it is gone.
    EXPECT_EQ(banner->shownCount, 5);
    banner->ShowKill(6, 2.0f);
    stepper.Run(1.5f);
    EXPECT_TRUE(bannerObject->activeSelf()) << "6 restarted the 2 seconds";
    stepper.Run(0.7f);
    EXPECT_FALSE(bannerObject->activeSelf());

    auto* lineObject = engine::GameObject::Create("Line");
    auto* label = Child(lineObject, "Label")->AddComponent<NewUIRichLabel>();
    Child(lineObject, "Background")->AddComponent<UISprite>()->set_width(200);
    auto* line = lineObject->AddComponent<UIFeedbackInfo>();
    int removed = 0;
    line->onRemove = [&removed](UIFeedbackInfo*) { ++removed; };
    // The label width is set before each Init because the background is sized there. A label of
    // 100 leaves the background at 200; one of 300 widens it to 300 + 20 = 320.
    label->set_width(100);
    line->Init("short");
    EXPECT_EQ(line->background->width(), 200);
    label->set_width(300);
    line->Init("long");
    EXPECT_EQ(line->background->width(), 320);
    line->FinishedInfo(false);
    // Asked again while the first fade has not yet run. The line must still be removed once, or
    // its owner would be told twice.
    line->FinishedInfo(false);
    stepper.Run(0.6f);
    EXPECT_EQ(removed, 1) << "faded once";
    EXPECT_FALSE(lineObject->activeSelf());
}

TEST_F(TipsTest, SpecialAwardsConsumeTheQueue) {
    testing::ListViewFixture f;
    f.list->itemTemplate->AddComponent<UIItemNormalScr>();
    auto* tips = f.root->AddComponent<UISpecialAwardTips>();
    tips->listView = f.list;
    // A reference to the manager's own list, so the check after SetData sees the queue itself
    // being emptied and not a copy.
    auto& queue = AwardTipsUIMgr::GetInstance()->SpecialDataList;
    queue = {{.type = 3, .count = 1, .id = 101}, {.type = 3, .count = 5, .id = 102}};
    tips->SetData(queue);
    EXPECT_TRUE(queue.empty());
    ASSERT_EQ(f.list->totalCount, 2);
    auto* second = f.list->GetInstance<UISpecialAwardItem>(1);
    // Row 1 is the second award, so finding id 102 in it shows that the rows keep the queue's
    // order.
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->itemSlot, nullptr);
    EXPECT_EQ(second->itemSlot->TplID(), 102);
    tips->OnCloseDialog();
    // The queue is empty by now. Showing it still opens the window, with no rows left from the
    // first time.
    tips->SetData(queue);
    EXPECT_TRUE(f.root->activeSelf());
    EXPECT_EQ(f.list->totalCount, 0);
}

// Adds the progress panel and its manager to the plain fixture.
class ProgressPanelTest : public TipsTest {
protected:
    void SetUp() override {
        // The base registers the scripts, which has to come before the panel is set up.
        TipsTest::SetUp();
        panels.ProgressPanel();
        panels.InitManager();
    }
    using Param = UICommonProgressPanel::ParamDelegate;
    Param Note(const char* what) {
        return Param([this, what](const runtime::BoxArray&) { calls.push_back(what); });
    }
    // The arguments are read by position: background, icon, caption, whether to start at once,
    // seconds, then the callbacks for the button, the finish and an interruption. Their order and
    // boxed types must stay as they are here.
    void Open(bool autoStart, int seconds) {
        CommonProgressManager::GetInstance()->InitProgress(
            {runtime::Box(std::string("bg")), runtime::Box(std::string("icon")), runtime::Box(std::string("Gathering")),
             runtime::Box(autoStart), runtime::Box(seconds), runtime::Box(Note("button")), runtime::Box(Note("finish")),
             runtime::Box(Note("interrupt"))});
        panels.Pump();
        stepper.Step();
    }
    // Looks the panel up afresh at each call and returns null when it has no object, so no pointer
    // is kept across a closing.
    UICommonProgressPanel* Panel() {
        auto* info = ZtUIManager::GetInstance()->GetPanelInfo(CommonProgressManager::PanelName);
        return info && info->panelObj ? info->panelObj->GetComponent<UICommonProgressPanel>() : nullptr;
    }
    bool Shown() { return ZtUIManager::GetInstance()->IsPanelVisible(CommonProgressManager::PanelName); }
    testing::UiPanelFixture panels;
    std::vector<std::string> calls;
};

TEST_F(ProgressPanelTest, ARunFillsOverItsSecondsThenFinishesAndCloses) {
    Open(true, 3);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->isRunning);
    stepper.Run(1.5f);
    // 1.5 s of 3 s is half the bar. The next 1.6 s bring the total to 3.1 s, just past the end.
    EXPECT_NEAR(Panel()->progressBar->value(), 0.5f, 0.05f);
    stepper.Run(1.6f);
    EXPECT_EQ(calls, (std::vector<std::string>{"finish"}));
    EXPECT_FALSE(Shown());

    // Scaled time: a paused game holds the bar.
    calls.clear();
    Open(false, 2);
    // This run was opened without automatic start, so it begins only here.
    CommonProgressManager::GetInstance()->StartProgress();
    engine::Time::SetTimeScale(0.0f);
    // 3 s would be more than enough to finish a run of 2 s if the bar followed unscaled time.
    stepper.Run(3.0f);
    EXPECT_TRUE(calls.empty());
    engine::Time::SetTimeScale(1.0f);
    // Brings the run to about half of its 2 s, so the next start meets one that is still going.
    stepper.Run(1.0f);
    // A second start restarts from 0 after interrupting; the panel stays.
    CommonProgressManager::GetInstance()->StartProgress();
    EXPECT_EQ(calls, (std::vector<std::string>{"interrupt"}));
    EXPECT_EQ(Panel()->elapsed, 0.0f);
    EXPECT_TRUE(Shown());
    // Stopping also counts as an interruption, hence the second entry, but unlike a restart it
    // closes the panel.
    CommonProgressManager::GetInstance()->StopProgress();
    EXPECT_EQ(calls, (std::vector<std::string>{"interrupt", "interrupt"}));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(CommonProgressManager::GetInstance()->curProgressType, 0);
}

TEST_F(ProgressPanelTest, NoSecondsNoRun) {
    Open(true, 0);
    stepper.Run(1.0f);
    // Automatic start is on, yet 0 seconds begins no run, and so no finish is reported either.
    EXPECT_FALSE(Panel()->isRunning);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TipsTest, SmallTipsPickTheSideOfThePoint) {
    struct Case {
        float x;
        // The right side is used only for an x above 0; the middle itself belongs to the left.
        const char* shown;
    } cases[] = {{50.0f, "Right"}, {0.0f, "Left"}, {-50.0f, "Left"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        auto* root = engine::GameObject::Create("UISmallTipsPanel");
        // Kept inactive until the arguments are set, so the panel does not start without them.
        root->SetActive(false);
        for (const char* side : {"Right", "Left"}) Child(Child(root, side), "Label")->AddComponent<UILabel>();
        auto* panel = root->AddComponent<UISmallTipsPanel>();
        panel->args = {runtime::Box(engine::Vector3(c.x, 10.0f, 0.0f)), runtime::Box(std::string("hello"))};
        root->SetActive(true);
        stepper.Step();
        const bool right = std::string(c.shown) == "Right";
        EXPECT_EQ(panel->rightSideTip->activeSelf(), right);
        EXPECT_EQ(panel->leftSideTip->activeSelf(), !right);
        // Holds in the left cases too: the right label gets the text even while its side is
        // hidden.
        EXPECT_EQ(panel->rightSideLabel->text(), "hello");
    }
}

// The panel's area spans x from -100 to 100; the box is centred on its window.
TEST_F(TipsTest, AFixedBoxStaysInsideThePanelAlongX) {
    struct Case {
        float pointX;
        int boxWidth;
        // Half the box is added on each side of the point. At 90 a box of 60 would reach 120, so
        // it moves back by 20 to 70; at -95 it would reach -125 and moves to -70. A box of 300
        // cannot fit: its left edge is put at -100, which centres it at 50 and lets the right side
        // stick out.
        float windowX;
    } cases[] = {{0.0f, 60, 0.0f}, {90.0f, 60, 70.0f}, {-95.0f, 60, -70.0f}, {0.0f, 300, 50.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointX);
        auto* root = engine::GameObject::Create("UIBoxTipsPanel");
        auto* area = root->AddComponent<UIPanel>();
        area->set_clipping(UIPanel::SoftClip);
        area->set_baseClipRegion(engine::Vector4(0.0f, 0.0f, 200.0f, 100.0f));
        auto* window = Child(root, "Window");
        auto* box = Child(window, "Background")->AddComponent<UISprite>();
        box->set_width(c.boxWidth);
        box->set_height(20);
        auto* panel = root->AddComponent<UIBoxTipsPanel>();
        panel->windowRoot = window->transform();
        panel->background = box;
        panel->ownPanel = area;
        panel->FixedWindowPosition(engine::Vector3(c.pointX, 30.0f, 0.0f));
        EXPECT_FLOAT_EQ(window->transform()->position().x, c.windowX);
        // The height is left as given. With a box 20 high the top is at 40, inside the area's
        // upper edge at 50, so these cases do not reach a vertical limit.
        EXPECT_FLOAT_EQ(window->transform()->position().y, 30.0f);
    }
}

}  // namespace
}  // namespace zt
