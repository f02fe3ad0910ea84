#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/BinaryFileConfigManager.h"
#include "config/XmlConfigManager.h"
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
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "platform/ios/NativeFacade.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UITexture.h"
#include "protocol/ids/social.pb.h"
#include "protocol/messages/player_view.pb.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "resources/update/HotfixManager.h"
#include "resources/update/WWWPortraitLoader.h"
#include "testing/ChatFixture.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ScriptedNativeFacade.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerInfoManager.h"

namespace zt {
namespace {

constexpr int OwnRole = 500, OwnFace = 9;

engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    auto* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

class PortraitTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::RowMessage basic;
        basic.String(1, "http://127.0.0.1:1/portrait/{0}.png").String(2, "portraits");
        testing::ObjectContainerBuilder b(BinaryFileConfigManager::FileName);
        b.Add(PortraitManager::ConfigName, "ConfPortrait", testing::RowMessage().Message(11, basic).bytes());
        b.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        XmlConfigManager::GetInstance()->Init();
        iOS::NativeFacade::Install(&native);
        // The template: an image widget under "Icon".
        testing::PrefabBuilder prefab(UIPortraitTemplate::PrefabName);
        prefab.root().Add("UIPortraitTemplate");
        auto& image = prefab.root().Child(UIPortraitTemplate::IconPath);
        image.Add("UITexture");
        image.Add("UIRenderTextureAtlasIcon");
        panels.Prefab(UIPortraitTemplate::PrefabName, prefab);
    }
    void TearDown() override {
        iOS::NativeFacade::Install(nullptr);
        testing::DestroyNetManager();
    }
    void MakeUser(const std::string& portraitId, int roleId = OwnRole) {
        pb::PBEntity record;
        record.set_entity_id(7);
        record.mutable_position();
        *record.mutable_player_main_data() = testing::Player(roleId, "me", 30);
        record.mutable_player_main_data()->set_role_face(OwnFace);
        record.mutable_player_main_data()->set_portrait_id(portraitId);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
    }
    std::string OwnId() const {
        return Singleton<EntityManager>::GetInstance()->get_userEntity()->get_PlayerData()->portrait_id();
    }
    UIRenderTextureAtlasIcon* HeadWidget() {
        auto* object = engine::GameObject::Create("Head");
        object->AddComponent<UITexture>();
        return object->AddComponent<UIRenderTextureAtlasIcon>();
    }
    static UIPortraitTemplate* TemplateOf(UIRenderTextureAtlasIcon* widget) {
        auto* portrait = widget->gameObject()->GetComponent<PortraitToAdd>();
        return portrait ? portrait->portraitTemplate() : nullptr;
    }
    static std::string Drawn(UIRenderTextureAtlasIcon* widget) {
        UIPortraitTemplate* t = TemplateOf(widget);
        return t ? t->get_iconKey() : "<none>";
    }
    static PortraitManager* portraits() { return Singleton<PortraitManager>::GetInstance(); }
    static std::string Address(const std::string& id) { return "http://127.0.0.1:1/portrait/" + id + ".png"; }

    testing::ScriptedNativeFacade native;
    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
};

TEST_F(PortraitTest, IdsKeepOddForAPhotoAndOnlyPlainIdsBecomeAddresses) {
    const std::pair<const char*, bool> exists[] = {{"b-3", true}, {"b-4", false}, {"b-0", false}, {"a-b-3", false},
                                                   {"b3", false},  {"b-x", false}, {"", false}};
    for (const auto& [id, want] : exists) EXPECT_EQ(PortraitManager::checkImgExist(id), want) << id;

    EXPECT_EQ(portraits()->GenerateFileID(), "") << "no own entity";
    MakeUser("");
    EXPECT_EQ(portraits()->GenerateFileID(),
              ServiceManager::TrueGameId() + "_" +
                  std::to_string(MonoBehaviourSingle<ServiceManager>::GetInstance()->ActiveGatewayID()) + "_500-0");
    struct Step {
        const char* from;
        int delta;
        const char* to;
    };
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
    for (const auto& [id, key] : keys) EXPECT_EQ(portraits()->GetPortraitString(105, id), key) << id;
    portraits()->set_PortraitConfig(nullptr);
    EXPECT_EQ(portraits()->GetPortraitString(105, "base-7"), "105") << "no portrait configuration";
}

TEST_F(PortraitTest, AHeadSetBeforeTheTemplateArrivesIsDrawnWhenItDoes) {
    MakeUser("");
    UIRenderTextureAtlasIcon* head = HeadWidget();
    PortraitManager::SetIcon(head, 105, "hostile/../x-3", true);
    EXPECT_FALSE(head->texture()->enabled()) << "the template draws from now on";
    EXPECT_EQ(Drawn(head), "<none>");
    frames.StepFrames(2);
    ASSERT_TRUE(TemplateOf(head));
    EXPECT_EQ(TemplateOf(head)->transform()->parent(), head->transform());
    EXPECT_EQ(Drawn(head), "105") << "a hostile id draws the face";

    PortraitManager::SetIcon(head, 0, "", false);
    EXPECT_EQ(Drawn(head), "105") << "face 0 without an id leaves the head as it was";
    PortraitManager::SetIcon(head, 106, "pal-5", false);
    EXPECT_EQ(Drawn(head), Address("pal-5"));
}

TEST_F(PortraitTest, AChangeRunsFromTheCheckToEveryTemplateRedrawn) {
    testing::FakeGameServer server;
    NetHandlerRegister::RegisterAllHandler();
    NetManager* net = nullptr;
    ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    MakeUser("me-4");
    PluginUtilManager::GetInstance();
    UIRenderTextureAtlasIcon* other = HeadWidget();
    PortraitManager::SetIcon(other, 20, "pal-5", false);
    frames.StepFrames(2);
    ASSERT_EQ(Drawn(other), Address("pal-5"));

    auto sent = [&](int id, std::size_t count) {
        EXPECT_TRUE(testing::PumpUntil(frames, [&] { return server.ReceivedWithId(id).size() >= count; }));
        return server.ReceivedWithId(id);
    };
    portraits()->PortraitIsinChecking(PortraitManager::OperatePhoto);
    pb::PBMsgHeadIconCheckRequest check;
    ASSERT_TRUE(check.ParseFromString(sent(pb::ID_C2S_HEAD_ICON_CHECK_REQUEST, 1).at(0).body));
    EXPECT_EQ(check.operate_type(), PortraitManager::OperatePhoto);

    pb::PBMsgHeadIconCheckResponse allowed;
    allowed.set_operate_type(PortraitManager::OperatePhoto);
    ASSERT_TRUE(server.Send(pb::ID_S2C_HEAD_ICON_CHECK_RESPONSE, allowed.SerializeAsString()));
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !native.CallsTo("StartUploadHeadImage").empty(); }));
    EXPECT_EQ(native.CallsTo("StartUploadHeadImage").at(0).arguments, (std::vector<std::string>{"0", "me-7"}))
        << "the album, under the next odd version";

    // The photo module answers through the plug-in's receiver.
    engine::GameObject* receiver = engine::GameObject::Find(PlatformConstants::PluginReceiver);
    ASSERT_NE(receiver, nullptr);
    receiver->SendMessage("onSelectPhotoFinish", runtime::Box(std::string("http://store/heads/me-7")));
    pb::PBMsgHeadIconChangeRequest change;
    ASSERT_TRUE(change.ParseFromString(sent(pb::ID_C2S_HEAD_ICON_CHANGE_REQUEST, 1).at(0).body));
    EXPECT_EQ(change.head_icon(), "me-7");
    EXPECT_TRUE(change.update());

    pb::PBMsgHeadIconChangeResponse stored;
    stored.set_head_icon("me-7");
    ASSERT_TRUE(server.Send(pb::ID_S2C_HEAD_ICON_CHANGE_RESPONSE, stored.SerializeAsString()));
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return OwnId() == "me-7"; }));
    EXPECT_EQ(Drawn(other), Address("me-7")) << "every template redraws with the player's own head";

    // Deleting: only "success" goes on, under the version below, which is even.
    portraits()->DeletePhotoFinish("maybe");
    portraits()->DeletePhotoFinish("fail");
    receiver->SendMessage("onDeletePhotoFinish", runtime::Box(std::string("success")));
    ASSERT_TRUE(change.ParseFromString(sent(pb::ID_C2S_HEAD_ICON_CHANGE_REQUEST, 2).at(1).body));
    EXPECT_EQ(change.head_icon(), "me-6");
    EXPECT_FALSE(change.update());
    portraits()->SelectPhotoFinish("");
    frames.StepFrames(3);
    EXPECT_EQ(server.ReceivedWithId(pb::ID_C2S_HEAD_ICON_CHANGE_REQUEST).size(), 2u);
}

TEST_F(PortraitTest, AHeadBlockShowsAPlayerThenAnNpcAndReportsItsRole) {
    auto* root = engine::GameObject::Create("HeadBlock");  // no level child
    root->AddComponent<UIButton>();
    for (const char* path : {UIHeadIcon::OccupationPath, UIHeadIcon::ConstellationPath, UIHeadIcon::CampPath})
        Child(root, path)->AddComponent<UISprite>();
    Child(root, UIHeadIcon::NamePath)->AddComponent<UILabel>();
    engine::GameObject* headObject = Child(root, UIHeadIcon::HeadPath);
    headObject->AddComponent<UITexture>();
    headObject->AddComponent<UIRenderTextureAtlasIcon>();
    auto* block = root->AddComponent<UIHeadIcon>();
    std::vector<int> taps;
    block->onClick = [&](int role) { taps.push_back(role); };

    pb::PBPlayerMainData player = testing::Player(600, "pal", 40);
    player.set_role_face(12);
    player.set_portrait_id("pal-3");
    player.set_star_sign(4);
    block->SetHeadIcon(player);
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
    block->SetHeadIcon(static_cast<const ConfCharacterSheet*>(nullptr));
    EXPECT_EQ(block->get_roleId(), 0);
    EXPECT_EQ(block->GetNameLabel()->text(), "guard");
    EXPECT_FALSE(block->occupationIcon()->gameObject()->activeSelf());
    EXPECT_FALSE(block->campIcon()->gameObject()->activeSelf());
    EXPECT_EQ(Drawn(block->head()), "3001");
    root->GetComponent<UIButton>()->OnClick();
    EXPECT_EQ(taps, (std::vector<int>{600, 0}));
    block->SetHeadIcon(player);
    EXPECT_TRUE(block->occupationIcon()->gameObject()->activeSelf()) << "a player shows them again";
}

TEST_F(PortraitTest, TheChangeAvatarChoicesCloseThePanelAndStartTheCheck) {
    testing::FakeGameServer server;
    NetHandlerRegister::RegisterAllHandler();
    NetManager* net = nullptr;
    ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    auto* panel = engine::GameObject::Create(UIChangeAvatarButtonPanel::PanelName);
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

TEST_F(PortraitTest, PlayerHeadsGreyAnyoneNotOnlineAndMatchIconsKeepTheirEmptyFlag) {
    auto* object = engine::GameObject::Create("PlayerHead");
    auto* head = object->AddComponent<UIPlayerHead>();
    head->portrait = HeadWidget();
    head->levelLabel = Child(object, "Level")->AddComponent<UILabel>();
    auto greyOf = [&] { return PortraitManager::drawnHeads().at(head->portrait.get()).grey; };

    pb::PBFriend pal;
    *pal.mutable_role_info() = testing::Player(600, "pal", 33);
    pal.mutable_role_info()->set_role_face(12);
    UIPlayerHeadInfo info;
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
    icon->Clear();
    EXPECT_TRUE(icon->get_isEmpty());
    icon->SetPlayerIcon(role);
    EXPECT_FALSE(icon->get_isEmpty());
    frames.StepFrames(2);
    ASSERT_TRUE(icon->holder()->portraitTemplate());
    EXPECT_EQ(icon->holder()->portraitTemplate()->get_iconKey(), Address("m-1"));
}

// The native module reports an upload's or a deletion's end whenever it
// finishes. One begun in role A that ends after the way back to login, with
// role B signed in on a connection of its own, is A's: it deletes none of B's
// cached images and sends B no change request; in its own session it goes on.
struct PhotoEndCase {
    const char* name;
    int operate;
    const char* answerMethod;
    const char* answer;
    bool backToLoginFirst;
    // The change request of an end in its own session.
    const char* requestedId;
    bool update;
};
void PrintTo(const PhotoEndCase& c, std::ostream* out) { *out << c.name; }

class PhotoEndTest : public PortraitTest, public ::testing::WithParamInterface<PhotoEndCase> {};

TEST_P(PhotoEndTest, EndsOnlyInTheSessionItBeganIn) {
    const PhotoEndCase& c = GetParam();
    testing::FakeGameServer server;
    NetHandlerRegister::RegisterAllHandler();
    NetManager* net = nullptr;
    ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    MakeUser("a-4");
    PluginUtilManager::GetInstance();
    portraits()->PortraitIsInCheckingResult(c.operate);
    ASSERT_EQ(native.CallsTo(c.operate == PortraitManager::OperateDelete ? "DeleteHeadImage" : "StartUploadHeadImage").size(), 1u)
        << "the native upload or deletion began";

    if (c.backToLoginFirst) {
        GameSession::End();
        Singleton<EntityManager>::GetInstance()->RemoveAllEntity();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        MakeUser("b-5", OwnRole + 1);
    }
    // The signed-in role's cached head, which an end of its own replaces.
    const std::string cached =
        WWWPortraitLoader::generateLocalPath(WWWPortraitLoader::generateWWWUrl(portraits()->GenerateFileID()));
    std::filesystem::create_directories(std::filesystem::path(cached).parent_path());
    std::ofstream(cached) << "png";

    engine::GameObject* receiver = engine::GameObject::Find(PlatformConstants::PluginReceiver);
    ASSERT_NE(receiver, nullptr);
    receiver->SendMessage(c.answerMethod, runtime::Box(std::string(c.answer)));
    // A check request after it: the change request, if any, arrives first.
    portraits()->PortraitIsinChecking(PortraitManager::OperatePhoto);
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !server.ReceivedWithId(pb::ID_C2S_HEAD_ICON_CHECK_REQUEST).empty(); }));

    const auto changes = server.ReceivedAs<pb::PBMsgHeadIconChangeRequest>(pb::ID_C2S_HEAD_ICON_CHANGE_REQUEST);
    if (c.backToLoginFirst) {
        EXPECT_TRUE(changes.empty()) << "the next role's portrait changed to the last one's";
        EXPECT_TRUE(std::filesystem::exists(cached)) << "the next role's cached head deleted";
        return;
    }
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].head_icon(), c.requestedId);
    EXPECT_EQ(changes[0].update(), c.update);
    EXPECT_FALSE(std::filesystem::exists(cached));
}

INSTANTIATE_TEST_SUITE_P(
    PhotoEnds, PhotoEndTest,
    ::testing::Values(
        PhotoEndCase{"UploadInItsOwnSession", PortraitManager::OperatePhoto, "onSelectPhotoFinish",
                     "http://store/heads/a-7", false, "a-7", true},
        PhotoEndCase{"UploadEndingInTheNextRolesSession", PortraitManager::OperatePhoto, "onSelectPhotoFinish",
                     "http://store/heads/a-7", true, "", true},
        PhotoEndCase{"DeletionInItsOwnSession", PortraitManager::OperateDelete, "onDeletePhotoFinish", "success", false,
                     "a-4", false},
        PhotoEndCase{"DeletionEndingInTheNextRolesSession", PortraitManager::OperateDelete, "onDeletePhotoFinish",
                     "success", true, "", false}),
    [](const ::testing::TestParamInfo<PhotoEndCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zt
