/*
 * Checks how player portraits are named, drawn, changed and deleted, with a scripted native side
 * and a local game server in place of the real ones. A portrait id ends in a version number, and
 * an odd one means that there is a photo. A change runs from a check request over the server's
 * answer to the native upload or deletion, whose end comes back through the plug-in's receiver
 * object and leads to a change request. The later tests are about matching those ends to the right
 * start, across a change of role, lost answers and pauses of the application.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/ClientEventManager.h"
#include "core/GameSession.h"
#include "features/social/PortraitManager.h"
#include "features/social/PortraitToAdd.h"
#include "features/social/UIHeadIcon.h"
#include "features/social/UIPlayerHead.h"
#include "config/ConfCharacterSheet.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "login/platform/PlatformConstants.h"
#include "login/platform/PluginUtilManager.h"
#include "login/service/ServiceManager.h"
#include "net/NetHandlerRegister.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/SettleSends.h"
#include "platform/ios/NativeExports.h"
#include "platform/ios/NativeFacade.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UITexture.h"
#include "protocol/ids/social.pb.h"
#include "protocol/messages/player_view.pb.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "resources/update/WWWPortraitLoader.h"
#include "testing/ChatFixture.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/NoticeRecorder.h"
#include "testing/ScriptedNativeFacade.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerInfoManager.h"

namespace zt {
namespace {

// The role number becomes part of the generated portrait id. Tests that sign in several roles
// count up from it, so each role gets an id and a cached file of its own.
constexpr int OwnRole = 500, OwnFace = 9;

// The false keeps the child's local placement as it is instead of recomputing it from its place in
// the world.
engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    auto* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

class PortraitTest : public testing::DataRootTest {
protected:
    // Puts in place what the portrait code looks up by name: its configuration, the two failure
    // texts, the native side and the template prefab. Each failure text is "code" and its number,
    // so a recorded notice tells which failure it was.
    void SetUp() override {
        testing::RowMessage basic;
        // The {0} in the address pattern is where the portrait id goes; Address builds the same
        // text for the expectations.
        basic.String(1, "http://127.0.0.1:1/portrait/{0}.png").String(2, "portraits");
        testing::ItemFixtureBuilder items;
        items.Object(PortraitManager::ConfigName, "ConfPortrait", testing::RowMessage().Message(11, basic).bytes());
        for (int code : {PortraitManager::CodeUploadFailed, PortraitManager::CodeDeleteFailed})
            items.MsgCode(code, "code " + std::to_string(code));
        items.Install();
        testing::RecordNotices(MsgCodeManager::NoticeEvent, notices);
        iOS::NativeFacade::Install(&native);
        // The template: an image widget under "Icon".
        testing::PrefabBuilder prefab(UIPortraitTemplate::PrefabName);
        prefab.root().Add("UIPortraitTemplate");
        auto& image = prefab.root().Child(UIPortraitTemplate::IconPath);
        image.Add("UITexture");
        image.Add("UIRenderTextureAtlasIcon");
        panels.Prefab(UIPortraitTemplate::PrefabName, prefab);
    }
    // The facade was given a pointer to a member of this fixture, so it is taken out before the
    // fixture is destroyed. Removing the net manager keeps a connection from reaching into the
    // next test.
    void TearDown() override {
        iOS::NativeFacade::Install(nullptr);
        testing::DestroyNetManager();
    }
    // Adds the player's own entity, which the portrait code asks for the current id. A test that
    // never calls it has no own entity.
    void MakeUser(const std::string& portraitId, int roleId = OwnRole) {
        pb::PBEntity record;
        record.set_entity_id(7);
        // Merely asking for the mutable position marks it as set, with all coordinates zero.
        record.mutable_position();
        *record.mutable_player_main_data() = testing::Player(roleId, "me", 30);
        record.mutable_player_main_data()->set_role_face(OwnFace);
        record.mutable_player_main_data()->set_portrait_id(portraitId);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
    }
    // Reads the id from the own entity, so it changes only once a server answer has been handled.
    std::string OwnId() const {
        return Singleton<EntityManager>::GetInstance()->get_userEntity()->get_PlayerData()->portrait_id();
    }
    UIRenderTextureAtlasIcon* HeadWidget() {
        auto* object = engine::GameObject::Create("Head");
        object->AddComponent<UITexture>();
        return object->AddComponent<UIRenderTextureAtlasIcon>();
    }
    // Null in two cases: no portrait was ever set on the widget, or its template has not been
    // loaded yet.
    static UIPortraitTemplate* TemplateOf(UIRenderTextureAtlasIcon* widget) {
        auto* portrait = widget->gameObject()->GetComponent<PortraitToAdd>();
        return portrait ? portrait->portraitTemplate() : nullptr;
    }
    static std::string Drawn(UIRenderTextureAtlasIcon* widget) {
        UIPortraitTemplate* t = TemplateOf(widget);
        return t ? t->get_iconKey() : "<none>";
    }
    // Signs the role in with its cached head on disk, which an end of its
    // own deletes; answers the head's path.
    std::string SignIn(const std::string& portraitId, int roleId) {
        // The role has to be there first, because GenerateFileID takes the id from the own entity
        // and is empty without one. The file's path then follows from the id by way of its
        // address.
        MakeUser(portraitId, roleId);
        std::string cached =
            WWWPortraitLoader::generateLocalPath(WWWPortraitLoader::generateWWWUrl(portraits()->GenerateFileID()));
        std::filesystem::create_directories(std::filesystem::path(cached).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before the path is returned.
        std::ofstream(cached) << "png";
        return cached;
    }
    // The way back to login, then into the world on a connection of its own.
    void WayBack(NetManager*& net, testing::FakeGameServer& server) {
        // Ends the session before its entities go, and clears them so that the next MakeUser
        // supplies the own entity. The assertion below leaves only this helper, which is why
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        GameSession::End();
        Singleton<EntityManager>::GetInstance()->RemoveAllEntity();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    // Handlers bound and a connection up; then the native side's receiver, null when it is missing.
    engine::GameObject* ConnectWithReceiver(NetManager*& net, testing::FakeGameServer& server) {
        // Handlers are bound before the connection so that no answer arrives unhandled. The
        // plug-in manager is fetched only for the effect of creating it, which brings the receiver
        // object into being.
        NetHandlerRegister::RegisterAllHandler();
        if (!testing::ConnectToLoopback(net, frames, server)) return nullptr;
        PluginUtilManager::GetInstance();
        return engine::GameObject::Find(PlatformConstants::PluginReceiver);
    }
    static PortraitManager* portraits() { return Singleton<PortraitManager>::GetInstance(); }
    // The id is put in as it stands, so a test whose id needs escaping passes the escaped form.
    static std::string Address(const std::string& id) { return "http://127.0.0.1:1/portrait/" + id + ".png"; }

    testing::ScriptedNativeFacade native;
    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
    std::vector<std::string> notices;
};

// Goes through the rules for ids one by one: what counts as a photo, how the own id is made, which
// version follows, and what is drawn for another player.
TEST_F(PortraitTest, IdsKeepOddForAPhotoAndOnlyPlainIdsBecomeAddresses) {
    const std::pair<const char*, bool> exists[] = {{"b-3", true}, {"b-4", false}, {"b-0", false}, {"a-b-3", false},
                                                   {"b3", false},  {"b-x", false}, {"", false}};
    // A photo needs a name, a single dash and an odd number. So "b-3" has one, "b-4" and "b-0" do
    // not, and "a-b-3" fails on its second dash.
    for (const auto& [id, want] : exists) EXPECT_EQ(PortraitManager::checkImgExist(id), want) << id;

    EXPECT_EQ(portraits()->GenerateFileID(), "") << "no own entity";
    MakeUser("");
    // A role without a stored id starts at version 0, which is even and so claims no photo.
    EXPECT_EQ(portraits()->GenerateFileID(),
              ServiceManager::TrueGameId() + "_" +
                  std::to_string(MonoBehaviourSingle<ServiceManager>::GetInstance()->ActiveGatewayID()) + "_500-0");
    struct Step {
        const char* from;
        int delta;
        const char* to;
    };
    // An upload adds 2 and lands on an odd number: 4 gives 6 and is raised to 7, while 3 gives 5.
    // A deletion takes 1 off an odd version, 5 to 4. From 4 it would reach 3, which would claim a
    // photo, so the id stays as it was, and so does one without a number.
    const Step steps[] = {{"base-4", 2, "base-7"}, {"base-3", 2, "base-5"}, {"base-5", -1, "base-4"},
                          {"base-4", -1, "base-4"} /* deleting without a photo claims none */, {"base-x", 2, "base-x"}};
    for (const Step& s : steps) {
        Singleton<EntityManager>::GetInstance()->get_userEntity()->get_pbEntity()->mutable_player_main_data()->set_portrait_id(s.from);
        EXPECT_EQ(portraits()->updateImgVersion(s.delta), s.to) << s.from << " " << s.delta;
    }

    // Ids of other players go into an address only in the plain form.
    const std::pair<const char*, std::string> keys[] = {
        {"base-7", Address("base-7")}, {"b%20c-1", Address("b%2520c-1")}, {"base-4", "105"}, {"", "105"},
        {"a/b-3", "105"},  {"a?b-3", "105"}, {"a#b-3", "105"},  {"a\\b-3", "105"},
        {"-3", "105"},     {"a-b-3", "105"}, {"a\nb-3", "105"}, {"b-+3", "105"}};
    // The result is either a picture address or the face number as text. A percent sign is escaped
    // once more, so "b%20c-1" becomes "b%2520c-1". Separators of paths and queries, a line break,
    // an empty name, a second dash or a signed number all lead back to face 105.
    for (const auto& [id, key] : keys) EXPECT_EQ(portraits()->GetPortraitString(105, id), key) << id;
    portraits()->set_PortraitConfig(nullptr);
    EXPECT_EQ(portraits()->GetPortraitString(105, "base-7"), "105") << "no portrait configuration";
}

// The template loads over frames, so the first SetIcon has nothing to draw with yet. What it was
// asked for is kept and drawn when the template arrives two frames later.
TEST_F(PortraitTest, AHeadSetBeforeTheTemplateArrivesIsDrawnWhenItDoes) {
    MakeUser("");
    UIRenderTextureAtlasIcon* head = HeadWidget();
    PortraitManager::SetIcon(head, 105, "hostile/../x-3", true);
    // The widget's own texture is switched off at once and not when the template comes.
    EXPECT_FALSE(head->texture()->enabled()) << "the template draws from now on";
    EXPECT_EQ(Drawn(head), "<none>");
    frames.StepFrames(2);
    ASSERT_TRUE(TemplateOf(head));
    EXPECT_EQ(TemplateOf(head)->transform()->parent(), head->transform());
    EXPECT_EQ(Drawn(head), "105") << "a hostile id draws the face";

    PortraitManager::SetIcon(head, 0, "", false);
    EXPECT_EQ(Drawn(head), "105") << "face 0 without an id leaves the head as it was";
    // The template is already there, so this change shows without a frame in between.
    PortraitManager::SetIcon(head, 106, "pal-5", false);
    EXPECT_EQ(Drawn(head), Address("pal-5"));
}

// Follows one upload and then deletions through every station, with the test playing both the
// server and the native side. Each step waits for the effect of the one before it.
TEST_F(PortraitTest, AChangeRunsFromTheCheckToEveryTemplateRedrawn) {
    testing::FakeGameServer server;
    NetHandlerRegister::RegisterAllHandler();
    NetManager* net = nullptr;
    ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    MakeUser("me-4");
    PluginUtilManager::GetInstance();
    // The head of another player, drawn before the change, is the witness that the redraw reaches
    // templates already on screen.
    UIRenderTextureAtlasIcon* other = HeadWidget();
    PortraitManager::SetIcon(other, 20, "pal-5", false);
    frames.StepFrames(2);
    ASSERT_EQ(Drawn(other), Address("pal-5"));

    // Waits until at least count messages of this kind have come in and returns all of them since
    // the start. The second change request is therefore awaited with 2 and read at index 1.
    auto sent = [&](int id, std::size_t count) {
        EXPECT_TRUE(testing::PumpUntil(frames, [&] { return server.ReceivedWithId(id).size() >= count; }));
        return server.ReceivedWithId(id);
    };
    portraits()->PortraitIsinChecking(PortraitManager::OperatePhoto);
    pb::PBMsgHeadIconCheckRequest check;
    ASSERT_TRUE(check.ParseFromString(sent(pb::ID_C2S_HEAD_ICON_CHECK_REQUEST, 1).at(0).body));
    EXPECT_EQ(check.operate_type(), PortraitManager::OperatePhoto);

    // The answer names the operation again, and that decides whether the native upload or the
    // deletion begins.
    pb::PBMsgHeadIconCheckResponse allowed;
    allowed.set_operate_type(PortraitManager::OperatePhoto);
    ASSERT_TRUE(server.Send(pb::ID_S2C_HEAD_ICON_CHECK_RESPONSE, allowed.SerializeAsString()));
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !native.CallsTo("StartUploadHeadImage").empty(); }));
    EXPECT_EQ(native.CallsTo("StartUploadHeadImage").at(0).arguments, (std::vector<std::string>{"0", "me-7"}))
        << "the album, under the next odd version";

    // The photo module answers through the plug-in's receiver.
    engine::GameObject* receiver = engine::GameObject::Find(PlatformConstants::PluginReceiver);
    ASSERT_NE(receiver, nullptr);
    // The end is reported with the full address, and the id is its last part. It has to be the
    // "me-7" that was handed to the native side.
    receiver->SendMessage("onSelectPhotoFinish", runtime::Box(std::string("http://store/heads/me-7")));
    pb::PBMsgHeadIconChangeRequest change;
    ASSERT_TRUE(change.ParseFromString(sent(pb::ID_C2S_HEAD_ICON_CHANGE_REQUEST, 1).at(0).body));
    EXPECT_EQ(change.head_icon(), "me-7");
    EXPECT_TRUE(change.update());

    pb::PBMsgHeadIconChangeResponse stored;
    stored.set_head_icon("me-7");
    ASSERT_TRUE(server.Send(pb::ID_S2C_HEAD_ICON_CHANGE_RESPONSE, stored.SerializeAsString()));
    // The own id moves on only with the server's answer, not when the change request is sent.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return OwnId() == "me-7"; }));
    EXPECT_EQ(Drawn(other), Address("me-7")) << "every template redraws with the player's own head";

    // Deleting: three of them, of which only "success" goes on, under the
    // version below, which is even.
    pb::PBMsgHeadIconCheckResponse deleting;
    deleting.set_operate_type(PortraitManager::OperateDelete);
    // Three deletions are started because three answers follow below. All carry "me-7", since the
    // own id does not change until a deletion is confirmed.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(server.Send(pb::ID_S2C_HEAD_ICON_CHECK_RESPONSE, deleting.SerializeAsString()));
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return native.CallsTo("DeleteHeadImage").size() == 3; }));
    EXPECT_EQ(native.CallsTo("DeleteHeadImage").at(0).arguments, (std::vector<std::string>{"me-7"}));
    portraits()->DeletePhotoFinish("maybe");
    portraits()->DeletePhotoFinish("fail");
    receiver->SendMessage("onDeletePhotoFinish", runtime::Box(std::string("success")));
    ASSERT_TRUE(change.ParseFromString(sent(pb::ID_C2S_HEAD_ICON_CHANGE_REQUEST, 2).at(1).body));
    EXPECT_EQ(change.head_icon(), "me-6");
    EXPECT_FALSE(change.update());
    // An empty address reports a failed upload. None is waiting here, so it must not send
    // anything.
    portraits()->SelectPhotoFinish("");
    frames.StepFrames(3);
    // Waiting for the sends to settle is what gives the count its weight: a third request would
    // have arrived by now.
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_EQ(server.ReceivedWithId(pb::ID_C2S_HEAD_ICON_CHANGE_REQUEST).size(), 2u);
}

// One block is used for a player, an NPC and a player again, since what one of them hides or sets
// must not stay for the next.
TEST_F(PortraitTest, AHeadBlockShowsAPlayerThenAnNpcAndReportsItsRole) {
    auto* root = engine::GameObject::Create("HeadBlock");  // no level child
    root->AddComponent<UIButton>();
    for (const char* path : {UIHeadIcon::OccupationPath, UIHeadIcon::ConstellationPath, UIHeadIcon::CampPath})
        Child(root, path)->AddComponent<UISprite>();
    Child(root, UIHeadIcon::NamePath)->AddComponent<UILabel>();
    engine::GameObject* headObject = Child(root, UIHeadIcon::HeadPath);
    headObject->AddComponent<UITexture>();
    headObject->AddComponent<UIRenderTextureAtlasIcon>();
    // The component is added last, when the objects at its paths are in place.
    auto* block = root->AddComponent<UIHeadIcon>();
    std::vector<int> taps;
    block->onClick = [&](int role) { taps.push_back(role); };

    pb::PBPlayerMainData player = testing::Player(600, "pal", 40);
    player.set_role_face(12);
    player.set_portrait_id("pal-3");
    player.set_star_sign(4);
    block->SetHeadIcon(player);
    // The block was built without a level label, so this call has to get along without one.
    block->SetLevel(41);
    frames.StepFrames(2);
    EXPECT_EQ(block->GetNameLabel()->text(), "pal");
    EXPECT_EQ(block->constellationIcon()->spriteName(), PlayerInfoManager::GetConstellationIcon(4));
    EXPECT_EQ(Drawn(block->head()), Address("pal-3")) << "an odd version shows the photo";
    root->GetComponent<UIButton>()->OnClick();

    ConfCharacterSheet npc;
    npc.set_id(3001);
    npc.mutable_clientinfo()->set__showname("guard");
    block->SetHeadIcon(&npc);
    // A null NPC changes nothing, so the checks below still find the guard. The cast picks the NPC
    // overload, which a bare null pointer would not name.
    block->SetHeadIcon(static_cast<const ConfCharacterSheet*>(nullptr));
    EXPECT_EQ(block->get_roleId(), 0);
    EXPECT_EQ(block->GetNameLabel()->text(), "guard");
    EXPECT_FALSE(block->occupationIcon()->gameObject()->activeSelf());
    EXPECT_FALSE(block->campIcon()->gameObject()->activeSelf());
    // An NPC has no portrait id; its head is drawn from its own id, used as the face number.
    EXPECT_EQ(Drawn(block->head()), "3001");
    root->GetComponent<UIButton>()->OnClick();
    // The first tap came while the player was shown and the second while the NPC was, which
    // reports role 0.
    EXPECT_EQ(taps, (std::vector<int>{600, 0}));
    block->SetHeadIcon(player);
    EXPECT_TRUE(block->occupationIcon()->gameObject()->activeSelf()) << "a player shows them again";
}

// Both ways of leaving the panel are tried. A click on the background only closes it, while a
// choice closes it and sends the check request for its operation.
TEST_F(PortraitTest, TheChangeAvatarChoicesCloseThePanelAndStartTheCheck) {
    testing::FakeGameServer server;
    NetHandlerRegister::RegisterAllHandler();
    NetManager* net = nullptr;
    ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    auto* panel = engine::GameObject::Create(UIChangeAvatarButtonPanel::PanelName);
    // The panel begins hidden, so when it is active later it was ShowPanel that did it.
    panel->SetActive(false);
    for (const char* path : {UIChangeAvatarButtonPanel::CameraPath, UIChangeAvatarButtonPanel::AlbumPath,
                             UIChangeAvatarButtonPanel::DeletePath})
        Child(panel, path);
    panel->AddComponent<UIChangeAvatarButtonPanel>();
    panels.Panel(UIChangeAvatarButtonPanel::PanelName, 3);
    panels.Object(UIChangeAvatarButtonPanel::PanelName, panel);
    panels.InitManager();
    auto open = [&] {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UIChangeAvatarButtonPanel::PanelName, true);
        frames.StepFrames(2);
        ASSERT_TRUE(panel->activeSelf());
    };
    open();
    UIEventListener::Get(panel)->onClick(panel);
    frames.StepFrames(3);
    EXPECT_FALSE(panel->activeSelf());
    // That nothing was sent can only be told after every earlier send has had the time to arrive.
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_C2S_HEAD_ICON_CHECK_REQUEST).empty()) << "the background only closes";

    open();
    engine::GameObject* remove = ObjectCommon::GetChild(panel, UIChangeAvatarButtonPanel::DeletePath);
    UIEventListener::Get(remove)->onClick(remove);
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !server.ReceivedWithId(pb::ID_C2S_HEAD_ICON_CHECK_REQUEST).empty(); }));
    pb::PBMsgHeadIconCheckRequest check;
    ASSERT_TRUE(check.ParseFromString(server.ReceivedWithId(pb::ID_C2S_HEAD_ICON_CHECK_REQUEST).at(0).body));
    EXPECT_EQ(check.operate_type(), PortraitManager::OperateDelete);
    EXPECT_FALSE(panel->activeSelf());
}

// Reads the manager's record of what was last drawn on a widget, its face and whether it was grey,
// so no picture has to be loaded.
TEST_F(PortraitTest, PlayerHeadsGreyAnyoneNotOnlineAndMatchIconsKeepTheirEmptyFlag) {
    auto* object = engine::GameObject::Create("PlayerHead");
    auto* head = object->AddComponent<UIPlayerHead>();
    head->portrait = HeadWidget();
    head->levelLabel = Child(object, "Level")->AddComponent<UILabel>();
    // Looks the record up anew on each call, so it reflects the latest SetData. A widget nothing
    // was drawn on throws and fails the test.
    auto greyOf = [&] { return PortraitManager::drawnHeads().at(head->portrait.get()).grey; };

    pb::PBFriend pal;
    *pal.mutable_role_info() = testing::Player(600, "pal", 33);
    pal.mutable_role_info()->set_role_face(12);
    UIPlayerHeadInfo info;
    // A value that is easy to recognise: it survives the friend, whose label shows 33 from the
    // role data, and is replaced by 20 when the team member comes.
    info.level = 99;
    info.SetData(&pal);
    head->SetData(&info);
    EXPECT_EQ(info.status, UIPlayerHeadInfo::StatusAfk);
    EXPECT_TRUE(greyOf()) << "an offline friend";
    EXPECT_EQ(info.level, 99) << "only a team member sets the level";
    EXPECT_EQ(head->levelLabel->text(), "33");
    pal.set_is_online(1);
    info.SetData(&pal);
    head->SetData(&info);
    EXPECT_FALSE(greyOf());

    pb::PBTeamPlayerData ai;
    *ai.mutable_player_data() = testing::Player(700, "bot", 20);
    ai.mutable_player_data()->set_role_face(13);
    ai.set_member_status(pb::EMember_Ai);
    info.SetData(&ai);
    head->SetData(&info);
    EXPECT_EQ(info.level, 20);
    EXPECT_TRUE(greyOf()) << "an AI member";
    EXPECT_EQ(PortraitManager::drawnHeads().at(head->portrait.get()).faceId, 13);

    // Carries a level text and no player, so only the label may change and the face stays the
    // bot's 13.
    UIPlayerHeadInfo bare;
    bare.levelText = "5";
    head->SetData(&bare);
    EXPECT_EQ(head->levelLabel->text(), "5");
    EXPECT_EQ(PortraitManager::drawnHeads().at(head->portrait.get()).faceId, 13) << "no main data: the portrait stays";

    auto* iconObject = engine::GameObject::Create("MatchIcon");
    Child(iconObject, UIPlayerIcon::PortraitPath)->AddComponent<UITexture>();
    auto* icon = iconObject->AddComponent<UIPlayerIcon>();
    ASSERT_NE(icon->holder(), nullptr);
    pb::PBMatchRoleInfo role;
    role.set_face_id(14);
    role.set_head_icon("m-1");
    // The flag is set by Clear and taken back by the next SetPlayerIcon; it does not wait for the
    // template to load.
    icon->Clear();
    EXPECT_TRUE(icon->get_isEmpty());
    icon->SetPlayerIcon(role);
    EXPECT_FALSE(icon->get_isEmpty());
    frames.StepFrames(2);
    ASSERT_TRUE(icon->holder()->portraitTemplate());
    EXPECT_EQ(icon->holder()->portraitTemplate()->get_iconKey(), Address("m-1"));
}

// The native module reports an upload's or a deletion's end whenever it
// finishes: an upload with the address of the photo (ending with the id it
// was asked to keep it under) or "" when it failed, a deletion with "success"
// or "fail", naming nothing. Role A ("a-4", uploading "a-7") starts; after
// the way back to login role B ("b-5", uploading "b-7") is signed in on a
// connection of its own. An end of A's deletes none of B's cached images
// and sends B no change request; B's own ends still go on.
enum class PhotoStep { Upload, Delete, NextRole, Uploaded, Deleted };
// One step of a case. The answer matters only for Uploaded and Deleted, where it is what the
// native side reports.
struct PhotoDo {
    PhotoStep step;
    const char* answer = "";
};
// The part of a change request that the cases compare: the id, and whether it was stored or
// removed.
struct PhotoChange {
    std::string id;
    bool update = false;
    bool operator==(const PhotoChange&) const = default;
};
// The test library calls this when a comparison fails, so the message shows ids instead of raw
// bytes.
void PrintTo(const PhotoChange& c, std::ostream* out) { *out << c.id << (c.update ? " update" : " removed"); }
// A sequence of steps and all that may be left at its end: requests sent, the cached file and the
// notices shown.
struct PhotoEndCase {
    const char* name;
    std::vector<PhotoDo> steps;
    // The change requests sent, in order.
    std::vector<PhotoChange> changes;
    // The signed-in role's cached head is still there.
    bool cachedKept;
    std::vector<std::string> notices;
};
void PrintTo(const PhotoEndCase& c, std::ostream* out) { *out << c.name; }

class PhotoEndTest : public PortraitTest, public ::testing::WithParamInterface<PhotoEndCase> {};

// Plays the steps in order and looks at the outcome only at the end, so a step that wrongly acts
// for the other role shows as an extra request, a lost file or an extra notice.
TEST_P(PhotoEndTest, EndsOnlyTheStartItAnswers) {
    const PhotoEndCase& c = GetParam();
    testing::FakeGameServer server;
    NetManager* net = nullptr;
    engine::GameObject* receiver = ConnectWithReceiver(net, server);
    ASSERT_NE(receiver, nullptr);
    // The signed-in role's cached head, which an end of its own replaces.
    std::string cached = SignIn("a-4", OwnRole);

    // Counts the starts of this case. Each one must reach the native side at once, or the ends
    // that follow would answer fewer starts than the case means.
    std::size_t starts = 0;
    for (const PhotoDo& d : c.steps) {
        switch (d.step) {
            case PhotoStep::Upload:
            case PhotoStep::Delete:
                // Calls the handler of the check's result directly, which leaves out the round
                // trip to the server that has a test of its own.
                portraits()->PortraitIsInCheckingResult(d.step == PhotoStep::Delete ? PortraitManager::OperateDelete
                                                                                    : PortraitManager::OperatePhoto);
                ASSERT_EQ(native.CallsTo("DeleteHeadImage").size() + native.CallsTo("StartUploadHeadImage").size(),
                          ++starts)
                    << "the native upload or deletion began";
                break;
            case PhotoStep::NextRole:
                ASSERT_NO_FATAL_FAILURE(WayBack(net, server));
                // From here on the path is that of the new role, so the check at the end asks
                // whether its file survived what the last role had started.
                cached = SignIn("b-5", OwnRole + 1);
                break;
            case PhotoStep::Uploaded:
                receiver->SendMessage("onSelectPhotoFinish", runtime::Box(std::string(d.answer)));
                break;
            case PhotoStep::Deleted:
                receiver->SendMessage("onDeletePhotoFinish", runtime::Box(std::string(d.answer)));
                break;
        }
    }
    // A check request after them: the change requests, if any, arrive first.
    portraits()->PortraitIsinChecking(PortraitManager::OperatePhoto);
    // Requests on one connection arrive in the order sent, so once the check is there every change
    // request before it is there too.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !server.ReceivedWithId(pb::ID_C2S_HEAD_ICON_CHECK_REQUEST).empty(); }));
    frames.StepFrames(2);

    std::vector<PhotoChange> changes;
    for (const auto& r : server.ReceivedAs<pb::PBMsgHeadIconChangeRequest>(pb::ID_C2S_HEAD_ICON_CHANGE_REQUEST))
        changes.push_back({r.head_icon(), r.update()});
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(std::filesystem::exists(cached), c.cachedKept);
    EXPECT_EQ(notices, c.notices);
}

using enum PhotoStep;
// These follow from the ids signed in: "a-4" plus 2 is 6 and goes up to 7, and "b-5" plus 2 is 7.
// Both roles are at version 7, so only the name tells the two uploads apart.
const char* const AStored = "http://store/heads/a-7";
const char* const BStored = "http://store/heads/b-7";
const std::string UploadFailed = "code " + std::to_string(PortraitManager::CodeUploadFailed);
const std::string DeleteFailed = "code " + std::to_string(PortraitManager::CodeDeleteFailed);

// An upload's end is matched by the id in its address: "a-7" arriving while "b-7" is awaited is
// dropped without a notice, and "b-7" still goes on. A deletion's end names nothing and goes to
// the oldest deletion waiting, so after {Delete}, {NextRole}, {Delete} the first "success" is the
// last role's and only the second sends "b-4". The request for "a-4" keeps its number, which is
// even already.
INSTANTIATE_TEST_SUITE_P(
    PhotoEnds, PhotoEndTest,
    ::testing::Values(
        PhotoEndCase{"UploadInItsOwnSession", {{Upload}, {Uploaded, AStored}}, {{"a-7", true}}, false, {}},
        PhotoEndCase{"UploadEndingInTheNextRolesSession", {{Upload}, {NextRole}, {Uploaded, AStored}}, {}, true, {}},
        PhotoEndCase{"UploadEndingAfterTheNextRoleStartedItsOwn",
                     {{Upload}, {NextRole}, {Upload}, {Uploaded, AStored}}, {}, true, {}},
        PhotoEndCase{"TheNextRolesOwnUploadEndingAfterTheLastRoles",
                     {{Upload}, {NextRole}, {Upload}, {Uploaded, AStored}, {Uploaded, BStored}},
                     {{"b-7", true}}, false, {}},
        PhotoEndCase{"AnAddressOfAnotherIdThanAskedFor", {{Upload}, {Uploaded, "http://store/heads/x-9"}}, {}, true, {}},
        PhotoEndCase{"FailedUpload", {{Upload}, {Uploaded, ""}}, {}, true, {UploadFailed}},
        PhotoEndCase{"FailedUploadWithNoneStarted", {{Uploaded, ""}}, {}, true, {}},
        PhotoEndCase{"FailureAfterTheUploadEnded", {{Upload}, {Uploaded, AStored}, {Uploaded, ""}}, {{"a-7", true}},
                     false, {}},
        PhotoEndCase{"FailureOfTheLastRolesUploadWhileTheNextRoleHasNone",
                     {{Upload}, {NextRole}, {Uploaded, ""}}, {}, true, {}},
        // A failure names no photo: while the next role waits for its own
        // it is shown, and the next role's own address still goes on.
        PhotoEndCase{"FailureWhileTheNextRoleWaitsForItsOwnUpload",
                     {{Upload}, {NextRole}, {Upload}, {Uploaded, ""}, {Uploaded, BStored}}, {{"b-7", true}}, false,
                     {UploadFailed}},
        PhotoEndCase{"DeletionInItsOwnSession", {{Delete}, {Deleted, "success"}}, {{"a-4", false}}, false, {}},
        PhotoEndCase{"DeletionEndingInTheNextRolesSession", {{Delete}, {NextRole}, {Deleted, "success"}}, {}, true,
                     {}},
        PhotoEndCase{"DeletionEndingAfterTheNextRoleStartedItsOwn",
                     {{Delete}, {NextRole}, {Delete}, {Deleted, "success"}}, {}, true, {}},
        PhotoEndCase{"TheNextRolesOwnDeletionEndingAfterTheLastRoles",
                     {{Delete}, {NextRole}, {Delete}, {Deleted, "success"}, {Deleted, "success"}}, {{"b-4", false}},
                     false, {}},
        PhotoEndCase{"FailedDeletionOfTheLastRoleAfterTheNextRoleStartedItsOwn",
                     {{Delete}, {NextRole}, {Delete}, {Deleted, "fail"}, {Deleted, "success"}}, {{"b-4", false}},
                     false, {}},
        PhotoEndCase{"FailedDeletion", {{Delete}, {Deleted, "fail"}}, {}, true, {DeleteFailed}},
        PhotoEndCase{"DeletionAnswerWithNoneStarted", {{Deleted, "success"}}, {}, true, {}}),
    [](const ::testing::TestParamInfo<PhotoEndCase>& info) { return std::string(info.param.name); });

// A deletion whose answer never comes (the native side drops answers sent
// before its receiver is named) stops taking answers once the native side
// can no longer answer it and a newer deletion waits behind it; until then it
// still takes the next one, so a late answer of an ended session's deletion
// acts on nothing.
TEST_F(PortraitTest, ADeletionNeverAnsweredTakesNoLaterSessionsAnswer) {
    // Plays four roles after one whose deletion is never answered. Since answers are matched in
    // order, one start that stayed in the queue would shift every later answer by one.
    testing::FakeGameServer server;
    NetManager* net = nullptr;
    engine::GameObject* receiver = ConnectWithReceiver(net, server);
    ASSERT_NE(receiver, nullptr);
    auto startDeletion = [&] { portraits()->PortraitIsInCheckingResult(PortraitManager::OperateDelete); };
    auto answerSuccess = [&] { receiver->SendMessage("onDeletePhotoFinish", runtime::Box(std::string("success"))); };
    // The ids of the change requests sent since the last call.
    std::size_t seen = 0;
    // Returns only what is new since the last call, which ties a request to the answer just given.
    // It settles the sends first, so an empty list means that nothing was sent.
    auto newChanges = [&] {
        EXPECT_TRUE(testing::SettleSends(server)) << "the marker behind the requests never arrived";
        const auto all = server.ReceivedAs<pb::PBMsgHeadIconChangeRequest>(pb::ID_C2S_HEAD_ICON_CHANGE_REQUEST);
        std::vector<std::string> ids;
        for (std::size_t i = seen; i < all.size(); ++i) ids.push_back(all[i].head_icon());
        seen = all.size();
        return ids;
    };
    // Every role starts at version 5, so its deletion asks for version 4, as in "r1-5" to "r1-4".
    auto signInRole = [&](int n) { return SignIn("r" + std::to_string(n) + "-5", OwnRole + n); };
    // The longest the native side takes is the sum of its two stages, first the signature and then
    // the command.
    constexpr double longestAnswer = PortraitManager::DeleteSignatureSeconds + PortraitManager::DeleteCommandSeconds;

    // This deletion gets no answer of its own at any point in the test.
    SignIn("a-4", OwnRole);
    startDeletion();
    // Its time runs out during the way back.
    frames.Stall(PortraitManager::DeletionAnswerSeconds);
    std::vector<std::vector<std::string>> sent;
    for (int role = 1; role <= 3; ++role) {
        ASSERT_NO_FATAL_FAILURE(WayBack(net, server));
        signInRole(role);
        // The new deletion now waits behind the one that has run out of time, and this is what
        // lets the old one be dropped.
        startDeletion();
        // The first answer takes as long as the native side ever takes.
        if (role == 1) frames.Stall(longestAnswer);
        // A frame runs between the passing of the time and the answer, as it would in the
        // application.
        frames.Step();
        answerSuccess();
        sent.push_back(newChanges());
    }
    // Each role's single answer led to its own request. If the first deletion were still waiting,
    // it would have taken role 1's answer and the list would begin with an empty entry.
    EXPECT_EQ(sent, (std::vector<std::vector<std::string>>{{"r1-4"}, {"r2-4"}, {"r3-4"}}));

    // The last role's next deletion is answered only after the next role has
    // started one of its own, late but within its time.
    startDeletion();
    ASSERT_NO_FATAL_FAILURE(WayBack(net, server));
    const std::string cached = signInRole(4);
    startDeletion();
    frames.Stall(longestAnswer);
    frames.Step();
    // Role 3's deletion is still within its time and is the older of the two, so it takes this
    // answer. Its session has ended, so no request goes out and role 4's file stays.
    answerSuccess();
    EXPECT_EQ(newChanges(), std::vector<std::string>{}) << "the last role's answer";
    EXPECT_TRUE(std::filesystem::exists(cached));
    answerSuccess();
    EXPECT_EQ(newChanges(), std::vector<std::string>{"r4-4"}) << "the role's own answer";
}

// The native side answers a deletion on its own threads, on real time, and
// the answer reaches the receiver on the first frame after it is posted;
// while the application is paused no frame runs, so an answer posted then is
// delivered only after the resume, however late that is.
struct PausedDeletionCase {
    const char* name;
    // Seconds after the deletion began: the application pauses (none when
    // negative), the native side posts its answer, the application resumes.
    double pauseAt, answerAt, resumeAt;
};
void PrintTo(const PausedDeletionCase& c, std::ostream* out) { *out << c.name; }

// Once a change request has come and the sends are settled: it is the one
// change of a deletion of "a-5", and no other went out.
void ExpectTheDeletionsChange(testing::FakeGameServer& server, testing::FrameStepper& frames, const char* missing) {
    ASSERT_TRUE(testing::PumpUntil(frames, [&] {
        return !server.ReceivedWithId(pb::ID_C2S_HEAD_ICON_CHANGE_REQUEST).empty();
    })) << missing;
    ASSERT_TRUE(testing::SettleSends(server));
    const auto changes = server.ReceivedAs<pb::PBMsgHeadIconChangeRequest>(pb::ID_C2S_HEAD_ICON_CHANGE_REQUEST);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].head_icon(), "a-4");
    EXPECT_FALSE(changes[0].update());
}

class PausedDeletionTest : public PortraitTest, public ::testing::WithParamInterface<PausedDeletionCase> {};

// Starts one deletion and then follows the case's clock: running, paused, answered, resumed. The
// pause may delay the answer but must not lose it.
TEST_P(PausedDeletionTest, AnAnswerDeliveredAfterTheResumeStillSendsTheChange) {
    const PausedDeletionCase& c = GetParam();
    testing::FakeGameServer server;
    NetManager* net = nullptr;
    engine::GameObject* receiver = ConnectWithReceiver(net, server);
    ASSERT_NE(receiver, nullptr);
    const std::string cached = SignIn("a-5", OwnRole);
    portraits()->PortraitIsInCheckingResult(PortraitManager::OperateDelete);
    ASSERT_EQ(native.CallsTo("DeleteHeadImage").size(), 1u);

    const bool pauses = c.pauseAt >= 0.0;
    constexpr float frame = 0.5f;
    // Frames of half a second run up to the pause, or up to the answer when there is none; a case
    // that pauses at 5 runs ten of them.
    frames.Run(static_cast<float>(pauses ? c.pauseAt : c.answerAt), frame);
    if (pauses) {
        // From here on time passes without frames, so the deletion is not aged while the native
        // side goes on working.
        engine::FrameDriver::SetPause(true);
        frames.Stall(static_cast<float>(c.answerAt - c.pauseAt));
    }
    const std::string receiverName = receiver->name();
    // The answer is posted from a thread of its own, as the native side does it. Joining makes
    // sure that it has been posted before the time moves on or the application resumes.
    std::thread([&] { UnitySendMessage(receiverName.c_str(), "onDeletePhotoFinish", "success"); }).join();
    if (pauses) {
        // The rest of the pause: with an answer at 10 and the resume at 125 it is another 115
        // seconds, and only the frames after it deliver the answer.
        frames.Stall(static_cast<float>(c.resumeAt - c.answerAt));
        engine::FrameDriver::SetPause(false);
    }

    ASSERT_NO_FATAL_FAILURE(ExpectTheDeletionsChange(server, frames, "the answer found no deletion waiting"));
    EXPECT_FALSE(std::filesystem::exists(cached)) << "the cached head goes with the photo";
}

// Each row gives the pause, the answer and the resume in seconds from the start. In the last one
// the deletion has seen 20 seconds of running time when it is answered, though 70 have passed by
// the clock at delivery.
INSTANTIATE_TEST_SUITE_P(
    PausedDeletions, PausedDeletionTest,
    ::testing::Values(PausedDeletionCase{"AnsweredAfterHalfAMinuteWithNoPause", -1.0, 30.0, 30.0},
                      PausedDeletionCase{"AnsweredTenSecondsInAndDeliveredAfterTwoMinutesOfPause", 5.0, 10.0, 125.0},
                      PausedDeletionCase{"AnsweredFortySecondsInAndDeliveredAfterHalfAMinuteMoreOfPause", 20.0, 40.0,
                                         70.0}),
    [](const ::testing::TestParamInfo<PausedDeletionCase>& info) { return std::string(info.param.name); });

// Two deletions 10 s apart, paused 5 s after the second began, the native
// side answering the first "fail" and the second "success" while paused,
// the resume two minutes later: each answer is still taken as its own
// deletion's, since a deletion ages only while the application runs.
class TwoPausedDeletionsTest : public PortraitTest, public ::testing::WithParamInterface<bool> {};

// Answers go to the oldest deletion waiting, so the "fail" belongs to the first and the "success"
// to the second. If the first were dropped too early, the "fail" would end the second and the
// "success" would find nothing.
TEST_P(TwoPausedDeletionsTest, EachAnswerEndsItsOwnDeletion) {
    const bool pauses = GetParam();
    testing::FakeGameServer server;
    NetManager* net = nullptr;
    engine::GameObject* receiver = ConnectWithReceiver(net, server);
    ASSERT_NE(receiver, nullptr);
    const std::string cached = SignIn("a-5", OwnRole);
    const std::string receiverName = receiver->name();
    auto answer = [&](const char* result) {
        std::thread([&] { UnitySendMessage(receiverName.c_str(), "onDeletePhotoFinish", result); }).join();
    };
    constexpr float frame = 0.5f;

    portraits()->PortraitIsInCheckingResult(PortraitManager::OperateDelete);
    frames.Run(10.0f, frame);
    // Started while the first is still open. Both are for "a-5", since no change has been
    // confirmed in between.
    portraits()->PortraitIsInCheckingResult(PortraitManager::OperateDelete);
    ASSERT_EQ(native.CallsTo("DeleteHeadImage").size(), 2u);
    frames.Run(5.0f, frame);
    // Seconds from the first deletion: the pause at 15, the answers at 30
    // and 45, the resume at 135.
    auto wait = [&](float seconds) {
        // The same seconds pass either way; what differs is whether frames run in them and so
        // whether the deletions age.
        if (pauses)
            frames.Stall(seconds);
        else
            frames.Run(seconds, frame);
    };
    if (pauses) engine::FrameDriver::SetPause(true);
    wait(15.0f);
    answer("fail");
    wait(15.0f);
    answer("success");
    // Both answers are posted by now and wait together for the first frame after the resume, so
    // their order has to hold as well.
    if (pauses) {
        frames.Stall(90.0f);
        engine::FrameDriver::SetPause(false);
    }

    ASSERT_NO_FATAL_FAILURE(ExpectTheDeletionsChange(server, frames, "the success found no deletion waiting"));
    // Exactly one notice: the failure is shown once and the success adds none.
    EXPECT_EQ(notices, std::vector<std::string>{DeleteFailed});
    EXPECT_FALSE(std::filesystem::exists(cached));
}

// Runs the same schedule with and without the pause, and both must come out alike.
INSTANTIATE_TEST_SUITE_P(TwoPausedDeletions, TwoPausedDeletionsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "PausedFifteenSecondsIn" : "NoPause");
                         });

}  // namespace
}  // namespace zt
