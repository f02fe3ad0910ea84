/*
 * Drives the seven-day task page through its own click methods, feeding task statuses and login
 * data straight into the managers and reading the resulting requests back from the connection. The
 * fixture installs the configuration first, connects next, and then builds by hand the object tree
 * the page works on. Tests that show the page set the login day, and any task statuses they need,
 * before calling Init, so the chapters are drawn from known data. Opening a chapter takes clock
 * time, which the tests supply by running frames. Task statuses are plain numbers here: 2 shows
 * the go button, 3 the claim button and 4 the done marker.
 */
#include <gtest/gtest.h>

#include "features/activities/NewServerMgr.h"
#include "features/activities/UIsevendayTask.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/tasks/TaskManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/guide_achievement.pb.h"
#include "testing/CodeItemSlot.h"
#include "testing/NewServerFixture.h"
#include "testing/ObjectTree.h"
#include "testing/TaskFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIScrollView.h"

// The seven-day task page: chapter locks, the opening slide, the task order
// and the claim requests.
namespace zt {
namespace {

using bagtest::EventLog;

constexpr int FirstTask = 700;  // chapter 1 has tasks 700..711, chapter 2 task 720
constexpr int Chapter2Task = 720;
constexpr int Chapters = 5;

// A row of the content: title, item grid and slot, claim and go buttons, done marker.
void BuildContentRow(engine::GameObject* row) {
    testing::EnsureChild(row, "Title")->AddComponent<UILabel>();
    testing::EnsureChild(row, "Items")->AddComponent<UIGrid>();
    testing::CodeItemSlot(testing::EnsureChild(row, "SlotTemplate"));
    testing::EnsureChild(row, "Claim")->AddComponent<UIButton>();
    testing::EnsureChild(row, "Claim/Label")->AddComponent<UILabel>();
    testing::EnsureChild(row, "Go")->AddComponent<UIButton>();
    testing::EnsureChild(row, "Go/Label")->AddComponent<UILabel>();
    testing::EnsureChild(row, "Done");
}

// Holds one page, its manager and a log of notices for each test. The widgets are created in SetUp
// but the page is not initialised there, so a test can still choose the data that Init draws.
class SevendayTaskPageTest : public bagtest::ConnectedBag {
protected:
    void SetUp() override {
        auto items = bagtest::StandardItems();
        // The placeholder receives the day a locked chapter opens: clicking position 3 gives
        // "opens on day 4".
        items.MsgCode(SevendayChapterItem::LockedCode, "opens on day {0}");
        // With maxNum 2, two claimed tasks are enough for the final award, and the progress label
        // then reads "2/2".
        testing::SevendayTaskConfigSpec spec{.day = 7, .maxNum = 2};
        std::vector<testing::TaskRowSpec> rows;
        // Chapter positions count from 0 but dayIndex counts from 1, so position 1 is the chapter
        // of day 2. Chapters 3 to 5 keep empty task lists; they serve the lock checks.
        for (int d = 1; d <= Chapters; ++d) spec.chapters.push_back({.dayIndex = d, .name = "chapter " + std::to_string(d)});
        // Every task id needs both an entry in the chapter and a row in the task table, so the two
        // lists grow together.
        for (int i = 0; i < 12; ++i) {
            spec.chapters[0].taskIds.push_back(FirstTask + i);
            rows.push_back({.id = FirstTask + i, .type = 10, .target = "task " + std::to_string(i)});
        }
        spec.chapters[1].taskIds = {Chapter2Task};
        rows.push_back({.id = Chapter2Task, .type = 10});
        // Index 0 is the final award and 1 to 5 are the daily awards of the five chapters, as the
        // claim test shows by the day indexes it reads back.
        spec.awardDays = {0, 1, 2, 3, 4, 5};
        items.Object(NewServerMgr::SevendayTaskConfigName, "ConfSevenDayTask", testing::SevendayTaskConfigBytes(spec));
        testing::AddTaskRows(items, rows);
        // The configuration has to be complete at this point: what is added to items afterwards
        // would not be part of this installation.
        items.Install();
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        manager = Singleton<NewServerMgr>::GetInstance();
        Connect();

        root = engine::GameObject::Create("SevendayTask");
        testing::EnsureChild(root, "Progress/Bar")->AddComponent<UIProgressBar>();
        testing::EnsureChild(root, "Progress/Label")->AddComponent<UILabel>();
        testing::EnsureChild(root, "Time")->AddComponent<UILabel>();
        testing::EnsureChild(root, "FinalAward")->AddComponent<UIButton>();
        testing::EnsureChild(root, "FinalAwardDone");
        testing::EnsureChild(root, "Chapters")->AddComponent<UIGrid>();
        engine::GameObject* chapter = testing::EnsureChild(root, "ChapterTemplate");
        chapter->AddComponent<UIButton>();
        for (const char* path : {"Name", "Des", "Progress"}) testing::EnsureChild(chapter, path)->AddComponent<UILabel>();
        testing::EnsureChild(chapter, "Lock");
        testing::EnsureChild(chapter, "RedPoint");
        engine::GameObject* content = testing::EnsureChild(root, "Content");
        testing::EnsureChild(content, "Scroll")->AddComponent<UIScrollView>();
        testing::EnsureChild(content, "Scroll/Grid")->AddComponent<UIGrid>();
        // The task rows and the daily award share one row layout, which is why both can be checked
        // as SevendayContentItem.
        BuildContentRow(testing::EnsureChild(content, "TaskTemplate"));
        BuildContentRow(testing::EnsureChild(content, "DailyAward"));
        testing::EnsureChild(root, "Icon")->AddComponent<UISprite>();
        // Added last, so that the page component finds the finished tree whenever it looks up its
        // children.
        page = root->AddComponent<UIsevendayTask>();
    }
    // Passes the statuses as the initial task list, the way a server notification would. A
    // configured task left out here is unknown to the task manager, which tests use on purpose:
    // such a task gets no row.
    void Tasks(const std::vector<std::pair<int, int>>& statuses) {
        google::protobuf::RepeatedPtrField<pb::PBTask> records;
        for (auto [id, status] : statuses) *records.Add() = testing::MakeTask(id, status);
        Singleton<TaskManager>::GetInstance()->OnTaskInitNotify(records);
    }
    // Each award is a pair of day index and drawn flag. Calling this changes the manager's data; a
    // test that wants the open page to follow calls the page's handler itself.
    void LoginDay(int day, std::vector<std::pair<int, bool>> awards = {}) {
        google::protobuf::RepeatedPtrField<pb::PBDayAwardData> list;
        for (auto [index, drawn] : awards) {
            pb::PBDayAwardData* a = list.Add();
            a->set_day_index(index);
            a->set_draw_flag(drawn);
        }
        manager->SevendayTaskData(day, 0, list);
    }
    // Uses at(), so a wrong position throws instead of reading past the end of the chapter list.
    SevendayChapterItem* Chapter(int pos) { return page->chapterObjects.at(pos)->GetComponent<SevendayChapterItem>(); }
    SevendayContent* Content() { return page->content->GetComponent<SevendayContent>(); }
    // Reads the ids in child order, which is the order shown. Rows being destroyed are skipped
    // because they can still hang under the grid until the destruction is carried out, and rows
    // without a task entry have no id to report.
    std::vector<int> ShownTaskIds() {
        std::vector<int> ids;
        for (engine::Transform* child : Content()->taskGrid->transform()->children())
            if (auto* row = child->gameObject()->GetComponent<SevendayContentItem>();
                row && row->taskEntry && !child->gameObject()->IsDestroying())
                ids.push_back(row->taskEntry->task_id());
        return ids;
    }
    void OpenChapter(int pos) {
        Chapter(pos)->ClickMe();
        // Longer than the slide: the content is still hidden after 0.1 s and is up by 0.25 s, so
        // 0.3 s leaves the chapter fully open.
        frames.Run(0.3f);
    }

    engine::GameObject* root = nullptr;
    UIsevendayTask* page = nullptr;
    NewServerMgr* manager = nullptr;
    EventLog events{{MsgCodeManager::NoticeEvent}};
};

TEST_F(SevendayTaskPageTest, ChaptersUnlockUpToTheLoginDayAndLockedOnesNameTheirDay) {
    LoginDay(3);
    page->Init();
    ASSERT_EQ(page->chapterObjects.size(), static_cast<std::size_t>(Chapters));
    // Login day 3 opens positions 0, 1 and 2, whose days are 1 to 3. The lock shows from position
    // 3, which is day 4.
    for (int pos = 0; pos < Chapters; ++pos) EXPECT_EQ(Chapter(pos)->lockObject->activeSelf(), pos >= 3) << pos;
    EXPECT_EQ(Chapter(0)->nameLabel->text(), "chapter 1");

    Chapter(3)->ClickMe();
    Chapter(4)->ClickMe();
    std::vector<std::string> notices;
    for (const auto& r : events.Of(MsgCodeManager::NoticeEvent)) notices.push_back(r.args.at(0));
    EXPECT_EQ(notices, (std::vector<std::string>{"opens on day 4", "opens on day 5"}));
    // -1 means no chapter is open; the two refused clicks must leave it so.
    EXPECT_EQ(manager->get_CurClickedChapterIndex(), -1);
    Chapter(2)->ClickMe();
    EXPECT_EQ(manager->get_CurClickedChapterIndex(), 2);
}

TEST_F(SevendayTaskPageTest, AnOpenedChapterSlidesUpOnTheClockThenShowsItsTasksClaimableFirst) {
    // Twelve tasks: the claimable one sits last, a claimed one first.
    std::vector<std::pair<int, int>> statuses;
    // Position 11 is claimable, position 0 already claimed and the ten between are running, so
    // configuration order and shown order differ at both ends.
    for (int i = 0; i < 12; ++i) statuses.push_back({FirstTask + i, i == 11 ? 3 : i == 0 ? 4 : 2});
    Tasks(statuses);
    LoginDay(1);
    page->Init();
    frames.Step();
    engine::GameObject* first = page->chapterObjects[0].get();
    // Moves the chapter away from its target so the slide has a distance to cover; starting at
    // zero, the position check halfway through could not tell movement from rest.
    first->transform()->SetLocalPosition(engine::Vector3(0, -120, 0));
    Chapter(0)->ClickMe();

    EXPECT_FALSE(page->chapterObjects[1]->activeSelf()) << "the other chapters hide at once";
    frames.Run(0.1f);
    EXPECT_FALSE(page->content->activeSelf()) << "halfway through the slide";
    EXPECT_LT(first->transform()->localPosition().y, 0.0f);
    // Brings the total to 0.25 s, past the end of the slide, when the content appears and the
    // chapter rests at the origin.
    frames.Run(0.15f);
    EXPECT_TRUE(page->content->activeSelf());
    EXPECT_EQ(first->transform()->localPosition(), engine::Vector3::zero());
    // The finished tween is removed by a later frame, so one more step is needed before looking
    // for it.
    frames.Step();
    EXPECT_EQ(first->GetComponent<TweenPosition>(), nullptr) << "the tween goes once it has finished";

    // Claimable first, then running, then claimed: 711, 701 to 710, 700.
    std::vector<int> expected{FirstTask + 11};
    for (int i = 1; i <= 10; ++i) expected.push_back(FirstTask + i);
    expected.push_back(FirstTask);
    EXPECT_EQ(ShownTaskIds(), expected);

    // Opening it again closes it: every chapter back, the content hidden.
    Chapter(0)->ClickMe();
    EXPECT_EQ(manager->get_CurClickedChapterIndex(), -1);
    EXPECT_FALSE(page->content->activeSelf());
    for (auto& chapter : page->chapterObjects) EXPECT_TRUE(chapter->activeSelf());
}

// Calls the sorting directly, without a page. Statuses rank 3, 2, 4, and tasks of equal status
// must keep their configured positions; the two cases of twelve each hold eleven equal entries to
// prove that.
TEST_F(SevendayTaskPageTest, TaskOrderKeepsItsGroupsInConfigurationOrder) {
    struct Case {
        std::vector<int> statuses;  // by position
        std::vector<int> order;     // positions shown
    };
    const std::vector<Case> cases = {
        {{4, 2, 3}, {2, 1, 0}},
        {{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3}, {11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2}, {11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        // Copies the leading entries of chapter 1, as many as the case has statuses. A case may
        // therefore have twelve statuses at most, the length of that chapter's list.
        std::vector<ConfSevendayTaskList> entries(manager->GetChapterListByIndex(0)->begin(),
                                                  manager->GetChapterListByIndex(0)->begin() + c.statuses.size());
        std::vector<std::pair<int, int>> statuses;
        for (std::size_t i = 0; i < c.statuses.size(); ++i) statuses.push_back({FirstTask + int(i), c.statuses[i]});
        Tasks(statuses);
        std::vector<int> order;
        for (const SevenDayTaskItemSort& r : SevendayContent::SortedTasks(entries)) order.push_back(r.position);
        EXPECT_EQ(order, c.order) << c.statuses.size() << " tasks";
    }
}

TEST_F(SevendayTaskPageTest, ClaimsCommitTheTaskAndDrawAwardsByDayIndex) {
    // Tasks 700 and 720 are claimed, in different chapters, so the final award's count of 2 has to
    // be taken across chapters. Task 701 waits to be claimed and 702 to 711 stay unknown.
    Tasks({{FirstTask, 4}, {FirstTask + 1, 3}, {Chapter2Task, 4}});
    LoginDay(2, {{0, false}, {1, false}, {2, false}});
    page->Init();
    EXPECT_TRUE(page->finalAwardButton->isEnabled()) << "2 claimed of 2";
    EXPECT_EQ(page->progressLabel->text(), "2/2");

    OpenChapter(0);
    ASSERT_TRUE(page->content->activeSelf());
    SevendayContentItem* daily = Content()->dailyAwardItem;
    ASSERT_NE(daily, nullptr);
    EXPECT_FALSE(daily->claimButton->isEnabled()) << "the tasks the task manager does not know keep the chapter undone";
    std::vector<SevendayContentItem*> rows;
    for (engine::Transform* child : Content()->taskGrid->transform()->children())
        rows.push_back(child->gameObject()->GetComponent<SevendayContentItem>());
    ASSERT_EQ(rows.size(), 2u) << "tasks the task manager does not know are left out";
    // Task 701 comes before 700 because claimable tasks precede claimed ones.
    EXPECT_EQ(rows[0]->taskEntry->task_id(), FirstTask + 1);
    EXPECT_TRUE(rows[0]->claimButton->gameObject()->activeSelf());
    EXPECT_TRUE(rows[1]->doneMarker->activeSelf());
    rows[0]->ClickGetAward();
    EXPECT_EQ(Sent(pb::ID_TASK_COMMIT_REQUEST, 1).size(), 1u);

    // Chapter 1 has to be closed first, since an open chapter hides the others. The second click
    // on it does that.
    Chapter(0)->ClickMe();
    OpenChapter(1);
    // Fetched again after the change of chapter, so the check does not rest on the item read for
    // the previous one.
    daily = Content()->dailyAwardItem;
    EXPECT_TRUE(daily->claimButton->isEnabled()) << "chapter 2's only task is claimed";
    daily->ClickGetAward();
    page->ClickGetFinalAward();
    const auto sent = Sent(pb::ID_C2S_SEVEN_GUIDE_GAIN_AWARD_REQUEST, 2);
    ASSERT_EQ(sent.size(), 2u);
    std::vector<int> days;
    for (const auto& frame : sent) {
        pb::PBMsgC2SSevenGuideGainAwardRequest request;
        ASSERT_TRUE(request.ParseFromString(frame.body));
        days.push_back(request.day_index());
    }
    // The daily claim carries its chapter's day, 2, and the final claim carries 0, in the order
    // they were clicked.
    EXPECT_EQ(days, (std::vector<int>{2, 0}));

    // A drawn final award shows its marker instead of the button.
    LoginDay(2, {{0, true}});
    // Called directly in place of the event, so the page redraws from the award list just set.
    page->OnGetAward(ClientEvent());
    EXPECT_TRUE(page->finalAwardDone->activeSelf());
    EXPECT_FALSE(page->finalAwardButton->gameObject()->activeSelf());
}

TEST_F(SevendayTaskPageTest, GoingToARunningTaskClosesTheNewServerWindow) {
    Tasks({{FirstTask, 2}});
    LoginDay(1);
    page->Init();
    OpenChapter(0);
    // Stops the test before GetChild(0) if there is no row. Just one of the chapter's twelve tasks
    // is known, hence one child.
    ASSERT_EQ(Content()->taskGrid->transform()->childCount(), 1);
    auto* row = Content()->taskGrid->transform()->GetChild(0)->gameObject()->GetComponent<SevendayContentItem>();
    EXPECT_TRUE(row->goButton->gameObject()->activeSelf());
    EXPECT_FALSE(row->claimButton->gameObject()->activeSelf());
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    // The window must be open beforehand, otherwise the final check would hold without the click
    // doing anything.
    ui->ShowPanel("UINewServer_panel", true);
    // The same handler serves both buttons and decides by status: for status 3 it commits the
    // task, for status 2 it leaves for the task and closes the window.
    row->ClickGetAward();
    EXPECT_FALSE(ui->IsPanelShown("UINewServer_panel"));
}

}  // namespace
}  // namespace zt
