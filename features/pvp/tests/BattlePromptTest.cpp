/*
 * Checks three timed panels without a server: each is asked for through a static call or the
 * prompt manager, run on stepped frames and watched until it closes and calls back. The tests look
 * for one callback per finished panel and none for a stopped one. They share the counting
 * delegate, and the countdown tests also share a record of the texts seen with their times.
 */
#include <gtest/gtest.h>

#include "features/pvp/ScreenPromptManager.h"
#include "features/pvp/UICommonKillPromptPanel.h"
#include "features/pvp/UICommonReadyPanel.h"
#include "features/pvp/UICommonResultPanel.h"
#include "features/pvp/tests/PvpTestSupport.h"
#include "platform/engine/Time.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "testing/LogRecorder.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "world/scene/ZtSceneManager.h"

// The ready countdown, the kill prompt and the common result, opened
// through the UI manager on the manual clock.
namespace zt {
namespace {

using namespace pvptest;
using Ready = UICommonReadyPanel;
using Kill = UICommonKillPromptPanel;

class BattlePromptTest : public testing::DataRootTest {
protected:
    using ParamDelegate = CommonDelegate::ParamDelegate;
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        // Two effects are configured, with the wanted one second, so finding "fx_ready" shows that
        // the lookup goes by name and not by position.
        testing::RankArenaConfigBuilder().CountDownEffect("Other", "fx_other").CountDownEffect("Ready", "fx_ready").AddTo(items);
        items.Install();
        auto* texts = StaticStringMgr::GetInstance();
        // Kinds 1 to 4 have titles, stored at kind - 1, so kind 1 reads "title 1".
        for (int i = 0; i < 4; ++i) texts->AddStaticString(0, Kill::TitleKeys[i], "title " + std::to_string(i + 1));
        // The node gets no label here, so the helpers that read the countdown allow for a missing
        // one.
        ready = Add<Ready>(ScreenPromptManager::ReadyPanelName, [](engine::GameObject* root) { Child(root, Ready::TimeLabelPath); });
        kill = Add<Kill>(Kill::PanelName, [this](engine::GameObject* root) {
            for (const char* path : {Kill::TitlePath, Kill::RoleNamePath}) Child(root, path)->AddComponent<UILabel>();
            head = Child(root, Kill::HeadIconPath)->AddComponent<UIRenderTextureAtlasIcon>();
            auto* tween = Child(root, Kill::TweenPaths[0])->AddComponent<TweenScale>();
            // The first tween sets how long the prompt stays: its end at 1.5 s closes the panel
            // and calls back.
            tween->duration = 1.5f;
            tween->ignoreTimeScale = false;
            engine::GameObject* base = Child(root, Kill::RootPath);
            winFx = Child(base, Kill::WinEffectPath)->AddComponent<UIParticleController>();
            loseFx = Child(base, Kill::LoseEffectPath)->AddComponent<UIParticleController>();
            resultPicture = Child(base, Kill::ResultNodePath)->AddComponent<UISprite>();
        });
        result = Add<UICommonResultPanel>(ScreenPromptManager::ResultPanelName,
                                          [](engine::GameObject* root) { Child(root, UICommonResultPanel::ResultSpritePath); });
        // Comes after the three panels are registered with the fixture.
        panels.InitManager();
    }
    // Builds the children, switches the root off and only then adds the panel component, so the
    // panel first becomes active when the manager shows it. The name ties the registered panel to
    // its object.
    template <class T>
    engine::GameObject* Add(const std::string& name, const std::function<void(engine::GameObject*)>& build) {
        engine::GameObject* root = engine::GameObject::Create(name);
        build(root);
        root->SetActive(false);
        root->AddComponent<T>();
        panels.Panel(name, 1);
        panels.Object(name, root);
        return root;
    }
    std::string Label(engine::GameObject* root, const char* path) {
        auto* label = ObjectCommonLabel(root, path);
        return label ? label->text() : "<none>";
    }
    static UILabel* ObjectCommonLabel(engine::GameObject* root, const char* path) {
        engine::GameObject* child = testing::EnsureChild(root, path);
        return child->GetComponent<UILabel>();
    }
    // Frames for `seconds`, noting each new countdown text with the time it appeared.
    void RunCountdown(float seconds) {
        // The end is fixed at the start, so successive calls continue the same countdown. New
        // texts are appended and nothing is cleared between calls; empty texts are skipped.
        const double end = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() < end) {
            frames.Step();
            UILabel* label = ObjectCommonLabel(ready, Ready::TimeLabelPath);
            if (label && (shown.empty() || shown.back() != label->text()) && !label->text().empty()) {
                shown.push_back(label->text());
                shownAt.push_back(static_cast<float>(engine::Time::timeAsDouble()));
            }
        }
    }
    // Keeps a reference to the counter, so the counter has to outlive the delegate. The tests use
    // locals that last until their end.
    ParamDelegate Counting(int& calls) {
        return ParamDelegate([&calls](const runtime::BoxArray&) { ++calls; });
    }
    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
    engine::GameObject *ready = nullptr, *kill = nullptr, *result = nullptr;
    UIRenderTextureAtlasIcon* head = nullptr;
    UIParticleController *winFx = nullptr, *loseFx = nullptr;
    UISprite* resultPicture = nullptr;
    // Filled in pairs: shownAt[i] is the time at which shown[i] first appeared.
    std::vector<std::string> shown;
    std::vector<float> shownAt;
};

TEST_F(BattlePromptTest, ReadyCountdownTicksEachSecondThenPlaysTheEffectAndCallsBackOnce) {
    EventRecorder events({Ready::ScreenEffectEvent});
    int calls = 0;
    ScreenPromptManager::GetInstance()->PlayReadyTime(5, ECountDownEffect::Ready, Counting(calls));
    const float start = static_cast<float>(engine::Time::timeAsDouble());
    // Eight seconds cover the five counted ones and leave time for the effect and the callback.
    RunCountdown(8.0f);
    // The first tick comes as the panel shows; elapsed time is rounded half to even.
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 5), (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    // Neighbouring texts are a second apart. The tolerance of 0.05 s allows for a change being
    // noticed on a whole frame.
    for (size_t i = 1; i < 5; ++i) EXPECT_NEAR(shownAt[i] - shownAt[i - 1], 1.0f, 0.05f) << i;
    EXPECT_LT(shownAt[0] - start, 0.15f);
    ASSERT_EQ(events.Count(Ready::ScreenEffectEvent), 1);
    // The event carries the effect id first and an int after it. Get returns null for another
    // type, so a wrong type gives a failed comparison instead of a null read.
    EXPECT_EQ(events.args[0][0].Get<std::string>() ? *events.args[0][0].Get<std::string>() : "", "fx_ready");
    EXPECT_EQ(events.args[0][1].Get<int>() ? *events.args[0][1].Get<int>() : -1, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(UI()->IsPanelVisible(ScreenPromptManager::ReadyPanelName));
}

TEST_F(BattlePromptTest, ReadyCountdownAskedDuringASceneLoadWaitsForTheLoadedEvent) {
    auto* scenes = Singleton<ZtSceneManager>::GetInstance();
    // While the scene manager reports loading, the request is held back and no panel opens, even
    // after two seconds.
    scenes->set_loadingState(true);
    int calls = 0;
    ScreenPromptManager::GetInstance()->PlayReadyTime(3, ECountDownEffect::Ready, Counting(calls));
    frames.Run(2.0f);
    EXPECT_FALSE(UI()->IsPanelVisible(ScreenPromptManager::ReadyPanelName));
    // The flag is cleared before the event is pushed, so the countdown starts with loading already
    // over.
    scenes->set_loadingState(false);
    EventRecorder events({Ready::ScreenEffectEvent});
    Events()->PushEvent(ScreenPromptManager::SceneLoadedEvent, true, 0.0f, 5);
    RunCountdown(0.5f);
    EXPECT_TRUE(UI()->IsPanelVisible(ScreenPromptManager::ReadyPanelName));
    ASSERT_FALSE(shown.empty());
    // The count starts at the full 3: the two seconds spent waiting were not taken off.
    EXPECT_EQ(shown.front(), "3");
    RunCountdown(5.0f);
    EXPECT_EQ(calls, 1);
    // The effect id was fixed when the countdown was asked for.
    ASSERT_EQ(events.Count(Ready::ScreenEffectEvent), 1);
    EXPECT_EQ(*events.args[0][0].Get<std::string>(), "fx_ready");
    // A second scene load does not open it again.
    Events()->PushEvent(ScreenPromptManager::SceneLoadedEvent, true, 0.0f, 6);
    frames.Run(0.5f);
    EXPECT_FALSE(UI()->IsPanelVisible(ScreenPromptManager::ReadyPanelName));
}

TEST_F(BattlePromptTest, StoppingTheCountdownAndAskingTwiceShowNoEffectAndNoCallback) {
    EventRecorder events({Ready::ScreenEffectEvent});
    int first = 0, second = 0;
    testing::LogRecorder log;
    ScreenPromptManager::GetInstance()->PlayReadyTime(5, ECountDownEffect::Ready, Counting(first));
    // Counted from the first request, "5" appears at about 0 s, "4" at 1 s and "3" at 2 s. The
    // stop comes near 2.5 s, before "2" is due.
    RunCountdown(1.5f);
    // On screen: not shown again, nothing queued, and the request is logged.
    ScreenPromptManager::GetInstance()->PlayReadyTime(9, ECountDownEffect::Ready, Counting(second));
    EXPECT_EQ(log.Warnings(ScreenPromptManager::ReadyPanelName), 1);
    RunCountdown(1.0f);
    ScreenPromptManager::GetInstance()->StopReadyTime();
    // Long enough for the stopped countdown to have ended, so a timer left running would show its
    // effect or its callback here.
    RunCountdown(8.0f);
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3"}));
    EXPECT_EQ(events.Count(Ready::ScreenEffectEvent), 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(UI()->IsPanelVisible(ScreenPromptManager::ReadyPanelName));
}

// Runs the prompt kinds one after another on the same panel. Each prompt must close by itself
// before the next is shown.
TEST_F(BattlePromptTest, KillPromptKindsStyleTheBannerAndCloseAfterTheFirstTween) {
    struct Case {
        int kind;
        const char* sprite;
        const char* title;
        const char* fx;  // the effect played
    };
    // Kind 5 follows kind 3 and keeps its styling and title.
    const Case cases[] = {{1, Kill::LoseSprite, "title 1", "lose"}, {2, Kill::WinSprite, "title 2", "win"},
                          {4, Kill::WinSprite, "title 4", "win"},   {3, Kill::LoseSprite, "title 3", "lose"},
                          {5, Kill::LoseSprite, "title 3", "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The effects record their calls over the whole test, so both records are emptied before
        // each kind.
        winFx->calls.clear();
        loseFx->calls.clear();
        std::vector<int> closed;
        // Kind 4 is shown with head id 0 and the others with 12, so this one case checks the
        // hidden picture.
        Kill::ShowCommonKillPrompt(c.kind, "Rival", c.kind == 4 ? 0 : 12,
                                   CommonDelegate::IntDelegate([&closed](int r) { closed.push_back(r); }));
        frames.StepFrames(2);
        ASSERT_TRUE(UI()->IsPanelVisible(Kill::PanelName));
        EXPECT_EQ(resultPicture->spriteName(), c.sprite);
        EXPECT_EQ(Label(kill, Kill::TitlePath), c.title);
        EXPECT_EQ(Label(kill, Kill::RoleNamePath), "Rival");
        if (std::string(c.fx) == "none") {
            EXPECT_TRUE(winFx->calls.empty() && loseFx->calls.empty());
        } else {
            // The matching effect is played and the opposite one is stopped, which ends what an
            // earlier kind may have started.
            EXPECT_EQ((std::string(c.fx) == "win" ? winFx : loseFx)->calls, std::vector<std::string>{"Play"});
            EXPECT_EQ((std::string(c.fx) == "win" ? loseFx : winFx)->calls, std::vector<std::string>{"Stop"});
        }
        // Head id 0 hides the head picture.
        EXPECT_EQ(head->gameObject()->activeSelf(), c.kind != 4);
        // Two frames and 1.3 s stay below the tween's 1.5 s, and another 0.4 s pass it. The
        // callback receives the kind that was shown.
        frames.Run(1.3f);
        EXPECT_TRUE(closed.empty());
        frames.Run(0.4f);
        EXPECT_EQ(closed, std::vector<int>{c.kind});
        EXPECT_FALSE(UI()->IsPanelVisible(Kill::PanelName));
    }
}

TEST_F(BattlePromptTest, CommonResultShowsItsPictureForItsSecondsThenCallsBackOnce) {
    const std::pair<ECommonResult, const char*> pictures[] = {{ECommonResult::Win, "common_result_win"},
                                                              {ECommonResult::Draw, "common_result_draw"},
                                                              {static_cast<ECommonResult>(7), ""}};
    // The cast value 7 goes the same way as the named results: the panel opens, stays its 3 s and
    // calls back.
    for (const auto& [kind, picture] : pictures) {
        int calls = 0;
        ScreenPromptManager::GetInstance()->PlayCommonResult(kind, 3, Counting(calls));
        frames.StepFrames(2);
        EXPECT_EQ(testing::EnsureChild(result, UICommonResultPanel::ResultSpritePath)->GetComponent<UISprite>()->spriteName(), picture);
        // Still open after about 2.8 s and closed after about 3.1 s, which encloses the 3 s asked
        // for.
        frames.Run(2.8f);
        EXPECT_TRUE(UI()->IsPanelVisible(ScreenPromptManager::ResultPanelName));
        EXPECT_EQ(calls, 0);
        frames.Run(0.3f);
        EXPECT_FALSE(UI()->IsPanelVisible(ScreenPromptManager::ResultPanelName));
        EXPECT_EQ(calls, 1);
        frames.Run(3.0f);
        EXPECT_EQ(calls, 1);
    }
    // Stopped early: the callback is dropped and its timer cannot close the next one.
    int stopped = 0, next = 0;
    // The first result would end at 3 s but is stopped at 1 s, when the second starts and becomes
    // due at about 4 s. The check near 3.5 s lies after the old end and before the new one, so a
    // timer left from the first would be seen closing the second.
    ScreenPromptManager::GetInstance()->PlayCommonResult(ECommonResult::Lose, 3, Counting(stopped));
    frames.Run(1.0f);
    ScreenPromptManager::GetInstance()->StopCommonResult();
    frames.Step();
    ScreenPromptManager::GetInstance()->PlayCommonResult(ECommonResult::Win, 3, Counting(next));
    frames.Run(2.5f);
    EXPECT_TRUE(UI()->IsPanelVisible(ScreenPromptManager::ResultPanelName));
    frames.Run(1.0f);
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(next, 1);
}

}  // namespace
}  // namespace zt
