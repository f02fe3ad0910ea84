/*
 * Drives the wild-boss manager through its public calls and through entity, event and server data,
 * then checks the state and events that come out. The fixture installs a small configuration,
 * format texts and a hero, and initialises the manager last. Range tests place monsters, move the
 * hero and run one manager update. The sorting, text and ranking tests hand protobuf rows straight
 * to the handlers, and the link test pushes an event and reads the move recorded on the hero's AI
 * controller. The manager, entity manager and event manager are process-wide singletons, so
 * helpers and tests act on the same objects.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "core/TimeManager.h"
#include "features/pvp/WildBossManager.h"
#include "features/pvp/tests/PvpTestSupport.h"
#include "platform/runtime/DateTime.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/WildBossFixture.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

// The wild-boss manager: the range of the HUD's damage entry, the order of
// bosses and lines, the state texts, the damage ranking and boss links.
namespace zt::wildbosstest {
namespace {

using pvptest::EventRecorder;
using testing::WildBossLine;

WildBossManager* Bosses() { return SingleBase<WildBossManager>::GetInstance(); }
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

// Unlisted has a sheet row but no wild-boss entry, so it can enter view yet must be ignored. Imp
// is the reverse: configured, but without a sheet row.
constexpr int Ogre = 301, Wyrm = 302, Imp = 303, Unlisted = 399;

// Keeps the rows in the order given, so a test can feed deliberately unsorted data.
google::protobuf::RepeatedPtrField<pb::PBWildBossData> Data(const std::vector<testing::WildBossLineSpec>& rows) {
    google::protobuf::RepeatedPtrField<pb::PBWildBossData> list;
    for (const auto& row : rows) *list.Add() = WildBossLine(row);
    return list;
}

class WildBossStateTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        testing::WildBossConfigSpec config{.distance = 23};
        // The weights (Wyrm 3, Imp 4, Ogre 5) run against the id order, so a sort by id cannot
        // pass for one by weight. Ogre alone has a position and a description, which the link and
        // title checks read back.
        config.items = {{.bossId = Ogre, .sceneId = 10, .x = 5, .y = 1, .z = 7, .bossDesc = "Ogre", .weight = 5},
                        {.bossId = Wyrm, .sceneId = 11, .weight = 3},
                        {.bossId = Imp, .sceneId = 12, .weight = 4}};
        testing::AddObject(items, testing::WildBossConfigObject(config));
        for (int id : {Ogre, Wyrm, Unlisted}) testing::AddBossSheetRow(items, id, "boss", 50);
        items.Install();
        auto* texts = StaticStringMgr::GetInstance();
        texts->AddStaticString(14, WildBossManager::AliveLinesKey, "alive {0}/{1}");
        // No space stands before {0} because the weekday text brings its own. An empty weekday
        // gives "soon 15:04", and " Wednesday" gives "at Wednesday 15:00".
        texts->AddStaticString(14, WildBossManager::DueSoonKey, "soon{0} {1}");
        texts->AddStaticString(14, WildBossManager::DueShortlyKey, "shortly{0} {1}");
        texts->AddStaticString(14, WildBossManager::DueAtKey, "at{0} {1}");
        texts->AddStaticString(14, WildBossManager::DamageTitleKey, "damage to {0}");
        texts->AddStaticString(14, WildBossManager::GuildLabelKey, "guild:");
        texts->AddStaticString(14, WildBossManager::RoleLabelKey, "role:");
        texts->AddStaticString(14, WildBossManager::TeamNameKey, "team {0}");
        for (const char* day : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
            texts->AddStaticString(19, day, std::string(" ") + day);
        pvptest::AddHero();
        Bosses()->Init();
    }

    // A monster of sheet `sheetId` entering view at (x, z), as the entity manager announces it.
    void Enter(int entityId, int sheetId, float x, float z) {
        pb::PBEntity record;
        record.set_entity_id(entityId);
        record.set_template_id(sheetId);
        record.mutable_position()->set_x(x);
        record.mutable_position()->set_z(z);
        // A failed ASSERT leaves just this helper, not the calling test, which then goes on
        // without the monster.
        ASSERT_NE(Entities()->AddEntity(0, 2, record), nullptr);
        // Runs the event manager once, so that the entry has been handled before the test reads
        // the tracked boss.
        Events()->Update();
    }
    // Moving the hero alone changes nothing in the manager; the range is tested in the DoUpdate
    // that follows.
    void StandAt(float x, float z) {
        Entities()->get_userEntity()->SetPosition(engine::Vector3(x, 0, z));
        Bosses()->DoUpdate(0.02f);
    }
};

// The approximation takes the larger of the two axis differences plus 0.42 times the smaller. For
// (20, 10) that is 20 + 4.2 = 24.2, outside 23, while for (20, 7) it is 20 + 2.94 = 22.94, inside.
TEST_F(WildBossStateTest, TheDamageEntryShowsOnlyOnAChangeOfTheApproximateStrictRange) {
    struct Case {
        float dx, dz;
        bool inside;
        const char* why;
    };
    // distance 23: max + 0.42 * min, not the true distance, and strictly less.
    const Case cases[] = {
        {20, 10, false, "24.2 approximately, though the true 22.4 is inside"},
        {-20, -10, false, "the differences are absolute"},
        {20, 7, true, "22.94"},
        {23, 0, false, "on the edge is outside"},
        {0, 22.9f, true, "z counts like x"},
    };
    EventRecorder seen({WildBossManager::DamageRankEvent});
    Enter(501, Ogre, 100, 100);
    StandAt(0, 0);
    EXPECT_TRUE(seen.ids.empty()) << "a boss in view out of range announces nothing";
    // Mirrors the state last announced. Through the cases it goes false, false, true, false, true,
    // so events are due at the third, fourth and fifth.
    bool shown = false;
    for (const Case& c : cases) {
        const std::size_t before = seen.ids.size();
        StandAt(100 + c.dx, 100 + c.dz);
        // The second update at the same spot must stay silent, which shows that the event follows
        // a change of state and not each update.
        StandAt(100 + c.dx, 100 + c.dz);
        EXPECT_EQ(Bosses()->showDamageRank, c.inside) << c.why;
        ASSERT_EQ(seen.ids.size(), before + (c.inside != shown ? 1u : 0u)) << c.why << ": only a change is raised";
        if (c.inside != shown) {
            EXPECT_EQ(seen.args.back().at(0).As<bool>(), c.inside) << c.why;
        }
        shown = c.inside;
    }
}

// One boss is tracked at a time, and a later wild boss entering view takes the place of the
// earlier one. When the tracked boss leaves, the id goes back to 0 and a hide event is raised
// whatever the entry showed before.
TEST_F(WildBossStateTest, TheBossLastInViewIsTrackedAndItsLeavingAlwaysHidesTheEntry) {
    EventRecorder seen({WildBossManager::DamageRankEvent});
    Enter(501, Ogre, 0, 0);
    Enter(502, Wyrm, 200, 0);
    Enter(503, Unlisted, 400, 0);
    EXPECT_EQ(Bosses()->bossEntityId, 502) << "a monster that is no wild boss is not tracked";
    // Five units from Wyrm at 200 but 195 from Ogre at 0, so the entry can appear only if Wyrm is
    // the one measured.
    StandAt(195, 0);
    ASSERT_EQ(seen.ids.size(), 1u);

    // Removals are not followed by an event manager update here: their effect is expected as soon
    // as RemoveEntity returns.
    Entities()->RemoveEntity(501);
    EXPECT_EQ(seen.ids.size(), 1u) << "the other boss leaving changes nothing";
    EXPECT_TRUE(Bosses()->showDamageRank);

    Entities()->RemoveEntity(502);
    ASSERT_EQ(seen.ids.size(), 2u);
    EXPECT_FALSE(seen.args.back().at(0).As<bool>());
    EXPECT_EQ(Bosses()->bossEntityId, 0);

    // Out of range the entry is hidden already, and still the leaving is announced.
    Enter(504, Ogre, 0, 0);
    // The distance is 500 + 0.42 * 500 = 710, so the entry stays hidden and the third event can
    // come only from the removal.
    StandAt(500, 500);
    Entities()->RemoveEntity(504);
    ASSERT_EQ(seen.ids.size(), 3u);
    EXPECT_FALSE(seen.args.back().at(0).As<bool>());
    StandAt(0, 0);
    EXPECT_EQ(seen.ids.size(), 3u) << "nothing tracked: no range test";
}

TEST_F(WildBossStateTest, BossesSortUnconfiguredLastThenByStateThenWeightAndLinesByStateHealthLine) {
    Bosses()->OnInitWildBossData(Data({{.bossId = Unlisted, .lineId = 1, .state = 0},
                                       {.bossId = Ogre, .lineId = 1, .state = 2, .curHp = 80},
                                       {.bossId = Wyrm, .lineId = 1, .state = 2},
                                       {.bossId = Imp, .lineId = 1, .state = 1},
                                       {.bossId = Ogre, .lineId = 2, .state = 1, .curHp = 90},
                                       {.bossId = Ogre, .lineId = 4, .state = 2, .curHp = 50},
                                       {.bossId = Ogre, .lineId = 3, .state = 2, .curHp = 50},
                                       {.bossId = Ogre, .lineId = 5, .state = 4, .curHp = 0}}));
    std::vector<std::pair<int, int>> order;
    for (const pb::PBWildBossData& row : *Bosses()->bossDataList) order.emplace_back(row.boss_id(), row.state());
    // State before weight: Imp (state 1) and Ogre's state-1 line ahead of the state-2 rows whatever the weight.
    ASSERT_EQ(order.size(), 8u);
    EXPECT_EQ(order.back(), std::make_pair(Unlisted, 0)) << "unconfigured last even with the lowest state";
    EXPECT_EQ(order[0].second, 1);
    EXPECT_EQ(order[1].second, 1);
    // Holds for Imp and Ogre in either order within state 1; it requires that both are there.
    EXPECT_EQ(order[0].first == Imp ? order[1].first : order[0].first, Ogre) << "weight 4 and 5 within state 1";
    EXPECT_EQ(order[2], std::make_pair(Wyrm, 2)) << "weight 3 first within state 2";
    EXPECT_EQ(order[6], std::make_pair(Ogre, 4));
    // A boss is listed once, at its first row: Ogre's five rows give one entry. The first two ids
    // are taken from the sorted rows, so this check follows whichever order they have.
    EXPECT_EQ(Bosses()->GetWildBossIds(), (std::vector<int>{order[0].first, order[1].first, Wyrm, Unlisted}));

    const auto lines = Bosses()->GetWildBossLines(Ogre);
    ASSERT_TRUE(lines);
    std::vector<int> lineIds;
    for (const pb::PBWildBossData& line : *lines) lineIds.push_back(line.line_id());
    EXPECT_EQ(lineIds, (std::vector<int>{2, 3, 4, 1, 5})) << "state, then current health, then line id";
    std::int32_t alive = 0, total = 0;
    EXPECT_TRUE(Bosses()->GetBossLineData(Ogre, alive, total));
    // State 2 is what counts as alive. Ogre's lines have states 1, 2, 2, 2 and 4, giving 3 of 5,
    // and Imp with its single state-1 line has none alive.
    EXPECT_EQ(alive, 3);
    EXPECT_EQ(total, 5);
    EXPECT_FALSE(Bosses()->GetBossLineData(404, alive, total));
    // The outputs are written even when the call returns false: total still held 5 from the call
    // before.
    EXPECT_EQ(total, 0);
    EXPECT_TRUE(Bosses()->HasBossAlive(Ogre));
    EXPECT_FALSE(Bosses()->HasBossAlive(Imp));
    EXPECT_EQ(Bosses()->GetBossState(*Bosses()->GetWildBossById(Ogre)), "alive 3/5");
}

// Pins the zone to three hours east of UTC and the device clock to
// Tuesday 2026-12-29 12:00 UTC (15:00 local), the server agreeing.
class PinnedClock {
public:
    PinnedClock() {
        // The value is copied into a string because the pointer from getenv may no longer be valid
        // after setenv.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        // In a POSIX TZ value the offset is what must be added to local time to reach UTC, so
        // minus three lies east.
        setenv("TZ", "XST-3", 1);
        tzset();
        const std::int64_t ticks = runtime::DateTime(2026, 12, 29, 12, 0, 0, runtime::DateTimeKind::Utc).Ticks();
        runtime::DateTime::SetNowProviderForTest([ticks] { return ticks; });
        TimeManager::setServerTime(Now);
    }
    // Being a destructor, this also runs when a failed ASSERT leaves the test early, so the zone
    // and the clock do not leak into later tests.
    ~PinnedClock() {
        runtime::DateTime::SetNowProviderForTest(nullptr);
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // Must name the same instant as the DateTime in the constructor, or device and server would
    // disagree.
    static constexpr std::int32_t Now = 1798545600;  // 2026-12-29 12:00:00 UTC

private:
    // Empty when TZ was not set at all, which differs from being set to an empty string and is
    // restored by unsetenv.
    std::optional<std::string> previous_;
};

// The wording goes by whole minutes: up to 5:59 ahead is "soon", 6:00 to 15:59 is "shortly", and
// 16:00 onwards is "at". The weekday depends on the time left, not on the date: 23:59 hours ahead
// is already Wednesday but shows none, while 24 hours does. It is the local weekday, since 33
// hours and a minute is 21:01 Wednesday in UTC but 00:01 Thursday here.
TEST_F(WildBossStateTest, ADeadBossReadsDueSoonShortlyOrAtWithTheWeekdayFromADayAway) {
    PinnedClock clock;
    struct Case {
        std::int32_t inSeconds;
        const char* text;
    };
    const Case cases[] = {
        {4 * 60, "soon 15:04"},
        {5 * 60 + 59, "soon 15:05"},
        {6 * 60, "shortly 15:06"},
        {15 * 60 + 59, "shortly 15:15"},
        {16 * 60, "at 15:16"},
        {2 * 3600, "at 17:00"},
        {-20 * 60, "soon 14:40"},
        {-2 * 3600, "at 13:00"},
        {-3 * 60, "soon 14:57"},
        {23 * 3600 + 59 * 60, "at 14:59"},
        {24 * 3600, "at Wednesday 15:00"},
        {30 * 3600, "at Wednesday 21:00"},
        {33 * 3600 + 60, "at Thursday 00:01"},
    };
    for (const Case& c : cases) {
        // Neither line is in state 2, so no alive count replaces the time. Both carry the same
        // time, so the text does not depend on which row the look-up returns.
        Bosses()->OnInitWildBossData(
            Data({{.bossId = Wyrm, .lineId = 1, .state = 4, .nextAppear = PinnedClock::Now + c.inSeconds},
                  {.bossId = Wyrm, .lineId = 2, .state = 1, .nextAppear = PinnedClock::Now + c.inSeconds}}));
        EXPECT_EQ(Bosses()->GetBossState(*Bosses()->GetWildBossById(Wyrm)), c.text) << c.inSeconds;
    }
}

TEST_F(WildBossStateTest, TheDamageRankingGoesByRankWithHundredthsOfAPercentAndTheFirstNamedHolder) {
    pb::PBMsgS2CWildBossDamageNotify notify;
    // The rows arrive as ranks 3, 1, 2 and must be read back as 1, 2, 3. Lions also has a role
    // name and Ann also has a team, which shows guild going before role and role before team.
    notify.set_boss_id(Ogre);
    *notify.add_damage_list() = testing::WildBossDamage(3, 1000, "", "", "Wolves");
    *notify.add_damage_list() = testing::WildBossDamage(1, 2550, "Lions", "Bob");
    *notify.add_damage_list() = testing::WildBossDamage(2, 2000, "", "Ann", "Hawks");
    EventRecorder seen({WildBossManager::DamageEvent});
    EXPECT_EQ(Bosses()->damageList(), nullptr);
    Bosses()->OnUpdateWildBossDamage(notify);
    EXPECT_EQ(seen.ids.size(), 1u);
    const auto* list = Bosses()->damageList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 3);
    std::vector<std::string> names;
    for (const pb::PBWildBossDamage& row : *list)
        names.push_back(WildBossManager::GetDamageTitle(row.guild_name(), row.role_name(), row.team_name()));
    EXPECT_EQ(names, (std::vector<std::string>{"guild:Lions", "role:Ann", "team Wolves"}));
    EXPECT_EQ(WildBossManager::GetDamageTitle("", "", ""), "");
    EXPECT_EQ(Bosses()->myBossDamageData(), nullptr);
    // The name comes from the configured description; the sheet row calls the monster "boss".
    EXPECT_EQ(Bosses()->title(), "damage to Ogre");

    // The message is reused with its three rows, so the boss id and the hero's own row are all
    // that change.
    notify.set_boss_id(Unlisted);
    *notify.mutable_my_damage() = testing::WildBossDamage(9, 5);
    Bosses()->OnUpdateWildBossDamage(notify);
    EXPECT_EQ(Bosses()->title(), "") << "no title for a boss that is not configured";
    ASSERT_NE(Bosses()->myBossDamageData(), nullptr);
    EXPECT_EQ(Bosses()->myBossDamageData()->rank(), 9);
    // Clearing leaves null pointers rather than empty data, the same as before the first
    // notification.
    Bosses()->ClearDamageData();
    EXPECT_EQ(Bosses()->damageList(), nullptr);
    EXPECT_EQ(Bosses()->myBossDamageData(), nullptr);
}

TEST_F(WildBossStateTest, ABossLinkWalksToTheConfiguredPlaceOnTheLinkedMap) {
    AIController* ai = Entities()->get_userEntity()->get_AIController().get();
    // The values are the boss id and then the scene id, both as text.
    auto link = [](std::vector<std::string> values) {
        Events()->PushEvent(WildBossManager::LinkEvent, true, 0.0f, values);
    };
    // The rejected links come first, because lastMove stays filled once a link has been accepted.
    link({"301"});
    link({"399", "10"});
    EXPECT_FALSE(ai->lastMove) << "too short, or a boss not configured";
    // A leading space in the boss id is accepted. The map is 0 although Ogre is configured for
    // scene 10, so it is taken from the link and not from the configuration.
    link({" 301", "abc"});
    ASSERT_TRUE(ai->lastMove);
    EXPECT_EQ(ai->lastMove->mapId, 0) << "a scene that is no number is 0";
    link({"301", "+10"});
    EXPECT_EQ(ai->lastMove->mapId, 10);
    EXPECT_EQ(ai->lastMove->targetId, 0) << "no portals";
    EXPECT_EQ(ai->lastMove->moveType, 1);
    EXPECT_EQ(ai->lastMove->position, engine::Vector3(5, 1, 7));
    EXPECT_TRUE(Bosses()->IsWildBoss(Imp)) << "listed in the configuration, though not in any data";
    EXPECT_FALSE(Bosses()->IsWildBoss(Unlisted));
}

}  // namespace
}  // namespace zt::wildbosstest
