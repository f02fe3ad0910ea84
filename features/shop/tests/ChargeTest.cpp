/*
 * Checks ChargeManager in two ways: the plain list test hands it answers directly, while the
 * ChargeTest fixture has ChargeHandler request the list from the scripted server and waits for the
 * list event before a test goes on. Both build their answers with the same helper from short item
 * specs. Purchases are judged by the arguments of the recorded native call, so an attempt that
 * must do nothing shows up as an unchanged number of calls. The account name and the player's
 * entity have to be in place first, as the payment record takes the user name and role level from
 * them.
 */
#include <gtest/gtest.h>

#include "features/shop/ChargeHandler.h"
#include "features/shop/ChargeManager.h"
#include "features/shop/tests/ShopTestSupport.h"
#include "login/flow/LoginManager.h"
#include "login/platform/PlatformConstants.h"
#include "login/platform/PlatformManager.h"
#include "protocol/ids/core.pb.h"
#include "testing/ScriptedNativeFacade.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

// The charge list as the server sends it and real-money purchases, which
// end at the native payment (recorded here, nothing is charged).
namespace zt {
namespace {

using namespace shoptest;
using testing::ChargeItemSpec;
using testing::MakeChargeItem;
using Texts = std::vector<std::string>;

ChargeManager* Charges() { return ChargeManager::GetInstance(); }

// Both switches default to on, so a test names them only to close paying or to leave the product
// choice to the platform.
pb::PBMsgS2CChargeInfoResponse Answer(const std::vector<ChargeItemSpec>& items, bool userUi = true, bool openPay = true) {
    pb::PBMsgS2CChargeInfoResponse answer;
    answer.set_user_ui(userUi);
    answer.set_open_pay(openPay);
    for (const ChargeItemSpec& item : items) *answer.add_items() = MakeChargeItem(item);
    return answer;
}

// Dereferences the list unchecked, so call it only after an answer has arrived. The ids keep the
// list's order, which makes a comparison check the order too.
std::vector<std::int32_t> ListedIds() {
    std::vector<std::int32_t> ids;
    for (const auto& item : *Charges()->ChargeList) ids.push_back(item.charge_id());
    return ids;
}

TEST(ChargeListTest, HiddenProductsAndUsedUpForeverProductsAreLeftOut) {
    // These three checks need a manager that has had no answer yet: the lookups then give 0 and
    // null.
    EXPECT_FALSE(Charges()->ChargeList.has_value());
    EXPECT_EQ(Charges()->GetSpChargeId(ChargeManager::MonthCardType), 0);
    EXPECT_EQ(Charges()->GetChargeInfoByIndex(0), nullptr);

    // Product 1 falls out for show status 0. Product 3 has used 2 of 2 with the forever flag set,
    // while product 4 has used only 1 of 2 and stays. Product 8 goes as well: with the flag set, 0
    // used of a limit of 0 counts as used up, not as unlimited.
    Charges()->OnGetChargeInfoResponse(Answer({
        {.id = 1, .showStatus = 0},
        {.id = 2, .showStatus = 2},
        {.id = 3, .dailyLimit = 2, .dailyTimes = 2, .foreverFlag = 1},  // used up today: gone
        {.id = 4, .dailyLimit = 2, .dailyTimes = 1, .foreverFlag = 1},
        {.id = 5, .dailyLimit = 2, .dailyTimes = 2, .foreverFlag = 0},  // used up, still listed: the server refuses
        {.id = 6, .showType = 2},
        {.id = 7, .showType = 2},
        {.id = 8, .dailyLimit = 0, .dailyTimes = 0, .foreverFlag = 1},
    }));
    EXPECT_EQ(ListedIds(), (std::vector<std::int32_t>{2, 4, 5, 6, 7}));
    EXPECT_EQ(Charges()->GetSpChargeId(ChargeManager::MonthCardType), 6) << "the first in server order";
    EXPECT_EQ(Charges()->GetSpChargeId(ChargeManager::ForeverCardType), 0);
    // Indexes count the kept products, not the sent ones: five remain, so index 4 is the last and
    // index 5 gives null.
    EXPECT_EQ(Charges()->GetChargeInfoByIndex(4)->charge_id(), 7);
    EXPECT_EQ(Charges()->GetChargeInfoByIndex(5), nullptr);
    EXPECT_EQ(Charges()->GetChargeInfoById(3), nullptr);

    Charges()->OnGetChargeInfoResponse(Answer({{.id = 1, .showStatus = 0}}, false, false));
    ASSERT_TRUE(Charges()->ChargeList.has_value()) << "an empty list, not none";
    EXPECT_TRUE(Charges()->ChargeList->empty());

    // The answer before turned both switches off, so finding them on after the reconnection shows
    // that this answer set them and that OnReConnect dropped only the list.
    Charges()->OnGetChargeInfoResponse(Answer({{.id = 9}}, true, true));
    Charges()->OnReConnect();
    EXPECT_FALSE(Charges()->ChargeList.has_value());
    EXPECT_TRUE(Charges()->userUi()) << "the switches keep their values";
    EXPECT_TRUE(Charges()->IsOpenPay());
}

class ChargeTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        LoginManager::GetInstance()->UserAccount = "demo-account";
        pb::PBEntity record;
        record.set_entity_id(1);
        // Calling the mutable accessor is enough to make the position present in the record, with
        // its fields at their defaults.
        record.mutable_position();
        record.mutable_player_main_data()->set_role_id(77);
        record.mutable_player_main_data()->set_role_level(23);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
        // A purchase needs the user's own entity, so the setup stops here if the record did not
        // become it.
        ASSERT_NE(Singleton<EntityManager>::GetInstance()->get_userEntity(), nullptr);
    }
    // Counts requests and events before asking, so a test can call it more than once: the second
    // call starts from 1 and waits for 2 of each. A failed ASSERT leaves only this helper, not the
    // calling test.
    void Receive(const pb::PBMsgS2CChargeInfoResponse& answer) {
        script.charge = answer;
        const size_t asked = server.ReceivedWithId(pb::ID_C2S_CHARGE_INFO_REQUEST).size();
        const int before = changed.Count(ChargeManager::ChargeListEvent);
        ChargeHandler::GetGoodsRequest();
        ASSERT_EQ(Await<pb::PBMsgC2SChargeInfoRequest>(pb::ID_C2S_CHARGE_INFO_REQUEST, asked + 1).size(), asked + 1);
        ASSERT_TRUE(PumpUntil([&] { return changed.Count(ChargeManager::ChargeListEvent) == before + 1; }));
    }
    std::vector<testing::NativeCall> Payments() const { return native.CallsTo("uxsdkPayWithAmount"); }

    testing::ScriptedNativeFacade native;
    EventRecorder changed{{ChargeManager::ChargeListEvent}};
};

TEST_F(ChargeTest, APurchaseHandsTheProductsTextsToThePlatformPayment) {
    // Price and amount differ on purpose of the check: 30 must arrive as the first argument and
    // 300 inside the record.
    Receive(Answer({{.id = 3, .price = 30, .amount = 300, .productId = "store.gems300", .name = "300 gems"}}));
    Charges()->Payment(3);
    ASSERT_EQ(Payments().size(), 1u);
    // Price, custom information (the charge id), name, store product, and the record of
    // account, product, amount, description and role level.
    EXPECT_EQ(Payments()[0].arguments,
              (Texts{"30", "3", "300 gems", "store.gems300",
                     R"({"userName":"demo-account","productId":"store.gems300","goodsId":"store.gems300",)"
                     R"("amount":"300","productDesc":"300 gems","roleLevel":"23"})"}));

    // Nothing for a product the list lacks, and none for 0 while the client shows its own list.
    Charges()->Payment(4);
    Charges()->Payment(0);
    Charges()->CheckUserUI();
    EXPECT_EQ(Payments().size(), 1u);
}

TEST_F(ChargeTest, WithoutTheClientsOwnListThePlatformChoosesTheProduct) {
    // With the client's own list off, CheckUserUI starts the payment itself and ignores listed
    // product 3. The placeholder fills price, charge id and store product, the name is empty, and
    // account and role level are still the real ones.
    Receive(Answer({{.id = 3, .price = 30}}, false, true));
    Charges()->CheckUserUI();
    ASSERT_EQ(Payments().size(), 1u);
    const std::string p = PlatformConstants::Placeholder;
    EXPECT_EQ(Payments()[0].arguments,
              (Texts{p, p, "", p,
                     R"({"userName":"demo-account","productId":")" + p + R"(","goodsId":")" + p + R"(","amount":")" + p +
                         R"(","productDesc":"","roleLevel":"23"})"}));
}

TEST_F(ChargeTest, ClosedPayingShowsItsCodeAndReachesNoNativeCall) {
    EventRecorder notices({107});
    // Product 3 is listed, so it is the closed switch and not a missing product that stops the
    // purchase.
    Receive(Answer({{.id = 3, .price = 30}}, true, false));
    Charges()->Payment(3);
    EXPECT_TRUE(Payments().empty());
    EXPECT_EQ(notices.Notices(), (Texts{"code 52022"}));

    // Without the player's own entity nothing starts.
    Receive(Answer({{.id = 3, .price = 30}}, true, true));
    // Paying is open and the product listed again, which leaves the removed entity as the reason
    // for no payment.
    Singleton<EntityManager>::GetInstance()->RemoveEntity(1);
    Charges()->Payment(3);
    EXPECT_TRUE(Payments().empty());
}

TEST_F(ChargeTest, AfterAReconnectionTheListIsNoneAndNothingAsksForItOnItsOwn) {
    Receive(Answer({{.id = 2, .showType = 2}, {.id = 5, .showType = 3}}));
    EXPECT_EQ(Charges()->GetSpChargeId(ChargeManager::GrowthFundType), 5);
    Charges()->OnReConnect();
    EXPECT_EQ(Charges()->GetSpChargeId(ChargeManager::MonthCardType), 0);
    // The lookup gives 0 here, and since the user_ui switch survives the reconnection, this
    // neither finds a product nor leaves the choice to the platform.
    Charges()->Payment(Charges()->GetSpChargeId(ChargeManager::MonthCardType));
    // Gives an unwanted request time to reach the server before counting; the one expected comes
    // from Receive.
    Settle();
    EXPECT_EQ(server.ReceivedWithId(pb::ID_C2S_CHARGE_INFO_REQUEST).size(), 1u) << "only the page asks";
    EXPECT_TRUE(Payments().empty());
}

}  // namespace
}  // namespace zt
