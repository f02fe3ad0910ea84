/*
 * Checks the team dungeon challenge first through its manager and then through its window. The
 * base fixture installs three dungeons for levels 30, 40 and 50 and initialises the manager; the
 * derived one adds a window built in code, a user whose level decides what is locked, and activity
 * counts set by hand. Purchases go out over a loopback connection, so a test that buys calls
 * Connect first and then parses what the server received. Opening runs on zero-length frames,
 * which lets the tests measure the sliding rows from their start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/activities/ActivityInfo.h"
#include "net/tests/SettleSends.h"
#include "features/activities/ActivityManager.h"
#include "features/cutscene/CinemaChallengeManager.h"
#include "features/cutscene/UICinemaChallengePanel.h"
#include "features/cutscene/UICinemaDungeonItem.h"
#include "features/cutscene/tests/CutsceneTestSupport.h"
#include "features/cutscene/tests/NpcTestSupport.h"
#include "features/items/ConsumeManager.h"
#include "features/items/UIItemNormalScr.h"
#include "features/team/TeamManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/activity.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/NoticeRecorder.h"
#include "testing/ObjectTree.h"
#include "testing/UiPanelFixture.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UIListView.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

using namespace cutscenetest;
using testing::RowMessage;
using Panel = UICinemaChallengePanel;
using Row = UICinemaDungeonItem;

// The ids are consecutive and in list order, so kLow plus a row's index is that row's dungeon; a
// test below relies on it.
constexpr int kLow = 8101, kMid = 8102, kHigh = 8103;
// Written to the config as the activity whose joins are counted. Purchases run under another one,
// BuyActivityId.
constexpr int kJoinActivity = 1001010002;

class CinemaChallengeTest : public npctest::LoopbackTest {
protected:
    void SetUp() override {
        testing::CutsceneConfigBuilder cinema;
        cinema.MsgCode(Row::LockedCode, "needs level {0}");
        Install(cinema, [](testing::ObjectContainerBuilder& objects, testing::SheetContainerBuilder& sheets) {
            RowMessage config;
            config.Int32(11, kJoinActivity);
            // A dungeon's data is split over two tables: background, team size and drops go to the
            // challenge config, while name, description and level go to its ConfScene row. Drops
            // are entries separated by semicolons, each starting with the item id, so
            // "2001,2;2002,5" fills two slots and an empty text none.
            const struct {
                int id, level, teamSize;
                const char *name, *drops;
            } dungeons[] = {{kLow, 30, 2, "Low", "2001,1"}, {kMid, 40, 3, "Mid", "2001,2;2002,5"}, {kHigh, 50, 4, "High", ""}};
            sheets.IdSheet("ConfScene");
            for (const auto& d : dungeons) {
                config.Message(12, RowMessage().Int32(1, d.id).String(2, std::string("bkg_") + d.name).Int32(3, d.teamSize).String(4, d.drops));
                sheets.Row(d.id, "ConfScene",
                           RowMessage()
                               .Int32(1, d.id)
                               .Message(11, RowMessage().String(1, d.name).String(3, std::string(d.name) + " desc"))
                               .Int32(16, d.level)
                               .bytes());
            }
            objects.Add(CinemaChallengeManager::ConfigName, "ConfTeamCinemaConfig", config.bytes());
        });
        // Follows Install, since the manager takes its dungeons from the config installed there.
        Challenge()->Init();
    }
    static CinemaChallengeManager* Challenge() { return SingleBase<CinemaChallengeManager>::GetInstance(); }
};

// A row qualifies if it is the preselected one or its level is not above the player's, and the
// last such row wins, with row 0 if there is none. At level 45 with kLow preselected, row 0
// qualifies, row 1 (40) replaces it and row 2 (50) fails, so the result is 1. At level 20 only a
// preselection qualifies, even of a locked row.
TEST_F(CinemaChallengeTest, TheListSelectsTheLastRowThatIsPreselectedOrOpenToThePlayer) {
    EXPECT_EQ(Challenge()->get_activityId(), kJoinActivity);
    ASSERT_NE(Challenge()->GetCineamDungeonById(kMid), nullptr);
    EXPECT_EQ(CinemaChallengeManager::GetCinemaDungeonLv(kHigh), 50);
    EXPECT_EQ(CinemaChallengeManager::GetCinemaDungeonLv(1), 0) << "no scene row";
    struct Case {
        const char* name;
        int preselect, level, row;
    } cases[] = {{"Level45", 0, 45, 1},
                 {"Level45PreselectingTheFirstKeepsTheLaterOpenRow", kLow, 45, 1},
                 {"Level20OpensNone", 0, 20, 0},
                 {"Level20PreselectingTheLast", kHigh, 20, 2},
                 {"Level50", 0, 50, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Challenge()->SelectedRow(c.preselect, c.level), c.row);
    }
}

TEST_F(CinemaChallengeTest, BuyingAnEntryAsksTheServerForOneTimeOfTheChallengeActivity) {
    // The connection has to be up before the request is sent, or there would be nothing for Await
    // to collect.
    Connect();
    CinemaChallengeManager::SendBuyTimes();
    const auto bodies = Await(pb::ID_C2S_BUYACTIVITYTIMES_REQUEST);
    ASSERT_EQ(bodies.size(), 1u);
    pb::PBMsgC2SBuyActivityTimesRequest request;
    ASSERT_TRUE(request.ParseFromString(bodies[0]));
    // The request names the activity that purchases are booked on, not kJoinActivity, which the
    // list and the team use.
    EXPECT_EQ(request.activity_id(), CinemaChallengeManager::BuyActivityId);
    EXPECT_EQ(request.buy_times(), 1);
}

// The window over the same three dungeons, laid out by code.
class CinemaChallengePanelTest : public CinemaChallengeTest {
protected:
    void SetUp() override {
        // Script registration precedes the base SetUp and the window, whose widgets and rows are
        // made from these scripts.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        CinemaChallengeTest::SetUp();
        StaticStringMgr* texts = StaticStringMgr::GetInstance();
        texts->AddStaticString(14, Panel::JoinTimesKey, "joined {0}/{1}");
        texts->AddStaticString(14, Panel::BuyTimesKey, "left {0}");
        texts->AddStaticString(14, Panel::LevelKey, "level {0}");
        texts->AddStaticString(14, Panel::TeamKey, "team {0}");
        texts->AddStaticString(14, Panel::BuyConfirmKey, "buy for {0}?");
        texts->AddStaticString(2, Row::LevelKey, "Lv{0}");
        // Collects the texts of notices, which is how the test of a tap on a locked row sees its
        // message.
        testing::RecordNotices(MsgCodeManager::NoticeEvent, notices);
        window = panels.CodePanel<Panel>(Panel::PanelName, 5, [](engine::GameObject* root) {
            for (const char* path : {Panel::ExitBtnPath, Panel::RuleBtnPath, Panel::BuyBtnPath, Panel::GotoBtnPath})
                testing::EnsureChild(root, path);
            for (const char* path : {Panel::JoinTimesPath, Panel::BuyTimesPath, Panel::NamePath, Panel::DescPath, Panel::LevelPath,
                                     Panel::TeamPath})
                testing::EnsureChild(root, path)->AddComponent<UILabel>();
            // Each drop slot is found by its number in the path format, so all Panel::Slots of
            // them have to exist, used or not.
            for (int i = 0; i < Panel::Slots; ++i)
                testing::EnsureChild(root, runtime::Format(Panel::SlotPathFormat, i))->AddComponent<UIItemNormalScr>();
            auto* list = testing::EnsureChild(root, Panel::ListPath)->AddComponent<UIListView>();
            engine::GameObject* row = testing::EnsureChild(root, std::string(Panel::ListPath) + "/Row");
            for (const char* path : {Row::NamePath, Row::LevelPath}) testing::EnsureChild(row, path)->AddComponent<UILabel>();
            testing::EnsureChild(row, Row::TexturePath);
            testing::EnsureChild(row, Row::LockPath);
            auto* tween = row->AddComponent<TweenPosition>();
            // With ignoreTimeScale off the slide follows the time of the stepped frames, not the
            // real clock, so its length can be measured exactly. The tween starts disabled, and a
            // row lies still until it is selected.
            tween->ignoreTimeScale = false;
            tween->SetEnabled(false);
            // Added once the labels, the marks and the tween are in place for the row to use. The
            // finished row is then hidden, because it serves the list only as the template for its
            // rows.
            row->AddComponent<Row>();
            row->SetActive(false);
            list->itemTemplate = row;
        });
        panels.DialogPanel();
        panels.InitManager();
        user = npctest::AddUser();
    }
    // The level is set before the panel is shown, because locks and selection are worked out from
    // it on opening. The frames have zero length, so no slide has advanced when this returns. A
    // failed ASSERT leaves only this helper, not the calling test.
    void Open(int level, runtime::BoxArray args = {}) {
        user->get_Attributes()->set_level(level);
        ZtUIManager::GetInstance()->ShowPanel(Panel::PanelName, true, {}, std::move(args));
        ASSERT_TRUE(frames.StepUntil([&] { return Visible() && Window()->isStarted(); }, 20, 0.0f));
    }
    static bool Visible() { return ZtUIManager::GetInstance()->IsPanelVisible(Panel::PanelName); }
    Panel* Window() { return window->GetComponent<Panel>(); }
    UIListView* List() { return Window()->dungeonList.get(); }
    Row* RowAt(int i) { return List()->GetInstance<Row>(i); }
    std::string Text(const char* path) { return ObjectCommon::GetChildUILabel(window, path)->text(); }
    // Index of the first row that has moved out, or -1 if none has.
    int SelectedRow() {
        for (int i = 0; i < static_cast<int>(List()->datas().size()); ++i)
            if (RowAt(i)->moved) return i;
        return -1;
    }
    void Click(const std::string& path) { ZtUIEventListener::Get(ObjectCommon::GetChild(window, path))->Click(); }
    // Replaces the whole activity, so each call has to repeat the numbers that stay the same. What
    // is left to buy is buyable minus bought: 3 and 1 leave 2.
    static void SetActivity(int id, int used, int allowed, int bought, int buyable, std::vector<ConsumeInfo> costs) {
        auto info = std::make_shared<ActivityInfo>();
        info->id = id;
        info->canJoinNum = used;
        info->maxJoinNum = allowed;
        info->buyNum = bought;
        info->maxBuyNum = buyable;
        info->buyComsumes = std::move(costs);
        Singleton<ActivityManager>::GetInstance()->SetActivityInfo(info);
    }

    testing::UiPanelFixture panels;
    engine::GameObject* window = nullptr;
    UserEntity* user = nullptr;
    std::vector<std::string> notices;
};

TEST_F(CinemaChallengePanelTest, TheWindowSelectsTheLastOpenOrPreselectedRowAndShowsItsDetails) {
    struct Case {
        const char* name;
        int level;
        runtime::BoxArray args;
        int row;
        const char* details;
    };
    // The second argument carries the preselected dungeon as text. "x8103" is not a number and
    // preselects nothing, so at level 20, where no row is open, the selection falls back to the
    // first.
    const Case cases[] = {
        {"Level45", 45, {}, 1, "Mid"},
        {"Level45PreselectingTheFirst", 45, runtime::MakeBoxArray(0, std::to_string(kLow)), 1, "Mid"},
        {"Level20PreselectingTheLast", 20, runtime::MakeBoxArray(0, std::to_string(kHigh)), 2, "High"},
        {"Level20AndNoNumberAtOne", 20, runtime::MakeBoxArray(0, std::string("x8103")), 0, "Low"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.level, c.args);
        ASSERT_EQ(List()->datas().size(), 3u);
        // Longer than the 0.2 s a slide takes, so the selected row has settled.
        frames.Run(0.3f, 0.05f);
        EXPECT_EQ(SelectedRow(), c.row);
        EXPECT_EQ(Text(Panel::NamePath), c.details);
        EXPECT_EQ(Window()->selectedSceneId, kLow + c.row);
        // Closed after each case so that the next Open works out its selection anew from its own
        // level and arguments.
        ZtUIManager::GetInstance()->ShowPanel(Panel::PanelName, false);
        frames.Step(0.0f);
    }
}

TEST_F(CinemaChallengePanelTest, RowsShowTheirLockAndLevelAndTheSelectedOneSlidesRight) {
    Open(45);
    Row* low = RowAt(0);
    Row* mid = RowAt(1);
    Row* high = RowAt(2);
    EXPECT_EQ(ObjectCommon::GetChildUILabel(mid->gameObject(), Row::NamePath)->text(), "Mid");
    EXPECT_EQ(ObjectCommon::GetChildUILabel(high->gameObject(), Row::LevelPath)->text(), "Lv50");
    // At level 45 only the dungeon for level 50 is locked, so its level is red and the one for 40
    // stays white.
    EXPECT_EQ(ObjectCommon::GetChildUILabel(high->gameObject(), Row::LevelPath)->color(), engine::Color::red());
    EXPECT_EQ(ObjectCommon::GetChildUILabel(mid->gameObject(), Row::LevelPath)->color(), engine::Color::white());
    EXPECT_FALSE(low->lockMark->activeSelf());
    EXPECT_TRUE(high->lockMark->activeSelf());
    EXPECT_TRUE(high->locked);

    frames.Run(0.1f, 0.05f);
    // The two rows are compared with each other, so any offset the list gives both cancels out.
    // After 0.1 s of the 0.2 s slide the selected row is somewhere between 0 and 60.
    const float midway = mid->transform()->localPosition().x - low->transform()->localPosition().x;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 60.0f);
    // Brings the total to 0.25 s, past the end of the slide, where the distance has to be exactly
    // 60.
    frames.Run(0.15f, 0.05f);
    EXPECT_FLOAT_EQ(mid->transform()->localPosition().x - low->transform()->localPosition().x, 60.0f) << "0.2 s for 60 units";

    // A tap on a locked row names its level and changes nothing.
    ZtUIEventListener::Get(high->gameObject())->Click();
    EXPECT_EQ(notices, std::vector<std::string>{"needs level 50"});
    EXPECT_EQ(Window()->selectedSceneId, kMid);
    // An open one takes the selection; the other slides back.
    ZtUIEventListener::Get(low->gameObject())->Click();
    frames.Run(0.25f, 0.05f);
    EXPECT_EQ(SelectedRow(), 0);
    EXPECT_EQ(Window()->selectedSceneId, kLow);
    EXPECT_EQ(Text(Panel::NamePath), "Low");
    // The subtraction is turned round compared with the one above: now the low row is out by 60
    // and the middle one is back in place.
    EXPECT_FLOAT_EQ(low->transform()->localPosition().x - mid->transform()->localPosition().x, 60.0f);
}

TEST_F(CinemaChallengePanelTest, DetailsFillADropSlotPerEntryAndHideTheRest) {
    Open(45);
    EXPECT_EQ(Text(Panel::DescPath), "Mid desc");
    EXPECT_EQ(Text(Panel::LevelPath), "level 40");
    EXPECT_EQ(Text(Panel::TeamPath), "team 3");
    // Reads the slots in order, with -1 for a hidden one, so that a hidden slot cannot pass for
    // one showing an item.
    auto slotShows = [&] {
        std::vector<int> shown;
        for (const auto& slot : Window()->dropSlots) shown.push_back(slot->gameObject()->activeSelf() ? slot->TplID() : -1);
        return shown;
    };
    EXPECT_EQ(slotShows(), (std::vector<int>{2001, 2002, -1, -1}));
    // Called directly, since a tap on this row would be refused at level 45.
    Window()->ShowDungeonInfo(kHigh);
    EXPECT_EQ(slotShows(), (std::vector<int>{-1, -1, -1, -1})) << "no drops";
    // An unknown id is turned away before any label is touched, so the details of the dungeon
    // shown last remain.
    Window()->ShowDungeonInfo(4242);
    EXPECT_EQ(Text(Panel::NamePath), "High") << "a dungeon not in the list changes nothing";
}

TEST_F(CinemaChallengePanelTest, CountsFollowTheActivitiesAndBuyingAsksFirstThenSends4179) {
    Connect();
    SetActivity(kJoinActivity, 1, 4, 0, 0, {});
    // One of three purchases is used, which gives "left 2". The price is taken only from a single
    // cost, so these two make it 0 until the activity is set again with one cost of 20.
    SetActivity(CinemaChallengeManager::BuyActivityId, 0, 0, 1, 3, {{.itemId = 3, .count = 20}, {.itemId = 4, .count = 5}});
    Open(45);
    EXPECT_EQ(Text(Panel::JoinTimesPath), "joined 1/4");
    EXPECT_EQ(Text(Panel::BuyTimesPath), "left 2");

    DialogBoxManager* dialogs = Singleton<DialogBoxManager>::GetInstance();
    Click(Panel::BuyBtnPath);
    EXPECT_EQ(dialogs->strMessageInfo(), "buy for 0?") << "two costs make no price";
    SetActivity(CinemaChallengeManager::BuyActivityId, 0, 0, 1, 3, {{.itemId = 3, .count = 20}});
    // Removes the first question, so that the text read next can only come from the second click.
    dialogs->Clear();
    Click(Panel::BuyBtnPath);
    EXPECT_EQ(dialogs->strMessageInfo(), "buy for 20?");
    // Gives a request sent too early the time to reach the server; without the wait, finding
    // nothing there would prove little.
    frames.StepFrames(3);
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_C2S_BUYACTIVITYTIMES_REQUEST).empty()) << "nothing before the confirmation";
    // The right button is the confirmation, and only its callback sends the request.
    dialogs->TriggerFun(DialogBoxManager::Right);
    const auto bodies = Await(pb::ID_C2S_BUYACTIVITYTIMES_REQUEST);
    ASSERT_EQ(bodies.size(), 1u);
    pb::PBMsgC2SBuyActivityTimesRequest request;
    ASSERT_TRUE(request.ParseFromString(bodies[0]));
    EXPECT_EQ(request.activity_id(), CinemaChallengeManager::BuyActivityId);
    EXPECT_EQ(request.buy_times(), 1);

    // The server's answer updates the activity; 6502 refreshes both counts.
    SetActivity(kJoinActivity, 2, 5, 0, 0, {});
    SetActivity(CinemaChallengeManager::BuyActivityId, 0, 0, 2, 3, {});
    // The new numbers reach the labels through this event: 2 of 5 joins, and 3 - 2 = 1 purchase
    // left.
    npctest::Events()->PushEvent(Panel::ActivityDataEvent, true, 0.0f);
    EXPECT_EQ(Text(Panel::JoinTimesPath), "joined 2/5");
    EXPECT_EQ(Text(Panel::BuyTimesPath), "left 1");
}

TEST_F(CinemaChallengePanelTest, GoFormsATeamForTheSelectedDungeonAndASceneChangeClosesTheWindow) {
    Open(45);
    Click(Panel::GotoBtnPath);
    // The team's aim is the activity id, while the dungeon is the row selected on opening, kMid at
    // level 45.
    EXPECT_EQ(Singleton<TeamManager>::GetInstance()->get_SelectTeamAim(), kJoinActivity);
    EXPECT_EQ(Singleton<TeamManager>::GetInstance()->get_SelectDungeonId(), kMid);
    // The event carries 9, which is none of the three dungeons, and the window closes all the
    // same.
    npctest::Events()->PushEvent(Panel::SceneLoadedEvent, true, 0.0f, 9);
    EXPECT_FALSE(Visible());
}

}  // namespace
}  // namespace zt
