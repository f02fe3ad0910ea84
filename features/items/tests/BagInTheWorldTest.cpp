/*
 * Runs the bag against a scripted server over loopback connections, from sign-in to answered item
 * requests. SetUp does the whole login and returns once the main pack exists, so the tests can
 * read it at once. Tests act through the client's own managers and handlers, pump frames with Run
 * until the answer shows in client data, and then compare that with what the server received or
 * holds. Client singletons and the server's bag are both live state, so a check is sound only
 * after the exchange it depends on has finished.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/TimerSimple.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackMsgHandler.h"
#include "features/items/tests/BagTestSupport.h"
#include "login/flow/LoginConstants.h"
#include "login/flow/LoginManager.h"
#include "login/service/ServiceManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/item.pb.h"
#include "shell/GameStateManager.h"
#include "testing/BagServerScript.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/LoginDataSet.h"
#include "testing/LoginGameServer.h"
#include "testing/LoopbackRun.h"
#include "testing/ScriptedNativeFacade.h"

namespace zt {
namespace {

using bagtest::EventLog;
using testing::BagServerScript;
using testing::LoginGameServer;

constexpr const char* LoginLevel = "LoginLevel";

// The whole road on the loopback game ports: sign in, enter the world, the
// bag the scene port sends after the 264, then the item requests it answers.
class BagInTheWorldTest : public testing::DataRootTest {
protected:
    // The order matters: server content and data files come first, because loading the service
    // list and signing in read them, and the net handlers are registered before the first
    // connection is made.
    void SetUp() override {
        native.UseDemoPreset();
        pb::AccountRole4Login role;
        role.set_role_id(LoginGameServer::FirstRoleId);
        role.set_role_name(LoginConstants::DemoRoleName);
        role.set_role_level(12);
        servers.roles = {role};
        servers.bag.SetPacks({BagServerScript::DemoMainPack()});
        servers.bag.SetSilver(BagServerScript::DemoSilver);
        servers.bag.SetUseSilver(BagServerScript::DemoPotion, BagServerScript::DemoPotionSilver);
        servers.bag.SetSellPrice(6001, 5);
        // Writes the login server's actual port into the local data, which is how the client finds
        // the loopback server.
        testing::LoginDataSet(8000, static_cast<uint16_t>(servers.login().port()))
            .WriteLocal(engine::Application::streamingAssetsPath());
        // The sheet is built from the same templates as the server's bag, so the items sent have
        // rows. The potion alone gets a cooldown, which the potion test relies on.
        testing::ItemFixtureBuilder items;
        for (const auto& t : BagServerScript::DemoTemplates())
            items.Item({.id = t.id, .family = t.family, .type = t.type, .itemClass = t.itemClass, .level = t.level,
                        .saleable = true, .price = 5, .cdId = t.id == BagServerScript::DemoPotion ? 1 : 0,
                        .cdValue = t.id == BagServerScript::DemoPotion ? 3000 : 0, .name = t.name});
        items.Object("ConfLevelConfig", "ConfLevelConfig",
                     testing::RowMessage().Message(11, testing::RowMessage().Int32(1, 999).String(2, LoginLevel)).bytes())
            .Install();
        // The level row above names this scene. It is registered with an empty body, since the
        // tests need no scene content.
        engine::SceneManager::RegisterScene(LoginLevel, [] {});
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        SingleBase<GameStateManager>::GetInstance()->Init();
        NetHandlerRegister::RegisterAllHandler();
        Singleton<PackHandleManager>::GetInstance();
        // Latches on the first code 0, so a later code cannot undo it. The callback refers to this
        // local, which is why SetUp waits for it right below.
        bool ready = false;
        ServiceManager::instance()->StartLoadServiceConf(
            ServiceManager::ServiceDelegate([&ready](int code) { ready = ready || code == 0; }));
        ASSERT_TRUE(Run([&] { return ready; }));
        auto* services = ServiceManager::instance();
        auto* login = LoginManager::GetInstance();
        login->GetAccountPrefs()->UpdateAccountPrefs(LoginConstants::DemoAccount, LoginConstants::DemoPassword,
                                                     services->ActiveServerID(), true);
        login->StartLogin(login->GetAccountPrefs()->GetAccountInfo(LoginConstants::DemoAccount),
                          services->ActiveLoginAddr(), services->ActiveShardID(), services->ActiveServerID());
        ASSERT_TRUE(Run([] { return State() == 4; }));
        // Joins with the first role, the one put into servers.roles. State 4 has to be reached
        // before this, and state 6 shows that the world was entered.
        login->JoinGame(0);
        ASSERT_TRUE(Run([] { return State() == 6; }));
        // The bag arrives separately from entering the world, so state 6 is not enough. At()
        // dereferences the pack without a check and depends on this wait.
        ASSERT_TRUE(Run([] { return MainPack() != nullptr; }));
    }

    static int State() { return SingleBase<GameStateManager>::GetInstance()->GetCurrentStateId(); }
    static PackBase* MainPack() { return Singleton<PackDataManager>::GetInstance()->GetPackData(pb::E_PACK_MAIN); }
    static PackItemPtr At(int pos) { return MainPack()->GetPackItemByPosition(pos); }
    static std::int64_t Silver() { return Singleton<CurrencyDataMgr>::GetInstance()->Silver(); }

    // The limit counts game time, not wall time. Callers assert the result, so a condition that is
    // never met shows up as a failure.
    bool Run(const std::function<bool()>& done, float maxGameSeconds = 30.0f) {
        return testing::RunWithLoopback(frames, done, maxGameSeconds, 0.05f);
    }
    template <class T>
    std::vector<T> Requests(int id) {
        // Decodes the frames with this id that the scene server has received so far, not just
        // those since the last call, so expected sizes count from the start of the test.
        std::vector<T> decoded;
        for (const auto& frame : servers.scene().ReceivedWithId(id)) decoded.push_back(LoginGameServer::Decode<T>(frame.body));
        return decoded;
    }

    testing::ScriptedNativeFacade native;
    LoginGameServer servers;
    testing::FrameStepper frames;
};

TEST_F(BagInTheWorldTest, TheBagArrivesAfterEnteringInBagOrderWithTheSilverOfTheWorld) {
    // Items are identified by bag position. The expected list is the display order, which differs
    // from the order of positions.
    std::vector<int> order;
    for (const PackItemPtr& item : MainPack()->GetPackItems()) order.push_back(item->get_Position());
    // Family, then child type, class down within a type; the two pelt
    // stacks newest first.
    EXPECT_EQ(order, (std::vector<int>{8, 3, 12, 10, 7, 4, 6, 9, 11, 2, 5, 1}));
    EXPECT_EQ(At(BagServerScript::DemoPotionPosition)->ItemNum(), BagServerScript::DemoPotionCount);
    EXPECT_EQ(Silver(), BagServerScript::DemoSilver);
}

// One use has to show up on both sides: in the request sent, the client's stack and cooldown, the
// server's own pack, and the silver paid out with its events.
TEST_F(BagInTheWorldTest, APotionUsedByPositionIsAnsweredTakenAwayCooledDownAndPaysSilver) {
    EventLog events{{CurrencyDataMgr::AwardEvent, CurrencyDataMgr::CurrencyChangedEvent}};
    // The pointer is kept so that the check after the answer can tell an item updated in place
    // from one that was replaced.
    const PackItemPtr potion = At(BagServerScript::DemoPotionPosition);
    ASSERT_TRUE(Singleton<PackHandleManager>::GetInstance()->UseItemByPosition(potion, 1));
    // Waits for the silver, and the checks below read the stack and cooldown without waiting
    // again. They rely on those updates being in by the time the silver is.
    ASSERT_TRUE(Run([] { return Silver() == BagServerScript::DemoSilver + BagServerScript::DemoPotionSilver; }));

    const auto uses = Requests<pb::PBMsgC2SItemUseRequest>(pb::ID_ITEM_USE_REQUEST);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].pack_type(), pb::E_PACK_MAIN);
    EXPECT_EQ(uses[0].pack_pos(), BagServerScript::DemoPotionPosition);
    EXPECT_EQ(uses[0].use_num(), 1);
    // The same item, updated in place, still in its cooldown.
    EXPECT_EQ(At(BagServerScript::DemoPotionPosition), potion);
    EXPECT_EQ(potion->ItemNum(), BagServerScript::DemoPotionCount - 1);
    // True only while the cooldown of 3000 set in SetUp is running, so a long Run placed before
    // this line would break it.
    EXPECT_TRUE(potion->IsCD());
    // The server's copy is checked too. The 6 is an index into its grid list, not a bag position,
    // so it depends on the order in DemoMainPack.
    EXPECT_EQ(servers.bag.Pack(pb::E_PACK_MAIN).grid_list(6).props().item_base().item_num(),
              BagServerScript::DemoPotionCount - 1);
    ASSERT_FALSE(events.Of(CurrencyDataMgr::AwardEvent).empty());
    // The arguments are the award kind, 4 for silver, then the amount and the reason.
    EXPECT_EQ(events.Of(CurrencyDataMgr::AwardEvent).back().args,
              (std::vector<std::string>{"4", std::to_string(BagServerScript::DemoPotionSilver),
                                        std::to_string(BagServerScript::SilverReason)}));
    // The change event comes after the award event, so it has to be the last one logged.
    EXPECT_EQ(events.Ids().back(), CurrencyDataMgr::CurrencyChangedEvent);
}

TEST_F(BagInTheWorldTest, TheServerAnswersSalesAndHandInsAndRefusesWhatIsNotHeld) {
    auto* handle = Singleton<PackHandleManager>::GetInstance();
    // The old coins sold: they go and their price arrives as silver.
    Singleton<PackDataManager>::GetInstance()->set_CurPackType(pb::E_PACK_MAIN);
    // Takes a bag position, the same 1 that At(1) looks up below, within the pack type made
    // current just before.
    handle->AddSellList(1);
    handle->Sell();
    ASSERT_TRUE(Run([] { return At(1) == nullptr; }));
    // The 15 is three pieces at the price of 5. It is awaited separately because the item's
    // removal does not prove that the silver has arrived.
    EXPECT_TRUE(Run([] { return Silver() == BagServerScript::DemoSilver + 15; }));

    // Hands in 3 from position 2. The one piece left afterwards means that the stack held 4.
    PackMsgHandler::SendItemSubmitRequest(2, pb::E_PACK_MAIN, 3);
    ASSERT_TRUE(Run([] { return At(2) && At(2)->ItemNum() == 1; }));

    // A use of more than the stack holds is the server's refusal, and the
    // bag stays as it was.
    PackMsgHandler::ItemUseRequest(4, 9, pb::E_PACK_MAIN);
    // A refusal changes nothing in the bag that Run could wait for, so the test first waits until
    // the server has the request.
    ASSERT_TRUE(servers.scene().WaitUntil([&] { return Requests<pb::PBMsgC2SItemUseRequest>(pb::ID_ITEM_USE_REQUEST).size() == 1; }));
    // The refusal, and whatever the server sent with it, has been handled once this exchange has.
    ASSERT_TRUE(testing::SettleExchange(servers.scene(), [&](const std::function<bool()>& done) { return Run(done); }));
    // The request asked for 9 of these 8. Without the settling above, this would also pass before
    // the server had answered at all.
    EXPECT_EQ(At(4)->ItemNum(), 8);
}

}  // namespace
}  // namespace zt
