/*
 * Opens the world map window against an in-process game server and follows clicks through to the
 * messages that arrive there. SetUp writes scene and portal configuration, builds the window from
 * code, connects, and adds a user entity with a guild. Tests then open the window, click its rows
 * or buttons, answer the dialog and check the panel, the notices and the received requests. The
 * loaded scene and the current guild location are shared state that decides whether a click closes
 * the map or asks the server for something.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/BinarySheetConfigManager.h"
#include "features/guild/GuildController.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/CodeItemSlot.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/LogRecorder.h"
#include "testing/NoticeRecorder.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/map/UIMapItem.h"
#include "world/map/UIminimap_world_panel.h"
#include "world/pathfinding/PortalManager.h"
#include "world/scene/ZtSceneManager.h"

// The world map over the loopback server: one entry per visible scene,
// the marker, the confirmation and the change-scene request, the buttons.
namespace zt {
namespace {

using P = UIminimap_world_panel;
using testing::CodeChild;
using testing::RowMessage;

// Hidden has a portal entry marked invisible, Odd has an icon name with a path in it, and Manor is
// a scene without a portal entry, so it never gets a row.
constexpr int Home = 3001, Harbour = 3002, Hidden = 3003, Manor = 3004, Odd = 3005;
constexpr int OwnGuild = 8;

class WorldMapTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::ItemFixtureBuilder config;
        // Only these three have a scene row and can be loaded by the tests. Hidden and Odd exist
        // purely as portal entries.
        for (auto [id, name, type] : {std::tuple{Home, "Home", 1}, {Harbour, "Harbour", 1}, {Manor, "Manor", 6}})
            config.SheetRow(id, "ConfScene",
                            RowMessage().Int32(1, id).Message(11, RowMessage().String(1, name).Int32(2, type)).bytes(),
                            ZtSceneManager::SceneSheetName);
        // Portal entries are written in the order the rows are later expected in. Harbour alone
        // carries fields 8 and 9, which give its icon a size of its own.
        RowMessage portals;
        portals.Message(11, Entry(Home, "Home", "home_icon", {100, 50}, true, 10))
            .Message(11, Entry(Hidden, "Hidden", "hidden_icon", {0, 0}, false, 20))
            .Message(11, Entry(Harbour, "Harbour", "harbour_icon", {-80, 120}, true, 30).Bool(8, true).PackedFloats(9, {24.9f, 31.5f}))
            .Message(11, Entry(Odd, "Odd", "../icons/odd", {5, 5}, true, 40));
        config.Object(PortalManager::ScenePortalName, "ConfScenePortal", portals.bytes());
        config.MsgCode(P::ShimenMsgCode, "the sect is closed");
        config.Install();
        StaticStringMgr::GetInstance()->AddStaticString(UIMapItem::StaticStringTable, UIMapItem::ConfirmTitleKey, "Travel");
        StaticStringMgr::GetInstance()->AddStaticString(UIMapItem::StaticStringTable, UIMapItem::ConfirmTextKey,
                                                       "Go to {0}?");
        // Needs the configuration installed above, since the scene is looked up there. Home is
        // therefore the current scene at the start of every test.
        ASSERT_TRUE(Scenes()->LoadScene(Home));

        window = panels.CodePanel<P>(P::PanelName, 2, [](engine::GameObject* root) {
            for (const char* button : {P::ExitButtonPath, P::ShimenButtonPath, P::XianmengButtonPath})
                CodeChild(root, button)->AddComponent<UIButton>();
            engine::GameObject* row = CodeChild(CodeChild(root, "Map"), "Item");
            // This object is the template that rows are copied from. It stays inactive so that it
            // does not show up as an entry itself.
            row->SetActive(false);
            row->AddComponent<UIButton>();
            // A size that no portal entry mentions, so a row still at 40 wide proves that its
            // entry did not resize the icon.
            CodeChild(row, UIMapItem::IconPath)->AddComponent<UISprite>()->SetDimensions(40, 50);
            CodeChild(row, UIMapItem::HerePath);
            CodeChild(row, UIMapItem::NamePath)->AddComponent<UILabel>();
            CodeChild(row, UIMapItem::LevelPath)->AddComponent<UILabel>();
            // Added after the children, so that they are in place by the time the component looks
            // for its icon, marker and labels.
            row->AddComponent<UIMapItem>();
        });
        panels.DialogPanel();
        panels.InitManager();
        panels.Pump();
        testing::RecordNotices(107, notices);
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));

        pb::PBEntity record;
        record.set_entity_id(1001);
        // Creates an empty position, so the record carries one at the origin instead of having
        // none.
        record.mutable_position();
        record.mutable_player_main_data()->set_role_id(20);
        // The guild button compares this guild with the current location and sends it in the manor
        // request.
        record.mutable_player_main_data()->set_guild_id(OwnGuild);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
        UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
        ASSERT_NE(user, nullptr);
        user->set_AIController(std::make_shared<AIController>(user));
    }
    void TearDown() override { testing::DestroyNetManager(); }

    // Builds one portal entry. The optional fields can be chained onto the result, as Harbour
    // does.
    static RowMessage Entry(int id, const char* name, const char* sprite, std::vector<float> at, bool visible, int level) {
        return RowMessage().Int32(1, id).String(2, name).String(3, sprite).PackedFloats(4, at).Bool(5, visible).Int32(10, level);
    }
    static ZtSceneManager* Scenes() { return Singleton<ZtSceneManager>::GetInstance(); }
    static ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }
    static DialogBoxManager* Dialogs() { return Singleton<DialogBoxManager>::GetInstance(); }
    P* Panel() const { return window->GetComponent<P>(); }
    bool Shown() const { return UI()->IsPanelShown(P::PanelName); }
    void Open() {
        UI()->ShowPanel(P::PanelName, true);
        // Showing takes some frames, so this steps up to 60 of them until the panel is both shown
        // and started. Its rows can be read only after that.
        ASSERT_TRUE(frames.StepUntil([&] { return Shown() && Panel()->isStarted(); }, 60, 0.0f));
    }
    void Close() {
        UI()->ShowPanel(P::PanelName, false);
        frames.Step(0.0f);
    }
    // Looks only among the rows on display, so a pooled row is not found and the result is null.
    UIMapItem* Row(int sceneId) const {
        for (const auto& row : Panel()->shownRows)
            if (row && row->sceneId == sceneId) return row.get();
        return nullptr;
    }
    // Raises the click on the object's listener directly, without a pointer or a hit test.
    static void Click(engine::GameObject* go) { ZtUIEventListener::Get(go)->Click(); }
    engine::GameObject* ObjectCommonChild(const char* path) const { return ObjectCommon::GetChild(window, path); }
    // Counts what the server has received so far. A request just sent may still be on its way, so
    // tests wait before they rely on the number.
    std::size_t Sent(int id) const { return server.ReceivedWithId(id).size(); }

    testing::UiPanelFixture panels;
    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
    engine::GameObject* window = nullptr;
    std::vector<std::string> notices;
};

TEST_F(WorldMapTest, EachVisibleSceneGetsOneEntryAtItsPointWithTheMarkerOnTheCurrentScene) {
    testing::LogRecorder log;
    Open();
    std::vector<int> scenes;
    for (const auto& row : Panel()->shownRows) scenes.push_back(row->sceneId);
    // Hidden is left out, and the others keep the order of the configuration.
    EXPECT_EQ(scenes, (std::vector<int>{Home, Harbour, Odd}));

    UIMapItem* home = Row(Home);
    UIMapItem* harbour = Row(Harbour);
    ASSERT_TRUE(home && harbour);
    EXPECT_EQ(home->transform()->localPosition(), engine::Vector3(100, 50, 0));
    EXPECT_EQ(harbour->transform()->localPosition(), engine::Vector3(-80, 120, 0));
    EXPECT_EQ(home->transform()->parent(), Panel()->rowTemplate->transform()->parent());
    EXPECT_EQ(home->nameLabel->text(), "Home");
    EXPECT_EQ(harbour->levelLabel->text(), "30");
    EXPECT_TRUE(home->hereMarker->activeSelf());
    EXPECT_FALSE(harbour->hereMarker->activeSelf());
    EXPECT_EQ(harbour->iconSprite->spriteName(), "harbour_icon");
    EXPECT_EQ(harbour->iconSprite->width(), 24) << "24.9 x 31.5 truncated";
    EXPECT_EQ(harbour->iconSprite->height(), 31);
    EXPECT_EQ(home->iconSprite->width(), 40) << "the icon's own size";
    EXPECT_EQ(Row(Odd)->iconSprite->spriteName(), "") << "a sprite name that leaves its folder is refused";
    EXPECT_EQ(log.Errors("../icons/odd"), 1);

    // Every reopening reuses the same rows; the marker follows the scene of the showing.
    const std::vector<engine::Ref<UIMapItem>> first = Panel()->shownRows;
    // The scene changes while the window is open. The checks on the marker come only after the
    // window has been closed and opened again.
    ASSERT_TRUE(Scenes()->LoadScene(Harbour));
    for (int round = 0; round < 3; ++round) {
        Close();
        EXPECT_TRUE(Panel()->shownRows.empty());
        // All three rows move to the pool on closing and leave it on opening, so the two lists
        // always add up to three between these steps.
        EXPECT_EQ(Panel()->rowPool.size(), 3u);
        Open();
        EXPECT_EQ(Panel()->shownRows.size(), 3u);
        EXPECT_TRUE(Panel()->rowPool.empty());
    }
    // These are the row objects of the first showing. Being active again proves they were reused
    // and not replaced by new copies.
    for (const auto& row : first) EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(Panel()->rowTemplate->transform()->parent()->childCount(), 4) << "the template and three rows";
    EXPECT_FALSE(Row(Home)->hereMarker->activeSelf());
    EXPECT_TRUE(Row(Harbour)->hereMarker->activeSelf());
}

TEST_F(WorldMapTest, TouchingAnotherSceneAsksFirstAndOnlyAConfirmationStillAwaySends557) {
    Open();
    Click(Row(Home)->gameObject());
    EXPECT_FALSE(Shown()) << "the current scene's entry closes the map";
    EXPECT_EQ(Dialogs()->currentType(), DialogBoxManager::None);

    Open();
    Click(Row(Harbour)->gameObject());
    EXPECT_EQ(Dialogs()->strMessageInfo(), "Go to Harbour?");
    EXPECT_EQ(Dialogs()->strTitleInfo(), "Travel");
    // Left declines: the map stays open and no request goes out, which the count of exactly one
    // after the next confirmation also confirms.
    Dialogs()->TriggerFun(DialogBoxManager::Left);
    EXPECT_TRUE(Shown());

    Click(Row(Harbour)->gameObject());
    Dialogs()->TriggerFun(DialogBoxManager::Right);
    ASSERT_TRUE(server.WaitUntil([&] { return Sent(pb::ID_SCENE_CHANGE_SCENE_REQUEST) == 1; }));
    const auto request = server.ReceivedAs<pb::PBMsgC2SChangeSceneRequest>(pb::ID_SCENE_CHANGE_SCENE_REQUEST).front();
    EXPECT_EQ(request.scene_id(), Harbour);
    EXPECT_EQ(request.line_id(), 0);

    // Asked again, but the player gets there before confirming.
    Click(Row(Harbour)->gameObject());
    ASSERT_TRUE(Scenes()->LoadScene(Harbour));
    // The confirmation compares the target with the current scene again, so arriving while the
    // dialog is open cancels the request.
    Dialogs()->TriggerFun(DialogBoxManager::Right);
    // A later request arrives behind anything sent before it.
    Click(ObjectCommonChild(P::XianmengButtonPath));
    ASSERT_TRUE(server.WaitUntil([&] { return Sent(pb::ID_SCENE_C2S_ENTER_GUILD_MANOR_REQUEST) == 1; }));
    // The manor request was sent later and has arrived, so a second change-scene request would
    // have been counted by now.
    EXPECT_EQ(Sent(pb::ID_SCENE_CHANGE_SCENE_REQUEST), 1u);
}

TEST_F(WorldMapTest, TheSectButtonShowsItsCodeAndTheGuildButtonGoesToTheManorUnlessAlreadyThere) {
    Open();
    Click(ObjectCommonChild(P::ShimenButtonPath));
    EXPECT_EQ(notices, (std::vector<std::string>{"the sect is closed"}));

    // In another guild's manor the request still goes.
    ASSERT_TRUE(Scenes()->LoadScene(Manor));
    // Being in a manor scene is not enough to count as home. Location guild 9 differs from the own
    // guild 8, so the request is sent and the map stays open.
    Singleton<GuildController>::GetInstance()->SetCurLocationGuildID(OwnGuild + 1);
    Click(ObjectCommonChild(P::XianmengButtonPath));
    ASSERT_TRUE(server.WaitUntil([&] { return Sent(pb::ID_SCENE_C2S_ENTER_GUILD_MANOR_REQUEST) == 1; }));
    pb::PBMsgC2SEnterGuildManorRequest request;
    request.ParseFromString(server.ReceivedWithId(pb::ID_SCENE_C2S_ENTER_GUILD_MANOR_REQUEST).front().body);
    EXPECT_EQ(request.guild_id(), OwnGuild);
    EXPECT_TRUE(Shown());

    Singleton<GuildController>::GetInstance()->SetCurLocationGuildID(OwnGuild);
    Click(ObjectCommonChild(P::XianmengButtonPath));
    EXPECT_FALSE(Shown()) << "already in the own manor: the map closes";
    Open();
    Click(ObjectCommonChild(P::ExitButtonPath));
    EXPECT_FALSE(Shown());
    // A message that must not arrive cannot be waited for, so pending sends are settled first. The
    // count then still shows just the request from the other guild's manor.
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_EQ(Sent(pb::ID_SCENE_C2S_ENTER_GUILD_MANOR_REQUEST), 1u);
}

}  // namespace
}  // namespace zt
