/*
 * Builds the welfare window and the growth-fund page from small hand-made prefabs and drives them
 * by showing, closing and clicking. The window fixture supplies three configured tabs and a level
 * 30 player, and the page fixture derives from it to reuse that setup with a different prefab.
 * Changes to the fund go through the award manager, whose events make the widgets redraw, and the
 * tests then read labels, markers and red points from the list rows. Selection and the first-time
 * tip last from one step to the next within a test, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "features/activities/AwardMgr.h"
#include "features/activities/AwardTagItem.h"
#include "features/activities/UIaward_panel.h"
#include "features/items/UIItemNormalScr.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/shop/ChargeManager.h"
#include "login/flow/LoginManager.h"
#include "net/NetHandlerRegister.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "protocol/messages/charge_activity.pb.h"
#include "protocol/messages/core_messages.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ActivityPanelFixture.h"
#include "testing/AwardFixture.h"
#include "testing/ObjectTree.h"
#include "testing/PrefabBuilder.h"
#include "testing/ScriptedNativeFacade.h"
#include "testing/ShopFixture.h"
#include "ui/UIListView.h"
#include "ui/UiScripts.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

// The welfare window's tabs and the growth-fund page.
namespace zt {
namespace {

using bagtest::EventLog;
constexpr const char* SignIn = "panel_award_signin";
constexpr const char* Growup = UIpanel_award_growup::PanelName;
constexpr const char* Gift = "panel_award_gift";
// Jump 13 selects the sign-in tab, while 37 matches no tab and leaves the selection alone. The
// charge id belongs to the fund's goods in the purchase test.
constexpr int SignInJump = 13, NoJump = 37, FundChargeId = 5;

using testing::PrefabNode;

class WelfareWindowTest : public bagtest::ConnectedBag {
protected:
    void SetUp() override {
        // Comes before the prefabs are built, as they name their scripts by string, such as
        // UIButton.
        testing::RegisterWindowScripts();
        auto items = bagtest::StandardItems();
        items.MsgCode(UIGrowupAward::LevelTooLowCode, "needs level {0}").MsgCode(UIGrowupAward::NotBoughtCode, "buy first");
        // The weights 2, 1 and 3 differ from the order of the rows, so the expected order fund,
        // sign-in, gift can come only from sorting by weight.
        items.Object(AwardMgr::AwardConfigName, "ConfAward",
                     testing::ConfAwardBytes({{.index = 0, .des = "sign-in", .weight = 2, .param1 = SignIn,
                                               .funcType = "panel_award_signin"},
                                              {.index = 4, .des = "fund", .weight = 1, .param1 = Growup},
                                              {.index = 6, .des = "gift", .weight = 3, .param1 = Gift,
                                               .funcType = "panel_award_gift_exchange"}}));
        // Award 1 carries two items so that a test can see its slot show just the first. Award 2
        // needs more than level 30, the level the player starts at.
        items.Object(AwardMgr::GrowupConfigName, "ConfGrowupAward",
                     testing::ConfGrowupAwardBytes({{.id = 1, .level = 10, .award = "2001,3;2002,1"},
                                                    {.id = 2, .level = 30, .award = "2002,2"}}));
        items.Install();
        // Filled with the player's level and the award's, as in 29/30.
        Singleton<StaticStringMgr>::GetInstance()->AddStaticString(0, UIGrowupAward::LevelKey, "{0}/{1}");
        LoginManager::GetInstance()->UserAccount = "demo-account";
        testing::AddLocalPlayer(30);
        awards = Singleton<AwardMgr>::GetInstance();
        NetHandlerRegister::RegisterAllHandler();
        Connect();
    }
    static void SetLevel(int level) {
        Singleton<EntityManager>::GetInstance()->get_userEntity()->get_Attributes()->set_level(level);
    }
    // The welfare window, inactive until the test shows it.
    void BuildWindow() {
        testing::PrefabBuilder prefab(UIaward_panel::PanelName);
        prefab.root().Child(UIaward_panel::CloseBtnPath).Add("UIButton");
        prefab.root().Child(UIaward_panel::CurrencyPath);
        PrefabNode& row = testing::ListViewRow(prefab.root().Child(UIaward_panel::TabListPath));
        row.Child(AwardTagItem::RedPointPath);
        row.Child(AwardTagItem::LabelPath).Add("UILabel");
        row.Add("UIToggle");
        // Made inactive before it is instantiated, so the panel script can be added and its
        // arguments set before the first show.
        prefab.root().Active(false);
        window = engine::Instantiate(prefab.Make());
        tabs = window->AddComponent<UIaward_panel>();
    }
    // Clears the old arguments first, or a jump from an earlier show would still apply. They are
    // set before the window turns active, and two frames pass before the caller reads the rows.
    void ShowWindow(std::optional<int> jump = std::nullopt) {
        tabs->args.clear();
        if (jump) tabs->args.emplace_back(*jump);
        window->SetActive(true);
        frames.Step();
        frames.Step();
    }
    void CloseWindow() {
        window->SetActive(false);
        frames.Step();
    }
    // An index without a row keeps its null entry, so positions still match the tab order. Labels
    // prints such an entry as a question mark.
    std::vector<AwardTagItem*> Rows() const {
        std::vector<AwardTagItem*> rows;
        for (int i = 0; i < tabs->tabList()->totalCount; ++i) rows.push_back(tabs->tabList()->GetInstance<AwardTagItem>(i));
        return rows;
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (AwardTagItem* row : Rows()) labels.push_back(row ? row->label()->text() : "?");
        return labels;
    }
    static bool Shown(const char* name) { return SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(name); }

    AwardMgr* awards = nullptr;
    engine::GameObject* window = nullptr;
    UIaward_panel* tabs = nullptr;
};

TEST_F(WelfareWindowTest, TabsGoByWeightAndTheSelectionFollowsJumpsClicksAndTheGrowthFund) {
    BuildWindow();
    ShowWindow();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"fund", "sign-in", "gift"}));
    EXPECT_EQ(tabs->selectedName(), Growup) << "the first open tab the first time";
    EXPECT_TRUE(Shown(Growup));
    EXPECT_TRUE(Rows()[0]->toggle()->value());
    CloseWindow();
    EXPECT_FALSE(Shown(Growup)) << "closing closes the sub-panel";

    struct Case {
        std::optional<int> jump;
        const char* selected;
    };
    // The order of the cases matters: the first moves the selection from the fund to sign-in, and
    // the next two show that an unknown jump and no jump both keep it there.
    for (const Case& c : std::vector<Case>{{SignInJump, SignIn}, {NoJump, SignIn}, {std::nullopt, SignIn}}) {
        SCOPED_TRACE(c.jump.value_or(-1));
        ShowWindow(c.jump);
        EXPECT_EQ(tabs->selectedName(), c.selected);
        EXPECT_TRUE(Shown(c.selected));
        CloseWindow();
    }

    // A tab click switches the sub-panel; while the window is closed nothing listens.
    ShowWindow();
    Rows()[2]->ClickMe();
    EXPECT_EQ(tabs->selectedName(), Gift);
    // The selected index is the tab's config index, 6, not its row position, 2.
    EXPECT_EQ(tabs->selectedIndex(), 6);
    EXPECT_TRUE(Shown(Gift));
    CloseWindow();
    // Row 0 is the fund, so a window that still listened would change the selection from the gift
    // tab.
    Rows()[0]->ClickMe();
    EXPECT_EQ(tabs->selectedName(), Gift);

    // Every fund award claimed: the fund's tab goes and a selection on it is dropped.
    ShowWindow();
    // The fund must be the selected tab before its awards are claimed, or there would be no
    // selection to drop. With ids 1 and 2 claimed the selection falls to the first tab left,
    // sign-in.
    Rows()[0]->ClickMe();
    ASSERT_EQ(tabs->selectedName(), Growup);
    CloseWindow();
    awards->OnUpdateGrowupFundInfo(true, {1, 2});
    ShowWindow();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"sign-in", "gift"}));
    EXPECT_EQ(tabs->selectedName(), SignIn);
}

TEST_F(WelfareWindowTest, TabRedPointsFollowTheirFeaturesAndRefreshOnKindZero) {
    BuildWindow();
    ShowWindow();
    // Reads the rows anew on each call, so the second call sees the state after the tip has
    // cleared.
    auto redPoints = [&] {
        std::vector<bool> shown;
        for (AwardTagItem* row : Rows()) shown.push_back(row->redPoint()->activeSelf());
        return shown;
    };
    // Fund: the first-time tip; sign-in: not signed today; gift: no feature.
    EXPECT_EQ(redPoints(), (std::vector<bool>{true, true, false}));
    // No frame runs between this call and the check, so the push has to refresh the rows at once.
    awards->set_firstTipState(false);
    EXPECT_EQ(redPoints(), (std::vector<bool>{false, true, false}));
}

// Binds one row first to the fund and then to a tab with no sub-panel, as happens when a list
// reuses a row. The click must send the second tab's empty name and index 6, with nothing left
// over from the fund.
TEST_F(WelfareWindowTest, ARowWithoutASubPanelActsForItselfNotForTheRowItRecycles) {
    engine::GameObject* object = engine::GameObject::Create("Tab");
    testing::EnsureChild(object, AwardTagItem::LabelPath)->AddComponent<UILabel>();
    auto* row = object->AddComponent<AwardTagItem>();
    ConfAwardDetail fund, plain;
    fund.set_index(4);
    fund.set_param1(Growup);
    plain.set_index(6);
    // The tag data point at the two details, which stay alive until the test ends.
    const AwardTagData first{&fund, ""}, second{&plain, ""};
    row->Bind(&first);
    row->Bind(&second);
    EventLog clicks({AwardMgr::AwardViewEvent});
    row->ClickMe();
    ASSERT_EQ(clicks.log.size(), 1u);
    EXPECT_EQ(clicks.log[0].args, (std::vector<std::string>{"1", "", "6"}));
}

// Shares the config, player and connection of the window tests but builds the fund page alone,
// without the tabs around it.
class GrowupPageTest : public WelfareWindowTest {
protected:
    // This prefab stays active, unlike the window's, so the page is shown during the two frames
    // here and clears the first-time tip.
    void BuildPage() {
        testing::PrefabBuilder prefab(Growup);
        prefab.root().Child(UIpanel_award_growup::BuyBtnPath).Add("UIButton");
        prefab.root().Child(UIpanel_award_growup::BoughtPath);
        PrefabNode& row = testing::ListViewRow(prefab.root().Child(UIpanel_award_growup::ListPath));
        for (const char* label : {UIGrowupAward::DescPath, UIGrowupAward::LevelPath}) row.Child(label).Add("UILabel");
        row.Child(UIGrowupAward::ClaimedPath);
        row.Child(UIGrowupAward::SlotPath).Add("UIItemNormalScr");
        row.Child(UIGrowupAward::ClaimBtnPath).Add("UIButton");
        page = engine::Instantiate(prefab.Make());
        growup = page->AddComponent<UIpanel_award_growup>();
        frames.Step();
        frames.Step();
    }
    std::vector<UIGrowupAward*> Rows() const { return growup->list()->GetInstanceList<UIGrowupAward>(); }
    // Passes over null and inactive rows, so a hit is a row on show. Returns null when no such row
    // has the id.
    UIGrowupAward* Row(int id) const {
        for (UIGrowupAward* row : Rows())
            if (row && row->awardId == id && row->gameObject()->activeSelf()) return row;
        return nullptr;
    }

    engine::GameObject* page = nullptr;
    UIpanel_award_growup* growup = nullptr;
};

// With award 1 claimed, the cases turn on award 2 at level 30. A missing purchase is reported
// before a low level: unbought at 29 says buy first, though the level is too low as well.
TEST_F(GrowupPageTest, TheClaimSendsOnlyWhenBoughtAndAboveTheLevelAndOtherwiseSaysWhy) {
    BuildPage();
    EXPECT_FALSE(awards->firstTipState()) << "showing the page clears the first-time tip";
    EventLog notices({107});
    struct Case {
        bool bought;
        int level;
        bool grey;
        const char* notice;  // null: 11009 is sent
        bool redPoint;
    };
    // Counts the claims expected so far. Only the last case raises it, so the total stays 1 after
    // five clicks.
    std::size_t sent = 0;
    for (const Case& c : std::vector<Case>{{false, 29, true, "buy first", false},
                                           {false, 31, true, "buy first", false},
                                           {true, 29, true, "needs level 30", false},
                                           {true, 30, true, "needs level 30", false},
                                           {true, 31, false, nullptr, true}}) {
        SCOPED_TRACE(::testing::Message() << c.bought << " at " << c.level);
        // Set before the fund update, so the redraw that follows shows the new level.
        SetLevel(c.level);
        notices.log.clear();
        awards->OnUpdateGrowupFundInfo(c.bought, {1});  // 1806 redraws the page
        frames.Step();
        EXPECT_EQ(growup->buyButton()->activeSelf(), !c.bought);
        EXPECT_EQ(growup->boughtMarker()->activeSelf(), c.bought);
        // Looked up again for each case, since a redraw may give the award another row.
        UIGrowupAward* row = Row(2);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->levelLabel()->text(), std::to_string(c.level) + "/30");
        EXPECT_EQ(row->claimButton()->gray(), c.grey);
        EXPECT_EQ(awards->hasNewReward(), c.redPoint) << "the tab's red point agrees with the button";
        // Calls the click handler directly even when the button is grey, so the checks inside the
        // handler are what stops the claim.
        row->OnAwardBtnClick();
        if (c.notice) {
            ASSERT_EQ(notices.log.size(), 1u);
            EXPECT_EQ(notices.log[0].args.at(0), c.notice);
        } else {
            auto claims = Sent(pb::ID_C2S_GROWTH_FUND_GET_AWARD_REQUEST, ++sent);
            ASSERT_EQ(claims.size(), sent);
            pb::PBMsgC2SGrowthFundGetAwardRequest claim;
            ASSERT_TRUE(claim.ParseFromString(claims.back().body));
            EXPECT_EQ(claim.award_id(), 2);
        }
    }
    // The claimed award sorts last, shows its marker and no button; its slot shows the first item only.
    UIGrowupAward* claimed = Row(1);
    ASSERT_NE(claimed, nullptr);
    EXPECT_TRUE(claimed->claimedMarker()->activeSelf());
    EXPECT_FALSE(claimed->claimButton()->gameObject()->activeSelf());
    EXPECT_EQ(claimed->slot()->TplID(), bagtest::Potion);
    EXPECT_EQ(growup->list()->GetInstance<UIGrowupAward>(1), claimed);
    EXPECT_EQ(Sent(pb::ID_C2S_GROWTH_FUND_GET_AWARD_REQUEST, sent).size(), sent) << "a grey button sends nothing";
}

TEST_F(GrowupPageTest, BuyingGoesOnlyToThePlatformPaymentOfTheFundsGoods) {
    testing::ScriptedNativeFacade native;
    // An ordinary goods entry with id 3 comes before the fund's, so a page that simply took the
    // first one would pay for the wrong goods.
    pb::PBMsgS2CChargeInfoResponse list;
    list.set_user_ui(true);
    list.set_open_pay(true);
    *list.add_items() = testing::MakeChargeItem({.id = 3, .price = 6, .name = "gems"});
    *list.add_items() = testing::MakeChargeItem({.id = FundChargeId, .price = 98, .productId = "store.fund", .name = "fund", .showType = 3});
    ChargeManager::GetInstance()->OnGetChargeInfoResponse(list);
    BuildPage();
    growup->OnPurchaseBtnClick();
    const auto payments = native.CallsTo("uxsdkPayWithAmount");
    // One click makes exactly one payment call. Its arguments at positions 1 and 3 carry the
    // charge id and the store's product id.
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].arguments.at(1), std::to_string(FundChargeId));
    EXPECT_EQ(payments[0].arguments.at(3), "store.fund");
}

}  // namespace
}  // namespace zt
