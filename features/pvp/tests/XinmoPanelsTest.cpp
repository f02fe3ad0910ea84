/*
 * Drives the Xinmo panel against a test server, using a hand-built object tree whose children sit
 * at the paths the panel looks up. The fixture supplies config for three groups. Most tests open
 * the window, push group data through the manager's notify handler, click objects by path and then
 * check labels, active flags, recorded events or the requests that reached the server. Opening
 * comes before any row is read, because the list fills its rows from the data given to a started
 * panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/activities/ActivityInfo.h"
#include "features/activities/ActivityManager.h"
#include "features/activities/UIactivities_panel.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pvp/UIXinmoPanel.h"
#include "features/pvp/XinmoManager.h"
#include "features/pvp/tests/PvpTestSupport.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UIProgressBar.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/activity.pb.h"
#include "testing/XinmoFixture.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UIListView.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "world/scene/ZtSceneManager.h"

// The inner-demon window: group rows with their portraits and chests, where
// the list opens, the boss drawer, challenge, sweep and leaving.
namespace zt {
namespace {

using namespace pvptest;
using testing::XinmoGroup;
using Panel = UIXinmoPanel;
using Row = UIXinmoBossGroup;
using Boss = UIXinmoBoss;

// Raised when a locked portrait is tapped, with the locked text as its first argument.
constexpr int NoticeEvent = 107;
// The configured activity whose joins the window shows; the challenge reads its own.
constexpr int JoinsActivityId = 1001010020;

XinmoManager* Xinmo() { return SingleBase<XinmoManager>::GetInstance(); }

// Packs the groups into the repeated field that OnXinmoDataNotify takes. Each Add holds a copy, so
// the caller's vector stays usable afterwards, as the scroll target test needs.
void SetGroups(const std::vector<pb::PBXinmoGroup>& groups) {
    google::protobuf::RepeatedPtrField<pb::PBXinmoGroup> field;
    for (const auto& group : groups) *field.Add() = group;
    Xinmo()->OnXinmoDataNotify(field);
}

// Used for the cells of a row and for the single portrait in the drawer, so both have the same
// button, lock and pass children.
void BuildPortrait(engine::GameObject* root) {
    for (const char* path : {Boss::BtnPath, Boss::LockPath, Boss::PassPath}) Child(root, path);
}

void Click(engine::GameObject* root, const std::string& path) { ZtUIEventListener::Get(Child(root, path))->Click(); }

std::string TextOf(engine::GameObject* root, const std::string& path) {
    UILabel* label = Child(root, path)->GetComponent<UILabel>();
    return label ? label->text() : "<none>";
}

// Portrait marks: 'L' lock, 'P' beaten, 'O' open, '-' hidden.
std::string Marks(Row* row) {
    std::string marks;
    for (const auto& ref : row->bossCells) {
        Boss* cell = ref.get();
        // A hidden cell is reported before its marks are read, so whatever marks it still holds
        // cannot change the string. The string has one character per cell, hidden ones included.
        if (!cell->gameObject()->activeSelf()) {
            marks += '-';
            continue;
        }
        const bool lock = cell->lockMark->activeSelf(), pass = cell->passMark->activeSelf();
        // Both marks on at once gives '?', which no expected string contains, so the contradiction
        // fails the comparison.
        marks += lock && !pass ? 'L' : pass && !lock ? 'P' : !lock && !pass ? 'O' : '?';
    }
    return marks;
}

class XinmoPanelsTest : public PvpTest {
protected:
    // Group 3 carries the level need of 45, and boss 4 the suggested power of 9000, that the row
    // and drawer tests look for. Boss ids skip 3, so ids and running positions part company from
    // group 2 on.
    void MoreConfig(testing::ItemFixtureBuilder& items) const override {
        items.MsgCode(Boss::LockedCode, "locked");
        // The drawer puts the boss's suggested power into {0}, which gives texts such as "equal
        // 9000".
        testing::AddObject(items, testing::PowerStyleObject("weak {0}", "equal {0}", "strong {0}"));
        testing::AddObject(items, testing::XinmoConfigObject(
                                      {.activityId = JoinsActivityId,
                                       .groups = {{.groupId = 1, .name = "Fear", .bosses = {{.bossId = 1}, {.bossId = 2}}},
                                                  {.groupId = 2,
                                                   .name = "Anger",
                                                   .bosses = {{.bossId = 4, .name = "Rage", .basic = 100, .suggest = 9000},
                                                              {.bossId = 5, .name = "Spite"},
                                                              {.bossId = 6}}},
                                                  {.groupId = 3, .name = "Greed", .levelNeed = 45, .bosses = {{.bossId = 7}}}}}));
    }
    void SetUp() override {
        Start(testing::RankArenaConfigBuilder(), [this] {
            window = AddPanel<Panel>(ActivityManager::XinmoPanelName, [](engine::GameObject* root) {
                Child(root, Panel::TimesPath)->AddComponent<UILabel>();
                // The panel counts as busy while this tween runs, so it is kept short and the
                // tests pump frames until it ends. It starts disabled on an inactive drawer, which
                // is the closed state.
                auto* tween = Child(root, Panel::DrawerPath)->AddComponent<TweenPosition>();
                tween->duration = 0.2f;
                tween->ignoreTimeScale = false;
                tween->SetEnabled(false);
                Child(root, Panel::DrawerPath)->SetActive(false);
                for (const char* path : {Panel::ExitBtnPath, Panel::HideBtnPath, Panel::ChallengeBtnPath, Panel::WipeBtnPath})
                    Child(root, path);
                BuildPortrait(Child(root, Panel::BossPath));
                Child(root, Panel::BossNamePath)->AddComponent<UILabel>();
                Child(root, Panel::StylePath)->AddComponent<UILabel>();
                for (int i = 0; i < Panel::Slots; ++i)
                    Child(root, runtime::Format(Panel::SlotPathFormat, i))->AddComponent<UIItemNormalScr>();
                auto* list = Child(root, Panel::ListPath)->AddComponent<UIListView>();
                // This row is the list's template. It is completed first, then made inactive so
                // that it does not appear as a row of its own, and handed to the list last.
                engine::GameObject* row = Child(root, std::string(Panel::ListPath) + "/Row");
                Child(row, Row::NamePath)->AddComponent<UILabel>();
                Child(row, Row::LevelPath)->AddComponent<UILabel>();
                Child(row, Row::PassPath);
                Child(row, Row::LockPath);
                // Children are made before the component is added, here and on the row itself, so
                // anything a component looks up on being added is already there.
                engine::GameObject* box = Child(row, Row::BoxPath);
                for (const char* path : {UIBoxAward::NormalPath, UIBoxAward::ClaimedPath}) Child(box, path);
                box->AddComponent<UIBoxAward>();
                for (int i = 0; i < Row::BossCells; ++i) BuildPortrait(Child(row, runtime::Format(Row::BossPathFormat, i)));
                row->AddComponent<Row>();
                row->SetActive(false);
                list->itemTemplate = row;
            });
            panels.DialogPanel();
        });
        // The group's level need replaces {0}, so group 3 reads "needs level 45".
        StaticStringMgr::GetInstance()->AddStaticString(14, Row::LevelNeedKey, "needs level {0}");
        StaticStringMgr::GetInstance()->AddStaticString(14, Panel::ChallengeConfirmKey, "again?");
        hero = AddHero();
    }
    // Waits for the panel to have started as well as to be active. A failed assertion leaves only
    // this helper, so the calling test goes on after it.
    void Open() {
        UI()->ShowPanel(ActivityManager::XinmoPanelName, true);
        ASSERT_TRUE(PumpUntil([&] { return window->activeSelf() && Window()->isStarted(); }));
    }
    Panel* Window() { return window->GetComponent<Panel>(); }
    UIListView* List() { return Child(window, Panel::ListPath)->GetComponent<UIListView>(); }
    // The index is the zero-based list position: RowAt(1) is group 2.
    Row* RowAt(int i) { return List()->GetInstance<Row>(i); }
    // Group 1 passed, group 2 under way (beaten, open, locked), group 3 locked.
    static std::vector<pb::PBXinmoGroup> Ladder() {
        // The flag after the boss list is true for groups 1 and 2 and false for group 3, whose row
        // shows the lock. Boss 4 gets three of item 2001 as its award, which the drawer's first
        // slot has to show. Group 3 is given no award state at all.
        pb::PBXinmoGroup second = XinmoGroup(2, {{4, true}, {5, false}, {6, false}}, true, pb::AWARD_NOT_RECEIVE);
        pb::PBPropsInfo* award = second.mutable_boss_list(0)->mutable_dungeon_award()->add_props_list();
        award->set_tpl_id(2001);
        award->set_item_num(3);
        return {XinmoGroup(1, {{1, true}, {2, true}}, true, pb::AWARD_CAN_RECEIVE, {2001}), second,
                XinmoGroup(3, {{7, false}}, false)};
    }
    // Stores a fresh entry for the id. canJoinNum holds the joins used and maxJoinNum the joins
    // allowed, so 2 and 3 appear in the window as "2/3".
    static void SetActivity(int id, int state, int used = 0, int allowed = 0) {
        auto info = std::make_shared<ActivityInfo>();
        info->id = id;
        info->state = state;
        info->canJoinNum = used;
        info->maxJoinNum = allowed;
        Singleton<ActivityManager>::GetInstance()->SetActivityInfo(info);
    }
    // Leaves both join counts at zero, so in the confirmation test the state alone tells one
    // activity setting from another.
    static void SetChallengeActivity(int state) { SetActivity(Panel::ChallengeActivityId, state); }

    // Set by the builder callback in SetUp and null until that has run.
    engine::GameObject* window = nullptr;
    UserEntity* hero = nullptr;
};

TEST_F(XinmoPanelsTest, TheListOpensAtTheGroupAfterTheLastPassedOne) {
    struct Case {
        std::vector<bool> passed;
        int target;
    };
    // Targets are zero-based rows: the index of the last passed group plus one, held at the last
    // row. {false, true, false} has its last pass at 1 and gives 2, although the first group is
    // not passed. Three passes would give 3 and are held at 2, and {true} is held at 0. With no
    // pass at all the target is 0.
    const std::vector<Case> cases = {
        {{true, true, false}, 2}, {{true, true, true}, 2}, {{false, false, false}, 0},
        {{true, false, false}, 1}, {{false, true, false}, 2}, {{true}, 0},
    };
    for (const Case& c : cases) {
        std::vector<pb::PBXinmoGroup> groups;
        // Each group has a single boss, so that boss's beaten flag decides whether the group is
        // passed.
        for (size_t i = 0; i < c.passed.size(); ++i)
            groups.push_back(XinmoGroup(static_cast<int>(i + 1), {{static_cast<int>(10 + i), c.passed[i]}}));
        SetGroups(groups);
        EXPECT_EQ(Panel::ScrollTarget(groups), c.target) << ::testing::PrintToString(c.passed);
    }
}

TEST_F(XinmoPanelsTest, RowsShowLocksPassMarksPortraitsAndTheLevelALockedGroupNeeds) {
    // The two activities get different counts, so a window that read the challenge activity would
    // show "1/9" and fail the check for "2/3".
    SetActivity(Panel::ChallengeActivityId, ActivityInfo::StateOpen, 1, 9);
    SetActivity(JoinsActivityId, ActivityInfo::StateOpen, 2, 3);
    Open();
    // Opening alone has to send exactly one data request.
    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedWithId(pb::ID_C2S_XINMO_DATA_REQUEST).size() == 1; }));
    EXPECT_EQ(TextOf(window, Panel::TimesPath), "2/3");
    SetActivity(JoinsActivityId, ActivityInfo::StateFinished, 3, 3);
    // Nothing is pumped between this push and the check, so the label has to change while the
    // event is being delivered.
    Events()->PushEvent(Panel::ActivityDataEvent, true, 0.0f);
    EXPECT_EQ(TextOf(window, Panel::TimesPath), "3/3");
    SetGroups(Ladder());
    ASSERT_EQ(List()->datas().size(), 3u);

    Row* first = RowAt(0);
    EXPECT_EQ(TextOf(first->gameObject(), Row::NamePath), "Fear");
    EXPECT_TRUE(first->passMark->activeSelf());
    EXPECT_FALSE(first->lockMark->activeSelf());
    // Group 1 has two bosses and the row four cells, so the last two cells are hidden.
    EXPECT_EQ(Marks(first), "PP--");
    Row* second = RowAt(1);
    EXPECT_FALSE(second->passMark->activeSelf());
    // Boss 5 follows the beaten boss 4 and is open, while boss 6 follows the unbeaten boss 5 and
    // stays locked.
    EXPECT_EQ(Marks(second), "POL-") << "beaten, open, locked";
    Row* third = RowAt(2);
    EXPECT_TRUE(third->lockMark->activeSelf());
    EXPECT_EQ(TextOf(third->gameObject(), Row::LevelPath), "needs level 45");
    EXPECT_EQ(Marks(third), "L---") << "a locked group's bosses are locked, though the group before is passed";

    // Recording starts after the data is set, so the list holds only what the taps below raise.
    EventRecorder events({NoticeEvent, XinmoManager::SelectBossEvent});
    Click(third->bossCells[0]->gameObject(), Boss::BtnPath);
    Click(second->bossCells[2]->gameObject(), Boss::BtnPath);
    // The whole list is compared, which also shows that neither locked tap selected a boss.
    ASSERT_EQ(events.ids, (std::vector<int>{NoticeEvent, NoticeEvent}));
    EXPECT_EQ(*events.args[0][0].Get<std::string>(), "locked");
    Click(second->bossCells[1]->gameObject(), Boss::BtnPath);
    ASSERT_EQ(events.Count(XinmoManager::SelectBossEvent), 1);
    EXPECT_EQ(*events.args.back()[0].Get<int>(), 5);
}

TEST_F(XinmoPanelsTest, APickedBossFillsTheDrawerAndOnlyABeatenOneOffersTheSweep) {
    Open();
    SetGroups(Ladder());
    // A power of 5000 against boss 4's suggested 9000 falls in the "equal" style.
    hero->get_Attributes()->get_PropertyMgr()->set_currentPower(5000);
    engine::GameObject* drawer = Child(window, Panel::DrawerPath);

    Click(RowAt(1)->bossCells[0]->gameObject(), Boss::BtnPath);
    EXPECT_TRUE(drawer->activeSelf());
    // Checked straight after the tap, before any frame is pumped that could finish the move.
    EXPECT_FALSE(Window()->IsInit()) << "busy while the drawer moves";
    ASSERT_TRUE(PumpUntil([&] { return Window()->IsInit(); }));
    EXPECT_TRUE(Child(window, Panel::HideBtnPath)->activeSelf());
    EXPECT_EQ(TextOf(window, Panel::BossNamePath), "Rage");
    EXPECT_EQ(TextOf(window, Panel::StylePath), "equal 9000");
    EXPECT_TRUE(Child(window, Panel::WipeBtnPath)->activeSelf());
    // Boss 4's award has one entry, so slot 0 shows it and slot 1 is hidden.
    auto* slot0 = Child(window, runtime::Format(Panel::SlotPathFormat, 0))->GetComponent<UIItemNormalScr>();
    EXPECT_EQ(slot0->TplID(), 2001);
    EXPECT_TRUE(slot0->gameObject()->activeSelf());
    EXPECT_FALSE(Child(window, runtime::Format(Panel::SlotPathFormat, 1))->activeSelf());
    EXPECT_TRUE(Window()->selectedBoss->passMark->activeSelf());

    // One tap sweeps; there is no question.
    Click(window, Panel::WipeBtnPath);
    ASSERT_TRUE(server.WaitUntil([&] { return !server.ReceivedWithId(pb::ID_C2S_XINMO_WIPE_REQUEST).empty(); }));
    EXPECT_EQ(Sent<pb::PBMsgC2SXinmoWipeReqeust>(pb::ID_C2S_XINMO_WIPE_REQUEST)[0].boss_id(), 4);

    Click(RowAt(1)->bossCells[1]->gameObject(), Boss::BtnPath);
    // The name and the sweep button are checked before pumping, so the tap itself has to refresh
    // them even though the drawer is already out.
    EXPECT_EQ(TextOf(window, Panel::BossNamePath), "Spite");
    EXPECT_FALSE(Child(window, Panel::WipeBtnPath)->activeSelf());
    ASSERT_TRUE(PumpUntil([&] { return Window()->IsInit(); }));

    Click(window, Panel::HideBtnPath);
    // The drawer's object goes inactive at the end of the move, so the wait comes before the
    // checks.
    ASSERT_TRUE(PumpUntil([&] { return Window()->IsInit(); }));
    EXPECT_FALSE(drawer->activeSelf());
    EXPECT_FALSE(Child(window, Panel::HideBtnPath)->activeSelf());
}

TEST_F(XinmoPanelsTest, ABeatenBossAskedAgainWithTheJoinsUsedUpNeedsConfirmation) {
    struct Case {
        int state;
        int boss;
        bool asks;
    };
    DialogBoxManager* dialogs = Singleton<DialogBoxManager>::GetInstance();
    Open();
    SetGroups(Ladder());
    // Running total of challenges expected so far. Each case adds one and waits for that exact
    // total, so a stray request from an earlier step upsets a later count.
    size_t sent = 0;
    auto challenges = [&] { return Sent<pb::PBMsgC2SXinmoChallengeRequest>(pb::ID_C2S_XINMO_CHALLENGE_REQUEST); };
    // Without the activity nothing goes, though the configured one is used up.
    SetActivity(JoinsActivityId, ActivityInfo::StateFinished, 3, 3);
    // Set directly, without going through the drawer. That this click sends nothing is proved in
    // the first case below, where the total must still be 0 after Settle.
    Window()->selectedBossId = 4;
    Click(window, Panel::ChallengeBtnPath);
    EXPECT_EQ(dialogs->strMessageInfo(), "");
    // Only the finished state together with the beaten boss 4 asks. Boss 5 is not beaten and goes
    // straight through, and so does boss 4 in the other two states.
    for (const Case& c : {Case{ActivityInfo::StateFinished, 4, true}, Case{ActivityInfo::StateFinished, 5, false},
                          Case{ActivityInfo::StateOpen, 4, false}, Case{ActivityInfo::StateNotOpen, 4, false}}) {
        // The last digit of the trace is the boss, the digits before it the state.
        SCOPED_TRACE(c.state * 10 + c.boss);
        SetChallengeActivity(c.state);
        // Drops the text of the case before, so "again?" from the first case cannot linger into
        // those that expect no question.
        dialogs->Clear();
        Window()->selectedBossId = c.boss;
        Click(window, Panel::ChallengeBtnPath);
        if (c.asks) {
            EXPECT_EQ(dialogs->strMessageInfo(), "again?");
            Settle();
            EXPECT_EQ(challenges().size(), sent) << "nothing before the confirmation";
            // The right button is the confirming one, and only it releases the request.
            dialogs->TriggerFun(DialogBoxManager::Right);
        } else {
            EXPECT_EQ(dialogs->strMessageInfo(), "");
        }
        ++sent;
        ASSERT_TRUE(
            server.WaitUntil([&] { return server.ReceivedWithId(pb::ID_C2S_XINMO_CHALLENGE_REQUEST).size() == sent; }));
        EXPECT_EQ(challenges().back().boss_id(), c.boss);
    }

    // Nor for a boss not in the data.
    Window()->selectedBossId = 99;
    Click(window, Panel::ChallengeBtnPath);
    // An absence cannot be waited for, so a stray request is given time to arrive before the count
    // is taken.
    Settle();
    EXPECT_EQ(challenges().size(), sent);

    // A successful challenge answer closes the window.
    pb::PBMsgS2CXinmoChallengeResponse answer;
    // No field of the answer is set: a response left at its defaults counts as success.
    ASSERT_TRUE(server.Send(pb::ID_S2C_XINMO_CHALLENGE_RESPONSE, answer.SerializeAsString()));
    ASSERT_TRUE(PumpUntil([&] { return !UI()->IsPanelShown(ActivityManager::XinmoPanelName); }));
}

TEST_F(XinmoPanelsTest, AClaimableChestIsClaimedAndTurnsClaimedOnTheAnswer) {
    Open();
    SetGroups(Ladder());
    // The pointer is kept across the server's answer, so this same chest has to change state, not
    // a newly built row.
    UIBoxAward* chest = RowAt(0)->awardBox.get();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->state, UIBoxAward::Claimable);
    // Group 2's award is marked as not received yet, which shows as locked, while group 1's can be
    // received and shows as claimable.
    EXPECT_EQ(RowAt(1)->awardBox->state, UIBoxAward::Locked);
    EXPECT_EQ(RowAt(2)->awardBox->state, UIBoxAward::Locked) << "no award state changes nothing";

    chest->OnBoxBtnClick();
    ASSERT_TRUE(server.WaitUntil(
        [&] { return !server.ReceivedWithId(pb::ID_C2S_XINMO_RECEIVE_AWARD_REQUEST).empty(); }));
    EXPECT_EQ(Sent<pb::PBMsgC2SXinmoReceiveAwardRequest>(pb::ID_C2S_XINMO_RECEIVE_AWARD_REQUEST)[0].group_id(), 1);

    pb::PBMsgS2CXinmoReceiveAwawdResponse answer;
    answer.set_xinmo_group(1);
    ASSERT_TRUE(server.Send(pb::ID_S2C_XINMO_RECEIVE_AWARD_REQPONSE, answer.SerializeAsString()));
    ASSERT_TRUE(PumpUntil([&] { return chest->state == UIBoxAward::Claimed; }));
    EXPECT_EQ(RowAt(1)->awardBox->state, UIBoxAward::Locked) << "only the claimed group's chest";
}

TEST_F(XinmoPanelsTest, ClosingTheWindowInsideADungeonSceneLeavesTheDungeon) {
    auto* scene = Singleton<ZtSceneManager>::GetInstance();
    // Type 1 stands for a scene that is no dungeon. The requests are counted after both rounds, so
    // exactly one of the two closings may have sent a leave request.
    for (const int type : {1, Panel::DungeonSceneType}) {
        SCOPED_TRACE(type);
        scene->set_scene_type(type);
        Open();
        Click(window, Panel::ExitBtnPath);
        ASSERT_TRUE(PumpUntil([&] { return !UI()->IsPanelShown(ActivityManager::XinmoPanelName); }));
    }
    ASSERT_TRUE(server.WaitUntil([&] { return !server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).empty(); }));
    Settle();
    EXPECT_EQ(server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).size(), 1u) << "only from the dungeon";
}

}  // namespace
}  // namespace zt
