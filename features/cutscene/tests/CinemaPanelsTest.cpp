#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "core/CommonDelegate.h"
#include "features/cutscene/CinemaBaseAction.h"
#include "features/cutscene/CinemaManager.h"
#include "features/cutscene/CinemaPanels.h"
#include "features/cutscene/tests/CutsceneTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TypewriterEffect.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/WidgetScripts.h"
#include "shell/GameScripts.h"
#include "testing/BundleSetBuilder.h"
#include "testing/CodeItemSlot.h"
#include "testing/ManualResourceLoads.h"
#include "resources/loading/ResourceExplorer.h"
#include "resources/runtime/UIResourceManager.h"
#include "platform/engine/Texture.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "config/ConfCutscene.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "ui/widgets/UITextureController.h"

namespace zt {
namespace {

using namespace cutscenetest;
using testing::CodeChild;

class CinemaPanelsTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::CutsceneConfigBuilder cinema;
        cinema.Aside({.id = 7, .content = "seven", .charPerSecond = 10})
            .Aside({.id = 8, .content = "eight", .charPerSecond = 10})
            .Aside({.id = 9, .content = "stays", .charPerSecond = 0})
            .Chapter({.id = 1, .chapter = "I", .name = "Dawn", .content = "It begins", .delayTime = 4, .leftIcon = "l", .rightIcon = "r"})
            .Chapter({.id = 2, .chapter = "II", .delayTime = 4, .bkg = "sky"})
            .Plot({.id = 3, .content = "abcd", .charPerSecond = 4, .delayTime = 2})
            .Title({.id = "A", .name = "Hero", .type = 2, .textures = "picA:picB", .des = "the one"})
            .Title({.id = "Five", .name = "Odd", .type = 5});
        Install(cinema);
        aside = panels.CodePanel<UIcinema_aside_panel>(CinemaManager::AsidePanelName, 5, [](engine::GameObject* root) {
            engine::GameObject* content = CodeChild(root, UIcinema_aside_panel::ContentPath);
            content->AddComponent<UILabel>();
            content->AddComponent<TypewriterEffect>();
        });
        black = panels.CodePanel<UIcinema_black_panel>(CinemaManager::BlackPanelName, 5, [](engine::GameObject* root) {
            engine::GameObject* layer = CodeChild(root, UIcinema_black_panel::TweenPath);
            layer->AddComponent<UISprite>();
            auto* tween = layer->AddComponent<TweenAlpha>();
            tween->from = 0.0f;
            tween->to = 1.0f;
            tween->duration = 1.0f;
            tween->SetEnabled(false);
        });
        chapter = panels.CodePanel<UIcinema_chapter_panel>(CinemaManager::ChapterPanelName, 5, [](engine::GameObject* root) {
            using P = UIcinema_chapter_panel;
            for (const char* path : {P::BkgPath, P::LeftIconPath, P::RightIconPath}) CodeChild(root, path);
            for (const char* path : {P::ChapterPath, P::NamePath, P::ContentPath}) CodeChild(root, path)->AddComponent<UILabel>();
            CodeChild(root, P::EffectPath)->AddComponent<UIParticleController>()->m_EffectName = "fx_chapter";
        });
        plot = panels.CodePanel<UIcinema_plot_panel>(CinemaManager::PlotPanelName, 5, [](engine::GameObject* root) {
            engine::GameObject* content = CodeChild(root, UIcinema_plot_panel::ContentPath);
            content->AddComponent<UILabel>();
            content->AddComponent<TypewriterEffect>();
        });
        title = panels.CodePanel<UICinemaTitlePanel>(CinemaManager::TitlePanelName, 5, [](engine::GameObject* root) {
            for (int i = 0; i < 4; ++i) CodeChild(root, "Layout" + std::to_string(i));
            CodeChild(root, "Content");
        });
        auto* titlePanel = title->GetComponent<UICinemaTitlePanel>();
        for (int i = 0; i < 4; ++i) titlePanel->layoutRoots.emplace_back(title->transform()->GetChild(i)->gameObject());
        titlePanel->contentRoot = title->transform()->GetChild(4)->gameObject();
        engine::GameObject* layout2 = titlePanel->layoutRoots[1].get();
        for (int i = 0; i < 3; ++i) titlePanel->slots2.emplace_back(CodeChild(layout2, "Slot" + std::to_string(i))->AddComponent<UITexture>());
        titlePanel->nameLabel = CodeChild(title, "Name")->AddComponent<UILabel>();
        titlePanel->desLabel = CodeChild(title, "Des")->AddComponent<UILabel>();
        panels.InitManager();
    }
    void Open(const char* name, runtime::BoxArray args) {
        ZtUIManager::GetInstance()->ShowPanel(name, true, {}, args);
        frames.StepUntil([&] {
            UIPanelBase* panel = ZtUIManager::GetInstance()->GetPanel(name);
            return ZtUIManager::GetInstance()->IsPanelVisible(name) && panel && panel->isStarted();
        }, 20, 0.0f);
    }
    static bool Visible(const char* name) { return ZtUIManager::GetInstance()->IsPanelVisible(name); }
    CommonDelegate::VoidDelegate Counter(int& count) {
        return CommonDelegate::VoidDelegate([&count] { ++count; });
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) frames.Step(0.1f);
    }
    template <class T>
    static std::string Text(engine::GameObject* root, const char* path) {
        return ObjectCommon::GetChildComponent<T>(root, path)->text();
    }

    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
    engine::GameObject *aside = nullptr, *black = nullptr, *chapter = nullptr, *plot = nullptr, *title = nullptr;
};

TEST_F(CinemaPanelsTest, AnAsideShowsTheLatestIdAndOneWithoutSpeedStays) {
    Open(CinemaManager::AsidePanelName, runtime::MakeBoxArray(7));
    ASSERT_EQ(ZtUIManager::GetInstance()->GetPanel(CinemaManager::AsidePanelName)->gameObject(), aside);
    EXPECT_EQ(Text<UILabel>(aside, "Content"), "seven");
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(CinemaManager::AsideShownEvent, true, 0.0f, 8);
    EXPECT_EQ(Text<UILabel>(aside, "Content"), "eight");
    EXPECT_TRUE(ObjectCommon::GetChildComponent<TypewriterEffect>(aside, "Content")->isActive());
    Run(1.0f);
    EXPECT_EQ(Text<UILabel>(aside, "Content"), "") << "gone once typed out";

    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(CinemaManager::AsideShownEvent, true, 0.0f, 9);
    EXPECT_FALSE(ObjectCommon::GetChildComponent<TypewriterEffect>(aside, "Content")->enabled());
    Run(2.0f);
    EXPECT_EQ(Text<UILabel>(aside, "Content"), "stays");
}

TEST_F(CinemaPanelsTest, TheBlackLayerCallsBackOnceAfterItsFadeAndClosesItself) {
    struct Case {
        EGradientType type;
        float alphaAtEnd;
    } cases[] = {{EGradientType::Reverse, 0.0f}, {EGradientType::Forward, 1.0f}, {EGradientType::PingPong, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        int called = 0;
        auto* tween = ObjectCommon::GetChildComponent<TweenAlpha>(black, UIcinema_black_panel::TweenPath);
        // The layer stands where the last fade left it: opaque before a reverse fade.
        tween->set_tweenFactor(c.type == EGradientType::Reverse ? 1.0f : 0.0f);
        Open(CinemaManager::BlackPanelName, runtime::MakeBoxArray(c.type, Counter(called)));
        Run(0.5f);
        EXPECT_EQ(called, 0);
        EXPECT_TRUE(Visible(CinemaManager::BlackPanelName));
        Run(0.8f);
        EXPECT_EQ(called, 1) << "a ping-pong fade too ends after one length";
        EXPECT_FALSE(Visible(CinemaManager::BlackPanelName));
        if (c.alphaAtEnd >= 0) {
            EXPECT_NEAR(tween->value(), c.alphaAtEnd, 0.01f);
        }
        Run(1.5f);
        EXPECT_EQ(called, 1);
        tween->style = UITweener::Once;
    }
}

TEST_F(CinemaPanelsTest, AChapterWithAnEmptyBackgroundSetsTheRestAndEndsAfterItsDelay) {
    int called = 0;
    Open(CinemaManager::ChapterPanelName, runtime::MakeBoxArray(1, Counter(called)));
    using P = UIcinema_chapter_panel;
    EXPECT_EQ(ObjectCommon::GetChildComponent<UITextureController>(chapter, P::BkgPath)->textureName, "") << "untouched";
    EXPECT_EQ(ObjectCommon::GetChildComponent<UITextureController>(chapter, P::LeftIconPath)->textureName, "l");
    EXPECT_EQ(ObjectCommon::GetChildComponent<UITextureController>(chapter, P::RightIconPath)->textureName, "r");
    EXPECT_EQ(Text<UILabel>(chapter, P::NamePath), "Dawn");
    EXPECT_EQ(Text<UILabel>(chapter, P::ContentPath), "It begins");
    EXPECT_EQ(ObjectCommon::GetChildComponent<UIParticleController>(chapter, P::EffectPath)->calls.front(), "Play");
    Run(3.8f);
    EXPECT_EQ(called, 0);
    Run(0.4f);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(Visible(CinemaManager::ChapterPanelName));
}

// The timer of a showing closed from outside used to end the next showing early.
TEST_F(CinemaPanelsTest, AClosedChaptersTimerLeavesTheNextShowingAlone) {
    int first = 0, second = 0;
    Open(CinemaManager::ChapterPanelName, runtime::MakeBoxArray(1, Counter(first)));
    Run(1.0f);
    ZtUIManager::GetInstance()->ShowPanel(CinemaManager::ChapterPanelName, false, {}, {});
    Run(1.0f);
    Open(CinemaManager::ChapterPanelName, runtime::MakeBoxArray(2, Counter(second)));
    Run(2.5f);  // the first showing's four seconds have run out
    EXPECT_TRUE(Visible(CinemaManager::ChapterPanelName)) << "the second showing goes on";
    EXPECT_EQ(first + second, 0);
    Run(1.8f);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0) << "closed from outside, the first never calls back";
    EXPECT_FALSE(Visible(CinemaManager::ChapterPanelName));
}

TEST_F(CinemaPanelsTest, APlotWithoutCallbackClosesAfterTypingAndItsDelay) {
    Open(CinemaManager::PlotPanelName, runtime::MakeBoxArray(3, nullptr));
    EXPECT_EQ(Text<UILabel>(plot, "Content"), "abcd");
    Run(2.5f);
    EXPECT_TRUE(Visible(CinemaManager::PlotPanelName)) << "typing takes one second, then two are held";
    Run(1.0f);
    EXPECT_FALSE(Visible(CinemaManager::PlotPanelName));
}

// Found by child path, the typewriter is added where the prefab lacks it, so
// the plot is still typed out and its step ends.
TEST_F(CinemaPanelsTest, APlotWhoseTextHasNoTypewriterGetsOneAndStillEnds) {
    engine::Object::DestroyImmediate(ObjectCommon::GetChildComponent<TypewriterEffect>(plot, UIcinema_plot_panel::ContentPath));
    int called = 0;
    Open(CinemaManager::PlotPanelName, runtime::MakeBoxArray(3, Counter(called)));
    Run(3.5f);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(Visible(CinemaManager::PlotPanelName));
}

// The title card shown is an earlier step's: a camera step whose path fails
// before its turn leaves it, and ends once its turn comes.
TEST_F(CinemaPanelsTest, ACameraStepWhosePathFailsBeforeItsTurnLeavesTheShownTitleAlone) {
    Open(CinemaManager::TitlePanelName, runtime::MakeBoxArray(std::string("A")));
    ASSERT_TRUE(Visible(CinemaManager::TitlePanelName));
    testing::ManualResourceLoads loads;
    ConfCameraItem item;
    item.set_res_name("path_a");
    int finished = 0;
    auto step = std::make_shared<CinemaCameraAction>(&item, 1, 1, [&finished] { ++finished; });
    step->Preload();
    ASSERT_TRUE(testing::ManualResourceLoads::Fail(CinemaCameraAction::GetPath("path_a")));
    EXPECT_TRUE(Visible(CinemaManager::TitlePanelName));
    EXPECT_EQ(finished, 0);
    step->Play();
    EXPECT_EQ(finished, 1);
}

TEST_F(CinemaPanelsTest, ATitleShowsItsLayoutAndClosesAfterFiveSeconds) {
    auto* panel = title->GetComponent<UICinemaTitlePanel>();
    struct Case {
        const char* id;
        int activeRoot;  // -1: none
        std::string name;
    } cases[] = {{"A", 1, "Hero"}, {"Five", -1, "Odd"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Open(CinemaManager::TitlePanelName, runtime::MakeBoxArray(std::string(c.id)));
        EXPECT_EQ(panel->nameLabel->text(), c.name);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(panel->layoutRoots[i]->activeSelf(), i == c.activeRoot);
        EXPECT_TRUE(panel->contentRoot->activeSelf());
        Run(4.8f);
        EXPECT_TRUE(Visible(CinemaManager::TitlePanelName));
        Run(0.4f);
        EXPECT_FALSE(Visible(CinemaManager::TitlePanelName));
    }
    Open(CinemaManager::TitlePanelName, runtime::MakeBoxArray(std::string("none")));
    panels.Pump();
    EXPECT_FALSE(Visible(CinemaManager::TitlePanelName)) << "an unknown title closes at once";
}

TEST_F(CinemaPanelsTest, ATitleOfLayoutTwoLoadsItsTwoPicturesAndTheThirdSlotKeepsItsOwn) {
    testing::BundleSetBuilder set;
    const std::pair<const char*, int> pictures[] = {{"picA", 4}, {"picB", 8}};
    for (auto [name, size] : pictures)
        set.Bundle(2, UIResourceManager::TextureKey(UICinemaTitlePanel::TextureKey, name))
            .AddTexture(std::string("assets/cinema/") + name + ".png", engine::Texture2D(size, size));
    set.Write();
    int started = 0;
    ResourceExplorer::GetInstance()->Init([&started] { ++started; });
    ASSERT_TRUE(frames.StepUntil([&] { return started > 0; }, 50));

    auto* panel = title->GetComponent<UICinemaTitlePanel>();
    auto own = std::make_shared<engine::Texture2D>(2, 2);
    panel->slots2[2]->set_mainTexture(own);
    Open(CinemaManager::TitlePanelName, runtime::MakeBoxArray(std::string("A")));
    auto width = [&](int slot) {
        std::shared_ptr<engine::Texture> texture = panel->slots2[static_cast<size_t>(slot)]->mainTexture();
        return texture ? texture->width() : 0;
    };
    ASSERT_TRUE(frames.StepUntil([&] { return width(0) != 0 && width(1) != 0; }, 50));
    EXPECT_EQ(width(0), 4) << "A";
    EXPECT_EQ(width(1), 8) << "B";
    EXPECT_EQ(panel->slots2[2]->mainTexture(), own);
}

}  // namespace
}  // namespace zt
