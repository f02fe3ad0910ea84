/*
 * Runs the two small achievement cards over stepped time: the notice panel that works through the
 * manager's queue, and the view card opened by a share link. Complete feeds the queue as the
 * server would, Frame advances the engine and the manager together, and Card and ViewText read
 * back what is on screen. Share raises the link event directly with its text pieces, and the view
 * is expected to open only when those pieces parse. Both cards take their stay and fade times from
 * the configuration, so the waits are sums of those two constants.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "core/TimeManager.h"
#include "features/activities/AchievementMgr.h"
#include "features/activities/UIAchievementPopPanel.h"
#include "features/activities/UIAchievementViewPanel.h"
#include "features/chat/ChatPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "features/tasks/TaskManager.h"
#include "platform/engine/GameObject.h"
#include "protocol/messages/guide_achievement.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/AchievementFixture.h"
#include "testing/CodeItemSlot.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/ObjectTree.h"
#include "testing/TaskFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"

// The notice cards on the manual clock and the shared-achievement card
// opened from a chat link.
namespace zt {
namespace {

using testing::EnsureChild;
// One card occupies stay plus fade, 3 seconds. SetUp writes these values into the configuration,
// so changing them here moves cards and waits together.
constexpr float Stay = 2.0f, Fade = 1.0f;

class AchievementNoticePanelsTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::AchievementConfigSpec spec;
        // 102 alone carries points, and its 10 equal the min_point of "novice". Completing it is
        // therefore what raises the level notice in the middle of the queue.
        spec.firsts = {{.id = 1,
                        .seconds = {{.id = 11,
                                     .achievements = {{.taskId = 101, .name = "a", .icon = "a_icon"},
                                                      {.taskId = 102, .dropPoint = 10, .name = "b"},
                                                      {.taskId = 103, .name = "c"}}}}}};
        spec.levels = {{.level = 1, .name = "novice", .minPoint = 10, .maxPoint = 30, .icon = "novice_icon"}};
        spec.stayTime = Stay;
        spec.fadeTime = Fade;
        testing::ItemFixtureBuilder items;
        items.Object(AchievementMgr::ConfigName, "ConfAchievement", testing::AchievementConfigBytes(spec));
        for (int id : {101, 102, 103})
            items.SheetRow(id, "ConfTaskInfo", testing::AchievementTaskRowBytes(id, "task " + std::to_string(id), {}));
        items.Install();
        auto* texts = StaticStringMgr::GetInstance();
        const int group = static_cast<int>(EStaticStringType::Activity);
        texts->AddStaticString(group, UIAchievementPopPanel::LevelTextKey, "level {0}");
        texts->AddStaticString(group, UIAchievementViewPanel::CompletedOnKey, "completed on {0}");
        texts->AddStaticString(group, UIAchievementViewPanel::NotCompletedKey, "not completed");
        texts->AddStaticString(group, UIAchievementViewPanel::SharerProgressKey, "{0} is on it");
        texts->AddStaticString(group, UIAchievementViewPanel::SharerDoneKey, "{0} did it on {1}");
        // The view compares the sharer's name in the link with this player's name, so "me" decides
        // which of its texts appears.
        pb::PBEntity user;
        user.set_entity_id(1);
        // Touching the field marks the position as present, with its default coordinates.
        user.mutable_position();
        user.mutable_player_main_data()->set_name("me");
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, user);
        mgr = Singleton<AchievementMgr>::GetInstance();

        pop = engine::GameObject::Create(AchievementMgr::PopPanelName);
        pop->SetActive(false);
        for (const char* path : {UIAchievementPopPanel::LevelCardPath, UIAchievementPopPanel::AchieveCardPath})
            testing::CodeItemSlot(EnsureChild(pop, path));
        // The script goes on after both card slots exist, as with the view below.
        pop->AddComponent<UIAchievementPopPanel>();
        view = engine::GameObject::Create(AchievementMgr::ViewPanelName);
        view->SetActive(false);
        testing::CodeItemSlot(EnsureChild(view, UIAchievementViewPanel::CardPath));
        view->AddComponent<UIAchievementViewPanel>();
        panels.Panel(AchievementMgr::PopPanelName, 3);
        panels.Object(AchievementMgr::PopPanelName, pop);
        panels.Panel(AchievementMgr::ViewPanelName, 3);
        panels.Object(AchievementMgr::ViewPanelName, view);
        panels.InitManager();
    }
    static ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }
    // The task change comes before the completion notice because the notice works out the points
    // from task states. In the other order 102 would still be worth nothing and its level notice
    // would be missing.
    static void Complete(int id) {
        google::protobuf::RepeatedPtrField<pb::PBTask> list;
        *list.Add() = testing::MakeTask(id, 3);
        Singleton<TaskManager>::GetInstance()->OnTaskChangeNotify(list);
        pb::PBMsgAchievementComplete record;
        record.set_id(id);
        record.set_time(1700000000);
        Singleton<AchievementMgr>::GetInstance()->OnAchievementCompleteNotify(record);
    }
    // One frame with the manager's update, as the game runs it.
    void Frame(float seconds = testing::FrameStepper::DefaultFrame) {
        frames.Step(seconds);
        mgr->OnUpdate(seconds);
    }
    // Time goes in slices of 0.1 s. Rounding in the summed t can add a slice, so checks should
    // stay well away from the moment a card changes.
    void RunFor(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) Frame(0.1f);
    }
    // What the notice panel shows: the name on the card in view.
    std::string Card() const {
        // The inactive card may still hold an earlier name, so the active flag decides which one
        // is read. "none" means that neither card is in view.
        for (const char* path : {UIAchievementPopPanel::LevelCardPath, UIAchievementPopPanel::AchieveCardPath}) {
            engine::GameObject* card = EnsureChild(pop, path);
            if (card->activeSelf()) return card->GetComponent<UIItemNormalScr>()->MemberValue(14);
        }
        return "none";
    }
    std::string ViewText() const {
        return EnsureChild(view, UIAchievementViewPanel::CardPath)->GetComponent<UIItemNormalScr>()->MemberValue(13);
    }
    // In a shared link the progress looks like "(2, 5)". Split at its comma it arrives as the two
    // pieces "(2" and " 5)", which is why the cases carry a lone bracket and a leading space.
    void Share(std::vector<std::string> pieces) {
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(AchievementMgr::ShareLinkEvent, true, 0.0f,
                                                                           std::move(pieces));
    }

    testing::FrameStepper frames;
    testing::UiPanelFixture panels;
    AchievementMgr* mgr = nullptr;
    engine::GameObject* pop = nullptr;
    engine::GameObject* view = nullptr;
};

TEST_F(AchievementNoticePanelsTest, NoticesOfOneFrameShowOneCardEachStayAndFadeThenThePanelCloses) {
    Complete(101);
    Complete(102);
    Complete(103);
    Frame();
    ASSERT_TRUE(frames.StepUntil([&] { return UI()->IsPanelVisible(AchievementMgr::PopPanelName); }, 30));
    // Cards follow each other every stay + fade, in completion order, the
    // level reached by the second one after it.
    const std::vector<std::string> expected = {"a", "b", "novice", "c"};
    // Moves the checks about a second into a card's 2 seconds of stay. Steps of 3 seconds then
    // keep them there: the four checks fall near 1, 4, 7 and 10 seconds, clear of the changes at
    // 3, 6 and 9.
    RunFor(1.0f);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Card(), expected[i]) << i;
        if (expected[i] == "novice") {
            auto* level = EnsureChild(pop, UIAchievementPopPanel::LevelCardPath)->GetComponent<UIItemNormalScr>();
            EXPECT_EQ(level->MemberValue(1), "novice_icon");
            EXPECT_EQ(level->MemberValue(7), "level 1");
        }
        if (i + 1 < expected.size()) RunFor(Stay + Fade);
    }
    EXPECT_TRUE(UI()->IsPanelVisible(AchievementMgr::PopPanelName));
    // Four cards last 12 seconds in all, and this brings the clock to about 13, past the last
    // fade.
    RunFor(Stay + Fade);
    EXPECT_FALSE(UI()->IsPanelVisible(AchievementMgr::PopPanelName)) << "the queue ran dry";
    EXPECT_TRUE(mgr->AchiveOrLevelPopQueue.empty());
}

// The reset comes while the first card is up and the second still waits, so it has to drop the
// queue and close the open panel as well.
TEST_F(AchievementNoticePanelsTest, AReconnectionEmptiesTheQueueAndClosesTheNoticePanel) {
    Complete(101);
    Complete(103);
    Frame();
    ASSERT_TRUE(frames.StepUntil([&] { return UI()->IsPanelVisible(AchievementMgr::PopPanelName); }, 30));
    mgr->OnReConnect();
    EXPECT_TRUE(mgr->AchiveOrLevelPopQueue.empty());
    EXPECT_TRUE(frames.StepUntil([&] { return !UI()->IsPanelVisible(AchievementMgr::PopPanelName); }, 30));
    // Waits out the length of one more card to show that nothing left over opens the panel again.
    RunFor(Stay + Fade);
    EXPECT_FALSE(UI()->IsPanelVisible(AchievementMgr::PopPanelName));
}

TEST_F(AchievementNoticePanelsTest, ASharedLinkOpensTheViewWithTheSharersTextShownAsTyped) {
    // The first three cases cover another sharer with unfinished progress, the player's own link
    // with finished progress, and the player's own unfinished link. In the second, " me " has to
    // lose its spaces to match, and 5 of 5 turns the count green. The last three must be refused:
    // "1e2" is no plain whole number, "(x" holds no digit, and the final one has five pieces
    // instead of six.
    struct Case {
        std::vector<std::string> pieces;
        std::string text;  // empty: the view does not open
    } cases[] = {
        {{"3", "101", "(2", " 5)", "2026-12-01", "[ff0000]bob[/E]"},
         "task 101(2/5)\n" + ChatPredefine::EscapeMarkup("[ff0000]bob[/E]") + " is on it\nnot completed"},
        {{"3", "101", "(5", " 5)", "2026-12-01", " me "}, "task 101[00ff00](5/5)[-]\ncompleted on 2026-12-01"},
        {{"3", "101", "(1", " 5)", "2026-12-01", "me"}, "task 101(1/5)\nnot completed"},
        {{"3", "1e2", "(1", " 5)", "d", "bob"}, ""},
        {{"3", "101", "(x", " 5)", "d", "bob"}, ""},
        {{"3", "101", "(1", " 5)", "d"}, ""},
    };
    for (const Case& c : cases) {
        // Closing the view between cases makes sure a refused link is judged on a closed panel,
        // not on one left open by the case before.
        if (UI()->IsPanelVisible(AchievementMgr::ViewPanelName)) {
            UI()->ShowPanel(AchievementMgr::ViewPanelName, false);
            ASSERT_TRUE(frames.StepUntil([&] { return !UI()->IsPanelVisible(AchievementMgr::ViewPanelName); }, 30));
        }
        Share(c.pieces);
        if (c.text.empty()) {
            // A view that stays closed gives no condition to wait for, so the check allows a few
            // frames for an unwanted opening to show.
            frames.StepFrames(3);
            EXPECT_FALSE(UI()->IsPanelVisible(AchievementMgr::ViewPanelName)) << c.pieces[1] << c.pieces[2];
            continue;
        }
        // Waits for the text rather than for visibility, since the text is what the case is about.
        EXPECT_TRUE(frames.StepUntil([&] { return ViewText() == c.text; }, 30)) << ViewText();
    }
    // Escaping leaves no opening bracket at all, so a name typed with tags cannot start markup in
    // the card.
    EXPECT_EQ(ChatPredefine::EscapeMarkup("[ff0000]bob[/E]").find('['), std::string::npos);

    // A viewer who claimed it reads their own date; the card fades and closes by itself.
    google::protobuf::RepeatedPtrField<pb::PBTask> list;
    *list.Add() = testing::MakeTask(101, 4);
    Singleton<TaskManager>::GetInstance()->OnTaskChangeNotify(list);
    // Set directly, since a completion notice would also queue a notice card. The card shows just
    // the date part, 2026-11-30, beside the sharer's 2026-12-01 from the link.
    mgr->AchivementDict.Find(101)->CompleteTime = "2026-11-30 10:00:00";
    UI()->ShowPanel(AchievementMgr::ViewPanelName, false);
    frames.StepFrames(2);
    Share({"3", "101", "(5", " 5)", "2026-12-01", "bob"});
    const std::string own = "task 101[00ff00](5/5)[-]\nbob did it on 2026-12-01\ncompleted on 2026-11-30";
    EXPECT_TRUE(frames.StepUntil([&] { return ViewText() == own; }, 30)) << ViewText();
    // Stay and fade take 3 seconds; the extra half second covers the frames already spent and the
    // rounding of the slices.
    RunFor(Stay + Fade + 0.5f);
    EXPECT_FALSE(UI()->IsPanelVisible(AchievementMgr::ViewPanelName));
}

}  // namespace
}  // namespace zt
