/*
 * Runs three task panels from opening to their visible or network result: the task dialog, the
 * loop award panel and the item submission panel. SetUp fills the config tables, entities, task
 * records, bag and panel prefabs, and each test then opens a panel with a task id as its argument.
 * Taps go straight to the buttons' click listeners, and the outcome is read from labels, from the
 * requests that were sent or from the panel's visibility. The ids, story lines and stacks in SetUp
 * feed the expected values of several tests, so changing one there means checking them all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/items/PackDataManager.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/tasks/TaskManager.h"
#include "features/tasks/UILoopTaskAwardPanel.h"
#include "features/tasks/UImission_submit_item_panel.h"
#include "features/tasks/UItask_panel.h"
#include "features/tasks/UItaskdialog_panel.h"
#include "net/NetHandlerRegister.h"
#include "platform/widgets/UIProgressBar.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/item.pb.h"
#include "protocol/messages/task.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/TaskFixture.h"
#include "testing/TaskPanelBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityBase.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {
namespace {

using testing::MakeTask;
using testing::RowMessage;

// The names of the submit tasks give the count the panel is expected to hand in, not the count in
// the row. Both rows are written with count 5, yet SubmitOne uses method 2 and ends up at 1.
constexpr int AcceptTask = 5101, LoopTask = 5102, SubmitOne = 5103, SubmitFive = 5104;
constexpr int AcceptNpc = 61, NpcSpeaker = 62, Story = 920, Dialogue = 921;

// A task row with a hand-in requirement and its commit dialogue: method 1
// asks for `count` of the potion, method 2 for one of the potion's kind.
std::string SubmitRow(int id, int method, int count) {
    // Two serialized pieces are joined into one row: protobuf merges concatenated messages when it
    // parses them, so the second piece adds fields 18 and 16 to the basic task row.
    // SubmitRow(5103, 2, 5) puts method 2 and count 5 into the nested message and story 921 into
    // field 16.
    return testing::TaskRowBytes({.id = id, .type = 4, .name = "hand in"}) +
           RowMessage()
               .Message(18, RowMessage().Int32(1, method).Int32(2, bagtest::Potion).Int32(3, count).Int32(5, 301))
               .Int32(16, Dialogue)
               .bytes();
}

// Fixture for all three panels, built on the connected bag. Its data is chosen so that similar
// values can be told apart: entity id 50 against sheet id 61, and stack positions 2 and 5 against
// row indexes 0 and 1.
class TaskTalkPanelsTest : public bagtest::ConnectedBag {
protected:
    void SetUp() override {
        // Rows are collected in this writer and handed over by Install below, so a new row has to
        // be added before that call.
        auto items = bagtest::StandardItems();
        items.MsgCode(taskstory::BadSpeakerCode, "bad speaker");
        testing::AddTaskRows(items, {{.id = AcceptTask, .type = 4, .name = "accept", .acceptNpc = AcceptNpc},
                                     {.id = LoopTask, .type = 5, .name = "loop", .acceptedStory = {1, Story}}});
        items.SheetRow(SubmitOne, "ConfTaskInfo", SubmitRow(SubmitOne, 2, 5));
        items.SheetRow(SubmitFive, "ConfTaskInfo", SubmitRow(SubmitFive, 1, 5));
        // Each line takes a different path. "player" shows the user entity's name and ignores the
        // line's own, a numeric speaker is an NPC sheet id shown under the line's name, and
        // "nobody" is neither. The second line has no audio and the third has text that is no
        // number; the third also leaves shakeId unset, which later reads as 0.
        const std::vector<testing::StoryLineSpec> lines = {
            {.speaker = "player", .name = "ignored", .content = "one", .audio = "301", .shakeId = 7},
            {.speaker = std::to_string(NpcSpeaker), .name = "elder", .content = "two", .shakeId = 8},
            {.speaker = "nobody", .name = "who", .content = "three", .audio = "x"},
        };
        items.SheetRow(Story, "ConfStoryConfig", testing::StoryRowBytes(Story, lines));
        items.SheetRow(Dialogue, "ConfStoryConfig", testing::StoryRowBytes(Dialogue, lines));
        for (int npc : {AcceptNpc, NpcSpeaker})
            items.SheetRow(npc, "ConfCharacterSheet", RowMessage().Int32(1, npc).Int32(24, 14).bytes(),
                           "ConfCharacterSheet");
        items.Install();
        // The loop label is formatted from this text, so the "loop 0" expected below depends on
        // its wording.
        Singleton<StaticStringMgr>::GetInstance()->AddStaticString(UILoopTaskAwardPanel::TextGroup,
                                                                   UILoopTaskAwardPanel::LoopKey, "loop {0}");
        auto* entities = Singleton<EntityManager>::GetInstance();
        pb::PBEntity user;
        user.set_entity_id(1);
        user.set_entity_type(0);
        // The result is dropped on purpose: calling the mutable accessor is enough to mark the
        // position as present, with default coordinates.
        user.mutable_position();
        user.mutable_player_main_data()->set_role_id(77);
        entities->AddEntity(0, 0, user);
        // This name is what a story line spoken by "player" must show. The user entity has to be
        // added first, because the pointer is used without a check.
        entities->get_userEntity()->entityName = "hero";
        // The NPC is looked up by its sheet id 61, while the accept request has to carry its
        // entity id 50.
        pb::PBEntity npc;
        npc.set_entity_id(50);
        npc.set_entity_type(2);
        npc.set_template_id(AcceptNpc);
        npc.mutable_position();
        entities->AddEntity(0, 2, npc);
        entities->GetEntityBySheetId(AcceptNpc)->entityName = "Elder Wu";

        google::protobuf::RepeatedPtrField<pb::PBTask> list;
        // Progress 3 of 10 gives the label "3/10" and a bar value of 0.3.
        pb::PBTask loop = MakeTask(LoopTask, 2, {{3, 10}});
        // Two awards of the same item, with counts 2 and 3. The award list is expected to hold 2
        // rows, so equal items are not merged.
        for (int i = 0; i < 2; ++i) {
            pb::PBPropsInfo* award = loop.mutable_task_award()->add_props_list();
            award->set_tpl_id(bagtest::Potion);
            award->set_item_num(i + 2);
        }
        for (const pb::PBTask& record :
             {MakeTask(AcceptTask, 1), loop, MakeTask(SubmitOne, 3), MakeTask(SubmitFive, 3)})
            *list.Add() = record;
        Singleton<TaskManager>::GetInstance()->OnTaskInitNotify(list);

        // Two potion stacks in pack 1: 6 at position 2 and 9 at position 5. Either one covers the
        // largest hand-in of 5, so both can be offered for selection.
        auto bag = std::make_shared<pb::PBMsgS2CItemPackInit>();
        bag->ParseFromString(testing::PackInitBody(
            {testing::MakePack(1, 20, {{.pos = 2, .tpl = bagtest::Potion, .num = 6}, {.pos = 5, .tpl = bagtest::Potion, .num = 9}})}));
        Singleton<PackDataManager>::GetInstance()->OnItemPackInit(bag);

        // Scripts, panel entries and prefabs are all set up before InitManager, and the tests open
        // panels only after that.
        testing::RegisterTaskPanelScripts();
        panels.Panel(UItaskdialog_panel::PanelName, 2);
        panels.Prefab(UItaskdialog_panel::PanelName, *testing::TaskDialogPrefab());
        panels.Panel(UILoopTaskAwardPanel::PanelName, 2);
        panels.Prefab(UILoopTaskAwardPanel::PanelName, *testing::LoopTaskAwardPrefab());
        panels.Panel(UImission_submit_item_panel::PanelName, 2);
        panels.Prefab(UImission_submit_item_panel::PanelName, *testing::SubmitItemPrefab());
        panels.InitManager();
        // Handlers are registered before the connection opens, so a server message cannot arrive
        // ahead of its handler.
        NetHandlerRegister::RegisterAllHandler();
        Connect();
    }
    static ZtUIManager* ui() { return SingleBase<ZtUIManager>::GetInstance(); }
    // Gives null for a hidden panel and also for a visible one of another type, so a test never
    // works on a panel that is not on screen.
    template <class T>
    T* Shown(const char* name) {
        return ui()->IsPanelVisible(name) ? dynamic_cast<T*>(ui()->GetPanel(name)) : nullptr;
    }
    // Shows the panel with the task id boxed as its first argument, then runs frames until it is
    // both visible and started, since neither has to be true right after ShowPanel. The result is
    // null if the panel is not visible by the end, so callers assert on it before use.
    template <class T>
    T* Open(const char* name, int taskId) {
        ui()->ShowPanel(name, true, {}, runtime::MakeBoxArray(taskId));
        testing::PumpUntil(frames, [&] { return Shown<T>(name) && Shown<T>(name)->isStarted(); });
        return Shown<T>(name);
    }
    // Calls the listener directly, without simulating touch input. When the button is missing, the
    // assertion records a failure and leaves only this helper; the calling test carries on.
    static void Click(engine::GameObject* button) {
        ASSERT_NE(button, nullptr);
        ZtUIEventListener::Get(button)->onClick(button);
    }
    static void Click(engine::GameObject* root, const char* path) { Click(ObjectCommon::GetChild(root, path)); }

    testing::UiPanelFixture panels;
};

TEST_F(TaskTalkPanelsTest, TheTaskDialogNamesTheAcceptNpcAndStaysOpenUntilTheServerAccepts) {
    auto* panel = Open<UItaskdialog_panel>(UItaskdialog_panel::PanelName, AcceptTask);
    ASSERT_NE(panel, nullptr);
    // The name comes from the NPC's entity in the world, while the avatar is checked by sheet id.
    EXPECT_EQ(panel->nameLabel()->text(), "Elder Wu");
    EXPECT_EQ(panel->avatar()->shownNpcId, AcceptNpc);

    Click(panel->gameObject(), UItaskdialog_panel::AcceptPath);
    const auto sent = Sent(pb::ID_TASK_ACCEPT_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    pb::PBMsgC2SAcceptTaskRequest request;
    ASSERT_TRUE(request.ParseFromString(sent[0].body));
    EXPECT_EQ(request.task_id(), AcceptTask);
    EXPECT_EQ(request.entity_id(), 50);
    EXPECT_TRUE(ui()->IsPanelVisible(UItaskdialog_panel::PanelName)) << "open until the answer";

    // Both answers carry the same task id, so only ret_code tells them apart. The refusal goes
    // first, and the acceptance after it must still close the panel.
    pb::PBMsgS2CAcceptTaskResponse refused;
    refused.set_ret_code(-7);
    refused.set_task_id(AcceptTask);
    pb::PBMsgS2CAcceptTaskResponse accepted;
    accepted.set_ret_code(0);
    accepted.set_task_id(AcceptTask);
    ASSERT_TRUE(server.Send(pb::ID_TASK_ACCEPT_RESPONSE, refused.SerializeAsString()));
    ASSERT_TRUE(Deliver(pb::ID_TASK_ACCEPT_RESPONSE, accepted.SerializeAsString(),
                        [&] { return !ui()->IsPanelVisible(UItaskdialog_panel::PanelName); }));
    // The panel is read after closing, so this relies on closing to hide the object and not
    // destroy it.
    EXPECT_EQ(panel->task(), nullptr) << "closing forgets the task";
}

TEST_F(TaskTalkPanelsTest, TheLoopAwardPanelStepsItsStoryAndClosesAfterTheLastLine) {
    auto* panel = Open<UILoopTaskAwardPanel>(UILoopTaskAwardPanel::PanelName, LoopTask);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->nameLabel->text(), "hero") << "the player speaks first";
    EXPECT_TRUE(panel->avatar()->shownUser);
    EXPECT_EQ(panel->contentLabel->text(), "one");
    EXPECT_EQ(panel->loopLabel->text(), "loop 0") << "the loop number always reads 0";
    EXPECT_EQ(panel->progressLabel->text(), "3/10");
    EXPECT_FLOAT_EQ(panel->progressBar->value(), 0.3f);
    EXPECT_EQ(panel->awardList->totalCount, 2);

    // The second line's speaker is "62", so the avatar switches from the user to that NPC and the
    // label takes the line's own name.
    Click(panel->nextButton.get());
    EXPECT_EQ(panel->nameLabel->text(), "elder");
    EXPECT_EQ(panel->avatar()->shownNpcId, NpcSpeaker);
    Click(panel->nextButton.get());
    EXPECT_EQ(panel->contentLabel->text(), "three");
    EXPECT_EQ(panel->avatar()->shownNpcId, NpcSpeaker) << "a speaker that is no number leaves the model";
    EXPECT_TRUE(ui()->IsPanelVisible(UILoopTaskAwardPanel::PanelName));
    // The story has three lines and opens on the first, so this third tap runs past the end. The
    // step gives the close a frame to take effect.
    Click(panel->nextButton.get());
    frames.Step();
    EXPECT_FALSE(ui()->IsPanelVisible(UILoopTaskAwardPanel::PanelName)) << "past the last line";
    EXPECT_EQ(panel->nameLabel->text(), "");
    EXPECT_FALSE(panel->hasStory());

    ui()->ShowPanel(UILoopTaskAwardPanel::PanelName, true, {}, runtime::MakeBoxArray(999));
    // The panel is already hidden from the first half, so checking visibility alone would pass
    // before the new call had any effect. Waiting until args[0] reads 999 proves the second
    // opening reached the same panel object.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] {
        const int* id = panel->args.empty() ? nullptr : panel->args[0].Get<int>();
        return id && *id == 999;
    }));
    frames.Step();
    EXPECT_FALSE(ui()->IsPanelVisible(UILoopTaskAwardPanel::PanelName)) << "no such task";
}

TEST_F(TaskTalkPanelsTest, TheSubmissionPanelHandsInTheSelectedStackWithTheRequiredCount) {
    // Method 1 hands in the row's count, 5. Method 2 hands in 1, although its row also says 5.
    struct Case {
        int task;
        int count;
    } cases[] = {{SubmitFive, 5}, {SubmitOne, 1}};
    // Sent returns the requests of earlier rounds too, so the expected number grows by one per
    // case and the newest request is the last element.
    std::size_t requests = 0;
    for (const Case& c : cases) {
        auto* panel = Open<UImission_submit_item_panel>(UImission_submit_item_panel::PanelName, c.task);
        ASSERT_NE(panel, nullptr) << c.task;
        EXPECT_EQ(panel->count(), c.count) << c.task;
        ASSERT_EQ(panel->list()->totalCount, 2) << c.task;
        ASSERT_NE(panel->selected(), nullptr) << "row 0 starts selected";
        // Row 0 holds the stack at position 2; the checks compare bag positions, which is also
        // what the request carries.
        EXPECT_EQ(panel->selected()->get_Position(), 2);

        // Tapping the other row selects it; tapping it again shows its tips and keeps it.
        UISubmitItem* second = panel->list()->GetInstance<UISubmitItem>(1);
        ASSERT_NE(second, nullptr);
        Click(second->gameObject());
        EXPECT_TRUE(second->selected());
        EXPECT_EQ(panel->selected()->get_Position(), 5);
        Click(second->gameObject());
        EXPECT_EQ(panel->selected()->get_Position(), 5);

        Click(panel->gameObject(), UImission_submit_item_panel::SubmitPath);
        const auto sent = Sent(pb::ID_C2S_ITEM_HAND_IN_REQUEST, ++requests);
        ASSERT_EQ(sent.size(), requests);
        pb::PBMsgC2SItemHandInRequest request;
        ASSERT_TRUE(request.ParseFromString(sent.back().body));
        EXPECT_EQ(request.pos(), 5);
        EXPECT_EQ(request.pack_type(), 1);
        EXPECT_EQ(request.count(), c.count) << c.task;
        // The panel has to be gone before the next case: Open stops waiting once a started panel
        // is visible, and one left over from the previous task would satisfy that.
        frames.Step();
        EXPECT_FALSE(ui()->IsPanelVisible(UImission_submit_item_panel::PanelName));
    }
}

TEST_F(TaskTalkPanelsTest, TheSubmissionDialogueStartsOverAfterItsLastLine) {
    auto* panel = Open<UImission_submit_item_panel>(UImission_submit_item_panel::PanelName, SubmitFive);
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> shown = {panel->contentLabel()->text()};
    // Three taps on a three-line story: the last one wraps to "one" instead of closing the panel,
    // unlike the loop award story.
    for (int tap = 0; tap < 3; ++tap) {
        Click(panel->gameObject(), UImission_submit_item_panel::NextPath);
        shown.push_back(panel->contentLabel()->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"one", "two", "three", "one"}));
    // One entry per line shown, the opening line included: 7, 8, then 0 for the line without a
    // shake, then 7 again after the wrap.
    EXPECT_EQ(panel->playedShakes, (std::vector<int>{7, 8, 0, 7}));
    // Only the first line has a numeric audio text, and it is shown twice, hence two entries of
    // 301.
    EXPECT_EQ(panel->playedAudio, (std::vector<int>{301, 301})) << "an audio text that is no number plays nothing";
    EXPECT_EQ(panel->nameLabel()->text(), "hero");
}

}  // namespace
}  // namespace zt
