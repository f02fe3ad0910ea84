/*
 * Checks the loading screen panel on its own: waking, progress text, delayed closing, following
 * the scene loader and choosing tips. The fixture builds the screen with its display inactive, and
 * LoadingController::init wakes it, so the tests call init before they expect a label to change.
 * After that the frame stepper supplies the time that the close delay, the tip cycle and the
 * per-frame bar update run on.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/BinaryFileConfigManager.h"
#include "config/XmlConfigManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/UIProgressBar.h"
#include "resources/runtime/SceneResMgr.h"
#include "resources/update/HotfixManager.h"
#include "shell/GameStateManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/scene/LoadingController.h"

namespace zt {
namespace {

using testing::RowMessage;

// A game state with an id and empty hooks, so making it active changes which state the panel sees
// and nothing else.
class StateWithId : public GameState {
public:
    explicit StateWithId(int id) { StateID = id; }
    void EnterState(GameState*) override {}
    void LeaveState(GameState*) override {}
    void OnUpdate() override {}
};

class LoadingControllerTest : public testing::DataRootTest {
protected:
    // The loading screen as the first scene has it: a root with an inactive
    // display that carries the panel and its widgets.
    void SetUp() override {
        auto* root = engine::GameObject::Create(LoadingController::LoadingObjectName);
        display = engine::GameObject::Create(LoadingController::DisplayChildName);
        display->transform()->SetParent(root->transform());
        // Deactivated before the panel is added, so adding the component does not wake it. The
        // first test relies on this when it expects no instance until init.
        display->SetActive(false);
        panel = display->AddComponent<LoadingController>();
        panel->progressBar = Child("Bar")->AddComponent<UIProgressBar>();
        panel->progressLabel = Child("Percent")->AddComponent<UILabel>();
        panel->tipLabel = Child("Tip")->AddComponent<UILabel>();
    }
    engine::GameObject* Child(const char* name) {
        auto* child = engine::GameObject::Create(name);
        child->transform()->SetParent(display->transform());
        return child;
    }
    // Writes three tips whose level ranges meet at 9 and 10: level 5 matches "young" (1 to 9) and
    // "any" (1 to 99), level 10 matches "any" and "old" (10 to 99). The container is written
    // before the configuration manager is initialised.
    static void WriteTips() {
        auto tip = [](const char* text, int min, int max) {
            return RowMessage().String(2, text).Int32(3, min).Int32(4, max);
        };
        testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
        objects.Add(LoadingController::TipTableName, "ConfLoadingTips",
                    RowMessage()
                        .Message(11, tip("young", 1, 9))
                        .Message(11, tip("any", 1, 99))
                        .Message(11, tip("old", 10, 99))
                        .bytes());
        objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        XmlConfigManager::GetInstance()->Init();
    }
    // The level is set after the entity is added. The returned pointer lets a test change the
    // level again later.
    static UserEntity* UserOfLevel(int level) {
        auto* entities = Singleton<EntityManager>::GetInstance();
        entities->AddEntity(1, 0, testing::UserRecord(1, 77));
        UserEntity* user = entities->get_userEntity();
        user->get_Attributes()->set_level(level);
        return user;
    }
    std::string Percent() const { return panel->progressLabel->text(); }
    std::string Tip() const { return panel->tipLabel->text(); }

    testing::FrameStepper frames;
    engine::GameObject* display = nullptr;
    LoadingController* panel = nullptr;
};

TEST_F(LoadingControllerTest, NothingHappensBeforeTheDisplayWakes) {
    panel->show();
    panel->setProgress(0.5f);
    EXPECT_FALSE(display->activeSelf());
    EXPECT_EQ(Percent(), "");
    EXPECT_EQ(LoadingController::instance(), nullptr);
    LoadingController::SetProgress(0.5f);  // no instance yet: nothing

    LoadingController::init();
    EXPECT_TRUE(display->activeSelf());
    EXPECT_TRUE(LoadingController::isAwake());
    EXPECT_EQ(LoadingController::instance(), panel);
    EXPECT_EQ(Percent(), "0%");
    frames.Step();
    EXPECT_TRUE(LoadingController::isShowing());
}

TEST_F(LoadingControllerTest, ProgressIsClampedBelowOnlyAndShownAsWholePercent) {
    LoadingController::init();
    struct Case {
        float value;
        float bar;
        const char* label;
    };
    // The label truncates instead of rounding, so 0.999 gives 99%. Above 1 the label keeps the raw
    // value, 150% for 1.5, while the bar widget stops at 1.
    const Case cases[] = {{-0.5f, 0.0f, "0%"}, {0.999f, 0.999f, "99%"}, {0.25f, 0.25f, "25%"}, {1.5f, 1.5f, "150%"}};
    for (const Case& c : cases) {
        LoadingController::SetProgress(c.value);
        EXPECT_EQ(Percent(), c.label) << c.value;
        EXPECT_FLOAT_EQ(panel->progressBar->value(), std::min(c.bar, 1.0f)) << c.value;
    }
}

TEST_F(LoadingControllerTest, CloseHidesAfterTheDelayAndAShowInBetweenKeepsTheScreen) {
    LoadingController::init();
    frames.Step();
    panel->setProgress(0.5f);
    panel->close();
    EXPECT_TRUE(panel->closing());
    // Half a second is still inside the close delay and the next 0.1 s passes its end. Hiding also
    // resets the percent to 0%.
    frames.Run(0.5f);
    EXPECT_TRUE(display->activeSelf()) << "still up during the delay";
    EXPECT_EQ(Percent(), "50%") << "the bar is frozen while closing";
    frames.Run(0.1f);
    EXPECT_FALSE(display->activeSelf());
    EXPECT_FALSE(LoadingController::isShowing());
    EXPECT_FALSE(panel->closing());
    EXPECT_EQ(Percent(), "0%");

    panel->close();  // already hidden
    EXPECT_FALSE(panel->closing());

    // A load that starts while the previous one's screen is closing keeps its screen.
    panel->show();
    frames.Step();
    panel->close();
    frames.Run(0.3f);
    panel->show();
    EXPECT_FALSE(panel->closing());
    // The close began 0.3 s before the second show, so running another second goes well past the
    // moment it would have hidden the screen.
    frames.Run(1.0f);
    EXPECT_TRUE(display->activeSelf());
    EXPECT_TRUE(LoadingController::isShowing());
    panel->close();
    frames.Run(0.6f);
    EXPECT_FALSE(display->activeSelf()) << "and its own close still works";
}

TEST_F(LoadingControllerTest, TheBarFollowsTheSceneLoaderOutsideStartAndLogin) {
    LoadingController::init();
    auto* states = SingleBase<GameStateManager>::GetInstance();
    states->RegisterState(std::make_unique<StateWithId>(2));
    states->RegisterState(std::make_unique<StateWithId>(3));
    ASSERT_TRUE(states->SetActiveState(2));
    frames.Step();
    EXPECT_EQ(Percent(), "0%") << "login sets the bar itself";
    // Leaving state 2 for state 3 lets the bar take its value from the scene loader, which still
    // reports 0 because nothing has been loaded.
    ASSERT_TRUE(states->SetActiveState(3));
    frames.Step();
    EXPECT_EQ(Percent(), "0%") << "no level has loaded yet";
    engine::SceneManager::RegisterScene("level", [] {});
    SceneResMgr::GetInstance()->LoadScene("level", {});
    ASSERT_TRUE(frames.StepUntil([] { return !SceneResMgr::GetInstance()->get_isLoading(); }));
    EXPECT_EQ(Percent(), "100%") << "the loaded level";
}

TEST_F(LoadingControllerTest, TipsForThePlayersLevelCycleEveryFourSecondsAndAreRebuiltAfterAClose) {
    WriteTips();
    LoadingController::init();
    frames.Step();
    EXPECT_TRUE(panel->tips().empty()) << "no character yet";
    EXPECT_EQ(Tip(), "");

    UserEntity* user = UserOfLevel(5);
    EXPECT_EQ(panel->tips(), (std::vector<std::string>{"young", "any"}));
    panel->SetLabel("set by hand");
    // Just over one four-second cycle, enough to replace the text set by hand. Either matching tip
    // is accepted because the pick is not fixed.
    frames.Run(4.1f);
    EXPECT_TRUE(Tip() == "young" || Tip() == "any") << Tip();

    panel->close();
    frames.Run(0.6f);
    // Changed while the screen is hidden. The next show must build the list afresh, and level 10
    // tests both range ends: "young" drops out and "old" comes in.
    user->get_Attributes()->set_level(10);
    panel->show();
    EXPECT_EQ(panel->tips(), (std::vector<std::string>{"any", "old"}));
}

}  // namespace
}  // namespace zt
