/*
 * Feeds server records to the encounter manager, by direct calls or as packets over the loopback
 * connection, and reads the outcome from the entries, the logged events and the panels. A record
 * from the enter-game list only fills its entry, while an update is compared with what the entry
 * held before and may open pop-ups, so the way a record first arrives decides what follows. The
 * manager is a singleton that remembers its records; a test that needs a fresh first report clears
 * it.
 */
#include <gtest/gtest.h>

#include "features/items/tests/BagTestSupport.h"
#include "features/tasks/QiyuManager.h"
#include "features/tasks/TaskMsgHandler.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/task.pb.h"
#include "testing/QiyuFixture.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"

// The encounters' records: the enter-game list, the update notices with
// their pop-ups, the claim and its answer, the list order and red points.
namespace zt {
namespace {

using bagtest::EventLog;
using testing::MakeQiyu;

// The names tell the usual state, not a fixed one: the list test reports Locked as complete.
// Unknown has no configuration row.
constexpr int Running = 1, Done = 2, Locked = 3, Unknown = 99, Notice = 52001;

class QiyuManagerTest : public bagtest::ConnectedBag {
protected:
    void SetUp() override {
        auto items = bagtest::StandardItems();
        items.MsgCode(Notice, "a strange wind");
        items.Object(QiyuManager::ConfigName, "ConfQiyuConfig",
                     testing::QiyuConfigBytes({{.id = Running, .title = "running", .noticeId = Notice},
                                               {.id = Done, .title = "done"},
                                               {.id = Locked, .title = "locked"}}));
        items.Install();
        // The panels are registered without objects, as the tests ask only whether a panel was
        // requested and with which argument.
        for (const char* panel : {QiyuData::TriggerPanelName, QiyuData::SharePanelName, QiyuManager::AwardPanelName})
            panels.Panel(panel, ZtUIManager::IndependentLayer);
        // Without the registered handlers, the claim's answer would arrive as a packet that nobody
        // takes.
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        manager = Singleton<QiyuManager>::GetInstance();
    }
    static void EnterGame(std::vector<pb::PBQiyu> records) {
        google::protobuf::RepeatedPtrField<pb::PBQiyu> list;
        for (auto& r : records) *list.Add() = std::move(r);
        Singleton<QiyuManager>::GetInstance()->InitQiquDataList(list);
    }
    static ZtUIManager* Ui() { return SingleBase<ZtUIManager>::GetInstance(); }
    // The id the panel was last shown with, or 0 when its last request was no show.
    static int ShownWith(const char* panel) {
        if (!Ui()->IsPanelShown(panel)) return 0;
        const auto* info = Ui()->GetPanelInfo(panel);
        // -1 stands for a panel shown with anything but a single int. No test expects it, so a
        // wrong argument fails instead of passing for a panel that was not shown.
        if (!info || info->args.size() != 1) return -1;
        const int* id = info->args[0].Get<int>();
        return id ? *id : -1;
    }
    // Hides both pop-ups, so that one left open by an earlier case cannot pass for a new request.
    static void ClosePopUps() {
        for (const char* panel : {QiyuData::TriggerPanelName, QiyuData::SharePanelName}) Ui()->ShowPanel(panel, false);
    }
    std::vector<int> ListIds() {
        std::vector<int> ids;
        for (QiyuData* e : manager->GetQiyuList()) ids.push_back(e->id());
        return ids;
    }

    testing::UiPanelFixture panels;
    QiyuManager* manager = nullptr;
    // One log takes all three events, so Ids also proves their order, and an unexpected notice
    // shows up as an extra entry.
    EventLog events{{QiyuManager::QiyuChangedEvent, QiyuManager::QiyuAwardedEvent, MsgCodeManager::NoticeEvent}};
};

TEST_F(QiyuManagerTest, TheEnterGameListFillsRecordsWithoutPopUpsAndIgnoresUnknownIds) {
    EnterGame({MakeQiyu(Running, false, {{501, 100}}), MakeQiyu(Done, true), MakeQiyu(Unknown, true)});
    // Three records give one change event, raised for the list as a whole.
    EXPECT_EQ(events.Ids(), (std::vector<int>{QiyuManager::QiyuChangedEvent}));
    EXPECT_EQ(ShownWith(QiyuData::TriggerPanelName), 0);
    EXPECT_EQ(ShownWith(QiyuData::SharePanelName), 0);
    EXPECT_EQ(manager->GetQiyuById(Unknown), nullptr);
    ASSERT_EQ(manager->GetQiyuById(Running)->stageList()->size(), 1);
    EXPECT_FALSE(manager->GetQiyuById(Running)->newQiyu);
    EXPECT_FALSE(manager->GetQiyuById(Locked)->open());
    EXPECT_TRUE(manager->GetPushState()) << "the complete encounter's reward waits";

    // Known from the list, its next update announces nothing.
    manager->UpdateQiyuData(MakeQiyu(Running, false, {{501, 100}, {502, 200}}));
    EXPECT_EQ(ShownWith(QiyuData::TriggerPanelName), 0);
    EXPECT_TRUE(events.Of(MsgCodeManager::NoticeEvent).empty());
    // An update of a running encounter marks it as unseen even when it opens nothing; the
    // enter-game list left the mark down.
    EXPECT_TRUE(manager->GetQiyuById(Running)->newQiyu);
}

TEST_F(QiyuManagerTest, UpdatesOpenTheStartPopUpOnTheFirstReportAndTheShareCardOnCompletion) {
    // The first three flags describe the entry before and after the update; start and share are
    // the pop-ups expected from it.
    struct Case {
        const char* name;
        bool inLoginList;
        bool completeBefore;  // the record it had
        bool completeNow;
        bool start, share;
    };
    const Case cases[] = {
        {"first report, running", false, false, false, true, false},
        {"first report, already complete", false, false, true, true, true},
        {"known, completes", true, false, true, false, true},
        {"known, still running", true, false, false, false, false},
        {"known, complete again", true, true, true, false, false},
    };
    for (const Case& c : cases) {
        // Without this, the record of the case before would make each later one a known encounter.
        manager->ClearQiyuData();
        if (c.inLoginList) EnterGame({MakeQiyu(Done, c.completeBefore)});
        ClosePopUps();
        events.log.clear();
        manager->UpdateQiyuData(MakeQiyu(Done, c.completeNow));
        // The start pop-up depends on whether the entry had a record at all, the share card on the
        // step from not complete to complete. The same complete record a second time therefore
        // opens neither.
        EXPECT_EQ(ShownWith(QiyuData::TriggerPanelName), c.start ? Done : 0) << c.name;
        EXPECT_EQ(ShownWith(QiyuData::SharePanelName), c.share ? Done : 0) << c.name;
        EXPECT_EQ(events.Ids(), (std::vector<int>{QiyuManager::QiyuChangedEvent})) << c.name;
        // An update that is still running raises the unseen mark; one that completes leaves it
        // down, even on a first report.
        EXPECT_EQ(manager->GetQiyuById(Done)->newQiyu, !c.completeNow) << c.name;
    }
    // The log still holds the single event of the last case, so a count of one means that this
    // update added nothing.
    manager->UpdateQiyuData(MakeQiyu(Unknown, true));
    EXPECT_EQ(events.Ids().size(), 1u) << "an unknown id changes nothing";
}

TEST_F(QiyuManagerTest, AFirstReportShowsTheNoticeOnceAndAReturnToLoginAnnouncesItAgain) {
    manager->UpdateQiyuData(MakeQiyu(Running, false));
    // The second report brings a new stage but finds a record already there, so it shows no second
    // notice.
    manager->UpdateQiyuData(MakeQiyu(Running, false, {{501, 100}}));
    ASSERT_EQ(events.Of(MsgCodeManager::NoticeEvent).size(), 1u);
    EXPECT_EQ(events.Of(MsgCodeManager::NoticeEvent)[0].args.at(0), "a strange wind");
    manager->UpdateQiyuData(MakeQiyu(Done, false));
    EXPECT_EQ(events.Of(MsgCodeManager::NoticeEvent).size(), 1u) << "an encounter without a notice shows none";

    // Clear drops the records, so the next update is a first report again: one notice before it
    // and one after make two.
    manager->Clear();
    EXPECT_FALSE(manager->GetQiyuById(Running)->open());
    EXPECT_FALSE(manager->GetPushState());
    manager->UpdateQiyuData(MakeQiyu(Running, false));
    EXPECT_EQ(events.Of(MsgCodeManager::NoticeEvent).size(), 2u);
}

TEST_F(QiyuManagerTest, TheClaimSendsItsIdAndItsAnswerMarksTheAwardAndClosesTheRewardPopUp) {
    Connect();
    EnterGame({MakeQiyu(Done, true)});
    // The reward pop-up is opened by hand, so that its staying open after a refusal and its
    // closing after a success can both be seen.
    Ui()->ShowPanel(QiyuManager::AwardPanelName, true, {}, runtime::MakeBoxArray(Done));
    TaskMsgHandler::SendQiyuAwardRequest(Done);
    const auto sent = Sent(pb::ID_C2S_QIYU_AWARD_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    pb::PBMsgC2SQiyuAwardRequest request;
    ASSERT_TRUE(request.ParseFromString(sent[0].body));
    EXPECT_EQ(request.qiyu_id(), Done);

    // A refusal changes nothing.
    events.log.clear();
    pb::PBMsgS2CQiyuAwardResponse answer;
    answer.set_ret_code(7);
    answer.set_qiyu_id(Done);
    // The notice shows that the refusal has been handled. Without this wait, the checks that
    // nothing changed could pass before the packet arrived.
    ASSERT_TRUE(Deliver(pb::ID_S2C_QIYU_AWARD_RESPONSE, answer.SerializeAsString(),
                        [&] { return !events.Of(MsgCodeManager::NoticeEvent).empty(); }));
    EXPECT_FALSE(manager->GetQiyuById(Done)->awardState());
    EXPECT_TRUE(Ui()->IsPanelShown(QiyuManager::AwardPanelName));

    events.log.clear();
    answer.set_ret_code(0);
    // The same message goes out again with the encounter id still set and only the code changed.
    // The awarded event is the later of the two expected, so waiting for it means both are in the
    // log.
    ASSERT_TRUE(Deliver(pb::ID_S2C_QIYU_AWARD_RESPONSE, answer.SerializeAsString(),
                        [&] { return !events.Of(QiyuManager::QiyuAwardedEvent).empty(); }));
    EXPECT_EQ(events.Ids(), (std::vector<int>{QiyuManager::QiyuChangedEvent, QiyuManager::QiyuAwardedEvent}));
    EXPECT_TRUE(manager->GetQiyuById(Done)->awardState());
    EXPECT_FALSE(Ui()->IsPanelShown(QiyuManager::AwardPanelName));
    EXPECT_FALSE(manager->GetPushState()) << "claimed and nothing unseen";
}

TEST_F(QiyuManagerTest, TheListPutsCompleteThenRunningThenLockedAndRedPointsFollowTheState) {
    EXPECT_EQ(ListIds(), (std::vector<int>{Running, Done, Locked})) << "all locked: configuration order";
    EnterGame({MakeQiyu(Running, false), MakeQiyu(Done, true)});
    EXPECT_EQ(ListIds(), (std::vector<int>{Done, Running, Locked}));
    EnterGame({MakeQiyu(Locked, true), MakeQiyu(Running, true)});
    // The second list does not name Done, yet Done keeps its record from the first: all three are
    // complete and configuration order decides. Had it been dropped, it would stand last.
    EXPECT_EQ(ListIds(), (std::vector<int>{Running, Done, Locked}));

    struct Case {
        const char* name;
        bool open, complete, award, newQiyu, red;
    };
    // Red comes from two sources: an unseen change, or a complete encounter not yet claimed. In
    // the last row the claim has settled the second, and the unseen mark alone keeps the point
    // red.
    const Case cases[] = {
        {"locked", false, false, false, false, false},
        {"running, seen", true, false, false, false, false},
        {"running, unseen", true, false, false, true, true},
        {"complete, unclaimed", true, true, false, false, true},
        {"complete, claimed", true, true, true, false, false},
        {"claimed, unseen", true, true, true, true, true},
    };
    // Built without a configuration row, since the red state depends only on the record and the
    // unseen mark.
    QiyuData entry(nullptr);
    for (const Case& c : cases) {
        // The entry is used again for each case, so the old record has to go first; an entry with
        // no record is a locked one.
        entry.serverData.reset();
        if (c.open) entry.serverData = MakeQiyu(0, c.complete, {}, c.award);
        entry.newQiyu = c.newQiyu;
        EXPECT_EQ(entry.redState(), c.red) << c.name;
    }
}

}  // namespace
}  // namespace zt
