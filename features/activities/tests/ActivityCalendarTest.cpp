/*
 * Tests the weekly calendar and the activity detail panel over a loopback server, with both panels
 * built from plain game objects instead of a prefab. SetUp installs the activities and calendar
 * configs, adds a player of level 30 and connects; a test then builds the panel it needs and
 * drives it with Open and Close. Calendar rows return to a pool on closing and are taken from it
 * on opening, while reminders live in the ActivityManager singleton and so outlast both. Server
 * time is static and is reset in TearDown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "features/activities/ActivityManager.h"
#include "features/activities/UIactivitycalendar_panel.h"
#include "features/activities/UIactivities_panel.h"
#include "features/activities/UIactivitydetail_panel.h"
#include "features/items/tests/BagTestSupport.h"
#include "net/NetHandlerRegister.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "testing/ActivityFixture.h"
#include "testing/ActivityPanelFixture.h"
#include "testing/ActivityPlayFixture.h"
#include "testing/CodeItemSlot.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/widgets/UIButton.h"
#include "ui/UIListView.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

// The weekly calendar (day tabs, entries, reminders, pooled rows) and the
// activity details (texts, awards, the go button) over the loopback server.
namespace zt {
namespace {

using C = UIactivitycalendar_panel;
using D = UIactivitydetail_panel;
using testing::CodeChild;
constexpr int Caves = 101, HighLevel = 102, Arena = 103;

// The helpers build panels inactive, so a test must call Open before it reads rows or labels.
class ActivityCalendarTest : public bagtest::ConnectedBag {
protected:
    void SetUp() override {
        testing::RegisterWindowScripts();
        auto items = bagtest::StandardItems();
        testing::ActivitiesConfigSpec config;
        // Caves lists seven awards to overflow the five slots of the detail panel, HighLevel two
        // to leave some empty. HighLevel also has a runnable event, so its open level of 99 is
        // what must stop it.
        config.activities = {
            {.id = Caves, .name = "caves", .joinTimes = 2, .liveness = 10, .event = "9:950",
             .award = "2001,1;2002,2;2001,3;2002,4;2001,5;2002,6;2001,7", .icon = "caves_icon", .description = "dig deep"},
            {.id = HighLevel, .name = "high", .openLevel = 99, .joinTimes = 1, .event = "9:951", .award = "2001,1;2002,2"},
            {.id = Arena, .name = "arena", .joinTimes = 1}};
        items.Object(ActivityManager::ConfigName, "ConfActivitiesConfig", testing::ActivitiesConfigBytes(config));
        // An inner list is one day, Monday first. The leading number identifies the entry and is
        // also its reminder id, so the two entries for Caves, 1 and 5, can be switched separately.
        // The eighth list lies past the week.
        items.Object(ActivityManager::CalendarName, "ConfActivityCalendar",
                     testing::ActivityCalendarBytes({{{1, Caves, "caves", "10:00"}, {2, Arena, "arena", "12:00"},
                                                      {3, HighLevel, "high", "20:00"}},
                                                     {{4, Arena, "arena", "18:00"}, {5, Caves, "caves", "21:00"}},
                                                     {}, {}, {}, {}, {},
                                                     {{6, Arena, "beyond the week", "00:00"}}}));
        items.Install();
        testing::AddLocalPlayer(30);
        NetHandlerRegister::RegisterAllHandler();
        Connect();
    }
    // The server time is static and would carry a chosen weekday into the next test.
    void TearDown() override {
        TimeManager::setServerTime(0);
        ConnectedBag::TearDown();
    }

    // Builds the calendar with one tab and one grid per day, numbered from 0. The row template is
    // inactive, so it does not show up as an entry itself.
    static C* BuildCalendar() {
        engine::GameObject* root = engine::GameObject::Create(UIactivities_panel::CalendarPanelName);
        root->SetActive(false);
        CodeChild(root, C::ExitBtnPath);
        engine::GameObject* row = CodeChild(root, C::TemplatePath);
        CodeChild(row, UICalendarItem::NamePath)->AddComponent<UILabel>();
        CodeChild(row, UICalendarItem::TimePath)->AddComponent<UILabel>();
        CodeChild(row, UICalendarItem::TogglePath)->AddComponent<UIToggle>();
        row->AddComponent<UICalendarItem>();
        row->SetActive(false);
        engine::GameObject* tabs = CodeChild(root, "Tabs");
        tabs->AddComponent<UITabGroup>();
        engine::GameObject* days = CodeChild(root, "Days");
        for (int i = 0; i < C::DayCount; ++i) {
            CodeChild(tabs, runtime::Format("Tab{0}", i))->AddComponent<UITab>();
            CodeChild(days, runtime::Format("Grid{0}", i))->AddComponent<UIGrid>();
        }
        return root->AddComponent<C>();
    }

    // Builds the detail panel. The award slots are named from Item1 upwards, while award(i) counts
    // from 0.
    static D* BuildDetail() {
        engine::GameObject* root = engine::GameObject::Create(ActivityManager::ActivityDetailPanelName);
        root->SetActive(false);
        CodeChild(root, D::GoBtnPath)->AddComponent<UIButton>();
        CodeChild(root, D::ExitBtnPath);
        CodeChild(root, D::IconPath)->AddComponent<UISprite>();
        for (const char* label : {D::NamePath, D::TimePath, D::JoinPath, D::ConditionPath, D::DescriptionPath, D::LivenessPath})
            CodeChild(root, label)->AddComponent<UILabel>();
        engine::GameObject* awards = CodeChild(root, "Awards");
        for (int i = 1; i <= D::AwardCount; ++i) testing::CodeItemSlot(CodeChild(awards, runtime::Format("Item{0}", i)));
        return root->AddComponent<D>();
    }
    // Sets the arguments while the panel is inactive, then activates it. A panel that is already
    // open has to go through Close first, since activating it again would change nothing.
    void Open(UIPanelBase* panel, std::vector<std::string> texts = {}) {
        panel->args.clear();
        for (std::string& text : texts) panel->args.emplace_back(std::move(text));
        panel->gameObject()->SetActive(true);
        frames.Step();
    }
    void Close(UIPanelBase* panel) {
        panel->gameObject()->SetActive(false);
        frames.Step();
    }
    // Takes days after that Sunday: 1 gives Monday the 21st, 6 Saturday the 26th. Noon keeps the
    // time well away from a change of date.
    static void ServerDay(int day) {  // 2026-12-20 was a Sunday
        TimeManager::setServerTime(TimeManager::ConvertDateTimeInt(runtime::DateTime(2026, 12, 20 + day, 12, 0, 0)));
    }
    // The rows shown per day as "name time" texts, and every row object made.
    static std::vector<std::vector<std::string>> Shown(const C* calendar) {
        // Starts with an empty list for each day, so days without entries compare equal to {} even
        // if the map has no key for them.
        std::vector<std::vector<std::string>> shown(C::DayCount);
        for (const auto& [day, rows] : calendar->itemsByDay)
            for (const auto& row : rows) shown[static_cast<std::size_t>(day)].push_back(row->nameLabel()->text() + " " + row->timeLabel()->text());
        return shown;
    }
    // Counts the children of the grids, not the rows in use, so a row created where a pooled one
    // should have been reused raises the number.
    static int RowsMade(const C* calendar) {
        int made = 0;
        for (int i = 0; i < C::DayCount; ++i) made += calendar->grid(i)->transform()->childCount();
        return made;
    }
    static ActivityManager* Activities() { return Singleton<ActivityManager>::GetInstance(); }
};

TEST_F(ActivityCalendarTest, CalendarOpensOnTheServerWeekdayAndLaysOutTheWeek) {
    struct Case {
        const char* name;
        int day;  // days after a Sunday
        int tab;
    };
    // Weekdays counted from Sunday have to be turned into tabs counted from Monday. Sunday is the
    // wrap-around: day 0 belongs to the last tab, 6, while Monday and Saturday move down by one.
    for (const Case& c : {Case{"Sunday", 0, 6}, Case{"Monday", 1, 0}, Case{"Saturday", 6, 5}}) {
        SCOPED_TRACE(c.name);
        ServerDay(c.day);
        C* calendar = BuildCalendar();
        Open(calendar);
        for (int i = 0; i < C::DayCount; ++i) EXPECT_EQ(calendar->tab(i)->selected(), i == c.tab) << i;
        // Destroys the calendar and steps a frame, so the next case starts with a new one.
        engine::Object::Destroy(calendar->gameObject());
        frames.Step();
    }
    C* calendar = BuildCalendar();
    Open(calendar);
    const std::vector<std::vector<std::string>> expected = {
        {"caves 10:00", "arena 12:00", "high 20:00"}, {"arena 18:00", "caves 21:00"}, {}, {}, {}, {}, {}};
    EXPECT_EQ(Shown(calendar), expected) << "the eighth day record is laid out nowhere";
    // Three entries on Monday and two on Tuesday; the eighth list adds no row.
    EXPECT_EQ(RowsMade(calendar), 5);
}

// Reminder ids are changed both through the toggles and directly in the manager, to check that the
// two agree.
TEST_F(ActivityCalendarTest, RowsArePooledAcrossOpeningsAndRemindersAreASet) {
    Activities()->AddPushId(2);
    C* calendar = BuildCalendar();
    Open(calendar);
    UICalendarItem* arena = calendar->itemsByDay.at(0).at(1).get();
    EXPECT_TRUE(arena->toggle()->value()) << "a reminder set before shows on";
    EXPECT_FALSE(calendar->itemsByDay.at(0).at(0)->toggle()->value());

    UICalendarItem* caves = calendar->itemsByDay.at(0).at(0).get();
    caves->toggle()->set_value(true);
    caves->OnToggleChange();  // a second change that agrees
    EXPECT_TRUE(Activities()->GetPushState(1));
    // A single removal has to be enough: had the repeated change stored id 1 twice, one copy would
    // be left and the state would still be on.
    Activities()->RemovePushId(1);
    EXPECT_FALSE(Activities()->GetPushState(1)) << "turned on twice, it was kept once";
    arena->toggle()->set_value(false);
    EXPECT_FALSE(Activities()->GetPushState(2));

    // Closing must hand back the five rows and opening must use them up. Several rounds would
    // reveal a pool that grows or loses rows over time.
    for (int round = 0; round < 3; ++round) {
        Close(calendar);
        EXPECT_EQ(calendar->spareItems.size(), 5u);
        Open(calendar);
        EXPECT_TRUE(calendar->spareItems.empty());
        EXPECT_EQ(RowsMade(calendar), 5) << "reopening reuses the rows";
    }
    // A pooled row takes its new entry's reminder state, not its old one's.
    Activities()->AddPushId(5);
    // Ids 1 and 2 have been removed by now, so 5 is the sole reminder. A row may come back for a
    // different entry, hence the check below goes by entryIndex and not by position.
    Close(calendar);
    Open(calendar);
    for (const auto& [day, rows] : calendar->itemsByDay)
        for (const auto& row : rows) EXPECT_EQ(row->toggle()->value(), row->entryIndex == 5) << row->entryIndex;
}

TEST_F(ActivityCalendarTest, DetailsShowTheActivityAndItsFirstFiveAwards) {
    D* detail = BuildDetail();
    Open(detail, {std::to_string(Caves)});
    EXPECT_EQ(detail->label(D::NamePath)->text(), "caves");
    // No joins yet out of two. The liveness total below is the 10 per join times those two joins,
    // hence "0/20".
    EXPECT_EQ(detail->label(D::JoinPath)->text(), "0/2");
    EXPECT_EQ(detail->label(D::LivenessPath)->text(), "0/20");
    EXPECT_EQ(detail->label(D::DescriptionPath)->text(), "dig deep");
    EXPECT_EQ(detail->gameObject()->transform()->Find(D::IconPath)->gameObject()->GetComponent<UISprite>()->spriteName(),
              "caves_icon");
    EXPECT_TRUE(detail->goButton()->isEnabled());
    for (int i = 0; i < D::AwardCount; ++i) EXPECT_TRUE(detail->award(i)->gameObject()->activeSelf()) << i;

    // The same panel is reused, so the three slots that Caves filled beyond HighLevel's two awards
    // have to be hidden again.
    Close(detail);
    Open(detail, {std::to_string(HighLevel)});
    EXPECT_EQ(detail->label(D::NamePath)->text(), "high");
    EXPECT_FALSE(detail->goButton()->isEnabled()) << "above the player's level";
    std::vector<bool> shown;
    for (int i = 0; i < D::AwardCount; ++i) shown.push_back(detail->award(i)->gameObject()->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false}));

    // One id parses but is not configured, the other does not parse. Either way the panel keeps
    // the activity it showed before, not an empty page.
    for (const char* unknown : {"4242", "not a number"}) {
        Close(detail);
        Open(detail, {unknown});
        EXPECT_EQ(detail->label(D::NamePath)->text(), "high") << unknown;
        EXPECT_EQ(detail->activity, Activities()->GetActivityInfo(HighLevel));
    }
}

TEST_F(ActivityCalendarTest, GoRunsTheActivityOnlyFromItsOpenLevel) {
    D* detail = BuildDetail();
    Open(detail, {std::to_string(HighLevel)});
    // Calls the handler directly, past the disabled button, so the level check must also hold in
    // the handler.
    detail->OnGoClick();
    Close(detail);
    Open(detail, {std::to_string(Caves)});
    detail->OnGoClick();
    // The refused click came first: had it gone through, the first entry would carry scene 951
    // instead of 950.
    const auto entries = Sent(pb::ID_SCENE_ENTER_DUNGEON_REQUEST, 1);
    ASSERT_EQ(entries.size(), 1u) << "only the reachable activity enters";
    pb::PBMsgC2SEnterDungeonRequest entry;
    entry.ParseFromString(entries[0].body);
    EXPECT_EQ(entry.scene_id(), 950);
}

}  // namespace
}  // namespace zt
