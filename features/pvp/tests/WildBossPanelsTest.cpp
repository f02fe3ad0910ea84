/*
 * Runs the wild-boss windows on widget trees built by hand and feeds WildBossManager by calling
 * its handlers with protobuf rows, while a loopback server records the requests sent. SetUp
 * installs the configuration first, then the panels, the connection and the texts, and starts the
 * manager last. A test opens a window, hands the manager its data and reads the widgets back,
 * often with no frame in between, because the windows redraw as the data arrives. Two bosses, Ogre
 * and Wyrm, recur throughout, and time advances only where the line list has to slide.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "features/activities/ActivityManager.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pvp/UIDamageStatePanel.h"
#include "features/pvp/UIWildBossDamagePanel.h"
#include "features/pvp/UIWildBossPanel.h"
#include "features/pvp/WildBossManager.h"
#include "features/pvp/tests/PvpTestSupport.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/task_activity.pb.h"
#include "testing/ActivityFixture.h"
#include "testing/WildBossFixture.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/UILabel.h"
#include "world/ai/AIController.h"

// The wild-boss window with its boss and line rows, the damage window and
// the HUD's damage entry.
namespace zt::wildbosstest {
namespace {

using pvptest::Child;
using pvptest::UI;
using Window = UIWildBossPanel;
using BossRow = UIWildBossItem;
using LineRow = UIWildBossLineItem;
using Damage = UIWildBossDamagePanel;

// One opening case below spells Wyrm's id out as text, " 302", so the two have to change together.
constexpr int Ogre = 301, Wyrm = 302;

WildBossManager* Bosses() { return SingleBase<WildBossManager>::GetInstance(); }

std::string TextOf(engine::GameObject* root, const std::string& path) {
    UILabel* label = Child(root, path)->GetComponent<UILabel>();
    return label ? label->text() : "<none>";
}

void Click(engine::GameObject* object) { ZtUIEventListener::Get(object)->Click(); }

// A list whose row template carries `build`'s widgets and the row script T.
template <class T>
void RowList(engine::GameObject* root, const char* path, const std::function<void(engine::GameObject*)>& build) {
    // The build callback runs before the script T is added, so the script finds its widgets
    // whenever it looks them up. The row is switched off because it serves only as the template
    // for the list's instances.
    auto* list = Child(root, path)->AddComponent<UIListView>();
    engine::GameObject* row = Child(root, std::string(path) + "/Row");
    build(row);
    row->AddComponent<T>();
    row->SetActive(false);
    list->itemTemplate = row;
}

// The player's own row and the rows of the ranking use the same paths, so one builder serves both.
void DamageWidgets(engine::GameObject* root) {
    for (const char* path : {Damage::RankPath, Damage::NamePath, Damage::PercentPath})
        Child(root, path)->AddComponent<UILabel>();
    Child(root, Damage::RankSpritePath)->AddComponent<UISprite>();
    Child(root, Damage::BarPath)->AddComponent<UIProgressBar>();
}

// Packs the specs, in the order given, into the repeated field that OnInitWildBossData takes.
google::protobuf::RepeatedPtrField<pb::PBWildBossData> Data(const std::vector<testing::WildBossLineSpec>& rows) {
    google::protobuf::RepeatedPtrField<pb::PBWildBossData> list;
    for (const auto& row : rows) *list.Add() = testing::WildBossLine(row);
    return list;
}

class WildBossPanelsTest : public pvptest::PvpTest {
protected:
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        items.Item({.id = 1, .family = 2, .type = 202, .name = "silver"})
            .Item({.id = 2001, .family = 3, .type = 301, .name = "Potion"});
        testing::WildBossConfigSpec config{.distance = 20, .ruleId = 7};
        // Several checks lean on these values: the position 5, 1, 7 is where a line change walks
        // to, and the style ff0000 is the red of Ogre's name, Color(1, 0, 0, 1). Scenes 10 and 11
        // get no configuration of their own, so the scene name stays empty.
        config.items = {{.bossId = Ogre, .sceneId = 10, .x = 5, .y = 1, .z = 7, .icon = "ogre", .weight = 1,
                         .style = "ff0000"},
                        {.bossId = Wyrm, .sceneId = 11, .icon = "wyrm", .weight = 2}};
        testing::AddObject(items, testing::WildBossConfigObject(config));
        // The name and level shown in the window come from these rows, not from the wild-boss
        // configuration: level 50 reads "50Lv".
        testing::AddBossSheetRow(items, Ogre, "Ogre", 50);
        testing::AddBossSheetRow(items, Wyrm, "Wyrm", 60);
        testing::ActivitiesConfigSpec activities;
        // The reminder test reads its mark from this activity, and without the entry Activity()
        // would have nothing to return.
        activities.activities = {{.id = WildBossManager::WildBossActivityId, .joinTimes = 1}};
        items.Object(ActivityManager::ConfigName, "ConfActivitiesConfig", testing::ActivitiesConfigBytes(activities));
        items.Install();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        window = AddPanel<Window>(Window::PanelName, [](engine::GameObject* root) {
            RowList<BossRow>(root, Window::BossListPath, [](engine::GameObject* row) {
                for (const char* path : {BossRow::NamePath, BossRow::LevelPath, BossRow::StatePath})
                    Child(row, path)->AddComponent<UILabel>();
                Child(row, BossRow::IconPath)->AddComponent<UISprite>();
                // The selection frame and the reminder dot need no widget, since the tests look
                // only at whether they are active.
                Child(row, BossRow::SelectPath);
                Child(row, BossRow::DotPath);
            });
            auto* slide = Child(root, Window::LineTweenPath)->AddComponent<TweenPosition>();
            // The slide covers 300 units in half a second, about five frames at the 0.1 second
            // steps of the slide test. It starts disabled so that it does not play before the
            // window asks for it.
            slide->from = engine::Vector3::zero();
            slide->to = engine::Vector3(300, 0, 0);
            slide->duration = 0.5f;
            slide->SetEnabled(false);
            RowList<LineRow>(root, Window::LineListPath, [](engine::GameObject* row) {
                Child(row, LineRow::LinePath)->AddComponent<UILabel>();
                Child(row, LineRow::DeadPath)->AddComponent<UILabel>();
                Child(row, LineRow::IconPath)->AddComponent<UISprite>();
                Child(row, LineRow::HpPath)->AddComponent<UIProgressBar>();
            });
            for (const char* path : {Window::NamePath, Window::LevelPath, Window::ScenePath, Window::LineCountPath,
                                     Window::FlushTimePath})
                Child(root, path)->AddComponent<UILabel>();
            // These award paths count from 0, up to AwardSlots - 1.
            for (int i = 0; i < Window::AwardSlots; ++i)
                Child(root, runtime::Format(Window::AwardPathFormat, i))->AddComponent<UIItemNormalScr>();
            for (const char* path : {Window::TipsPath, Window::HidePath, Window::ExitPath, Window::GotoPath})
                Child(root, path);
        });
        damage = AddPanel<Damage>(Damage::PanelName, [](engine::GameObject* root) {
            Child(root, Damage::ExitPath);
            Child(root, Damage::TitlePath)->AddComponent<UILabel>();
            DamageWidgets(Child(root, Damage::MyRankPath));
            RowList<UIDamageBar>(root, Damage::ListPath, DamageWidgets);
        });
        panels.InitManager();
        // The handlers are in place before the connection opens, so no message can arrive ahead of
        // them.
        NetHandlerRegister::RegisterAllHandler();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        hero = pvptest::AddHero();
        auto* texts = StaticStringMgr::GetInstance();
        // These pieces are joined to values in different places: "Lv" and " line" follow their
        // number, as in "50Lv" and "3 line", while "role " goes before the name. In the alive
        // text, {0} is the number of living lines and {1} the number of lines.
        texts->AddStaticString(Window::LevelWordGroup, Window::LevelWordKey, "Lv");
        texts->AddStaticString(WildBossManager::TextGroup, LineRow::LineWordKey, " line");
        texts->AddStaticString(WildBossManager::TextGroup, WildBossManager::AliveLinesKey, "alive {0}/{1}");
        texts->AddStaticString(WildBossManager::TextGroup, WildBossManager::RoleLabelKey, "role ");
        // Init runs last, once the configuration, the connection and the texts it may draw on
        // exist.
        Bosses()->Init();
    }
    // The args are passed on to the panel, which may find a boss id in them. Waiting at zero time
    // keeps the tween and any timers still.
    void Open(const std::string& name, const runtime::BoxArray& args = {}) {
        UI()->ShowPanel(name, true, {}, args);
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return UI()->IsPanelShown(name); }, testing::LoopbackWait, 0.0f));
        frames.StepFrames(2, 0.0f);
    }
    // The window open (with `args`) and answered with Ogre on lines 1 and 2 and Wyrm on line 1.
    void OpenAnswered(const runtime::BoxArray& args = {}) {
        Open(Window::PanelName, args);
        // State 2 is a living line and state 4 a dead one, so Ogre has 1 line alive out of 2.
        Bosses()->OnInitWildBossData(Data({{.bossId = Ogre, .lineId = 1, .state = 2, .curHp = 30, .maxHp = 120, .sceneId = 10},
                                           {.bossId = Ogre, .lineId = 2, .state = 4, .sceneId = 10},
                                           {.bossId = Wyrm, .lineId = 1, .state = 2, .sceneId = 11}}));
        frames.StepFrames(2, 0.0f);
    }
    UIListView* List(const char* path) { return Child(window, path)->GetComponent<UIListView>(); }
    // The index is the row's place in the drawn list, not a boss id or a line number.
    template <class T>
    T* RowAt(engine::GameObject* root, const char* path, int index) {
        return Child(root, path)->GetComponent<UIListView>()->GetInstance<T>(index);
    }
    int SelectedBoss() const { return window->GetComponent<Window>()->selectedBossId; }
    ActivityInfo* Activity() { return Singleton<ActivityManager>::GetInstance()->GetActivityInfo(WildBossManager::WildBossActivityId); }

    engine::GameObject* window = nullptr;
    engine::GameObject* damage = nullptr;
    UserEntity* hero = nullptr;
};

TEST_F(WildBossPanelsTest, OpeningAsksForTheBossesAndSelectsTheNamedBossOrElseTheFirst) {
    struct Case {
        runtime::BoxArray args;
        int selected;
        const char* why;
    };
    // A leading space does not stop the id from being read. The last two cases fail in different
    // ways, one as a number that matches no boss and one as text that is no number, and both fall
    // back to the first row.
    const Case cases[] = {
        {{}, Ogre, "no argument: the first row"},
        {{runtime::Box(std::string(" 302"))}, Wyrm, "the named boss"},
        {{runtime::Box(std::string("999"))}, Ogre, "a boss not in the data: the first row"},
        {{runtime::Box(std::string("abc"))}, Ogre, "no number: the first row"},
    };
    std::size_t asked = 0;
    for (const Case& c : cases) {
        OpenAnswered(c.args);
        // The server keeps its requests across the loop, so the opening in each pass has to push
        // the count past what was seen before.
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return server.ReceivedAs<pb::PBMsgC2SWildBossDataRequest>(
                                                                   pb::ID_C2S_WILD_BOSS_DATA_REQUEST)
                                                                   .size() > asked; },
                                       testing::LoopbackWait, 0.0f))
            << c.why;
        ++asked;
        EXPECT_EQ(SelectedBoss(), c.selected) << c.why;
        // Ogre is drawn at 0 and Wyrm at 1, so 1 - index is the other row. Checking both shows
        // that the old highlight goes out as the new one comes on.
        const int index = c.selected == Ogre ? 0 : 1;
        EXPECT_TRUE(Child(RowAt<BossRow>(window, Window::BossListPath, index)->gameObject(), BossRow::SelectPath)->activeSelf())
            << c.why;
        EXPECT_FALSE(Child(RowAt<BossRow>(window, Window::BossListPath, 1 - index)->gameObject(), BossRow::SelectPath)
                         ->activeSelf())
            << c.why;
        // Closing the window makes the next case a fresh opening. The pass after Wyrm expects Ogre
        // again, so a selection does not outlive the window.
        UI()->ShowPanel(Window::PanelName, false);
        frames.StepFrames(2, 0.0f);
    }

    // The details and rows of the first boss.
    OpenAnswered();
    EXPECT_EQ(TextOf(window, Window::NamePath), "Ogre");
    EXPECT_EQ(TextOf(window, Window::LevelPath), "50Lv");
    // The detail label has the bare count, while the row below puts the same numbers through the
    // "alive {0}/{1}" text.
    EXPECT_EQ(TextOf(window, Window::LineCountPath), "1/2");
    EXPECT_EQ(TextOf(window, Window::ScenePath), "") << "a scene without configuration";
    engine::GameObject* ogreRow = RowAt<BossRow>(window, Window::BossListPath, 0)->gameObject();
    EXPECT_EQ(TextOf(ogreRow, BossRow::StatePath), "alive 1/2");
    EXPECT_EQ(Child(ogreRow, BossRow::IconPath)->GetComponent<UISprite>()->spriteName(), "ogre");
    EXPECT_EQ(Child(ogreRow, BossRow::NamePath)->GetComponent<UILabel>()->color(), engine::Color(1, 0, 0, 1));

    // A data refresh keeps the boss the player picked.
    Click(RowAt<BossRow>(window, Window::BossListPath, 1)->gameObject());
    EXPECT_EQ(SelectedBoss(), Wyrm);
    Bosses()->OnInitWildBossData(Data({{.bossId = Ogre, .lineId = 1, .state = 2}, {.bossId = Wyrm, .lineId = 1, .state = 2}}));
    EXPECT_EQ(SelectedBoss(), Wyrm);
    EXPECT_EQ(TextOf(window, Window::NamePath), "Wyrm");
}

TEST_F(WildBossPanelsTest, TheLinesSlideInAndOutAndTheHideButtonShowsOnlyWhileTheyAreIn) {
    OpenAnswered();
    Window* panel = window->GetComponent<Window>();
    engine::GameObject* hide = Child(window, Window::HidePath);
    EXPECT_TRUE(panel->linesHidden);
    EXPECT_FALSE(hide->activeSelf()) << "the lines start out";
    Click(Child(window, Window::GotoPath));
    // The frames carry 0.1 seconds here because the slide needs time to run; on the held clock
    // linesHidden would never change.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !panel->linesHidden; }, testing::LoopbackWait, 0.1f));
    EXPECT_TRUE(hide->activeSelf());
    Click(hide);
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return panel->linesHidden; }, testing::LoopbackWait, 0.1f));
    EXPECT_FALSE(hide->activeSelf());
}

TEST_F(WildBossPanelsTest, UpToFourRewardsShowAndTheSlotsPastThemHide) {
    auto shown = [&] {
        std::vector<bool> slots;
        for (int i = 0; i < Window::AwardSlots; ++i)
            slots.push_back(Child(window, runtime::Format(Window::AwardPathFormat, i))->activeSelf());
        return slots;
    };
    Open(Window::PanelName);
    // Ogre has six rewards for four slots and Wyrm has two, so going from one to the other has to
    // hide slots that were just in use.
    Bosses()->OnInitWildBossData(Data({{.bossId = Ogre, .lineId = 1, .state = 2, .rewards = {1, 2001, 1, 2001, 1, 2001}},
                                       {.bossId = Wyrm, .lineId = 1, .state = 2, .rewards = {1, 2001}}}));
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));
    Click(RowAt<BossRow>(window, Window::BossListPath, 1)->gameObject());
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(WildBossPanelsTest, SelectingARemindingBossPutsItsDotAndTheActivityMarkOutUntilItComesAliveAgain) {
    // Each row holds a boss id, a line and a state, in that order.
    auto states = [](std::vector<std::array<int, 3>> rows) {
        google::protobuf::RepeatedPtrField<pb::PBWildBossState> list;
        for (const auto& row : rows) *list.Add() = testing::WildBossLineState(row[0], row[1], row[2]);
        return list;
    };
    ASSERT_NE(Activity(), nullptr);
    // Both bosses come alive before the window opens, so there are two reminders waiting and the
    // activity carries the mark.
    Bosses()->OnWildBossChange(states({{Ogre, 1, 2}, {Wyrm, 1, 2}}));
    EXPECT_TRUE(Activity()->hasNewData);
    OpenAnswered();
    // Ogre is selected at once and its reminder is cancelled; Wyrm still reminds.
    auto dot = [&](int index) {
        return Child(RowAt<BossRow>(window, Window::BossListPath, index)->gameObject(), BossRow::DotPath)->activeSelf();
    };
    EXPECT_FALSE(dot(0));
    EXPECT_TRUE(dot(1));
    EXPECT_FALSE(Bosses()->GetBossPushState(Ogre));
    // The activity's mark stays on as long as at least one boss still reminds, so cancelling Ogre
    // alone does not clear it.
    EXPECT_TRUE(Activity()->hasNewData) << "another boss still reminds";
    Click(RowAt<BossRow>(window, Window::BossListPath, 1)->gameObject());
    EXPECT_FALSE(dot(1));
    EXPECT_FALSE(Activity()->hasNewData);
    // A second tap on the same boss must not bring the cancelled reminder back.
    Click(RowAt<BossRow>(window, Window::BossListPath, 1)->gameObject());
    EXPECT_FALSE(Activity()->hasNewData) << "selecting it again only redraws";

    Bosses()->OnWildBossChange(states({{Wyrm, 2, 2}}));
    EXPECT_TRUE(Activity()->hasNewData) << "a line coming alive reminds again";
    Bosses()->OnWildBossChange(states({{Wyrm, 1, 4}, {Wyrm, 2, 4}}));
    EXPECT_FALSE(Activity()->hasNewData) << "no line alive";
}

TEST_F(WildBossPanelsTest, LineRowsShowHealthOrDeathAndATapClosesTheWindowThenChangesLine) {
    Open(Window::PanelName);
    Bosses()->OnInitWildBossData(Data({{.bossId = Ogre, .lineId = 3, .state = 2, .curHp = 0, .maxHp = 0, .sceneId = 10},
                                       {.bossId = Ogre, .lineId = 1, .state = 2, .curHp = 30, .maxHp = 120, .sceneId = 10},
                                       {.bossId = Ogre, .lineId = 2, .state = 4, .sceneId = 10}}));
    struct Case {
        int index;
        const char* line;
        bool dead;
        float hp;
    };
    // By state, then health, then line: 3 (0 of 0), 1 (30 of 120), 2 (dead).
    const Case cases[] = {{0, "3 line", false, 0.0f}, {1, "1 line", false, 0.25f}, {2, "2 line", true, 0.0f}};
    for (const Case& c : cases) {
        engine::GameObject* row = RowAt<LineRow>(window, Window::LineListPath, c.index)->gameObject();
        EXPECT_EQ(TextOf(row, LineRow::LinePath), c.line);
        EXPECT_EQ(Child(row, LineRow::DeadPath)->activeSelf(), c.dead) << c.line;
        EXPECT_EQ(Child(row, LineRow::HpPath)->activeSelf(), !c.dead) << c.line;
        // A dead row hides its bar, so the value behind it is of no interest.
        if (!c.dead) {
            EXPECT_FLOAT_EQ(Child(row, LineRow::HpPath)->GetComponent<UIProgressBar>()->value(), c.hp) << c.line;
        }
    }

    AIController* ai = hero->get_AIController().get();
    bool closedFirst = false;
    // The walk is counted from here, so moves made earlier do not matter.
    const std::size_t before = ai->walks.size();
    Click(RowAt<LineRow>(window, Window::LineListPath, 1)->gameObject());
    // No frame has run since the tap, so the window has to close and the walk has to start within
    // the click itself.
    closedFirst = !UI()->IsPanelVisible(Window::PanelName);
    EXPECT_TRUE(closedFirst);
    ASSERT_EQ(ai->walks.size(), before + 1);
    const AIController::Walk& walk = ai->walks.back();
    EXPECT_EQ(walk.name, "DoChangeLine");
    // The first number is Ogre's scene, 10, and the last is the tapped line, 1.
    EXPECT_EQ(walk.args, (std::vector<int>{10, 0, 1}));
    EXPECT_FALSE(walk.pathFlag);
    // The target is Ogre's configured position, not something sent with the line data.
    EXPECT_EQ(walk.position, engine::Vector3(5, 1, 7));
    EXPECT_FLOAT_EQ(walk.distance, 35.0f);
}

TEST_F(WildBossPanelsTest, TheDamageWindowRanksHoldersAndTheHudEntryDropsTheRankingWhenItHides) {
    // The HUD entry is not one of the registered panels, so the test builds it here and destroys
    // it at the end.
    engine::GameObject* hudRoot = engine::GameObject::Create("DamageState");
    Child(hudRoot, UIDamageStatePanel::DamageBtnPath);
    auto* entry = hudRoot->AddComponent<UIDamageStatePanel>();
    frames.StepFrames(2, 0.0f);
    EXPECT_FALSE(Child(hudRoot, UIDamageStatePanel::DamageBtnPath)->activeSelf()) << "hidden from the start";

    // The list arrives in the order 4, 1, 3 and is expected on screen by rank as Ann, Bob, Cid.
    // The second number is in hundredths of a percent: 2550 reads "25.5%" and fills 2550 / 10000 =
    // 0.255 of the bar.
    pb::PBMsgS2CWildBossDamageNotify notify;
    notify.set_boss_id(Ogre);
    *notify.add_damage_list() = testing::WildBossDamage(4, 500, "", "Cid");
    *notify.add_damage_list() = testing::WildBossDamage(1, 2550, "", "Ann");
    *notify.add_damage_list() = testing::WildBossDamage(3, 1000, "", "Bob");
    *notify.mutable_my_damage() = testing::WildBossDamage(3, 1000, "", "Bob");
    Bosses()->OnUpdateWildBossDamage(notify);
    // This state makes the entry's button appear, and the click on it then opens the ranking.
    entry->WildBossState(true);
    Click(Child(hudRoot, UIDamageStatePanel::DamageBtnPath));
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return UI()->IsPanelShown(Damage::PanelName); }, testing::LoopbackWait, 0.0f));
    frames.StepFrames(2, 0.0f);
    EXPECT_FALSE(Child(damage, Damage::MyRankPath)->activeSelf()) << "the own row waits for the next ranking";
    // The same ranking is sent again with the window open, which is what brings the player's own
    // row up.
    Bosses()->OnUpdateWildBossDamage(notify);

    struct Case {
        int index;
        const char* rank;
        const char* sprite;
        const char* name;
        const char* percent;
        float bar;
    };
    // Ranks 1 and 3 have an icon of their own, and rank 4 takes the common one. Whole percentages
    // lose their decimals, so 1000 gives "10%" and not "10.0%".
    const Case cases[] = {
        {0, "1", "icon_rank_1", "role Ann", "25.5%", 0.255f},
        {1, "3", "icon_rank_3", "role Bob", "10%", 0.1f},
        {2, "4", "icon_rank_common", "role Cid", "5%", 0.05f},
    };
    for (const Case& c : cases) {
        engine::GameObject* row = RowAt<UIDamageBar>(damage, Damage::ListPath, c.index)->gameObject();
        EXPECT_EQ(TextOf(row, Damage::RankPath), c.rank);
        EXPECT_EQ(Child(row, Damage::RankSpritePath)->GetComponent<UISprite>()->spriteName(), c.sprite) << c.rank;
        EXPECT_EQ(TextOf(row, Damage::NamePath), c.name);
        EXPECT_EQ(TextOf(row, Damage::PercentPath), c.percent);
        EXPECT_NEAR(Child(row, Damage::BarPath)->GetComponent<UIProgressBar>()->value(), c.bar, 1e-5f) << c.rank;
    }
    engine::GameObject* mine = Child(damage, Damage::MyRankPath);
    EXPECT_TRUE(mine->activeSelf());
    EXPECT_EQ(TextOf(mine, Damage::PercentPath), "10%");

    // Out of range: the entry hides and the ranking is dropped; the open window keeps what it drew.
    entry->WildBossState(false);
    EXPECT_FALSE(Child(hudRoot, UIDamageStatePanel::DamageBtnPath)->activeSelf());
    // Hiding the entry also empties the manager, so a later opening cannot start from an old
    // ranking.
    EXPECT_EQ(Bosses()->damageList(), nullptr);
    EXPECT_EQ(TextOf(RowAt<UIDamageBar>(damage, Damage::ListPath, 0)->gameObject(), Damage::NamePath), "role Ann");
    engine::Object::Destroy(hudRoot);
}

}  // namespace
}  // namespace zt::wildbosstest
