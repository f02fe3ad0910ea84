/*
 * Exercises the sign-in page by delivering server answers to it and reading its widgets and
 * outgoing requests. The fixture installs a configuration whose months are identical, registers
 * the texts and message handlers, connects, and then builds the panel, which asks for its state as
 * soon as it is shown. Answer sends back a sign-in state, waits for the redraw event and steps a
 * frame, so the widgets can be read right after it. The tests keep the count of redraws already
 * seen, and each wait is for one beyond it.
 */
#include <gtest/gtest.h>

#include "features/activities/AwardMgr.h"
#include "features/activities/SignInManager.h"
#include "features/activities/UISignInPanel.h"
#include "features/items/UIItemNormalScr.h"
#include "features/items/tests/BagTestSupport.h"
#include "net/NetHandlerRegister.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIGrid.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/AwardFixture.h"
#include "testing/ObjectTree.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIScrollView.h"

// The sign-in page over the loopback server: the month grid, its scroll,
// the badges, the make-up dialog and the milestone box.
namespace zt {
namespace {

using P = UISignInPanel;
// Columns and CellHeight feed the scroll arithmetic: ten days in two columns make five rows, and
// two rows of 100 less 20 give the expected 180.
constexpr int Silver = 9202, Potion = bagtest::Potion, Elixir = bagtest::Elixir, Columns = 2, CellHeight = 100;

class SignInPanelTest : public bagtest::ConnectedBag {
protected:
    // Awards are written as "id,count", joined by semicolons, with the badge values in a second
    // string. The text holding the full-width comma is split into two literals because a hex
    // escape takes in every hex digit that follows, and would otherwise swallow the 0.
    void SetUp() override {
        auto items = bagtest::StandardItems();
        items.Item({.id = Silver, .family = 2, .type = 202, .name = "silver"});
        testing::SignInConfigSpec config;
        // One price for each make-up, in order: the first costs 10 silver, the second 20.
        config.prices = {std::to_string(Silver) + ",10", std::to_string(Silver) + ",20"};
        // Ten days in two columns: five rows, so the last three start at day 4.
        std::vector<testing::SignInDaySpec> days = {
            {"2001,1", "2,0"}, {"2002,2", "2"}, {"2001,3", ""}, {"2001,4", "1\xEF\xBC\x8C" "0"}, {"2001,1;2002,1", "1,0"},
            {"2001,6"},        {"2001,7"},      {"2001,8"},      {"2001,9"},                        {"2001,10"}};
        // All twelve months get the same days, so the results do not depend on the date the test
        // runs.
        for (int month = 1; month <= 12; ++month) config.months.push_back({.month = month, .title = "month", .days = days});
        // The first milestone has two awards and the second one, which lets the slot count show
        // whether stepping redraws the box.
        config.milestones = {{3, "2001,5;2002,1"}, {7, "2002,1"}};
        items.Object(SignInManager::ConfigName, "ConfSignins", testing::ConfSigninsBytes(config));
        items.Install();
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        // Short texts with placeholders let the tests compare whole labels, such as "signed 4",
        // without depending on shipped wording.
        texts->AddStaticString(0, SignInItem::DayKey, "day {0}");
        texts->AddStaticString(0, P::SignCountKey, "signed {0}");
        texts->AddStaticString(0, P::ReplenishCountKey, "make-ups {0}");
        texts->AddStaticString(0, P::ReplenishConfirmKey, "make up for {0}?");
        texts->AddStaticString(0, P::ReplenishTitleKey, "make up");
        texts->AddStaticString(0, P::GetTextKey, "claim");
        texts->AddStaticString(0, P::GotTextKey, "claimed");
        texts->AddStaticString(0, SignInManager::AccumulateTitleKey, "{0} sign-ins");
        NetHandlerRegister::RegisterAllHandler();
        Connect();
        BuildPanel();
    }
    // Builds the tree from the path constants of the page and its cell, so a renamed path is
    // followed here without an edit. The panel component goes on after its children exist.
    void BuildPanel() {
        root = engine::GameObject::Create("UISignInPanel");
        using testing::EnsureChild;
        scroll = EnsureChild(root, P::ScrollPath)->AddComponent<UIScrollView>();
        UIGrid* grid = EnsureChild(root, P::GridPath)->AddComponent<UIGrid>();
        grid->maxPerLine = Columns;
        grid->cellHeight = CellHeight;
        engine::GameObject* cell = EnsureChild(root, P::DayTemplatePath);
        EnsureChild(cell, SignInItem::SlotPath)->AddComponent<UIItemNormalScr>();
        EnsureChild(cell, SignInItem::DayPath)->AddComponent<UILabel>();
        // The marks are bare objects, since the tests read nothing but whether they are active.
        for (const char* mark : {SignInItem::SignedPath, SignInItem::NextPath, SignInItem::VipPaths[0], SignInItem::VipPaths[1]})
            EnsureChild(cell, mark);
        cell->AddComponent<UIButton>();
        for (const char* button : {P::SignBtnPath, P::ReplenishBtnPath, P::GetBtnPath, P::LeftBtnPath, P::RightBtnPath})
            EnsureChild(root, button)->AddComponent<UIButton>();
        for (const char* label : {P::SignCountPath, P::MonthTitlePath, P::ReplenishCountPath, P::AccumulateCountPath,
                                  P::BoxTitlePath, P::GetBtnLabelPath})
            EnsureChild(root, label)->AddComponent<UILabel>();
        EnsureChild(root, P::AwardGridPath)->AddComponent<UIGrid>();
        EnsureChild(root, P::SlotTemplatePath)->AddComponent<UIItemNormalScr>();
        panel = root->AddComponent<UISignInPanel>();
        // Lets the new panel run a frame; by the start of a test its information request has gone
        // out.
        frames.Step();
    }
    // Answers the page's information request with `info` and lets the grid lay out.
    void Answer(const pb::PBSigninInfo& info) {
        // The wait ends once the log holds more 1801 events than seen, so a redraw from an earlier
        // answer cannot satisfy it.
        pb::PBMsgS2CSigninInfoRes answer;
        *answer.mutable_signin_info() = info;
        EXPECT_TRUE(Deliver(pb::ID_S2C_SIGNIN_INFO_RES, answer.SerializeAsString(),
                            [&] { return redraws.Of(1801).size() > seen; }));
        // Moves the mark forward for the next wait. A test that delivers a message by itself
        // compares against this same value.
        seen = redraws.Of(1801).size();
        frames.Step();
    }
    // The defaults describe a role with nothing claimed, not signed today and no make-ups left.
    // `made` counts the make-ups already done and so picks the price of the next one.
    static pb::PBSigninInfo Info(int signs, std::vector<int> claimed = {}, int accumulated = 0, bool today = false,
                                 int left = 0, int made = 0) {
        pb::PBSigninInfo info;
        info.set_signin_times(signs);
        for (int c : claimed) info.add_obtained_accumulate_signin_awards(c);
        info.set_accumulate_signin_times(accumulated);
        info.set_today_is_signed(today);
        info.set_retroactive_replenish_times(left);
        info.set_replenish_times(made);
        return info;
    }
    // Inactive children are left out, so an index into the result is the zero-based day among the
    // cells shown.
    std::vector<SignInItem*> Cells() const {
        std::vector<SignInItem*> cells;
        for (engine::Transform* child : panel->grid()->transform()->children())
            if (child->gameObject()->activeSelf()) cells.push_back(child->gameObject()->GetComponent<SignInItem>());
        return cells;
    }
    std::string Text(const char* path) const { return panel->label(path)->text(); }

    engine::GameObject* root = nullptr;
    UISignInPanel* panel = nullptr;
    UIScrollView* scroll = nullptr;
    bagtest::EventLog redraws{{1801}};
    // Number of redraws already accounted for by Answer.
    std::size_t seen = 0;
};

TEST_F(SignInPanelTest, TheInformationAnswerDrawsTheCellsAndScrollsOnlyWhenTheNextDayIsInTheLastThreeRows) {
    // Checked before the test calls OnShow, so the one request comes from building the panel.
    EXPECT_EQ(Sent(pb::ID_C2S_SIGNIN_INFO_REQ, 1).size(), 1u) << "showing asks for the state";
    struct Case {
        int signs;
        int next;  // -1: none
        float scrolled;
    };
    // Five rows of two: k = 2, so from sign-in 4 on the grid moves 2 × 100 − 20.
    for (const Case& c : std::vector<Case>{{0, 0, 0.0f}, {3, 3, 0.0f}, {4, 4, 180.0f}, {10, -1, 180.0f}}) {
        SCOPED_TRACE(c.signs);
        panel->OnShow();
        // Taken after OnShow and before the answer, so the difference measures the answer's own
        // scroll and not a position left by the previous case.
        const float before = scroll->transform()->localPosition().y;
        Answer(Info(c.signs));
        const std::vector<SignInItem*> cells = Cells();
        ASSERT_EQ(cells.size(), 10u);
        for (int i = 0; i < 10; ++i) {
            if (i == 4) continue;  // two awards: the cell keeps what it showed
            // Signs fill the month from its first day: with 3 sign-ins, cells 0 to 2 are marked
            // and cell 3 is next.
            EXPECT_EQ(cells[i]->signedMark()->activeSelf(), i < c.signs) << i;
            EXPECT_EQ(cells[i]->dayLabel()->text(), "day " + std::to_string(i + 1));
        }
        // Cell 4 is included this time. With 4 sign-ins it carries the next mark although its two
        // awards leave its day text undrawn.
        for (int i = 0; i < 10; ++i) EXPECT_EQ(cells[i]->nextMark()->activeSelf(), i == c.next) << i;
        EXPECT_FLOAT_EQ(scroll->transform()->localPosition().y - before, c.scrolled);
        EXPECT_EQ(Text(P::SignCountPath), "signed " + std::to_string(c.signs));
    }
    EXPECT_EQ(Cells()[0]->slot()->TplID(), Potion);
    EXPECT_EQ(Cells()[1]->slot()->TplID(), Elixir);
    EXPECT_EQ(Cells()[4]->dayLabel()->text(), "") << "a day of two awards draws nothing";

    // A sign-in's redraw does not scroll.
    panel->OnShow();
    Answer(Info(4));
    // Read after the information answer has scrolled the grid, so the sign-in that follows is
    // compared with the settled position.
    const float shown = scroll->transform()->localPosition().y;
    pb::PBMsgS2CSigninRes signedIn;
    *signedIn.mutable_signin_info() = Info(5, {}, 0, true);
    ASSERT_TRUE(Deliver(pb::ID_S2C_SIGNIN_RES, signedIn.SerializeAsString(), [&] { return redraws.Of(1801).size() > seen; }));
    frames.Step();
    EXPECT_FLOAT_EQ(scroll->transform()->localPosition().y, shown);
    EXPECT_TRUE(panel->signButton()->gray()) << "signed today";
}

TEST_F(SignInPanelTest, BadgesFollowTheFirstAwardMultipleValue) {
    // Cells start with both badges shown, so "left as it was" is visible.
    Answer(Info(0));
    std::vector<SignInItem*> cells = Cells();
    for (SignInItem* cell : cells)
        for (int badge : {0, 1}) cell->vip(badge)->SetActive(true);
    // The second answer redraws cells whose badges were both switched on by hand; what is still on
    // afterwards was either set or left alone by the redraw.
    Answer(Info(0));
    // Collected again, since the checks should read the cells the latest redraw shows.
    cells = Cells();
    // With two values the first one picks the badge: 1 shows the first and 2 the second, and the
    // other goes off. A single value clears both, while an empty text leaves both as they were.
    struct Case {
        int day;
        bool first, second;
    };
    for (const Case& c : std::vector<Case>{{0, false, true},    // "2,0"
                                           {1, false, false},   // "2": one value, no badge
                                           {2, true, true},     // "": untouched
                                           {3, true, false}}) { // "1，0" with the full-width comma
        SCOPED_TRACE(c.day);
        EXPECT_EQ(cells[c.day]->vip(0)->activeSelf(), c.first);
        EXPECT_EQ(cells[c.day]->vip(1)->activeSelf(), c.second);
    }
    // Neither text yields a multiple, although a cell treats them differently: an empty one is
    // skipped, a single value turns the badges off.
    EXPECT_FALSE(SignInItem::GetAwardMultiple("").has_value());
    EXPECT_FALSE(SignInItem::GetAwardMultiple("3").has_value());
}

TEST_F(SignInPanelTest, SignMakeUpAndMilestoneButtons) {
    // Two sign-ins, none claimed, two accumulated, not signed today, no make-ups left and one
    // already done.
    Answer(Info(2, {}, 2, false, 0, 1));
    EXPECT_FALSE(panel->signButton()->gray());
    EXPECT_FALSE(panel->label(P::ReplenishCountPath)->gameObject()->activeSelf()) << "no make-ups left";
    EXPECT_TRUE(panel->replenishButton()->gray());
    panel->ClickSign();
    EXPECT_EQ(Sent(pb::ID_C2S_SIGNIN_REQ, 1).size(), 1u);

    // The make-up dialog shows the price of the next make-up, the second of the list.
    Answer(Info(2, {}, 2, false, 3, 1));
    EXPECT_EQ(Text(P::ReplenishCountPath), "make-ups 3");
    EXPECT_FALSE(panel->replenishButton()->gray());
    // Opens the dialog and sends nothing yet; the request waits for the right-hand button.
    panel->ClickReplenishSignin();
    auto* dialogs = Singleton<DialogBoxManager>::GetInstance();
    EXPECT_EQ(dialogs->currentType(), DialogBoxManager::DoubleButton);
    const std::string price = SignInManager::GetInstance()->GetReplenishSigninCost();
    // Pins the price to the second entry. Without this, the comparison below would also pass with
    // an empty or wrong price, because both sides use the same string.
    EXPECT_NE(price.find("20"), std::string::npos);
    EXPECT_EQ(dialogs->strMessageInfo(), "make up for " + price + "?");
    EXPECT_TRUE(Sent(pb::ID_C2S_REPLENISH_SIGNIN_REQ, 0).empty()) << "nothing before the confirmation";
    dialogs->TriggerFun(DialogBoxManager::Right);
    EXPECT_EQ(Sent(pb::ID_C2S_REPLENISH_SIGNIN_REQ, 1).size(), 1u);

    // An empty claimed list shows milestone 0 even before it is reached.
    EXPECT_EQ(Text(P::BoxTitlePath), "3 sign-ins");
    EXPECT_EQ(Text(P::AccumulateCountPath), "2 sign-ins");
    // Two accumulated sign-ins fall short of the milestone's 3, so the button is grey but keeps
    // its "claim" text.
    EXPECT_TRUE(panel->getButton()->gray());
    EXPECT_EQ(Text(P::GetBtnLabelPath), "claim");
    // Counts active slots, as hidden children may remain in the grid; each true adds one.
    int shownSlots = 0;
    for (engine::Transform* child : panel->awardGrid()->transform()->children()) shownSlots += child->gameObject()->activeSelf();
    EXPECT_EQ(shownSlots, 2);

    // Reached: claimable; the claim carries the milestone's count.
    Answer(Info(3, {}, 3));
    EXPECT_FALSE(panel->getButton()->gray());
    panel->ClickGetAward();
    auto claims = Sent(pb::ID_C2S_OBTAIN_ACCUMULATE_SIGNIN_AWARD_REQ, 1);
    ASSERT_EQ(claims.size(), 1u);
    pb::PBMsgC2SObtainAccumulateSigninAwardReq claim;
    ASSERT_TRUE(claim.ParseFromString(claims[0].body));
    // The request names the milestone by its sign-in count, 3, and not by its position in the
    // list, 0.
    EXPECT_EQ(claim.times(), 3);

    // All claimed: the last milestone, grey, with the claimed text; stepping stays inside.
    Answer(Info(8, {3, 7}, 8));
    EXPECT_EQ(Text(P::BoxTitlePath), "7 sign-ins");
    EXPECT_TRUE(panel->getButton()->gray());
    EXPECT_EQ(Text(P::GetBtnLabelPath), "claimed");
    // Already at the last milestone, so the step must not move.
    panel->ClickRight();
    EXPECT_EQ(Text(P::BoxTitlePath), "7 sign-ins");
    panel->ClickLeft();
    // The first step left goes from 7 to 3 and the second has nowhere to go.
    panel->ClickLeft();
    EXPECT_EQ(Text(P::BoxTitlePath), "3 sign-ins");
    // The box has just shown milestone 7 with its single award; back at milestone 3 two slots must
    // be active again.
    shownSlots = 0;
    for (engine::Transform* child : panel->awardGrid()->transform()->children()) shownSlots += child->gameObject()->activeSelf();
    EXPECT_EQ(shownSlots, 2);
}

}  // namespace
}  // namespace zt
