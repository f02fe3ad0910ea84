/*
 * Feeds pet notices from a loopback server to the client, opens the pet windows on them, and
 * checks both what the windows draw and which requests they send back. SetUp loads configuration
 * and texts first, then registers the windows and message handlers, and connects last. A test
 * usually calls Notify to set the pet, Open to show a window, and Click to act on it. Prompts are
 * gathered through an event, while requests are read from the server's record, behind a barrier
 * message that shows everything sent earlier has arrived.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/skills/SkillDataManager.h"
#include "core/ClientEventManager.h"
#include "features/items/PackDataManager.h"
#include "features/pets/PetMsgHandler.h"
#include "features/pets/PetPropertyPriviewItem.h"
#include "features/pets/UIPetBianYiPanel.h"
#include "features/pets/UIPetInfoPanel.h"
#include "features/pets/UIPetModifyNamePanel.h"
#include "features/pets/UserPetMgr.h"
#include "features/pets/tests/LoopbackRecords.h"
#include "features/pets/tests/PetTestSupport.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "platform/engine/Color.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/enums/attribute.pb.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/item.pb.h"
#include "protocol/messages/pet.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/CompanionConfigBuilder.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/PetInfoWindowBuilder.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/hud/ZtUIAvatar.h"

// The pet information window, the rename window and the mutation view over
// the loopback server: energy faces, fight or rest, the rename checks, the
// model, the skin red point and the rank pages.
namespace zt {
namespace {

using Info = UIPetInfoPanel;
using Rename = UIPetModifyNamePanel;
// RenameItem has to match the cost "9301,5" given to PetCommon in SetUp, which asks for five of
// this item per rename.
constexpr int PetId = 50, RenameItem = 9301;

// The fixed values fit the configuration in SetUp: template 7 at rank 1. The name Rex is the one
// the rename test expects to be refused as unchanged. By default skin 61 is worn and is the only
// one unlocked; passing skin 0 gives a pet without an appearance.
pb::PBMsgPetInfo PetInfo(int energy, bool fighting, int skin = 61, std::vector<int> skins = {61}) {
    pb::PBMsgPetInfo info;
    info.set_pet_entity_id(PetId);
    info.set_pet_tpl_id(7);
    info.set_name("Rex");
    info.set_jie(1);
    info.set_skin_id(skin);
    info.set_energy(energy);
    info.set_is_fighting(fighting);
    for (int id : skins) info.add_unlock_skin_id(id);
    return info;
}

class PetInfoWindowTest : public testing::DataRootTest {
public:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::CompanionConfigBuilder config;
        // Ranks 0 to 5 without a row for 4. Aptitudes: 188 growth (never
        // listed), 189 to 191; properties 10 to 12.
        config.Pet({7,
                    {{0, "Egg", 1, "", {{189, {{100, 1, 1999}}}}, "award zero", {{10, 5}}},
                     {1, "Novice", 2, "", {{188, {{100, 1, 500}}}, {189, {{100, 1, 300}}}, {190, {{50, 1, 100}, {50, 100, 1234}}}},
                      "award one", {{10, 10}, {11, 20}, {12, 0}}},
                     {2, "Adept", 3, "", {}, "award two", {}},
                     {3, "Elder", 3, "", {}, "award three", {}},
                     {5, "Master", 4, "", {}, "award five", {}}}})
            .PetSkin({61, "Ember", 3, "9201,1", {}})
            .PetSkin({62, "Frost", 4, "9202,1", {}})
            .SkinGroup({61, 62})
            .PetCommon({5, {}, {}, {}, "9301,5"})
            .Item(9201, 1)
            .Item(9202, 1)
            .Item(RenameItem, 1);
        // Each notice gets its own number as text, so a prompt can be compared by code: 50533
        // reads "code 50533".
        for (int code : {50533, Rename::EmptyNameCode, Rename::SameNameCode, Rename::TooLongCode, Rename::CostLackCode})
            config.NoticeCode(code, "code " + std::to_string(code));
        config.Install();
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        // The enum's name is the key and "p" with the number is the text, so 189 shows as "p189"
        // in the tables that Rows reads. 188 gets no text because it is never listed.
        for (int type : {10, 11, 12, 189, 190, 191})
            strings->AddStaticString(1, pb::EPropertyType_Name(static_cast<pb::EPropertyType>(type)), std::string("p").append(std::to_string(type)));
        strings->AddStaticString(Info::TextGroup, Info::PowerKey, "power {0}");
        strings->AddStaticString(Info::TextGroup, Info::EnergyKey, "energy {0}");
        strings->AddStaticString(Info::TextGroup, Info::SkinNameKey, "skin {0}");
        strings->AddStaticString(Info::TextGroup, Info::FightingKey, "resting?");
        strings->AddStaticString(Info::TextGroup, Info::RestingKey, "fight!");
        // Prompts arrive as event 107 with their text as parameter 0. The list grows until a test
        // clears it.
        ClientEventManager::GetInstance()->RegisterEvent(107, EventDelegate([this](const ClientEvent& e) {
                                                             std::string text;
                                                             e.GetParameter(0, text);
                                                             prompts.push_back(text);
                                                         }));
        testing::PetInfoWindowBuilder::Install(ui);
        // Each window on its own layer, so none replaces another.
        ui.Panel(UserPetMgr::PetPanelName, 5);
        // The pet window and the skin window are bare panels here, since the tests only ask
        // whether they are visible.
        ui.Prefab(UserPetMgr::PetPanelName, "UIPanelBase");
        ui.Panel("UIPetHuanhuaPanel", 3);
        ui.Prefab("UIPetHuanhuaPanel", "UIPanelBase");
        ui.InitManager();
        // Handlers and the delivery marker are in place before the connection opens, so the first
        // message already finds them.
        NetHandlerRegister::RegisterAllHandler();
        net = MonoBehaviourSingle<NetManager>::GetInstance();
        marker.Install(net);
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    void TearDown() override { testing::DestroyNetManager(); }

    // Sends one pet as a real message through the loopback connection, then raises the data event.
    // That order matters: an open window redraws on the event and must find the new pet by then.
    void Notify(const pb::PBMsgPetInfo& info) {
        pb::PBMsgS2CPetNotify notice;
        *notice.add_pet_info() = info;
        ASSERT_TRUE(marker.Deliver(server, frames, pb::ID_S2C_PET_NOTIFY, notice.SerializeAsString()));
        // A notice replaces the pet; the answers that change it raise the
        // data event the window redraws on.
        ClientEventManager::GetInstance()->PushEvent(UserPetMgr::EventPetData, true, 0.0f);
    }
    // A count of zero leaves the stack out instead of adding an empty one. Each call has to
    // replace the previous bag, because the rename test goes from five items to none and then to
    // four.
    void Bag(int renameItems, bool frostItem) {
        std::vector<testing::GridSpec> grids;
        if (renameItems) grids.push_back({0, RenameItem, renameItems});
        if (frostItem) grids.push_back({1, 9202, 1});
        pettest::InitBag(grids);
    }
    // Shows a window, waits until it is visible and steps once more before handing it over. The
    // result is null if the panel is missing or of another type, so callers check it; a function
    // that returns a value can't use ASSERT itself.
    template <class T>
    T* Open(const std::string& name) {
        ZtUIManager* manager = SingleBase<ZtUIManager>::GetInstance();
        manager->ShowPanel(name, true);
        EXPECT_TRUE(frames.StepUntil([&] { return manager->IsPanelVisible(name); }));
        frames.Step();
        return dynamic_cast<T*>(manager->GetPanel(name));
    }
    // This only asks for the window to be hidden. Tests that reopen it wait until it is no longer
    // visible, so that the next ShowPanel counts as a new showing.
    static void Close(const std::string& name) { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(name, false); }
    // Calls the listener's handler directly and steps no frame, so a test that depends on later
    // work has to step by itself.
    static void Click(UIPanelBase* panel, const char* path) {
        ZtUIEventListener::Get(ObjectCommon::GetChild(panel->gameObject(), path))->OnClick();
    }
    // A missing label gives "?", which fails a comparison with a fixed text instead of crashing
    // the test.
    static std::string Text(UIPanelBase* panel, const char* path) {
        auto* label = ObjectCommon::GetChildUILabel(panel->gameObject(), path);
        return label ? label->text() : "?";
    }
    // Reads the object's own active flag, not that of its parents; a missing object counts as
    // hidden.
    static bool Shown(UIPanelBase* panel, const char* path) {
        engine::GameObject* go = ObjectCommon::GetChild(panel->gameObject(), path);
        return go && go->activeSelf();
    }
    // The ids the client sent, once a feed request sent after them arrived.
    std::vector<int> SentIds() {
        // The feed request serves as a barrier: messages on one connection arrive in order, so
        // once the server holds this one, it holds all sent before. The wait is for the running
        // total, so the second call waits for two feed requests. They are then filtered out of the
        // result, which covers the whole connection and not just the latest step.
        PetMsgHandler::SendFeedRequest(0, ++barriers);
        testing::SentRecords<pb::PBMsgC2SPetFeedReq>(server, pb::ID_C2S_PET_FEED_REQ, barriers);
        std::vector<int> ids;
        for (const auto& frame : server.Received())
            if (frame.id != pb::ID_C2S_PET_FEED_REQ) ids.push_back(frame.id);
        return ids;
    }
    // Keeps only ids from the fight request up to the pet notice, so other traffic of the client
    // doesn't disturb the comparison. Like SentIds, it returns the full history.
    std::vector<int> PetRequests() {
        std::vector<int> ids;
        for (int id : SentIds())
            if (id >= pb::ID_C2S_PET_FIGHT_REQ && id <= pb::ID_S2C_PET_NOTIFY) ids.push_back(id);
        return ids;
    }
    static UserPetMgr* pets() { return Singleton<UserPetMgr>::GetInstance(); }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    testing::UiPanelFixture ui;
    // Borrowed from the singleton; TearDown destroys the manager, so nothing may use this pointer
    // afterwards.
    NetManager* net = nullptr;
    pettest::DeliveryMarker marker;
    // Number of barrier requests sent so far. It must match the feed requests the server has
    // received, so a test that sent its own would upset the count.
    std::size_t barriers = 0;
    std::vector<std::string> prompts;
};

TEST_F(PetInfoWindowTest, EnergyBandsPickTheFaceAndTheLabelColour) {
    struct Case {
        int energy;
        int face;
        engine::Color colour;
    };
    // Both sides of each edge are tried: 100 stands alone, 99 and 50 bound the middle band, 49 and
    // 0 the lowest.
    const Case cases[] = {{100, 0, engine::Color::white()},
                          {99, 1, SkillDataManager::GetColorByClass(4)},
                          {50, 1, SkillDataManager::GetColorByClass(4)},
                          {49, 2, SkillDataManager::GetColorByClass(5)},
                          {0, 2, SkillDataManager::GetColorByClass(5)}};
    Notify(PetInfo(100, false));
    auto* panel = Open<Info>(Info::PanelName);
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy);
        Notify(PetInfo(c.energy, false));
        // Checks all three faces each time, so a face left on from the previous band fails as
        // well.
        for (int face = 0; face < 3; ++face) EXPECT_EQ(Shown(panel, Info::FacePaths[face]), face == c.face) << face;
        EXPECT_EQ(Text(panel, Info::EnergyLabelPath), "energy " + std::to_string(c.energy));
        EXPECT_EQ(ObjectCommon::GetChildUILabel(panel->gameObject(), Info::EnergyLabelPath)->color(), c.colour);
    }
}

TEST_F(PetInfoWindowTest, TheFightButtonRestsAFightingPetEvenWithoutEnergy) {
    struct Case {
        int energy;
        bool fighting;
        std::vector<int> sent;
        bool refused;
    };
    // Energy matters only for starting a fight. At 0 a fighting pet can still be sent to rest,
    // while a resting one is refused with a prompt and no request.
    const Case cases[] = {{10, false, {pb::ID_C2S_PET_FIGHT_REQ}, false},
                          {10, true, {pb::ID_C2S_PET_REST_REQ}, false},
                          {0, true, {pb::ID_C2S_PET_REST_REQ}, false},
                          {0, false, {}, true}};
    Notify(PetInfo(10, false));
    auto* panel = Open<Info>(Info::PanelName);
    ASSERT_NE(panel, nullptr);
    // PetRequests returns everything since the connection opened, so the expected list grows too:
    // after three cases it is fight, rest, rest, and the refused fourth adds nothing.
    std::vector<int> sent;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.energy) + (c.fighting ? " fighting" : " resting"));
        Notify(PetInfo(c.energy, c.fighting));
        // The label offers the action a click would take, so the fighting pet shows the text for
        // resting.
        EXPECT_EQ(Text(panel, Info::FightLabelPath), c.fighting ? "resting?" : "fight!");
        prompts.clear();
        Click(panel, Info::FightBtnPath);
        frames.Step();
        sent.insert(sent.end(), c.sent.begin(), c.sent.end());
        EXPECT_EQ(PetRequests(), sent);
        EXPECT_EQ(prompts, c.refused ? std::vector<std::string>{"code 50533"} : std::vector<std::string>{});
    }
    // The second and third cases each sent a rest request. Index 1 is the one sent at zero energy.
    const auto requests = testing::SentRecords<pb::PBMsgC2SPetRestReq>(server, pb::ID_C2S_PET_REST_REQ, 2);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].pet_entity_id(), PetId);
}

TEST_F(PetInfoWindowTest, RenameChecksRunInOrderAndSendTheTextAsTyped) {
    struct Case {
        std::string text;
        int renameItems;
        std::string prompt;  // empty: the request is sent
    };
    // The rows fix the order of checks: empty, unchanged, too long, then cost. With no items "Rex"
    // is still refused as unchanged and "Seven!!" as too long. The limit is six UTF-16 units, not
    // bytes: six CJK characters take 18 bytes and pass, while three emoji of two units plus one
    // letter make seven and fail. The comparison with the old name heeds case, so "rex" passes,
    // and spaces are neither trimmed nor refused.
    const Case cases[] = {
        {"", 0, "code 50534"},
        {"Rex", 0, "code 50535"},  // before the cost check
        {"Rex", 5, "code 50535"},
        {"rex", 5, ""},
        {"\xE5\x8F\xAE\xE5\xBD\x93\xE5\x8F\xAE\xE5\xBD\x93\xE5\x8F\xAE\xE5\xBD\x93", 5, ""},  // six CJK characters
        {"Sevenxx", 5, "code 50502"},
        {"\xF0\x9F\x90\xB1\xF0\x9F\x90\xB1\xF0\x9F\x90\xB1x", 5, "code 50502"},  // seven UTF-16 units
        {"Seven!!", 0, "code 50502"},
        {" Tom ", 4, "code 50501"},
        {" Tom ", 5, ""},
    };
    Notify(PetInfo(10, false));
    auto* panel = Open<Rename>(Rename::PanelName);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel, Rename::CostLabelPath), "5");
    auto* input = ObjectCommon::GetChildUIInput(panel->gameObject(), Rename::InputPath);
    ASSERT_NE(input, nullptr);
    std::vector<std::string> names;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Bag(c.renameItems, false);
        prompts.clear();
        input->set_value(c.text);
        Click(panel, Rename::ConfirmBtnPath);
        frames.Step();
        // A row without a prompt must reach the server, so its text joins the expected names
        // exactly as typed, including the spaces around Tom.
        if (c.prompt.empty()) names.push_back(c.text);
        EXPECT_EQ(prompts, c.prompt.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.prompt});
    }
    // Called only for its barrier; the ids are not needed. Without it the last rename request
    // might still be on its way when the server's record is read.
    SentIds();
    std::vector<std::string> sent;
    for (const auto& r : server.ReceivedAs<pb::PBMsgC2SPetRenameReq>(pb::ID_C2S_PET_RENAME_REQ)) {
        EXPECT_EQ(r.pet_entity_id(), PetId);
        sent.push_back(r.name());
    }
    EXPECT_EQ(sent, names);
    // The server sends no rename answer in this test, so the window has to remain open after the
    // requests.
    EXPECT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(Rename::PanelName)) << "the answer closes it";

    Close(Rename::PanelName);
    ASSERT_TRUE(frames.StepUntil([] { return !SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(Rename::PanelName); }));
    panel = Open<Rename>(Rename::PanelName);
    // The input pointer comes from the first showing, so this also relies on the window object
    // being kept and shown again.
    EXPECT_EQ(input->value(), "") << "each showing starts empty";
}

TEST_F(PetInfoWindowTest, TheModelIsRebuiltOnlyOnAnAppearanceChangeOrAfterClosing) {
    Notify(PetInfo(10, false, 0));
    auto* panel = Open<Info>(Info::PanelName);
    ASSERT_NE(panel, nullptr);
    auto* avatar = ObjectCommon::GetChildComponent<ZtUIAvatar>(panel->gameObject(), Info::AvatarPath);
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->shownNpcId, 0) << "no appearance, no model";

    constexpr int Marker = -1;  // what a rebuild would overwrite
    Notify(PetInfo(10, false, 61));
    EXPECT_EQ(avatar->shownNpcId, 61);
    // Overwriting the shown id by hand makes a rebuild visible: if the value is still -1 after the
    // next notice, the model was left alone.
    avatar->shownNpcId = Marker;
    // Energy and fighting state change here while skin 61 stays, so a window that rebuilt on every
    // notice would fail.
    Notify(PetInfo(20, true, 61));
    EXPECT_EQ(avatar->shownNpcId, Marker) << "same appearance keeps the model";
    Notify(PetInfo(20, true, 62, {61, 62}));
    EXPECT_EQ(avatar->shownNpcId, 62);

    // No notice follows this time. Only the new showing can turn -1 back into 62.
    avatar->shownNpcId = Marker;
    Close(Info::PanelName);
    ASSERT_TRUE(frames.StepUntil([] { return !SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(Info::PanelName); }));
    Open<Info>(Info::PanelName);
    EXPECT_EQ(avatar->shownNpcId, 62) << "a new showing rebuilds it";
}

TEST_F(PetInfoWindowTest, LabelsPowerAndTheSkinRedPointFollowThePet) {
    Bag(0, true);  // skin 62 is affordable
    Notify(PetInfo(10, false));
    auto* panel = Open<Info>(Info::PanelName);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel, Info::NameLabelPath), pets()->get_userPet()->get_ColoredName());
    EXPECT_EQ(Text(panel, std::string(Info::BianYiBtnPath).append("/Label").c_str()),
              pets()->get_userPet()->GetColoredJieName(1).value());
    EXPECT_EQ(Text(panel, Info::SkinNameLabelPath), "skin " + pets()->GetColoredPetSkinName(61));
    EXPECT_TRUE(Shown(panel, Info::SkinRedPointPath));
    EXPECT_TRUE(pets()->get_showPetIndicator());

    // The value exceeds the 32-bit range, so any narrowing on the way to the label would change
    // the digits.
    pets()->get_userPet()->set_power(12345678901LL);
    // Setting the power raises no redraw in this test's flow, so the level-up event is pushed to
    // have the label drawn again.
    ClientEventManager::GetInstance()->PushEvent(Info::EventPetLevelUp, true, 0.0f);
    EXPECT_EQ(Text(panel, Info::PowerLabelPath), "power 12345678901");

    // The item for skin 62 is still in the bag, but with both skins of the group unlocked there is
    // nothing left to buy, so the window's mark and the manager's indicator both go out.
    Notify(PetInfo(10, false, 61, {61, 62}));  // the last unlockable skin is unlocked
    EXPECT_FALSE(Shown(panel, Info::SkinRedPointPath));
    EXPECT_FALSE(pets()->get_showPetIndicator());
}

TEST_F(PetInfoWindowTest, TheSkinButtonSwapsThePetWindowForTheSkinWindow) {
    Notify(PetInfo(10, false));
    ZtUIManager* manager = SingleBase<ZtUIManager>::GetInstance();
    Open<UIPanelBase>(UserPetMgr::PetPanelName);
    auto* panel = Open<Info>(Info::PanelName);
    ASSERT_NE(panel, nullptr);
    Click(panel, Info::SkinBtnPath);
    // SetUp puts these windows on separate layers, so the skin window can't push the pet window
    // out merely by opening; the button has to close it. Both conditions must hold in the same
    // frame.
    EXPECT_TRUE(frames.StepUntil([&] {
        return manager->IsPanelVisible("UIPetHuanhuaPanel") && !manager->IsPanelVisible(UserPetMgr::PetPanelName);
    }));
}

// Each row of a mutation table as "name|value|added|striped".
std::vector<std::string> Rows(UIPanelBase* panel, const char* gridPath) {
    std::vector<std::string> rows;
    engine::Transform* grid = ObjectCommon::GetChild(panel->gameObject(), gridPath)->transform();
    // Reads every child in order, hidden or not, so an exact match also shows that no spare rows
    // remain from another rank.
    for (int i = 0; i < grid->childCount(); ++i) {
        engine::GameObject* row = grid->GetChild(i)->gameObject();
        auto text = [&](const char* path) { return ObjectCommon::GetChildUILabel(row, path)->text(); };
        rows.push_back(text(PetPropertyPriviewItem::NameLabelPath) + "|" + text(PetPropertyPriviewItem::ValueLabelPath) +
                       "|" + text(PetPropertyPriviewItem::AddLabelPath) + "|" +
                       (ObjectCommon::GetChild(row, PetPropertyPriviewItem::BackgroundPath)->activeSelf() ? "s" : ""));
    }
    return rows;
}

TEST_F(PetInfoWindowTest, TheMutationViewOpensOnTheCurrentRankWithItsTables) {
    using V = UIPetBianYiPanel;
    Notify(PetInfo(10, false));
    auto* panel = Open<V>(V::PanelName);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->get_showJie(), 1);
    // The count runs up to the highest rank, so rank 4 has a toggle even though it has no row.
    ASSERT_EQ(panel->get_pageToggles().size(), 6u) << "ranks 0 to 5";
    EXPECT_TRUE(panel->get_pageToggles()[1]->value());
    EXPECT_EQ(Text(panel, V::JieNamePath), pets()->get_userPet()->GetColoredJieName(1).value());
    // Odd positions are striped, counting from 0. The added column repeats the rank's own number,
    // 10 for p10, and not the difference of 5 from rank 0. A value of 0 leaves the value column
    // blank but still shows 0 as added.
    EXPECT_EQ(Rows(panel, V::PropertyGridPath), (std::vector<std::string>{"p10|10|10|", "p11|20|20|s", "p12||0|"}));
    // 188 is skipped but still counts for the stripes; 1234 / 10 truncates.
    EXPECT_EQ(Rows(panel, V::ZizhiGridPath), (std::vector<std::string>{"p189|30|30|s", "p190|123|123|"}));
    engine::Transform* award = ObjectCommon::GetChild(panel->gameObject(), V::AwardTablePath)->transform();
    ASSERT_EQ(award->childCount(), 1);
    EXPECT_EQ(award->GetChild(0)->gameObject()->GetComponent<UILabel>()->text(), "award one");
    EXPECT_TRUE(Shown(panel, V::PrevBtnPath));
    EXPECT_TRUE(Shown(panel, V::NextBtnPath));
}

TEST_F(PetInfoWindowTest, TheMutationViewPagesBetweenTheFirstAndTheLastRank) {
    using V = UIPetBianYiPanel;
    Notify(PetInfo(10, false));
    auto* panel = Open<V>(V::PanelName);
    ASSERT_NE(panel, nullptr);
    Click(panel, V::PrevBtnPath);
    EXPECT_EQ(panel->get_showJie(), 0);
    EXPECT_FALSE(Shown(panel, V::PrevBtnPath));
    EXPECT_TRUE(Shown(panel, V::NextBtnPath));
    // Here 189 is the first entry, so it has no stripe, unlike at rank 1 where the skipped 188
    // comes before it. 1999 / 10 truncates to 199.
    EXPECT_EQ(Rows(panel, V::ZizhiGridPath), (std::vector<std::string>{"p189|199|199|"}));
    // The button is hidden at this point, so the handler is called directly to show that it keeps
    // the lower bound by itself.
    panel->OnPrevClicked();
    EXPECT_EQ(panel->get_showJie(), 0) << "no rank below 0";

    for (int i = 0; i < 3; ++i) Click(panel, V::NextBtnPath);
    EXPECT_EQ(panel->get_showJie(), 3);
    EXPECT_TRUE(panel->get_pageToggles()[3]->value());
    // Kept for comparison, because the step to rank 4 moves the shown rank but must leave this
    // name on screen.
    const std::string rank3 = Text(panel, V::JieNamePath);
    Click(panel, V::NextBtnPath);  // rank 4 has no row: nothing redrawn
    EXPECT_EQ(panel->get_showJie(), 4);
    EXPECT_EQ(Text(panel, V::JieNamePath), rank3);
    EXPECT_FALSE(panel->get_pageToggles()[4]->value());
    // The gap can be crossed: from 4 the next click reaches 5, which has a row and is drawn again.
    Click(panel, V::NextBtnPath);
    EXPECT_EQ(panel->get_showJie(), 5);
    EXPECT_TRUE(Shown(panel, V::PrevBtnPath));
    EXPECT_FALSE(Shown(panel, V::NextBtnPath));
    panel->OnNextClicked();
    EXPECT_EQ(panel->get_showJie(), 5) << "no rank above the last";

    Close(V::PanelName);
    ASSERT_TRUE(frames.StepUntil([] { return !SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(V::PanelName); }));
    Open<V>(V::PanelName);
    // The pointer from the first showing is used again. It stood at 5 before closing, so 1 can
    // only come from a reset on showing.
    EXPECT_EQ(panel->get_showJie(), 1) << "each showing starts at the pet's rank";
}

}  // namespace
}  // namespace zt
