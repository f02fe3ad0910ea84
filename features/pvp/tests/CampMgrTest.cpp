/*
 * Exercises the camp model directly, without its windows. Configuration look-ups are called as
 * static functions; server answers are scripted on the camp fixture, requested through the Send
 * functions and then read back from the manager's fields. The camp has two separate sources, the
 * last answer and the player's own entity, and the tests keep them different to show which one a
 * function reads. Outgoing requests are counted on the server, and cases where nothing should
 * happen settle first, so that a late message would still be noticed.
 */
#include <gtest/gtest.h>

#include <optional>

#include "config/PBCampConfig.h"
#include "features/pvp/CampMsgHandler.h"
#include "features/pvp/tests/CampTestSupport.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "testing/LogRecorder.h"
#include "ui/framework/UIPanelBase.h"

// The camp model: configuration look-ups, the two sources of the camp, the
// module-27 answers through the return-code gate, and the camp battle event.
namespace zt {
namespace {

using namespace camptest;

// Six plain ints in a row compile in any order, so check calls against this one: code, camp,
// change wait, merit, value, rank.
pb::PBMsgS2CCampInfoResponse Info(int code, int camp, int cd, int merit, int value, int rank) {
    pb::PBMsgS2CCampInfoResponse info;
    info.set_ret_code(code);
    info.set_camp_id(camp);
    info.set_change_cd(cd);
    info.set_jungong(merit);
    info.set_junxian_num(value);
    info.set_junxian(rank);
    return info;
}

class CampMgrTest : public CampTest {
protected:
    void SetUp() override {
        testing::CampConfigBuilder conf = testing::CampConfigBuilder::Demo();
        // The demo configuration already has camp 2 and rank 2, so these later entries are
        // duplicates that a look-up must pass over. Camp 0 is given real texts to show that it is
        // refused as an id and not just missing.
        conf.Camp({.id = 0, .name = "Nobody", .icon = "i0", .texture = "t0", .headIcon = "h0"})
            .Camp({.id = 2, .name = "Second Dusk", .icon = "i2b", .texture = "t2b", .headIcon = "h2b"})
            .Rank({.level = 2, .num = 999, .camp1Title = "late", .camp2Title = "late"});
        // A plain panel base is enough, since the tests only ask whether this panel is visible.
        StartCamps(conf, [this] { joined = AddPanel<UIPanelBase>(CampMgr::JoinedPanelName); });
    }
    bool JoinedShown() const { return UI()->IsPanelVisible(CampMgr::JoinedPanelName); }

    engine::GameObject* joined = nullptr;
};

TEST_F(CampMgrTest, LookUpsTakeTheFirstEntryOfAnIdAndCampZeroNamesNothing) {
    // Id 0 exists in the configuration and id 3 does not, yet both give empty strings, so callers
    // cannot tell them apart by name.
    struct Case {
        int id;
        const char *name, *icon, *texture, *head;
    } cases[] = {
        {1, "Dawn", "camp_icon_1", "camp_tex_1", "camp_head_1"},
        {2, "Dusk", "camp_icon_2", "camp_tex_2", "camp_head_2"},  // the duplicate after it is never seen
        {0, "", "", "", ""},                                      // configured, but 0 is no camp
        {3, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CampMgr::GetCampNameByID(c.id), c.name);
        EXPECT_EQ(CampMgr::GetCampIconByID(c.id), c.icon);
        EXPECT_EQ(CampMgr::GetCampTexByID(c.id), c.texture);
        EXPECT_EQ(CampMgr::GetCampHeadIconByID(c.id), c.head);
    }
    ASSERT_NE(CampMgr::GetCampItemByID(2), nullptr);
    EXPECT_EQ(CampMgr::GetCampItemByID(2)->name(), "Dusk");
    // The item look-ups return null for an unknown id or level, where the text look-ups return an
    // empty string; callers must check before use.
    EXPECT_EQ(CampMgr::GetCampItemByID(3), nullptr);
    ASSERT_NE(CampMgr::GetJunXianItemByLv(2), nullptr);
    EXPECT_EQ(CampMgr::GetJunXianItemByLv(2)->num(), 100) << "the first row of a level";
    EXPECT_EQ(CampMgr::GetJunXianItemByLv(4), nullptr);

    // A configuration without lists finds nothing and allows no change.
    ConfRuntime::PBCampConfig bare;
    CampMgr::confCamp() = &bare;
    // Level 80 is well above the required 40, so the refusal below comes from the missing rules
    // and not from the hero.
    AddHero(0, 80, 1);
    EXPECT_EQ(CampMgr::GetCampItemByID(1), nullptr);
    EXPECT_EQ(CampMgr::GetCampNameByID(1), "");
    EXPECT_EQ(CampMgr::GetJunXianItemByLv(1), nullptr);
    EXPECT_FALSE(CampMgr::IsCanChangeCamp());
}

TEST_F(CampMgrTest, HasCampReadsTheOwnEntityAndAChangeNeedsItsLevel) {
    // The answer names camp 2 before any entity exists, which separates the two sources: CampID
    // becomes 2 while hasCamp stays false.
    camps.SetInfo(Info(0, 2, 0, 0, 0, 0));
    CampMgr::SendGetCampInfoRequest();
    ASSERT_TRUE(Await([] { return Camps()->CampID == 2; }));
    EXPECT_FALSE(CampMgr::hasCamp()) << "no own entity, whatever the answer said";
    EXPECT_FALSE(CampMgr::IsCanChangeCamp());

    UserEntity* hero = AddHero(0, 39, 0);
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(CampMgr::hasCamp()) << "the entity's camp is 0";
    // The entity is changed in place and the next call sees it, so hasCamp reads the entity at the
    // time of the call and keeps no copy.
    hero->set_CampID(2);
    EXPECT_TRUE(CampMgr::get_hasCamp());
    EXPECT_FALSE(CampMgr::IsCanChangeCamp()) << "level 39 of 40";
    // The limit is inclusive: 39 fails and exactly 40 passes.
    hero->get_Attributes()->set_level(40);
    EXPECT_TRUE(CampMgr::IsCanChangeCamp());
}

TEST_F(CampMgrTest, AnswersReplaceTheValuesOnlyWhenTheyPassAndSurviveAReturnToLogin) {
    EventRecorder events({CampMgr::CampInfoEvent, CampMgr::CampChangedEvent});
    // Filled inside the event handler, so they hold what a listener sees at that moment; checking
    // the manager afterwards could not show that the values were set first. The -1 start tells a
    // handler that never ran from one that saw 0.
    int campAtChange = -1, cdAtChange = -1;
    Events()->RegisterEvent(CampMgr::CampChangedEvent, EventDelegate([&](const ClientEvent&) {
                                campAtChange = Camps()->CampID;
                                cdAtChange = Camps()->ChangeCD;
                            }));

    // The values all differ from one another, so two fields swapped on the way would show.
    camps.SetInfo(Info(0, 1, 120, 250, 180, 2));
    CampMgr::SendGetCampInfoRequest();
    ASSERT_TRUE(Await([&] { return events.Count(CampMgr::CampInfoEvent) == 1; }));
    EXPECT_EQ(Sent<pb::PBMsgC2SCampInfoRequest>(pb::ID_C2S_CAMP_INFO_REQUEST).size(), 1u);
    EXPECT_EQ(Camps()->CampID, 1);
    EXPECT_EQ(Camps()->ChangeCD, 120);
    EXPECT_EQ(Camps()->JunGong, 250);
    EXPECT_EQ(Camps()->JunXianValue, 180);
    EXPECT_EQ(Camps()->JunXian, 2);

    // A refusal shows its code and changes nothing.
    camps.SetInfo(Info(60001, 2, 0, 1, 1, 1));
    CampMgr::SendGetCampInfoRequest();
    // No event follows a refusal, so the shown code is what marks its arrival; the unchanged
    // values are checked only after that.
    ASSERT_TRUE(Await([&] { return Shown("code 60001"); }));
    EXPECT_EQ(events.Count(CampMgr::CampInfoEvent), 1);
    EXPECT_EQ(Camps()->CampID, 1);
    EXPECT_EQ(Camps()->JunGong, 250);

    // A join opens the joined panel; the camp itself comes with the entity.
    CampMgr::SendJoinCamp(2);
    ASSERT_TRUE(Await([&] { return JoinedShown(); }));
    ASSERT_EQ(Sent<pb::PBMsgC2SCampJoinRequest>(pb::ID_C2S_CAMP_JOIN_REQUEST).size(), 1u);
    EXPECT_EQ(Sent<pb::PBMsgC2SCampJoinRequest>(pb::ID_C2S_CAMP_JOIN_REQUEST)[0].camp_id(), 2);
    // Joining camp 2 leaves the stored camp at 1: the join's answer does not write CampID, unlike
    // an accepted change.
    EXPECT_EQ(Camps()->CampID, 1);
    // Closed again so that the checks on the change below do not see the panel opened by the join.
    UI()->ShowPanel(CampMgr::JoinedPanelName, false);

    // A refused change neither opens the panel nor raises 9022.
    camps.SetChange(60001, 0);
    CampMgr::SendChangeCamp(2);
    ASSERT_TRUE(Await([&] { return server.ReceivedWithId(pb::ID_C2S_CAMP_CHANGE_REQUEST).size() == 1; }));
    // The wait above only proves that the request reached the server. Settling lets the refusal
    // come back before the test claims that nothing happened.
    Settle();
    EXPECT_FALSE(JoinedShown());
    EXPECT_EQ(events.Count(CampMgr::CampChangedEvent), 0);

    camps.SetChange(0, 3600);
    CampMgr::SendChangeCamp(2);
    ASSERT_TRUE(Await([&] { return events.Count(CampMgr::CampChangedEvent) == 1; }));
    EXPECT_EQ(campAtChange, 2) << "set before 9022";
    EXPECT_EQ(cdAtChange, 3600);
    // Waited for separately, so the test does not depend on whether the panel or the event comes
    // first.
    EXPECT_TRUE(Await([&] { return JoinedShown(); }));

    // The camp and wait come from the change and the merit from the first accepted answer;
    // clearing the managers must leave all three as they were.
    MgrBase::ClearAll();
    EXPECT_EQ(Camps()->CampID, 2);
    EXPECT_EQ(Camps()->ChangeCD, 3600);
    EXPECT_EQ(Camps()->JunGong, 250);
}

TEST_F(CampMgrTest, TheCampBattleEventGoesToTheSceneItsListNames) {
    // Just the first entry counts: "3001" is used and the "x" after it ignored, while "stronghold"
    // gives a warning and no request although a valid number follows. An empty or absent list is
    // passed over silently.
    struct Case {
        const char* what;
        std::optional<std::vector<std::string>> list;
        int scene;  // 0: nothing is sent
        int warnings;
    } cases[] = {
        {"a scene and more", std::vector<std::string>{"3001", "x"}, 3001, 0},
        {"not a number", std::vector<std::string>{"stronghold", "3001"}, 0, 1},
        {"an empty list", std::vector<std::string>{}, 0, 0},
        {"no list", std::nullopt, 0, 0},
    };
    Camps();  // the manager listens from its first use on
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so a warning from one is not counted in the next.
        testing::LogRecorder log;
        // Without a list the event is pushed with no argument at all, which differs from passing
        // an empty vector.
        if (c.list)
            Events()->PushEvent(CampMgr::EnterCampBattleEvent, true, 0.0f, *c.list);
        else
            Events()->PushEvent(CampMgr::EnterCampBattleEvent, true, 0.0f);
        // Read straight after the push with no wait, so this relies on the handler running inside
        // PushEvent.
        EXPECT_EQ(log.Warnings("CampMgr"), c.warnings);
        if (c.scene != 0) {
            ++sent;
            // The server's record grows over the whole test, so the running total is compared, not
            // a count of one.
            ASSERT_TRUE(Await([&] { return server.ReceivedWithId(pb::ID_SCENE_CHANGE_SCENE_REQUEST).size() == sent; }));
            const auto request = Sent<pb::PBMsgC2SChangeSceneRequest>(pb::ID_SCENE_CHANGE_SCENE_REQUEST).back();
            EXPECT_EQ(request.scene_id(), c.scene);
            EXPECT_EQ(request.line_id(), 0);
        }
    }
    // The silent cases have nothing to wait for, so their missing requests are confirmed here: the
    // total must still equal what was expected.
    Settle();
    EXPECT_EQ(server.ReceivedWithId(pb::ID_SCENE_CHANGE_SCENE_REQUEST).size(), sent);
}

}  // namespace
}  // namespace zt
