/*
 * Opens the treasure dig window on a map item and checks what a tap or an immediate start leads
 * to: a progress bar and a use request, a walk, a refusal or nothing. SetUp builds the item, the
 * user, the panels and the connection, then fills the bag, and each test sets the user's position,
 * the team or the opening arguments before it opens the window. Waiting for a panel takes frames
 * of zero length, so the bar moves only when a test runs the clock itself. Requests are read back
 * from the loopback server after a marker has settled the connection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/activities/ActivityManager.h"
#include "features/activities/UIdig_treasure_panel.h"
#include "features/items/PackDataManager.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/team/TeamManager.h"
#include "net/NetHandlerRegister.h"
#include "net/tests/SettleSends.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/item.pb.h"
#include "protocol/messages/jianmen.pb.h"
#include "testing/ActivityFixture.h"
#include "testing/ActivityPanelFixture.h"
#include "testing/ChatFixture.h"
#include "testing/CodeItemSlot.h"
#include "testing/NoticeRecorder.h"
#include "testing/TeamFixture.h"
#include "testing/UiPanelFixture.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/SwitchLineMgr.h"
#include "world/scene/ZtSceneManager.h"

// The treasure dig window over the loopback server: the bar at the place
// and the use request at its end, the walk when away, the team's line check.
namespace zt {
namespace {

using P = UIdig_treasure_panel;
using testing::CodeChild;
// DigScene differs from SceneId, the scene the user is in, so the walk test can tell the map's own
// scene from the current one.
constexpr int Map = 6001, MapPos = 4, OwnRole = 7, OtherRole = 8, SceneId = 30, DigScene = 31, Line = 2;
const engine::Vector3 Place{10.0f, 0.0f, 20.0f};

class DigTreasureTest : public bagtest::ConnectedBag {
protected:
    void SetUp() override {
        testing::RegisterWindowScripts();
        auto items = bagtest::StandardItems();
        // The dig place is given as x and z only. The using time has a fraction so that the bar
        // test can see it cut down to whole seconds.
        items.Item({.id = Map, .family = 2, .type = 301, .usingTime = 2.9f, .digPlace = {{Place.x, Place.z}}, .digScene = DigScene})
            .MsgCode(P::TeamApartCode, "team apart");
        testing::ActivitiesConfigSpec config;
        config.activities = {{.id = ActivityManager::CangbaotuActivityId, .joinTimes = 5}};
        items.Object(ActivityManager::ConfigName, "ConfActivitiesConfig", testing::ActivitiesConfigBytes(config));
        testing::AddObject(items, testing::TeamSettingObject());
        items.Install();
        pb::PBEntity user;
        user.set_entity_id(1);
        // Calling the mutable accessor is enough to make the position present in the message, with
        // all its coordinates at zero.
        user.mutable_position();
        *user.mutable_player_main_data() = testing::Player(OwnRole, "me", 30);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, user);
        Singleton<EntityManager>::GetInstance()->get_userEntity()->get_Attributes()->set_level(30);
        Singleton<ZtSceneManager>::GetInstance()->set_scene_id(SceneId);
        panels.ProgressPanel(4);
        // The builder creates the child objects under the paths the panel class names: the item
        // slot and the two buttons.
        window = panels.CodePanel<P>(ActivityManager::DigTreasurePanelName, 2, [](engine::GameObject* root) {
            testing::CodeItemSlot(CodeChild(root, P::ItemPath));
            CodeChild(root, P::ExitBtnPath);
            CodeChild(root, P::DigBtnPath);
        });
        panels.InitManager();
        testing::RecordNotices(107, notices);
        NetHandlerRegister::RegisterAllHandler();
        Connect();
        // The bag is filled by handing the message straight to the manager, without the server.
        // The tests then use the very item object the manager holds, which is why they can compare
        // Panel()->item with map by pointer.
        auto bag = std::make_shared<pb::PBMsgS2CItemPackInit>();
        bag->ParseFromString(testing::PackInitBody({testing::MakePack(1, 60, {{.pos = MapPos, .tpl = Map}})}));
        Singleton<PackDataManager>::GetInstance()->OnItemPackInit(bag);
        map = Singleton<PackDataManager>::GetInstance()->GetItemsByTplId(Map).front();
    }
    static UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
    static ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }
    P* Panel() const { return window->GetComponent<P>(); }
    // Waits, with the clock held, for the panel (and a bar) to come up.
    bool Until(const std::function<bool()>& done) { return frames.StepUntil(done, 60, 0.0f); }
    bool Digging() { return Until([&] { return Panel()->isStarted() && Panel()->digging; }); }
    // Waits for the expected number first and then for a marker sent behind the requests, so a
    // surplus request would be in the result as well and a check for exactly one means something.
    std::vector<pb::PBMsgC2SCangbaotuUseRequest> Uses(std::size_t atLeast) {
        server.WaitUntil([&] { return server.ReceivedWithId(pb::ID_C2S_CANGBAOTU_USE_REQUEST).size() >= atLeast; });
        EXPECT_TRUE(testing::SettleSends(server)) << "the marker behind the requests never arrived";
        std::vector<pb::PBMsgC2SCangbaotuUseRequest> uses;
        for (const auto& frame : server.ReceivedWithId(pb::ID_C2S_CANGBAOTU_USE_REQUEST)) {
            uses.emplace_back();
            uses.back().ParseFromString(frame.body);
        }
        return uses;
    }
    void TeamOnLines(int otherLine) {
        pb::PBMsgS2CTeamInit init = testing::TeamInit(90 + otherLine, OwnRole, {{OwnRole, "me", 30}, {OtherRole, "other", 30}});
        for (int i = 0; i < init.team_data().team_member_list_size(); ++i) {
            pb::PBPositionData* at = init.mutable_team_data()->mutable_team_member_list(i)->mutable_pos_data();
            at->set_scene_id(SceneId);
            at->set_line_id(i == 0 ? Line : otherLine);
        }
        Singleton<TeamManager>::GetInstance()->Clear();
        Singleton<TeamManager>::GetInstance()->InitTeam(std::make_shared<pb::PBMsgS2CTeamInit>(init));
    }

    testing::UiPanelFixture panels;
    engine::GameObject* window = nullptr;
    std::shared_ptr<PackItem> map;
    std::vector<std::string> notices;
};

TEST_F(DigTreasureTest, AtThePlaceTheBarRunsItsWholeSecondsAndItsEndUsesTheMapAndCloses) {
    User()->SetPosition(Place);
    Singleton<ActivityManager>::GetInstance()->UseCangbaotu(map, true);
    ASSERT_TRUE(Digging()) << "opening with start now digs without a tap";
    EXPECT_TRUE(UI()->IsPanelShown(CommonProgressManager::PanelName));
    EXPECT_EQ(Singleton<CommonProgressManager>::GetInstance()->curProgressType, P::ProgressType);

    // The steps add up to 1.0, then 1.8, then 2.2 seconds. At 1.8 the bar of 2 must still run, and
    // at 2.2 it must be over, which a bar of the full 2.9 seconds would not be.
    frames.Run(1.0f);
    Panel()->OnDigBtnClick();  // a tap during the bar changes nothing
    frames.Run(0.8f);
    EXPECT_TRUE(Panel()->digging) << "2.9 s of using time is a bar of 2";
    frames.Run(0.4f);
    EXPECT_FALSE(UI()->IsPanelShown(ActivityManager::DigTreasurePanelName));
    // Together with the tap in the middle of the bar, exactly one request also shows that the
    // second tap started no second dig.
    const auto uses = Uses(1);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].pack_type(), 1);
    EXPECT_EQ(uses[0].pack_pos(), MapPos);
}

TEST_F(DigTreasureTest, AwayFromThePlaceTheButtonWalksThereAndStartsNoBar) {
    // The user still stands where SetUp put it, at zero, and so away from Place.
    Singleton<ActivityManager>::GetInstance()->UseCangbaotu(map, false);
    // Waiting for the item as well as the start makes sure that the opening arguments have reached
    // the panel before the tap.
    ASSERT_TRUE(Until([&] { return Panel()->isStarted() && Panel()->item == map; }));
    EXPECT_FALSE(Panel()->digging);
    Panel()->OnDigBtnClick();
    const auto& move = User()->get_AIController()->lastMove;
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->mapId, DigScene) << "to the map's scene, not the current one";
    EXPECT_EQ(move->position, Place);
    const AIController::Walk& walk = User()->get_AIController()->walks.back();
    EXPECT_EQ(walk.args, (std::vector<int>{DigScene, 0, 1})) << "a plain move, changing scene directly";
    EXPECT_FALSE(walk.pathFlag);
    EXPECT_FALSE(Panel()->digging);
    EXPECT_TRUE(UI()->IsPanelShown(ActivityManager::DigTreasurePanelName)) << "it waits for a tap on arrival";

    // Arrival is played by setting the position. The same button now starts the bar, in the window
    // that stayed open during the walk.
    User()->SetPosition(Place);
    Panel()->OnDigBtnClick();
    EXPECT_TRUE(Panel()->digging);
}

TEST_F(DigTreasureTest, AMemberOnAnotherLineStopsTheDigWithItsCode) {
    Singleton<SwitchLineMgr>::GetInstance()->SetCurrentLine(Line);
    User()->SetPosition(Place);
    struct Case {
        const char* name;
        int otherLine;
        bool digs;
    };
    // The refused case runs first, while no bar has been started yet, so a false digging flag
    // comes from the refusal. The second case then shows that the same window digs once the lines
    // match.
    for (const Case& c : {Case{"another line", Line + 1, false}, Case{"all on the line", Line, true}}) {
        SCOPED_TRACE(c.name);
        TeamOnLines(c.otherLine);
        notices.clear();
        // Hiding the window before showing it makes each case a fresh opening with its own
        // arguments.
        UI()->ShowPanel(ActivityManager::DigTreasurePanelName, false);
        // With false as the second argument the window doesn't start by itself, so the result
        // belongs to the tap below.
        UI()->ShowPanel(ActivityManager::DigTreasurePanelName, true, {}, runtime::MakeBoxArray(map, false));
        ASSERT_TRUE(Until([&] { return Panel()->isStarted() && Panel()->item == map; }));
        Panel()->OnDigBtnClick();
        EXPECT_EQ(Panel()->digging, c.digs);
        EXPECT_EQ(notices, c.digs ? std::vector<std::string>{} : std::vector<std::string>{"team apart"});
    }
}

TEST_F(DigTreasureTest, OpeningWithoutBothArgumentsKeepsNoMap) {
    User()->SetPosition(Place);
    // Only the map is passed, without the start flag. The user stands at Place, so distance can't
    // be the reason that the tap does nothing.
    UI()->ShowPanel(ActivityManager::DigTreasurePanelName, true, {}, runtime::MakeBoxArray(map));
    ASSERT_TRUE(Until([&] { return Panel()->isStarted(); }));
    Panel()->OnDigBtnClick();
    EXPECT_EQ(Panel()->item, nullptr);
    EXPECT_FALSE(Panel()->digging);
}

}  // namespace
}  // namespace zt
