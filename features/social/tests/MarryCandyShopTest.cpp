/*
 * Opens the candy shop during a running march with 100 silver and works it with clicks, held
 * presses and frames of fixed length. The count belongs to the shop and starts at 1 on each
 * opening, whereas the chosen kind is kept in the marriage manager and outlives the panel. Count
 * and kind together give the total, which is compared with the silver to set the label's colour
 * and to decide whether buying sends a request.
 */
#include "features/items/CurrencyDataMgr.h"
#include "features/social/UImarry_buy_candy.h"
#include "features/social/tests/MarryTestSupport.h"
#include "platform/engine/Time.h"
#include "platform/widgets/TweenScale.h"
#include "testing/MarryPanelBuilder.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UILabel.h"

// The candy shop of the wedding march: choosing a kind, the count kept
// within 1 to 99 (held buttons repeating), the total's colour, buying and
// closing once the march is over.
namespace zt {
namespace {

using namespace marrytest;
using P = UImarry_buy_candy;
using R = UICandyItem;

void HaveSilver(std::int64_t silver) {
    pb::PBPlayerNumericalData data;
    data.set_silver(silver);
    Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&data, true, 0);
}

class MarryCandyShopTest : public MarryPanelTest {
protected:
    // The march has to be running before the shop opens, because the shop closes itself without
    // one. The 100 silver covers the single candy at 10 but not 99 of them at 990.
    void SetUp() override {
        MarryPanelTest::SetUp();
        panels.Panel(P::PanelName, 2);
        panels.Prefab(P::PanelName, *testing::MarryCandyShopPrefab());
        panels.InitManager();
        pb::PBMsgS2CMarchDataNotify march;
        march.set_exist_time(100000);
        march.set_march_status(1);
        Marry()->SetMarchDataNotify(&march);
        HaveSilver(100);
    }
    P* Shop() { return Visible<P>(P::PanelName); }
    P* Open() {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(P::PanelName, true);
        if (!Pump([&] { return Shop() && Shop()->IsInit(); })) return nullptr;
        return Shop();
    }
    // Calls the press handler directly. The button counts as held from a call with true until the
    // one with false, however many frames lie between.
    static void Press(P* shop, const char* path, bool pressed) {
        shop->OnPressBtn(ObjectCommon::GetChild(shop->gameObject(), path), pressed);
    }
};

TEST_F(MarryCandyShopTest, TheCountStaysWithinOneToNinetyNineAndTheTotalTurnsRedWhenShort) {
    P* shop = Open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->count(), 1);
    EXPECT_EQ(shop->total(), 10) << "the plain candy, 10 silver a piece";
    EXPECT_TRUE(shop->affordable());
    EXPECT_EQ(shop->totalLabel()->color(), engine::Color(1, 1, 1, 1));

    Click(shop->gameObject(), P::ReducePath);
    EXPECT_EQ(shop->count(), 1);
    EXPECT_TRUE(shop->bump()->enabled()) << "the bump instead of a step";
    // From 1 it takes 98 clicks to reach 99; the other 22 must change nothing.
    for (int i = 0; i < 120; ++i) Click(shop->gameObject(), P::AddPath);
    EXPECT_EQ(shop->count(), 99);
    EXPECT_EQ(shop->countLabel()->text(), "99");
    EXPECT_EQ(shop->total(), 990);
    EXPECT_FALSE(shop->affordable());
    EXPECT_EQ(shop->totalLabel()->color(), engine::Color(1, 0, 0, 1));

    // The total of 990 exceeds the 100 silver, so no request may go out and the shop stays open.
    Click(shop->gameObject(), P::BuyPath);
    EXPECT_TRUE(Sent<pb::PBMsgC2SMarchBuyCandyRequest>(pb::ID_C2S_MARCH_BUY_CANDY_REQUEST, 0).empty())
        << "the shortage is handled instead";
    EXPECT_NE(Shop(), nullptr);
}

TEST_F(MarryCandyShopTest, AHeldButtonRepeatsAfterAFifthOfASecond) {
    P* shop = Open();
    ASSERT_NE(shop, nullptr);
    Press(shop, P::AddPath, true);
    // Frames of 0.06 s keep every check off the 0.2 s boundary.
    frames.Step(0.06f);  // the press is noticed
    // The hold is measured from the frame that noticed the press. Two frames make 0.12 s, short of
    // the 0.2 s delay; two more make 0.24 s and bring the first step, from 1 to 2.
    frames.StepFrames(2, 0.06f);
    EXPECT_EQ(shop->count(), 1) << "0.12 s held";
    frames.StepFrames(2, 0.06f);
    EXPECT_EQ(shop->count(), 2) << "0.24 s held: the first repeat";
    // Four frames add four steps: 2 + 4 = 6.
    frames.StepFrames(4, 0.06f);
    EXPECT_EQ(shop->count(), 6) << "then one step a frame, frames being longer than 0.02 s";
    Press(shop, P::AddPath, false);
    // Another 0.2 s after the release leaves the count at 6, so letting go really ends the
    // repeating.
    frames.StepFrames(4, 0.05f);
    EXPECT_EQ(shop->count(), 6);
    Press(shop, P::ReducePath, true);
    // One second leaves far more frames after the delay than the five steps from 6 down to 1, so
    // the lower limit is what stops it.
    frames.StepFrames(20, 0.05f);
    EXPECT_EQ(shop->count(), 1) << "holding reduce stops at 1";
}

TEST_F(MarryCandyShopTest, AChosenKindIsKeptAndBoughtWhenAffordable) {
    P* shop = Open();
    ASSERT_NE(shop, nullptr);
    // Rows count from 0 and candy types from 1, so row 1 is type 2.
    R* fine = shop->list()->GetInstance<R>(1);
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->nameLabel()->text(), "fine candy");
    EXPECT_EQ(fine->priceLabel()->text(), "30");
    EXPECT_FALSE(fine->selectedMark()->activeSelf());
    fine->OnClickBtn();
    ASSERT_TRUE(Pump([&] { return Marry()->selectedCandyType == 2; }));
    EXPECT_TRUE(fine->selectedMark()->activeSelf());
    EXPECT_EQ(shop->total(), 30);
    Click(shop->gameObject(), P::LeftPath);
    EXPECT_EQ(Marry()->selectedCandyType, 1);
    // The first step right goes from row 0 to row 1. The second finds no further kind and must
    // stay there instead of wrapping round to row 0.
    Click(shop->gameObject(), P::RightPath);
    Click(shop->gameObject(), P::RightPath);
    EXPECT_EQ(Marry()->selectedCandyRow, 1) << "clamped to the last kind";

    // Reopened: the count starts again at 1, the kind stays.
    Click(shop->gameObject(), P::AddPath);
    Click(shop->gameObject(), P::ClosePath);
    ASSERT_TRUE(Pump([&] { return !Shop(); }));
    shop = Open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->count(), 1);
    EXPECT_EQ(shop->total(), 30);

    // Two pieces at 30 cost 60, within the 100 silver, so this purchase is sent and the shop
    // closes.
    Click(shop->gameObject(), P::AddPath);
    Click(shop->gameObject(), P::BuyPath);
    const auto bought = Sent<pb::PBMsgC2SMarchBuyCandyRequest>(pb::ID_C2S_MARCH_BUY_CANDY_REQUEST, 1);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].xitang_type(), 2);
    EXPECT_EQ(bought[0].count(), 2);
    ASSERT_TRUE(Pump([&] { return !Shop(); }));
}

TEST_F(MarryCandyShopTest, TheShopClosesOnceTheMarchIsOver) {
    ASSERT_NE(Open(), nullptr);
    // More than a second passes with the march still on, which shows that time alone doesn't close
    // the shop. After EndMarryMarch 1.5 s are enough.
    frames.Step(1.1f);
    EXPECT_NE(Shop(), nullptr);
    Marry()->EndMarryMarch();
    frames.StepFrames(3, 0.5f);
    EXPECT_EQ(Shop(), nullptr);
}

}  // namespace
}  // namespace zt
