/*
 * Drives the activities window against a loopback server and reads the result back from its
 * widgets. SetUp installs config tables, adds a local player, connects, delivers a liveness notify
 * and then builds the window from a prefab made in code. Tests open it through Show, which sets
 * the string arguments before activating the object, and then click boxes or rows or push a data
 * event. Requests that leave the client are read with Sent and answers come in through Deliver, so
 * the checks span config, manager, network and panel. ActivityManager is a singleton shared by
 * test and panel: writing to an ActivityInfo changes what the panel draws at its next refresh.
 */
#include <gtest/gtest.h>

#include "features/activities/ActivityManager.h"
#include "features/activities/UIactivities_panel.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/tests/BagTestSupport.h"
#include "net/NetHandlerRegister.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/activity.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ActivityFixture.h"
#include "testing/ActivityPanelFixture.h"
#include "testing/FontBuilder.h"
#include "testing/PrefabBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/UIListView.h"
#include "ui/UiScripts.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "platform/widgets/UISprite.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

// The activities window over the loopback server: categories, activity
// rows, the liveness bar and its boxes.
namespace zt {
namespace {

using bagtest::EventLog;
using testing::PrefabNode;
using A = UIActivityItem;
// Ids tie the config records to the row lookups. Caves, HighLevel and Dungeon are listed under
// Daily and Arena under Weekly, so the presence of a row tells which category is drawn.
constexpr int Caves = 101, HighLevel = 102, Dungeon = 103, Arena = 104;
constexpr int Daily = 1, Weekly = 2;
// Differs from the red of a row that is not open yet, so a check can tell a kept prefab colour
// from one the row has set.
constexpr engine::Color Green{0.0f, 1.0f, 0.0f, 1.0f};

// Fixture with the player at level 30 and 65 liveness. The window is built but still inactive when
// a test body starts, so a test has to call Show before it reads widgets.
class ActivitiesPanelTest : public bagtest::ConnectedBag {
protected:
    // The order matters: the config is installed before the panel that shows it is built, and the
    // handlers are registered before the connection is made, so that the notify delivered below
    // finds its handler.
    void SetUp() override {
        testing::RegisterWindowScripts();
        auto items = bagtest::StandardItems();
        // A tap on a claimed box looks up this text by its code; the first test expects it as the
        // first argument of the notice.
        items.MsgCode(UIactivities_panel::ClaimedCode, "already claimed");
        testing::ActivitiesConfigSpec config;
        // HighLevel opens at 99, far above the player's 30, which makes it the closed row.
        // Dungeon's event "9:950" is what its go button runs: the request it sends carries scene
        // id 950.
        config.activities = {{.id = Caves, .name = "caves", .weight = 1, .joinTimes = 2, .liveness = 10},
                             {.id = HighLevel, .name = "high", .openLevel = 99, .weight = 2, .joinTimes = 1},
                             {.id = Dungeon, .name = "dungeon", .weight = 3, .joinTimes = 1, .event = "9:950"},
                             {.id = Arena, .name = "arena", .joinTimes = 1}};
        // gtest calls SetUp after construction has finished, so this virtual call reaches the
        // override in a derived fixture.
        config.maxLiveness = MaxLiveness();
        std::string bytes = testing::ActivitiesConfigBytes(config);
        // Seven records for five boxes check that the surplus is dropped. The third threshold
        // equals the delivered liveness of 65, and the record of 100 holds two awards separated by
        // a semicolon.
        bytes += testing::LivenessRewardRows({{20, "2001,1"}, {40, "2001,2"}, {65, "2002,1"}, {80, "2001,4"},
                                              {100, "2001,5;2002,2"}, {120, "2001,6"}, {150, "2001,7"}});
        bytes += testing::ActivityCategoryRows(
            {{.id = Daily, .selectSprite = "daily_on", .defaultSprite = "daily_off", .activityIds = {Caves, HighLevel, Dungeon}},
             {.id = Weekly, .activityIds = {Arena}}});
        // The activities, reward rows and category rows have been joined in one string and go in
        // as a single config object. Another table of this config has to be appended before this
        // call.
        items.Object(ActivityManager::ConfigName, "ConfActivitiesConfig", bytes);
        items.Install();
        // The template for closed rows: {0} is replaced by the open level, so HighLevel reads
        // "opens at 99".
        Singleton<StaticStringMgr>::GetInstance()->AddStaticString(A::LevelTextGroup, A::LevelTextKey, "opens at {0}");
        testing::AddLocalPlayer(30);
        activities = Singleton<ActivityManager>::GetInstance();
        NetHandlerRegister::RegisterAllHandler();
        Connect();
        // 65 of 100 with the box of 20 claimed.
        pb::PBMsgS2CActivityListNotify list;
        // These values give three box states at once: 20 is claimed, 40 and 65 are reached but
        // unclaimed, 80 and 100 are still locked. Being equal to a threshold, 65 also tests the
        // boundary.
        list.set_huoyuedu(65);
        list.add_huoyuedu_reward(20);
        // Waits until the manager holds the new value, so the panel is built on known data. If
        // this fails, ASSERT_TRUE leaves SetUp and gtest skips the test body, which would
        // otherwise use a null panel.
        ASSERT_TRUE(ConnectedBag::Deliver(pb::ID_S2C_ACTIVITY_LIST_NOTIFY, list.SerializeAsString(),
                                          [&] { return activities->get_totalLiveness() == 65; }));
        BuildPanel();
    }
    // Builds the widget tree from the panel's own path constants, so a changed constant moves the
    // test's nodes along with it. The path of the time label further down is spelled out and has
    // to be kept in step by hand.
    void BuildPanel() {
        using P = UIactivities_panel;
        testing::PrefabBuilder prefab("UIactivity_panel");
        PrefabNode& root = prefab.root();
        testing::PrefabNodePaths at(root);
        for (const char* button : {P::CalendarBtnPath, P::ExitBtnPath}) at.At(button).Add("UIButton");
        for (int i = 0; i < P::BoxCount; ++i) {
            at.At(runtime::Format(P::ThresholdPathFormat, i)).Add("UILabel");
            PrefabNode& box = at.At(runtime::Format(P::BoxPathFormat, i));
            box.Child(UIBoxAward::LabelPath).Add("UILabel");
            box.Child(UIBoxAward::NormalPath);
            box.Child(UIBoxAward::ClaimedPath);
            // The effect controller records its calls; the first test reads the latest one to see
            // whether the glow was started or stopped.
            box.Child(UIBoxAward::EffectPath).Add("UIParticleController").Set("m_EffectName", "box_glow");
        }
        at.At(P::TotalPath).Add("UILabel");
        at.At(P::BarPath).Add("UIProgressBar");
        // The returned node is the row of the list view, and the children added here are what
        // UICategoryItem looks up. The activity list below is filled in the same way.
        PrefabNode& category = testing::ListViewRow(at.At(P::CategoryListPath));
        category.Child(UICategoryItem::NamePath).Add("UILabel");
        for (const char* sprite : {UICategoryItem::DefaultPath, UICategoryItem::SelectPath}) category.Child(sprite).Add("UISprite");
        for (const char* mark : {UICategoryItem::RedPointPath, UICategoryItem::SelectedPath}) category.Child(mark);
        PrefabNode& row = testing::ListViewRow(at.At(P::ActivityListPath));
        testing::PrefabNodePaths in(row);
        for (const char* label : {A::NamePath, A::TagPath, A::LivenessPath, A::JoinPath, A::ProductPath, A::TimePath, A::LevelPath})
            in.At(label).Add("UILabel");
        for (const char* sprite : {A::IconPath, A::CornerPath, A::AnchoredPath}) in.At(sprite).Add("UISprite");
        for (const char* mark : {A::OpenPath, A::NotOpenPath, A::RedPointPath, A::FinishedPath, A::GoBtnPath}) in.At(mark);
        // The root is made inactive before it is instantiated, so the panel component can be added
        // and given its arguments before Show activates it.
        root.Active(false);
        window = engine::Instantiate(prefab.Make());
        // The prefab's time colour, which open rows keep while joinable.
        ObjectCommon::GetChildUILabel(window, "Activities/Content/Row/Open/Time")->set_color(Green);
        panel = window->AddComponent<UIactivities_panel>();
    }
    // Opens the window with the given texts as arguments. It is deactivated first, so that a
    // window already open goes through a real activation again, and the old arguments are cleared
    // so none carry over. Two frames are stepped before the caller reads widgets.
    void Show(const std::vector<std::string>& texts) {
        window->SetActive(false);
        panel->args.clear();
        for (const std::string& text : texts) panel->args.emplace_back(text);
        window->SetActive(true);
        frames.Step();
        frames.Step();
    }
    // Box states from left to right: -1 is claimed, 1 can be claimed, 0 is locked.
    std::vector<int> States() const {
        std::vector<int> states;
        for (int i = 0; i < UIactivities_panel::BoxCount; ++i) states.push_back(panel->box(i)->state);
        return states;
    }
    // Finds the row that currently shows an activity. A list instance may be unbound or inactive,
    // so both are skipped, and nullptr means the activity is not on display. Look the row up again
    // after a refresh rather than keeping the pointer.
    UIActivityItem* Row(int id) const {
        for (UIActivityItem* row : panel->activityList()->GetInstanceList<UIActivityItem>())
            if (row && row->info && row->info->get_id() == id && row->gameObject()->activeSelf()) return row;
        return nullptr;
    }
    static bool Shown(const char* name) { return SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(name); }
    // Hook for a derived fixture to change the maximum before the config is built. With 100, the
    // bar's value is simply liveness divided by 100.
    virtual int MaxLiveness() const { return 100; }

    ActivityManager* activities = nullptr;
    engine::GameObject* window = nullptr;
    UIactivities_panel* panel = nullptr;
};

// The steps build on each other: the claim turns box 1 from 1 to -1, after which box 0 serves as
// the claimed case and box 4 as the locked one.
TEST_F(ActivitiesPanelTest, TheBarAndFiveBoxesShowLivenessAndATapClaimsOrExplains) {
    Show({});
    EXPECT_EQ(panel->totalLabel()->text(), "65");
    EXPECT_FLOAT_EQ(panel->bar()->value(), 0.65f);
    EXPECT_EQ(States(), (std::vector<int>{-1, 1, 1, 0, 0})) << "at exactly 65 the box of 65 opens";
    // Collects the ids to check both their order and that the label beside a box shows the same
    // number as the box claims with.
    std::vector<int> ids;
    for (int i = 0; i < UIactivities_panel::BoxCount; ++i) {
        ids.push_back(panel->box(i)->boxId);
        EXPECT_EQ(panel->threshold(i)->text(), std::to_string(panel->box(i)->boxId));
    }
    EXPECT_EQ(ids, (std::vector<int>{20, 40, 65, 80, 100})) << "seven records, five boxes";
    EXPECT_TRUE(panel->box(0)->claimedLook()->activeSelf());
    EXPECT_FALSE(panel->box(0)->normalLook()->activeSelf());
    EXPECT_EQ(panel->box(1)->effect()->calls.back(), "Play");
    EXPECT_EQ(panel->box(3)->effect()->calls.back(), "Stop");

    // Claimable: 4181 with the threshold; the answer's 6503 redraws the box claimed.
    panel->box(1)->OnBoxBtnClick();
    // The claim names the threshold rather than the position of the box: box 1 sends 40.
    auto claims = Sent(pb::ID_C2S_HUOYUEDU_REWARD_REQUEST, 1);
    ASSERT_EQ(claims.size(), 1u);
    pb::PBMsgC2SHuoyueduRewardRequest claim;
    ASSERT_TRUE(claim.ParseFromString(claims[0].body));
    EXPECT_EQ(claim.huoyuedu(), 40);
    pb::PBMsgS2CHuoyueduRewardResponse answer;
    answer.set_huoyuedu(40);
    // The wait ends on the state of the box, not of the manager, so it passes only when the answer
    // has travelled on to the open panel without reopening it.
    ASSERT_TRUE(ConnectedBag::Deliver(pb::ID_S2C_HUOYUEDU_REWARD_RESPONSE, answer.SerializeAsString(),
                                      [&] { return panel->box(1)->state == UIBoxAward::Claimed; }));
    EXPECT_EQ(States(), (std::vector<int>{-1, -1, 1, 0, 0}));

    // Claimed: the return code's text; locked: its awards in the box tips at the box.
    EventLog notices({107});
    panel->box(0)->OnBoxBtnClick();
    ASSERT_EQ(notices.log.size(), 1u);
    EXPECT_EQ(notices.log[0].args.at(0), "already claimed");
    auto* tips = Singleton<ItemTipsManager>::GetInstance();
    // An unusual position, so that the tips can match it only by taking it from the box. Box 4 is
    // the record of 100, whose "2001,5;2002,2" gives the two awards expected below.
    panel->box(4)->transform()->SetPosition({3.0f, 4.0f, 0.0f});
    panel->box(4)->OnBoxBtnClick();
    EXPECT_TRUE(tips->boxTipsShown);
    EXPECT_EQ(tips->boxPosition, engine::Vector3(3.0f, 4.0f, 0.0f));
    EXPECT_EQ(panel->box(4)->awards.size(), 2u);
    // Asks for two requests and expects one: the claim for 40 sent earlier is still counted, so a
    // size of 1 means the two later taps added none.
    EXPECT_EQ(Sent(pb::ID_C2S_HUOYUEDU_REWARD_REQUEST, 2).size(), 1u) << "neither sends a claim";
}

// Same data with a configured maximum of 0, the one case where the bar has no valid divisor.
class ActivitiesPanelWithoutMaximumTest : public ActivitiesPanelTest {
protected:
    int MaxLiveness() const override { return 0; }
};

// Liveness is still 65 here, so dividing by the maximum would give infinity; the bar has to read 0
// instead.
TEST_F(ActivitiesPanelWithoutMaximumTest, TheBarStaysEmpty) {
    Show({});
    EXPECT_FLOAT_EQ(panel->bar()->value(), 0.0f);
}

// The first argument is an activity id for the detail panel and the second a category id. Both are
// optional, and they are judged independently of each other.
TEST_F(ActivitiesPanelTest, OpeningArgumentsPickTheDetailAndTheCategoryAndTheBackStackKeepsTheCategory) {
    // The detail panel is configured, so its opening keeps its arguments.
    testing::UiPanelFixture panels;
    engine::GameObject* detail = engine::GameObject::Create(ActivityManager::ActivityDetailPanelName);
    detail->SetActive(false);
    detail->AddComponent<UIPanelBase>();
    panels.Panel(ActivityManager::ActivityDetailPanelName, 1);
    panels.Object(ActivityManager::ActivityDetailPanelName, detail);
    panels.InitManager();
    // Reads the arguments stored with the detail panel's info. One that is not a string becomes
    // "?", so a wrong type fails the comparison instead of dereferencing null.
    auto detailArgs = [] {
        std::vector<std::string> texts;
        if (const auto* info = SingleBase<ZtUIManager>::GetInstance()->GetPanelInfo(ActivityManager::ActivityDetailPanelName))
            for (const runtime::Box& arg : info->args) texts.push_back(arg.Get<std::string>() ? *arg.Get<std::string>() : "?");
        return texts;
    };
    struct Case {
        std::vector<std::string> args;
        bool detail;
        int category;
    };
    // No arguments give the first category. "101" opens the detail of Caves. "x" is no id, so no
    // detail opens, yet the second argument still picks Weekly. "104" with "77" opens Arena's
    // detail but falls back to Daily, although Arena itself is listed under Weekly.
    for (const Case& c : std::vector<Case>{{{}, false, Daily},
                                           {{std::to_string(Caves)}, true, Daily},
                                           {{"x", std::to_string(Weekly)}, false, Weekly},
                                           {{std::to_string(Arena), "77"}, true, Daily}}) {  // unknown category: row 0
        SCOPED_TRACE(c.args.empty() ? std::string("none") : c.args[0]);
        // Hides the detail left by the previous case; otherwise a case that expects none would
        // find the old one still shown.
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ActivityManager::ActivityDetailPanelName, false);
        Show(c.args);
        EXPECT_EQ(Shown(ActivityManager::ActivityDetailPanelName), c.detail);
        if (c.detail) {
            // Just the activity id is handed on: for "104" and "77" the detail receives "104"
            // alone.
            EXPECT_EQ(detailArgs(), std::vector<std::string>{c.args[0]});
        }
        EXPECT_EQ(panel->categoryId, c.category);
    }
    EXPECT_NE(Row(Caves), nullptr);

    // A category's red point: some activity of it has new data.
    activities->GetActivityInfo(Dungeon)->hasNewData = true;
    // Reopening redraws the category rows with the flag set above. Dungeon belongs to Daily, so
    // the first row gets the red point and the second does not.
    Show({});
    auto* daily = panel->categoryList()->GetInstance<UICategoryItem>(0);
    EXPECT_TRUE(daily->redPoint()->activeSelf());
    EXPECT_FALSE(panel->categoryList()->GetInstance<UICategoryItem>(1)->redPoint()->activeSelf());
    EXPECT_EQ(ObjectCommon::GetChildUISprite(daily->gameObject(), UICategoryItem::SelectPath)->spriteName(), "daily_on");
    EXPECT_EQ(ObjectCommon::GetChildUISprite(daily->gameObject(), UICategoryItem::DefaultPath)->spriteName(), "daily_off");

    // A category row's selection shows its activities; the back stack reopens it without the detail.
    panel->categoryList()->GetInstance<UICategoryItem>(1)->OnClick();
    EXPECT_EQ(panel->categoryId, Weekly);
    EXPECT_NE(Row(Arena), nullptr);
    EXPECT_EQ(Row(Caves), nullptr);
    EXPECT_TRUE(panel->categoryList()->GetInstance<UICategoryItem>(1)->selectedMark()->activeSelf());
    // Rollback data has the same two places as the opening arguments, so it can be fed straight
    // back into Show.
    runtime::BoxArray rollback;
    panel->GetRollbackData(rollback);
    std::vector<std::string> texts;
    for (const runtime::Box& arg : rollback) texts.push_back(*arg.Get<std::string>());
    EXPECT_EQ(texts, (std::vector<std::string>{"", std::to_string(Weekly)}));
    // Hidden beforehand, so that a detail found afterwards could only come from the reopening.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ActivityManager::ActivityDetailPanelName, false);
    Show(texts);
    EXPECT_EQ(panel->categoryId, Weekly);
    EXPECT_FALSE(Shown(ActivityManager::ActivityDetailPanelName));
}

// Level is checked before state: a row below its open level shows the closed look, whatever its
// data says, while the other states share the open look and differ in button, mark and time
// colour.
TEST_F(ActivitiesPanelTest, RowsShowTheirStateAndTheLevelBelowWhichTheyStayClosed) {
    Show({});
    struct Case {
        int state;
        bool go, finished;
        engine::Color time;
    };
    // The order is deliberate: the finished case follows the red one, so it also checks that a
    // reused row returns to its prefab colour. A row that is not open yet keeps its go button.
    for (const Case& c : std::vector<Case>{{ActivityInfo::StateOpen, true, false, Green},
                                           {ActivityInfo::StateNotOpen, true, false, engine::Color::red()},
                                           {ActivityInfo::StateFinished, false, true, Green}}) {
        SCOPED_TRACE(c.state);
        activities->GetActivityInfo(Caves)->state = c.state;
        activities->GetActivityInfo(Caves)->hasNewData = true;
        // Announces the changed data as the panel expects it; the row is fetched after the frame,
        // once the refresh has run.
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(UIactivities_panel::ActivityDataEvent, true, 0.0f);
        frames.Step();
        UIActivityItem* row = Row(Caves);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->openObject()->activeSelf());
        EXPECT_FALSE(row->notOpenObject()->activeSelf());
        EXPECT_TRUE(row->redPoint()->activeSelf());
        EXPECT_EQ(row->goButton()->activeSelf(), c.go);
        EXPECT_EQ(row->finishedMark()->activeSelf(), c.finished);
        EXPECT_EQ(row->timeLabel()->color(), c.time);
    }
    // The flag is set here too, to show that a closed row hides its red point even with new data.
    activities->GetActivityInfo(HighLevel)->hasNewData = true;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(UIactivities_panel::ActivityDataEvent, true, 0.0f);
    frames.Step();
    UIActivityItem* closed = Row(HighLevel);
    ASSERT_NE(closed, nullptr);
    EXPECT_FALSE(closed->openObject()->activeSelf()) << "no time below the open level";
    EXPECT_TRUE(closed->notOpenObject()->activeSelf());
    EXPECT_EQ(closed->levelLabel()->text(), "opens at 99");
    EXPECT_FALSE(closed->goButton()->activeSelf());
    EXPECT_FALSE(closed->redPoint()->activeSelf());

    // Go runs the activity's own action: this one enters its dungeon.
    Row(Dungeon)->OnGoClick();
    auto entries = Sent(pb::ID_SCENE_ENTER_DUNGEON_REQUEST, 1);
    ASSERT_EQ(entries.size(), 1u);
    pb::PBMsgC2SEnterDungeonRequest entry;
    ASSERT_TRUE(entry.ParseFromString(entries[0].body));
    EXPECT_EQ(entry.scene_id(), 950);
    Row(Caves)->OnClick();
    EXPECT_TRUE(Shown(ActivityManager::ActivityDetailPanelName));
}

// The anchored widget stands 4 to 24 units right of the name: drawing a row
// places it against the name just drawn, before any frame runs.
TEST_F(ActivitiesPanelTest, ARowPlacesItsAnchoredWidgetAgainstTheNameItJustDrew) {
    Show({});
    UIActivityItem* row = Row(Caves);
    ASSERT_NE(row, nullptr);
    UILabel* name = row->nameLabel();
    UIWidget* anchored = row->anchoredWidget();
    ASSERT_NE(name, nullptr);
    ASSERT_NE(anchored, nullptr);
    // The name is emptied and made to size itself to its text, so the anchor target changes width
    // within the redraw itself. A widget placed before the name is drawn would end up at the old
    // edge.
    name->set_text("");
    name->set_bitmapFont(testing::FontBuilder::Monospace(16, 8, 16));
    name->set_overflowMethod(UILabel::ResizeFreely);
    // A relative value of 1 means the right edge of the name. Offsets of 4 and 24 from that same
    // edge give the widget a width of 20, whatever the name's length.
    anchored->leftAnchor.Set(name->transform(), 1.0f, 4.0f);
    anchored->rightAnchor.Set(name->transform(), 1.0f, 24.0f);

    // Called directly, with no frame stepped afterwards, so the placement has to be complete when
    // it returns.
    row->OnInitItem();
    ASSERT_EQ(name->text(), "caves");
    EXPECT_EQ(name->width(), 40) << "five 8-unit glyphs";
    engine::Transform* space = row->transform();
    // Corner 2 is the top right and corner 0 the bottom left. Both are converted to the row's
    // space, so a scale on the window does not affect the offset of 4.
    const float nameRight = space->InverseTransformPoint(name->worldCorners()[2]).x;
    EXPECT_FLOAT_EQ(space->InverseTransformPoint(anchored->worldCorners()[0]).x, nameRight + 4.0f);
    EXPECT_EQ(anchored->width(), 20);
}

}  // namespace
}  // namespace zt
