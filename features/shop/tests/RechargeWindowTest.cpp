/*
 * Runs the recharge window and its pages on prefabs built in code. BuildWindow and BuildPage lay
 * out the children and widgets at the paths named by the UI classes, Receive or ShowWindow gets a
 * queued answer applied, and the tests read the rows back from the list views. The manager's
 * selectedTag links the parts: it decides which page is open and where the rows find their
 * descriptions, so the page tests set it before they receive a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfExpAdd.h"
#include "features/items/CCurrencyTopPanel.h"
#include "features/items/UIItemNormalScr.h"
#include "features/shop/RechargeManager.h"
#include "features/shop/UIEverydayRechargePanel.h"
#include "features/shop/UIFirstRechargePanel.h"
#include "features/shop/UIRechargeAwardPanel.h"
#include "features/shop/UIRechargePanel.h"
#include "features/shop/tests/RechargeTestSupport.h"
#include "features/shop/tests/ShopTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "testing/ActivityPanelFixture.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/PrefabBuilder.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/hud/ZtUIAvatar.h"

// The recharge window over the loopback server: its tabs by what is held,
// the page of the selected tab, and the pages' rows with their progress,
// captions and buttons.
namespace zt {
namespace {

using namespace shoptest;
using R = RechargeManager;
using Texts = std::vector<std::string>;
using testing::PrefabNode;

// These names serve as page names in the configuration, as prefab names and as keys for Shown, so
// all three uses have to agree.
constexpr const char* FirstPage = "UIFirstRechargePanel";
constexpr const char* EverydayPage = "UIEverydayRechargePanel";
constexpr const char* AwardPage = "UIRechargeAwardPanel";

R* Recharge() { return Singleton<R>::GetInstance(); }
// A numbered text, built by appending (GCC 12's optimiser warns falsely on a literal plus a string).
std::string Numbered(const char* prefix, int n) {
    std::string text = prefix;
    text += std::to_string(n);
    return text;
}
bool Shown(const std::string& name) { return SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(name); }

class RechargeWindowTest : public ShopTest {
protected:
    // Tag n names the nth page and describes the ids n * 10 + 1 to n * 10 + 9, so tag 3 covers 31
    // to 39 with texts such as "item 31". Items in the tests take their ids from these ranges to
    // get a description.
    void AddConfig(testing::ItemFixtureBuilder& items) override {
        testing::RowMessage config;
        const char* pages[] = {FirstPage, EverydayPage, AwardPage};
        for (int index : {1, 2, 3}) {
            testing::RowMessage tag;
            tag.Int32(1, index).String(2, Numbered("tab ", index)).String(3, pages[index - 1]);
            // Every item id 1..9 of the kind has a description.
            for (int id = 1; id <= 9; ++id)
                tag.Message(5, testing::RowMessage().Int32(1, index * 10 + id).String(2, Numbered("item ", index * 10 + id)));
            config.Message(11, tag);
        }
        items.Object(R::ConfigName, "ConfRecharge", config.bytes());
    }
    void SetUp() override {
        ShopTest::SetUp();
        testing::RegisterWindowScripts();
        StaticStringMgr* texts = Singleton<StaticStringMgr>::GetInstance();
        texts->AddStaticString(0, UIRechargeItemBase::GoToChargeKey, "go charge");
        texts->AddStaticString(0, UIRechargeItemBase::ClaimKey, "claim");
        // The placeholder takes the target of the item, so a target of 300 reads "target 300" here
        // and "need 300" on the button.
        texts->AddStaticString(UIEverydayRechargeItem::TargetGroup, UIEverydayRechargeItem::DailyTargetKey, "target {0}");
        texts->AddStaticString(0, UIEverydayRechargeItem::DailyNeedKey, "need {0}");
        Recharge();
    }

    // The next 12289 is answered with `answer`.
    void AnswerWith(const pb::PBMsgChargeActiveResponse& answer) {
        server.AnswerRequest(pb::ID_MODULE_ACTIVE_LIST_REQUEST, pb::ID_MODULE_ACTIVE_LIST_RESPONSE, answer.SerializeAsString());
    }
    // Asks for the lists and waits until `answer` is applied.
    void Receive(const pb::PBMsgChargeActiveResponse& answer) {
        AnswerWith(answer);
        // Taken before the request goes out, so that page events from earlier answers do not end
        // the wait at once.
        const int before = pages.Count(R::RechargeAwardPageEvent);
        Recharge()->SendToGetActiveListRequest();
        ASSERT_TRUE(PumpUntil([&] { return pages.Count(R::RechargeAwardPageEvent) > before; }));
    }
    // Counts the requests of the whole test, not those since the last call.
    size_t Asked() const { return server.ReceivedWithId(pb::ID_MODULE_ACTIVE_LIST_REQUEST).size(); }

    // The window, inactive until shown.
    void BuildWindow() {
        testing::PrefabBuilder prefab(UIRechargePanel::PanelName);
        prefab.root().Child(UIRechargePanel::CloseBtnPath).Add("UIButton");
        // Left without a script on purpose, so the currency panel found on it later must have been
        // added by the window itself.
        prefab.root().Child(UIRechargePanel::CurrencyPath);
        PrefabNode& row = testing::ListViewRow(prefab.root().Child(UIRechargePanel::TabListPath));
        row.Child(RechargeTagItem::RedPointPath);
        row.Child(RechargeTagItem::LabelPath).Add("UILabel");
        row.Add("UIToggle");
        // Set before the prefab is instantiated, so adding the panel script does not yet show the
        // window or ask for lists.
        prefab.root().Active(false);
        window = engine::Instantiate(prefab.Make());
        panel = window->AddComponent<UIRechargePanel>();
    }
    // Shows the window and waits for the lists it asks for.
    void ShowWindow() {
        // The answer has to be queued with AnswerWith beforehand, because activating the window is
        // what sends the request.
        const int before = pages.Count(R::RechargeAwardPageEvent);
        window->SetActive(true);
        frames.Step();
        ASSERT_TRUE(PumpUntil([&] { return pages.Count(R::RechargeAwardPageEvent) > before; }));
    }
    void CloseWindow() {
        window->SetActive(false);
        frames.Step();
    }
    std::vector<RechargeTagItem*> Tabs() const {
        std::vector<RechargeTagItem*> rows;
        for (int i = 0; i < panel->tabList()->totalCount; ++i) rows.push_back(panel->tabList()->GetInstance<RechargeTagItem>(i));
        return rows;
    }
    // A position without a row instance becomes "?", so the comparison fails with readable labels
    // and not on a null pointer.
    Texts TabLabels() const {
        Texts labels;
        for (RechargeTagItem* row : Tabs()) labels.push_back(row ? row->label()->text() : "?");
        return labels;
    }
    // Searches by the index field and not by position. The result points into the configuration,
    // so it can be compared by address with selectedTag; an unknown index gives null.
    const ConfRechargePanelTagList* Tag(int index) const {
        for (const ConfRechargePanelTagList& tag : Recharge()->GetConfRecharge()->panel_tag())
            if (tag.index() == index) return &tag;
        return nullptr;
    }

    // A page of the rows' shared layout; the everyday rows also have a target label.
    template <class Page>
    Page* BuildPage(const char* name, const char* descPath, bool everyday = false) {
        testing::PrefabBuilder prefab(name);
        // Created without a script; the first-recharge page adds its avatar to this child itself.
        prefab.root().Child(UIFirstRechargePanel::AvatarPath);
        PrefabNode& row = testing::ListViewRow(prefab.root().Child(UIRechargePageBase::ListPath));
        row.Child(descPath).Add("UILabel");
        // Everyday rows get a target label in place of the progress label, so their progress path
        // does not exist in this prefab.
        if (everyday)
            row.Child(UIEverydayRechargeItem::TargetPath).Add("UILabel");
        else
            row.Child(UIRechargeItemBase::ProgressPath).Add("UILabel");
        PrefabNode& button = row.Child(UIRechargeItemBase::ClaimButtonPath);
        button.Add("UIButton");
        button.Child("Label").Add("UILabel");
        row.Child(UIRechargeItemBase::ClaimedPath).Active(false);
        row.Child(UIRechargeItemBase::AwardGridPath).Add("UIGrid");
        row.Child(UIRechargeItemBase::AwardSlotPath).Active(false).Add("UIItemNormalScr");
        engine::GameObject* object = engine::Instantiate(prefab.Make());
        Page* page = object->AddComponent<Page>();
        // A frame passes before the page is handed out, as the tests check right after this call
        // what the page did on being shown.
        frames.Step();
        return page;
    }
    template <class Row>
    static std::vector<Row*> Rows(UIRechargePageBase* page) {
        std::vector<Row*> rows;
        for (int i = 0; i < page->list()->totalCount; ++i) rows.push_back(page->list()->GetInstance<Row>(i));
        return rows;
    }

    // The award page event is recorded for Receive and ShowWindow, which wait on it; the other two
    // are there for the assertions.
    EventRecorder pages{{R::WindowEvent, R::RechargeAwardPageEvent, ShopDataManager::OpenShopEvent}};
    // Both pointers stay null in tests that build only a page.
    engine::GameObject* window = nullptr;
    UIRechargePanel* panel = nullptr;
};

// One window is shown, closed, shown again, clicked and closed, each step starting from the state
// the last one left. Closing forgets the selected tab only when every first-recharge award has
// been claimed.
TEST_F(RechargeWindowTest, TabsListWhatIsHeldAndTheSelectedTabOpensItsPage) {
    BuildWindow();
    // Kind 1 all claimed and kind 3 held: only the recharge award tab, selected.
    AnswerWith(Answer({Kind(1, {{.id = 11, .current = 60, .target = 60, .got = 1}}), Kind(2, {{.id = 21}}),
                       Kind(3, {{.id = 31, .current = 5, .target = 50}})}));
    ShowWindow();
    EXPECT_EQ(Asked(), 1u) << "showing asks for fresh lists";
    EXPECT_FALSE(Recharge()->firstRechargeFirstTipState()) << "showing lowers the first-recharge tip";
    EXPECT_EQ(TabLabels(), (Texts{"tab 3"})) << "the everyday tab is never listed";
    EXPECT_EQ(Recharge()->selectedTag, Tag(3));
    EXPECT_TRUE(Tabs()[0]->toggle()->value());
    EXPECT_TRUE(Shown(AwardPage));
    EXPECT_NE(ObjectCommon::GetChild(window, UIRechargePanel::CurrencyPath)->GetComponent<CCurrencyTopPanel>(), nullptr);

    // Every first-recharge award claimed: closing hides the page and forgets the tab.
    CloseWindow();
    EXPECT_FALSE(Shown(AwardPage));
    EXPECT_EQ(Recharge()->selectedTag, nullptr);

    // Showing builds from the lists held (the award tab alone, so selected);
    // the answer's unclaimed first-recharge award then brings its tab back, first.
    AnswerWith(Answer({Kind(1, {{.id = 11, .current = 60, .target = 60, .got = 0}})}));
    ShowWindow();
    // Kind 3 is not in the second answer but is kept by the merge. Tab 1 is placed ahead of it,
    // yet the selection stays with tab 3 and does not jump to the first row.
    EXPECT_EQ(TabLabels(), (Texts{"tab 1", "tab 3"}));
    EXPECT_EQ(Recharge()->selectedTag, Tag(3));
    EXPECT_TRUE(Shown(AwardPage));
    // Tab 1 holds an unclaimed item at 60 of 60, tab 3 one at only 5 of 50.
    EXPECT_TRUE(Tabs()[0]->redPoint()->activeSelf()) << "a reached award waits";
    EXPECT_FALSE(Tabs()[1]->redPoint()->activeSelf());

    // The selected tab pushes nothing; the other selects itself and opens its page.
    pages.clear();
    Tabs()[1]->ClickMe();
    EXPECT_TRUE(pages.ids.empty());
    // This click goes through the event listener and not straight to ClickMe, so it also shows
    // that the row has hooked its handler up there.
    ZtUIEventListener::Get(Tabs()[0]->gameObject())->Click();
    EXPECT_EQ(pages.Count(R::WindowEvent), 1);
    EXPECT_EQ(Recharge()->selectedTag, Tag(1));
    EXPECT_TRUE(Shown(FirstPage));
    EXPECT_EQ(panel->pageName, FirstPage);

    // Not every first-recharge award claimed: the tab stays selected across a close.
    CloseWindow();
    EXPECT_FALSE(Shown(FirstPage));
    EXPECT_EQ(Recharge()->selectedTag, Tag(1));
}

// The same event is pushed once with the window shown and once after closing, so the number of
// requests goes from 1 to 2 and then stays.
TEST_F(RechargeWindowTest, ACurrencyChangeAsksForTheListsAgainOnlyWhileTheWindowIsShown) {
    BuildWindow();
    AnswerWith(Answer({Kind(3, {{.id = 31, .current = 5, .target = 50}})}));
    ShowWindow();
    ASSERT_EQ(Asked(), 1u);
    const int before = pages.Count(R::RechargeAwardPageEvent);
    Events()->PushEvent(UIRechargePanel::CurrencyChangedEvent, true, 0.0f);
    ASSERT_TRUE(PumpUntil([&] { return pages.Count(R::RechargeAwardPageEvent) > before; }));
    EXPECT_EQ(Asked(), 2u);
    CloseWindow();
    Events()->PushEvent(UIRechargePanel::CurrencyChangedEvent, true, 0.0f);
    // No event marks a request that is not sent, so Settle gives a stray one time to arrive before
    // the count is read.
    Settle();
    EXPECT_EQ(Asked(), 2u);
}

// Both numbers are divided by ten with the remainder dropped and without a cap: 55 of 100 reads
// "5/10", 9 of 60 reads "0/6" and 70 of 60 reads "7/6". An item taken 1 of 2 times can still be
// claimed.
TEST_F(RechargeWindowTest, RowsShowProgressInTenthsAndTheirButtonGoesToTheChargeShopOrClaims) {
    struct Case {
        const char* name;
        int kind;
        ItemSpec item;
        const char* progress;
        const char* caption;  // null: the button is hidden and the marker shown
        const char* action;   // "shop", "claim" or ""
    };
    const std::vector<Case> cases = {
        {"first, below target", 1, {.id = 11, .current = 55, .target = 100}, "5/10", "go charge", "shop"},
        {"first, reached", 1, {.id = 12, .current = 100, .target = 100, .got = 0, .can = 1}, "10/10", "claim", "claim"},
        {"first, claimed", 1, {.id = 13, .current = 100, .target = 100, .got = 1, .can = 1}, "10/10", nullptr, ""},
        {"award, below target", 3, {.id = 31, .current = 9, .target = 60}, "0/6", "go charge", "shop"},
        {"award, reached twice-claimable", 3, {.id = 32, .current = 70, .target = 60, .got = 1, .can = 2}, "7/6", "claim", "claim"},
    };
    // Both pages live through all cases. Each answer replaces the list of its kind with a single
    // item, so the row to check is at position 0.
    UIFirstRechargePanel* first = BuildPage<UIFirstRechargePanel>(FirstPage, UIFirstRechargeItem::DescPath);
    UIRechargeAwardPanel* award = BuildPage<UIRechargeAwardPanel>(AwardPage, UIRechargeAwardItem::DescPath);
    // A running total over all cases, because the server's record of claim requests is not reset
    // between them.
    size_t claims = 0;
    int shops = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to precede Receive, since the rows look up their descriptions in the selected tab
        // while they are redrawn.
        Recharge()->selectedTag = Tag(c.kind);
        Receive(Answer({Kind(c.kind, {c.item})}));  // 1092 and 1094 redraw the pages
        // The two row types share only a base class, so one branch is cast to it to give the
        // conditional a common type.
        UIRechargeItemBase* row = c.kind == 1 ? static_cast<UIRechargeItemBase*>(Rows<UIFirstRechargeItem>(first).at(0))
                                              : Rows<UIRechargeAwardItem>(award).at(0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->description()->text(), Numbered("item ", c.item.id));
        EXPECT_EQ(ObjectCommon::GetChildUILabel(row->gameObject(), UIRechargeItemBase::ProgressPath)->text(), c.progress);
        EXPECT_EQ(row->claimButton()->activeSelf(), c.caption != nullptr);
        EXPECT_EQ(row->claimedMarker()->activeSelf(), c.caption == nullptr);
        if (c.caption) {
            EXPECT_EQ(row->caption()->text(), c.caption);
        }

        pages.clear();
        // Called for the claimed row too, although its button is hidden, to show that the handler
        // itself sends nothing then.
        row->OnAwardBtnClick();
        const std::string action = c.action;
        if (action == "shop") {
            ++shops;
            ASSERT_EQ(pages.Count(ShopDataManager::OpenShopEvent), 1);
            // The second argument of the event is a list of texts, in which the second entry is
            // the shop type and the last one names the opener, which differs between the two
            // pages.
            const Texts opened = *pages.args.back().at(1).Get<Texts>();
            EXPECT_EQ(opened.at(1), "18") << "the charge shop type";
            EXPECT_EQ(opened.back(), c.kind == 1 ? UIFirstRechargeItem::ChargeOpener : UIRechargeAwardItem::ChargeOpener);
        } else {
            EXPECT_EQ(pages.Count(ShopDataManager::OpenShopEvent), 0);
        }
        if (action == "claim") ++claims;
        // Done for every case: where no claim is expected the total is unchanged, and an extra
        // request would make the size differ.
        const auto sent = Await<pb::PBMsgChargeActiveAwardGetRequest>(pb::ID_MODULE_ACTIVE_AWARD_GET_REQUEST, claims);
        ASSERT_EQ(sent.size(), claims);
        if (action == "claim") {
            EXPECT_EQ(sent.back().charge_active_type(), c.kind);
            EXPECT_EQ(sent.back().active_id(), c.item.id);
        }
    }
    EXPECT_EQ(shops, 2);
    // A request that should not exist cannot be awaited, so any late one is given time to arrive
    // before the final count.
    Settle();
    EXPECT_EQ(server.ReceivedWithId(pb::ID_MODULE_ACTIVE_AWARD_GET_REQUEST).size(), claims) << "a claimed row sends nothing";
}

// Here the target alone decides between button and marker: 300 of 300 with nothing taken shows the
// marker, where the other two pages would offer the claim.
TEST_F(RechargeWindowTest, EverydayRowsShowTheTargetAndOnceReachedTheMarkerWhateverTheClaims) {
    auto* page = BuildPage<UIEverydayRechargePanel>(EverydayPage, UIEverydayRechargeItem::DescPath, true);
    EXPECT_FALSE(Recharge()->everydayRechargeFirstTipState()) << "showing the page lowers its tip";
    Recharge()->selectedTag = Tag(2);
    Receive(Answer({Kind(2, {{.id = 21, .current = 100, .target = 300}, {.id = 22, .current = 300, .target = 300, .got = 0}})}));
    const auto rows = Rows<UIEverydayRechargeItem>(page);
    // Both items tie on claim state and target, and the rows are expected in the order of the
    // answer, 21 and then 22.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->targetLabel()->text(), "target 300");
    EXPECT_EQ(rows[0]->description()->text(), "item 21");
    EXPECT_EQ(rows[0]->caption()->text(), "need 300");
    EXPECT_TRUE(rows[0]->claimButton()->activeSelf());
    EXPECT_FALSE(rows[1]->claimButton()->activeSelf()) << "reached, though the server counts it unclaimed";
    EXPECT_TRUE(rows[1]->claimedMarker()->activeSelf());
    pages.clear();
    // This row is at 100 of 300, the state in which the rows of the other pages open the charge
    // shop.
    rows[0]->OnAwardBtnClick();
    EXPECT_EQ(pages.Count(ShopDataManager::OpenShopEvent), 0) << "the everyday button does nothing";
}

// A reused row still carries what its last item set, so a redraw has to write both states of the
// button and the marker. Item 31 leaves the button hidden and two awards drawn; item 32, at 10 of
// 60 with one award, has to undo both.
TEST_F(RechargeWindowTest, ARowReusedFromAClaimedItemShowsItsButtonAgain) {
    auto* page = BuildPage<UIRechargeAwardPanel>(AwardPage, UIRechargeAwardItem::DescPath);
    Recharge()->selectedTag = Tag(3);
    Receive(Answer({Kind(3, {{.id = 31, .current = 60, .target = 60, .got = 1, .awards = {{Potion, 2}, {Gem, 1}}}})}));
    UIRechargeAwardItem* claimed = Rows<UIRechargeAwardItem>(page).at(0);
    ASSERT_FALSE(claimed->claimButton()->activeSelf());
    ASSERT_EQ(claimed->awardGrid()->transform()->childCount(), 2);

    Receive(Answer({Kind(3, {{.id = 32, .current = 10, .target = 60, .awards = {{Gem, 3}}}})}));
    UIRechargeAwardItem* reused = Rows<UIRechargeAwardItem>(page).at(0);
    // Without the same row object, the checks below would say nothing about leftover state.
    ASSERT_EQ(reused, claimed) << "the list hands the same row to the new item";
    EXPECT_TRUE(reused->claimButton()->activeSelf());
    EXPECT_FALSE(reused->claimedMarker()->activeSelf());
    EXPECT_EQ(reused->caption()->text(), "go charge");
    // The awards are redrawn, not added to.
    ASSERT_EQ(reused->awardGrid()->transform()->childCount(), 1);
    auto* slot = reused->awardGrid()->transform()->GetChild(0)->gameObject()->GetComponent<UIItemNormalScr>();
    ASSERT_NE(slot, nullptr);
    // The first child showed a Potion award for item 31, so this proves that the slot's content
    // was replaced and not merely the surplus removed.
    EXPECT_EQ(slot->TplID(), Gem);
}

TEST_F(RechargeWindowTest, TheFirstRechargePageShowsTheMountOnceAndItsRefreshRedrawsOnlyTheRows) {
    auto* page = BuildPage<UIFirstRechargePanel>(FirstPage, UIFirstRechargeItem::DescPath);
    ASSERT_NE(page->avatar(), nullptr) << "added to its child";
    EXPECT_EQ(page->avatar()->shownMountId, UIFirstRechargePanel::MountId);
    // Zeroed as a marker: if a refresh showed the mount again, it would write the mount id back
    // and the last check would fail.
    page->avatar()->shownMountId = 0;
    Recharge()->selectedTag = Tag(1);
    Receive(Answer({Kind(1, {{.id = 11, .current = 0, .target = 60}, {.id = 12, .current = 10, .target = 30}})}));
    EXPECT_EQ(page->list()->totalCount, 2);
    // Item 12 was sent second but has the lower target, 30 against 60, so it takes the first row.
    EXPECT_EQ(Rows<UIFirstRechargeItem>(page).at(0)->description()->text(), "item 12") << "sorted by target";
    EXPECT_EQ(page->avatar()->shownMountId, 0) << "the mount is not shown again";
}

}  // namespace
}  // namespace zt
