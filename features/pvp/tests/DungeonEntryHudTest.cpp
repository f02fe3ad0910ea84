/*
 * Tests the dungeon entrance panel and the dungeon HUD with code-built panels, a loopback server
 * and a stepped clock. The entrance goes through the UI manager, which hands it the scene id,
 * while each HUD test builds its HUD itself and switches it on. Timer values are given straight to
 * ZtSceneManager, whose spent-time count the HUD drives second by second, so the tests compare the
 * label with that count. Requests to enter or leave do cross the loopback connection and are
 * checked at the server. A timer has to be sent before the HUD is shown for its first tick to
 * start from that value.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/TimeManager.h"
#include "net/tests/SettleSends.h"
#include "features/pvp/CDungeonEnterPanel.h"
#include "features/pvp/ScreenPromptManager.h"
#include "features/pvp/UICommonReadyPanel.h"
#include "features/pvp/UIDungeonHudPanel.h"
#include "features/pvp/tests/PvpTestSupport.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "testing/XinmoFixture.h"
#include "ui/ZtUIEventListener.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/widgets/UILabel.h"
#include "world/scene/TeleportEntity.h"
#include "world/scene/ZtSceneManager.h"

// The dungeon entrance's difficulty line and way in, and the dungeon HUD's
// falling time, goal and leave.
namespace zt {
namespace {

using namespace pvptest;
using Enter = CDungeonEnterPanel;
using Hud = UIDungeonHudPanel;

constexpr int Cave = 9001;

std::string TextOf(engine::GameObject* root, const std::string& path) {
    UILabel* label = Child(root, path)->GetComponent<UILabel>();
    return label ? label->text() : "<none>";
}

void Click(engine::GameObject* root, const std::string& path) { ZtUIEventListener::Get(Child(root, path))->Click(); }

class DungeonEntryHudTest : public PvpTest {
protected:
    // Start calls this before the configuration is installed. The suggested power 5000 is the
    // number that fills {0} in the three style texts, as in "weak 5000".
    void MoreConfig(testing::ItemFixtureBuilder& items) const override {
        testing::AddDungeonScene(items, {.id = Cave, .name = "Cave", .desc = "A dark cave", .target = "Slay the bat", .suggest = 5000});
        testing::AddObject(items, testing::PowerStyleObject("weak {0}", "equal {0}", "strong {0}"));
    }
    void SetUp() override {
        // The panels are added inside the callback because Start runs it before the UI manager is
        // initialised. The ready panel and the dialog box serve the leave test.
        Start(testing::RankArenaConfigBuilder(), [this] {
            enter = AddPanel<Enter>(TeleportEntity::DungeonEntryPanelName, [](engine::GameObject* root) {
                for (const char* path : {Enter::NameLabelPath, Enter::DescLabelPath, Enter::BattleLabelPath})
                    Child(root, path)->AddComponent<UILabel>();
                Child(root, Enter::EnterBtnPath);
                Child(root, Enter::ExitBtnPath);
            });
            AddPanel<UICommonReadyPanel>(ScreenPromptManager::ReadyPanelName,
                                         [](engine::GameObject* root) { Child(root, UICommonReadyPanel::TimeLabelPath); });
            panels.DialogPanel();
        });
        hero = AddHero();
    }
    void SetPower(int power) { hero->get_Attributes()->get_PropertyMgr()->set_currentPower(power); }
    // The HUD as the HUD layout holds it: a hidden child until the dungeon shows it.
    engine::GameObject* BuildHud() {
        engine::GameObject* root = engine::GameObject::Create("DungeonHud");
        Child(root, Hud::TimeLabelPath)->AddComponent<UILabel>();
        Child(root, Hud::GoalLabelPath)->AddComponent<UILabel>();
        Child(root, Hud::GoalBtnPath);
        Child(root, Hud::LeaveBtnPath);
        // Switched off before the component is added, so the HUD's first activation is the test's
        // own SetActive(true), after SendTimer has set the time.
        root->SetActive(false);
        root->AddComponent<Hud>();
        return root;
    }
    // Takes milliseconds, so 600000 shows as "10:00". The message goes directly to the scene
    // manager and has taken effect when the call returns, with no pumping needed.
    static void SendTimer(int milliseconds) {
        pb::PBMsgS2CSendTimer timer;
        timer.set_timer_type(1);
        timer.set_left_time(milliseconds);
        Singleton<ZtSceneManager>::GetInstance()->OnDungeonEndTime(&timer);
    }

    engine::GameObject* enter = nullptr;
    UserEntity* hero = nullptr;
};

TEST_F(DungeonEntryHudTest, TheDifficultyLineComparesTheSuggestedPowerWithThePlayers) {
    struct Case {
        int power;
        const char* line;
    };
    // One power below, one equal to and one above the suggested 5000. The line prints the
    // suggested power and not the player's: 4800 gives "weak 5000".
    for (const Case& c : {Case{4800, "weak 5000"}, Case{5000, "equal 5000"}, Case{6000, "strong 5000"}}) {
        SetPower(c.power);
        EXPECT_EQ(Enter::GetBattleStyle(5000), c.line) << c.power;
    }
}

TEST_F(DungeonEntryHudTest, ThePortalsSceneFillsTheEntranceAndEnterAsksForThatScene) {
    SetPower(4800);
    // The boxed argument is the scene id, which the panel uses both for its texts and for the
    // request sent by the enter button.
    UI()->ShowPanel(TeleportEntity::DungeonEntryPanelName, true, {}, runtime::MakeBoxArray(Cave));
    ASSERT_TRUE(PumpUntil([&] { return enter->activeSelf() && enter->GetComponent<Enter>()->isStarted(); }));
    EXPECT_EQ(TextOf(enter, Enter::NameLabelPath), "Cave");
    EXPECT_EQ(TextOf(enter, Enter::DescLabelPath), "A dark cave");
    EXPECT_EQ(TextOf(enter, Enter::BattleLabelPath), "weak 5000");

    Click(enter, Enter::EnterBtnPath);
    ASSERT_TRUE(server.WaitUntil([&] { return !server.ReceivedWithId(pb::ID_SCENE_ENTER_DUNGEON_REQUEST).empty(); }));
    EXPECT_EQ(Sent<pb::PBMsgC2SEnterDungeonRequest>(pb::ID_SCENE_ENTER_DUNGEON_REQUEST)[0].scene_id(), Cave);
    // Entering also closes the entrance, which is why the next step has to show the panel again.
    EXPECT_FALSE(UI()->IsPanelShown(TeleportEntity::DungeonEntryPanelName));

    // A scene without a row leaves the texts as they were.
    UI()->ShowPanel(TeleportEntity::DungeonEntryPanelName, true, {}, runtime::MakeBoxArray(4242));
    ASSERT_TRUE(PumpUntil([&] { return enter->activeSelf(); }));
    EXPECT_EQ(TextOf(enter, Enter::NameLabelPath), "Cave");
    // The id moves on to 4242 although the texts still read "Cave", so the labels don't tell which
    // scene the panel holds.
    EXPECT_EQ(enter->GetComponent<Enter>()->sceneId, 4242);

    // Without the player the names show and the difficulty line stays.
    Singleton<EntityManager>::GetInstance()->RemoveEntity(1);
    // Entity 1 is the hero from AddHero. The marker text is needed because the label still reads
    // "weak 5000" from the first showing, and a rewrite with that same text would go unnoticed.
    enter->GetComponent<Enter>()->battleLabel->set_text("before");
    enter->GetComponent<Enter>()->ShowDungeonInfo(Cave);
    EXPECT_EQ(TextOf(enter, Enter::BattleLabelPath), "before");
}

// The spent count runs one ahead of the time taken off the display, since the first tick counts 1
// while the label still shows the full time. After two more seconds the count is 3 and the label
// shows 600 - 2 = 598. Zero is displayed for a second of its own, and the tick after it hides the
// time node.
TEST_F(DungeonEntryHudTest, TheHudTimeFallsFromTheServersTimeAndHidesAtItsEnd) {
    auto* scene = Singleton<ZtSceneManager>::GetInstance();
    SendTimer(600000);
    engine::GameObject* hud = BuildHud();
    hud->SetActive(true);
    frames.StepFrames(2, 0.01f);  // started, then the first tick
    EXPECT_EQ(TextOf(hud, Hud::TimeLabelPath), "10:00");
    EXPECT_EQ(scene->get_costTime(), 1) << "the first tick counts at once";
    frames.Run(2.0f, 0.1f);
    EXPECT_EQ(TextOf(hud, Hud::TimeLabelPath), TimeManager::GetResidueTimeFormat(598));
    EXPECT_EQ(scene->get_costTime(), 3);
    // Brings the total to 599 seconds, leaving 1 on the display. The coarser 0.25 s frame keeps
    // the number of steps down and still lands several frames in each second.
    frames.Run(597.0f, 0.25f);
    EXPECT_EQ(TextOf(hud, Hud::TimeLabelPath), TimeManager::GetResidueTimeFormat(1));
    frames.Run(1.0f, 0.1f);
    EXPECT_EQ(TextOf(hud, Hud::TimeLabelPath), TimeManager::GetResidueTimeFormat(0));
    EXPECT_TRUE(Child(hud, Hud::TimeNodePath)->activeSelf());
    frames.Run(1.0f, 0.1f);
    EXPECT_FALSE(Child(hud, Hud::TimeNodePath)->activeSelf()) << "the ten minutes are used up";
    // Two more seconds would raise the count by two if the countdown were still running behind the
    // hidden node.
    const int spent = scene->get_costTime();
    frames.Run(2.0f, 0.1f);
    EXPECT_EQ(scene->get_costTime(), spent) << "the countdown ended with it";

    // Shown again, the display comes back; a new timer message restarts it
    // from the server's value.
    hud->SetActive(false);
    SendTimer(5000);
    hud->SetActive(true);
    frames.StepFrames(2, 0.01f);
    EXPECT_TRUE(Child(hud, Hud::TimeNodePath)->activeSelf());
    EXPECT_EQ(TextOf(hud, Hud::TimeLabelPath), TimeManager::GetResidueTimeFormat(5));
    frames.Run(2.0f, 0.1f);
    // Sent while the HUD is active and counting, unlike the message before it, which came while
    // the HUD was hidden. The count must start over at 1 and not carry on from the earlier
    // seconds.
    SendTimer(3000);
    frames.StepFrames(1, 0.01f);
    EXPECT_EQ(TextOf(hud, Hud::TimeLabelPath), TimeManager::GetResidueTimeFormat(3));
    EXPECT_EQ(scene->get_costTime(), 1);
    // With 3 seconds left the label reaches zero after 3 s and the node hides at about 4 s, so 4.5
    // s is just past the end.
    frames.Run(4.5f, 0.1f);
    EXPECT_FALSE(Child(hud, Hud::TimeNodePath)->activeSelf());
}

TEST_F(DungeonEntryHudTest, TheGoalShowsOnDemandAndShowingTheHudHidesIt) {
    // The goal text comes from the loaded scene's target, so the scene has to be loaded before the
    // goal is opened.
    Singleton<ZtSceneManager>::GetInstance()->LoadScene(Cave);
    engine::GameObject* hud = BuildHud();
    hud->SetActive(true);
    frames.StepFrames(2, 0.01f);
    EXPECT_FALSE(Child(hud, Hud::HideGoalBtnPath)->activeSelf());
    Click(hud, Hud::GoalBtnPath);
    EXPECT_TRUE(Child(hud, Hud::HideGoalBtnPath)->activeSelf());
    EXPECT_EQ(TextOf(hud, Hud::GoalLabelPath), "Slay the bat");
    Click(hud, Hud::HideGoalBtnPath);
    EXPECT_FALSE(Child(hud, Hud::HideGoalBtnPath)->activeSelf());
    // Opens the goal again so that the next check depends on the HUD being shown anew and not on
    // the hide button.
    Click(hud, Hud::GoalBtnPath);
    hud->SetActive(false);
    hud->SetActive(true);
    EXPECT_FALSE(Child(hud, Hud::HideGoalBtnPath)->activeSelf());
}

TEST_F(DungeonEntryHudTest, ConfirmedLeaveStopsTheReadyCountdownAndAsksToLeaveOnce) {
    SendTimer(60000);
    engine::GameObject* hud = BuildHud();
    hud->SetActive(true);
    frames.StepFrames(2, 0.01f);
    ScreenPromptManager::GetInstance()->PlayReadyTime(5, ECountDownEffect::Ready, {});
    ASSERT_TRUE(PumpUntil([] { return UI()->IsPanelVisible(ScreenPromptManager::ReadyPanelName); }));

    auto* dialogs = Singleton<DialogBoxManager>::GetInstance();
    Click(hud, Hud::LeaveBtnPath);
    EXPECT_TRUE(dialogs->hasTitle());
    // An empty list proves something only once all that the client has sent has reached the
    // server, hence the settling before the check.
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).empty()) << "nothing before the confirmation";
    dialogs->TriggerFun(DialogBoxManager::Right);
    ASSERT_TRUE(server.WaitUntil([&] { return !server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).empty(); }));
    EXPECT_FALSE(UI()->IsPanelVisible(ScreenPromptManager::ReadyPanelName));
    const int spent = Singleton<ZtSceneManager>::GetInstance()->get_costTime();
    // Leaves room for a repeated request or a further tick. Settle then brings anything still
    // under way to the server before the requests are counted.
    frames.Run(2.0f, 0.1f);
    Settle();
    EXPECT_EQ(server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).size(), 1u);
    EXPECT_EQ(Singleton<ZtSceneManager>::GetInstance()->get_costTime(), spent) << "the countdown stopped";
}

}  // namespace
}  // namespace zt
