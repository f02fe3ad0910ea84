/*
 * Opens the NPC function panel the way the game does, through OpenNPC, and checks which buttons it
 * shows, in what order, and what a tap on them leads to. The fixture supplies NPC entries, three
 * tasks in different states, two registered panels and four NPCs in view. Showing a panel is not
 * finished when the call returns: the UI manager has to be pumped, which Open does and which the
 * tests repeat after taps and closes. The last two tests cover the talk button that leads to the
 * panel and the branch row of the plot dialogue.
 */
#include <gtest/gtest.h>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "features/cutscene/CNPCFuncPanel.h"
#include "features/cutscene/UIInteractionPanel.h"
#include "features/cutscene/UINPCFuncItem.h"
#include "features/cutscene/tests/NpcTestSupport.h"
#include "features/tasks/TaskManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "resources/update/HotfixManager.h"
#include "richtext/NewUIRichLabel.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/TaskFixture.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIWidget.h"
#include "platform/widgets/WidgetScripts.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {
namespace {

using namespace npctest;

// The Sage has functions and two tasks, the Mute an entry without functions, the Stranger a
// character row but no NPC entry, and the Mentor an empty function list and one task. These are
// sheet ids; the entity ids below are what OpenNPC takes.
constexpr int kSage = 9501, kMute = 9502, kStranger = 9503, kMentor = 9504;
constexpr int kSageId = 10, kMuteId = 11, kStrangerId = 12, kMentorId = 13;
// Function ids. kHidden has a limit the player does not meet, and kSilent has no event text, so a
// tap on it raises nothing.
constexpr int kShop = 11, kHidden = 12, kSilent = 13;
// Task ids. kSeek is also the id of one of the Sage's functions, which checks that the task wins
// when both claim a button.
constexpr int kSeek = 700, kReturn = 701, kDisciple = 702;
// Height of one grid cell in the prefab. The frame behind the buttons is 10 higher than their
// cells, so four buttons make 4 * 60 + 10 = 250.
constexpr float kCell = 60.0f;

// One button as the player sees it.
struct Shown {
    int id;
    std::string text;
    bool isTask;
    // Compares all three fields, so a whole row of buttons can be checked with one EXPECT_EQ on
    // vectors.
    bool operator==(const Shown&) const = default;
};

class CNPCFuncPanelTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::NpcConfigBuilder tables;
        tables.Sheet({.id = kSage, .showName = "Sage"})
            .Sheet({.id = kMute, .showName = "Mute"})
            .Sheet({.id = kStranger})
            .Sheet({.id = kMentor, .showName = "Mentor"})
            .Npc({.sheetId = kSage,
                  .desc = "Wise words",
                  .audio = 5,
                  .functions = {{.id = kShop, .name = "Shop", .events = "502:1:2:3:goods"},
                                {.id = kHidden, .name = "Hidden", .events = "506", .limits = {{2, 999}}},
                                {.id = kSilent, .name = "Silent", .events = ""},
                                {.id = kSeek, .name = "Shadowed by the task", .events = "506"}}})
            .Npc({.sheetId = kMute, .desc = "..."})
            .Npc({.sheetId = kMentor, .functions = {}});
        testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
        testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
        sheets.IdSheet("ConfCharacterSheet");
        tables.AddTo(objects, sheets);
        sheets.IdSheet(BinarySheetConfigManager::DefaultSheet);
        sheets.Row(kSeek, "ConfTaskInfo", testing::TaskRowBytes({.id = kSeek, .type = 1, .name = "Seek the herb", .acceptNpc = kSage}));
        sheets.Row(kReturn, "ConfTaskInfo",
                   testing::TaskRowBytes({.id = kReturn, .type = 1, .name = "Bring it back", .commitNpc = kSage}));
        sheets.Row(kDisciple, "ConfTaskInfo",
                   testing::TaskRowBytes({.id = kDisciple, .type = 6, .name = "Disciple", .commitNpc = kMentor}));
        // The format of a task button: {0} becomes the name of the task's type and {1} its own
        // name. With type 1 named "Main" by the text added below, kSeek reads "[Main] Seek the
        // herb".
        objects.Add("ConfClientSetting", "ConfClientSetting", testing::TaskSettingClientBytes({.item = "[{0}] {1}"}));
        Singleton<StaticStringMgr>::GetInstance()->AddStaticString(3, "TASK_TYPE_MAIN", "Main");
        objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
        XmlConfigManager::GetInstance()->Init();
        XmlSheetConfigManager::GetInstance()->Init();

        // The second argument of MakeTask is the task's state. State 1 lets the Sage offer kSeek,
        // 3 lets him take kReturn back, and kDisciple gets its button at the Mentor in state 2,
        // while it is merely accepted.
        google::protobuf::RepeatedPtrField<pb::PBTask> tasks;
        *tasks.Add() = testing::MakeTask(kSeek, 1);
        *tasks.Add() = testing::MakeTask(kReturn, 3);
        *tasks.Add() = testing::MakeTask(kDisciple, 2);
        Singleton<TaskManager>::GetInstance()->OnTaskInitNotify(tasks);

        panels.Panel(CNPCFuncPanel::PanelName, 2);
        panels.Prefab(CNPCFuncPanel::PanelName, *testing::NpcConfigBuilder::FuncPanelPrefab(kCell));
        panels.Panel(CNPCFuncPanel::TaskAwardPanelName, 2);
        // A bare UIPanelBase is enough for the award panel, since the tests only ask whether it
        // opened.
        panels.Prefab(CNPCFuncPanel::TaskAwardPanelName, "UIPanelBase");
        panels.InitManager();

        AddUser();
        AddNpc(kSageId, kSage, 1.0f);
        AddNpc(kMuteId, kMute, 1.5f);
        AddNpc(kStrangerId, kStranger, 1.8f);
        AddNpc(kMentorId, kMentor, 1.9f);
    }
    // An autoFuncId of 0 means that no function runs by itself. The result tells only that the
    // panel object exists, not that it is showing, so callers check IsOpen as well.
    CNPCFuncPanel* Open(int entityId, int autoFuncId = 0) {
        Npcs()->OpenNPC(entityId, autoFuncId);
        panels.Pump();
        panels.Pump();
        return Panel();
    }
    // Returns null until the panel has been created. The object outlives a close, so the result
    // may belong to a hidden panel.
    CNPCFuncPanel* Panel() const {
        auto* info = ZtUIManager::GetInstance()->GetPanelInfo(CNPCFuncPanel::PanelName);
        return info && info->panelObj ? info->panelObj->GetComponent<CNPCFuncPanel>() : nullptr;
    }
    static bool IsOpen(const char* name = CNPCFuncPanel::PanelName) {
        return ZtUIManager::GetInstance()->IsPanelVisible(name);
    }
    // The buttons shown, in the grid's order.
    static std::vector<Shown> Buttons(CNPCFuncPanel* panel) {
        std::vector<Shown> shown;
        // Reads the grid's children rather than the funcButtons map, because the order of the
        // children is what the player sees. Inactive ones are buttons kept for reuse and are
        // skipped.
        engine::Transform* grid = panel->funcGrid->transform();
        for (int i = 0; i < grid->childCount(); ++i) {
            engine::GameObject* go = grid->GetChild(i)->gameObject();
            if (!go->activeSelf()) continue;
            auto* item = go->GetComponent<UINPCFuncItem>();
            // Counts as a task only with the task mark on and the function mark off; a button with
            // both marks on would read as a function and fail the comparison.
            shown.push_back({item->funcId, item->label->text(), item->taskMark->activeSelf() && !item->funcMark->activeSelf()});
        }
        return shown;
    }
    static void Tap(CNPCFuncPanel* panel, int id) {
        // at() throws for an id without a button, so a tap on a missing one fails the test instead
        // of passing unnoticed.
        panel->funcButtons.at(id)->gameObject()->GetComponent<ZtUIEventListener>()->Click();
    }

    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
};

TEST_F(CNPCFuncPanelTest, TasksComeFirstThenTheFunctionsTheLimitsLetThrough) {
    // 506 belongs to the two functions that get no button. It is recorded too, so that an unwanted
    // call of either would show.
    EventRecorder raised({502, 506});
    CNPCFuncPanel* panel = Open(kSageId);
    ASSERT_TRUE(panel && IsOpen());
    EXPECT_EQ(Buttons(panel), (std::vector<Shown>{{kSeek, "[Main] Seek the herb", true},
                                                  {kReturn, "[Main] Bring it back", true},
                                                  {kShop, "Shop", false},
                                                  {kSilent, "Silent", false}}))
        << "the hidden function and the one sharing a task's id have no button";
    EXPECT_EQ(panel->background->height(), 4 * static_cast<int>(kCell) + 10);
    EXPECT_TRUE(panel->background->gameObject()->activeSelf());
    EXPECT_EQ(panel->nameLabel->text(), "Sage");
    EXPECT_EQ(panel->contentLabel->text(), "Wise words");
    EXPECT_EQ(panel->avatar->shownNpcId, kSage);

    Tap(panel, kSilent);
    EXPECT_TRUE(raised.ids().empty());
    EXPECT_TRUE(IsOpen()) << "a function without an event text does nothing";

    Tap(panel, kShop);
    // The number before the first colon of the event text is the event raised. Its arguments are
    // the NPC's entity id, 10 and not the sheet id 9501, and the text split at the colons with the
    // number still in front.
    ASSERT_EQ(raised.ids(), std::vector<int>{502});
    EXPECT_EQ(*raised.Last()[0].Get<int>(), kSageId);
    EXPECT_EQ(*raised.Last()[1].Get<std::vector<std::string>>(), (std::vector<std::string>{"502", "1", "2", "3", "goods"}));
    panels.Pump();
    EXPECT_FALSE(IsOpen());

    // Showing again reuses the four buttons instead of copying the template.
    panel = Open(kSageId);
    // childCount includes inactive children, so a copy made beside the reused buttons would raise
    // it above four.
    EXPECT_EQ(panel->funcGrid->transform()->childCount(), 4);
    EXPECT_EQ(Buttons(panel).size(), 4u);
    EXPECT_EQ(Buttons(panel).front().id, kSeek);

    // Tapping a task closes the panel and leaves the NPC's entity id on the task, where the check
    // below reads it.
    Tap(panel, kReturn);
    panels.Pump();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Singleton<TaskManager>::GetInstance()->GetTaskById(kReturn)->cutsceneNpcEntityId, kSageId);
}

TEST_F(CNPCFuncPanelTest, AnAcceptedDiscipleTaskShowsItsAwardTextAndOpensTheAwardPanel) {
    CNPCFuncPanel* panel = Open(kMentorId);
    ASSERT_TRUE(panel && IsOpen());
    // The text is looked up with the task's id as its key. SetUp adds none for it, so the expected
    // value comes from the same lookup instead of being spelled out; it takes the place of the
    // usual "[type] name".
    const std::string award =
        Singleton<StaticStringMgr>::GetInstance()->GetStaticString(CNPCFuncPanel::TaskAwardTextGroup, std::to_string(kDisciple));
    EXPECT_EQ(Buttons(panel), (std::vector<Shown>{{kDisciple, award, true}}));
    Tap(panel, kDisciple);
    panels.Pump();
    panels.Pump();
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(IsOpen(CNPCFuncPanel::TaskAwardPanelName));
}

TEST_F(CNPCFuncPanelTest, WithoutButtonsTheNpcIsShownAloneAndWithoutAnEntryThePanelCloses) {
    // The Sage comes first so that the panel already holds four buttons. Opening it for the Mute
    // then has to hide them and their frame, not just add none.
    CNPCFuncPanel* panel = Open(kSageId);
    ASSERT_TRUE(panel);
    panels.Pump();
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(CNPCFuncPanel::PanelName, false);
    panels.Pump();

    panel = Open(kMuteId);
    ASSERT_TRUE(panel && IsOpen());
    EXPECT_TRUE(Buttons(panel).empty());
    EXPECT_FALSE(panel->background->gameObject()->activeSelf());
    EXPECT_EQ(panel->nameLabel->text(), "Mute");
    EXPECT_EQ(panel->contentLabel->text(), "...");
    EXPECT_EQ(panel->avatar->shownNpcId, kMute);

    // kStrangerId is an NPC in view without an entry, while 4242 is no entity at all.
    for (int entityId : {kStrangerId, 4242}) {
        SCOPED_TRACE(entityId);
        // Closes what the previous round or the Mute left open, so that a panel visible at the end
        // could only come from the OpenNPC under test.
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(CNPCFuncPanel::PanelName, false);
        panels.Pump();
        Open(entityId);
        panels.Pump();
        EXPECT_FALSE(IsOpen()) << "no NPC, or an NPC without an entry";
    }
}

TEST_F(CNPCFuncPanelTest, TheAutomaticFunctionCountsDownOnItsButtonAndRunsOnceUnlessClosedFirst) {
    EventRecorder raised({502});
    CNPCFuncPanel* panel = Open(kSageId, kShop);
    ASSERT_TRUE(panel);
    std::vector<std::string> texts;
    // The frame limit ends the loop if the countdown never fires; normally the function closes the
    // panel first.
    for (int i = 0; i < 4 * 30 && IsOpen(); ++i) {
        frames.Step();
        const std::string text = panel->funcButtons.count(kShop) ? panel->funcButtons.at(kShop)->label->text() : "";
        // Keeps a text only when it differs from the last one, so the many frames of one second
        // leave a single entry.
        if (texts.empty() || texts.back() != text) texts.push_back(text);
        panels.Pump();
    }
    // The timer ticks once more as the three seconds end; the next firing runs the function.
    EXPECT_EQ(texts, (std::vector<std::string>{CNPCFuncPanel::CountdownText("Shop", 3), CNPCFuncPanel::CountdownText("Shop", 2),
                                               CNPCFuncPanel::CountdownText("Shop", 1), CNPCFuncPanel::CountdownText("Shop", 0)}));
    EXPECT_EQ(raised.Count(502), 1);
    EXPECT_FALSE(IsOpen());

    raised.clear();
    panel = Open(kSageId, kShop);
    // Closes halfway through the three seconds. The 4 s run afterwards is longer than what was
    // left, so a countdown still alive would raise 502.
    frames.Run(1.5f);
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(CNPCFuncPanel::PanelName, false);
    panels.Pump();
    frames.Run(4.0f);
    EXPECT_EQ(raised.Count(502), 0) << "closing cancels the countdown";
    EXPECT_EQ(panel->autoFuncId, 0);

    // The limit keeps kHidden without a button. Its event is not among those recorded here, so the
    // panel staying open is the sign that nothing ran.
    Open(kSageId, kHidden);
    frames.Run(4.0f);
    EXPECT_TRUE(IsOpen()) << "a function without a button does not run by itself";
}

TEST_F(CNPCFuncPanelTest, TheTalkButtonOpensItsNpcAndHidesItself) {
    auto* go = engine::GameObject::Create("Interaction");
    auto* button = engine::GameObject::Create(UIInteractionPanel::TalkButtonPath);
    button->transform()->SetParent(go->transform(), false);
    auto* talk = go->AddComponent<UIInteractionPanel>();
    // Called by hand because no UI manager builds this object. The talk button is attached
    // beforehand, under the path the panel knows it by, and starts out hidden.
    talk->InitComponents();
    EXPECT_FALSE(button->activeSelf());

    talk->ShowTalk(Entities()->GetEntity<NPCEntity>(kSageId));
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(talk->npcEntityId, kSageId);
    talk->ShowTalk(nullptr);
    EXPECT_EQ(talk->npcEntityId, kSageId) << "no NPC changes nothing";

    // A click hides the button but keeps the id, unlike HideTalk further down, which also resets
    // it to 0.
    button->GetComponent<ZtUIEventListener>()->Click();
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(talk->npcEntityId, kSageId) << "a click keeps the NPC";
    panels.Pump();
    panels.Pump();
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Panel()->autoFuncId, 0);
    EXPECT_EQ(Buttons(Panel()).size(), 4u);

    talk->ShowTalk(Entities()->GetEntity<NPCEntity>(kSageId));
    talk->HideTalk();
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(talk->npcEntityId, 0);
}

// Runs without the fixture, as the branch is filled in by hand and no config table is read.
TEST(UIBranchItem, AClickPassesTheBranchOnlyWithACallback) {
    auto* go = engine::GameObject::Create("Branch");
    go->AddComponent<UIButton>();
    engine::GameObject::Create(UIBranchItem::LabelPath)->transform()->SetParent(go->transform(), false);
    auto* row = go->AddComponent<UIBranchItem>();
    row->Awake();
    ConfStoryBranch branch;
    branch.set_desc("Go left");
    branch.set_target_index(4);
    branch.set_task_id(800);
    std::vector<std::pair<int, int>> clicks;
    // With an empty callback the click has to pass without calling anything, while the text is
    // still set.
    row->SetFuncInfo(&branch, {});
    go->GetComponent<ZtUIEventListener>()->Click();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(row->label->text(), "Go left");

    // The row keeps only a pointer to the branch, so the branch has to outlive the clicks. The
    // click reads the target index and the task id from it, in that order.
    row->SetFuncInfo(&branch, UIBranchItem::Click([&](int target, int task) { clicks.emplace_back(target, task); }));
    go->GetComponent<ZtUIEventListener>()->Click();
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{4, 800}}));
    // Clear drops the callback alone; the branch and the label's text stay, and further clicks go
    // nowhere.
    row->Clear();
    go->GetComponent<ZtUIEventListener>()->Click();
    EXPECT_EQ(clicks.size(), 1u);
    engine::Object::Destroy(go);
}

}  // namespace
}  // namespace zt
