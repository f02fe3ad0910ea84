/*
 * Checks how the award manager turns award events into queues, without a panel on screen. Tests
 * raise events with either an amount and a reason or a show type and a list, then compare the four
 * queues with the events the manager pushes in turn. The fixture's item sheet supplies what the
 * sorting depends on: family, class and the valuable flag. Queues and event log build up within a
 * test, so the order of the raises matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "features/items/AwardTip.h"
#include "features/items/AwardTipsUIMgr.h"
#include "features/items/tests/BagTestSupport.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using bagtest::EventLog;
using bagtest::Raised;

constexpr int Silver = 9202, Yuanbao = 9203, Gem = 5001, Ore = 6001, Cloth = 7001;

class AwardQueueTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // The award ids map kind 4 to silver and kind 6 to yuanbao. The second is left 0, which
        // gives kind 5, the bound silver, no template to take a name from.
        testing::ItemFixtureBuilder items;
        items.Item({.id = Silver, .family = 2, .type = 202, .name = "Silver"})
            .Item({.id = Yuanbao, .family = 2, .type = 203, .itemClass = 4, .name = "Yuanbao"})
            .Item({.id = Gem, .family = 4, .type = 401, .itemClass = 4, .valuable = true, .name = "Gem"})
            .Item({.id = Ore, .family = AwardTipsUIMgr::FamilyOther, .type = 601, .name = "Ore"})
            .Item({.id = Cloth, .family = 2, .type = 301, .itemClass = 1, .name = "Cloth"})
            .AwardIds(Silver, 0, Yuanbao, 0)
            .Install();
        Singleton<StaticStringMgr>::GetInstance()->AddStaticString(0, AwardTipsUIMgr::MoneyLineKey, "{0} +{1}");
        mgr = Singleton<AwardTipsUIMgr>::GetInstance();
    }
    // Looks the row up in the installed sheet, so it needs SetUp to have run. Entries meant to
    // lack a row are written out by hand in the tests.
    static AwardTipData Entry(int tpl, int count) {
        return {AwardTipsUIMgr::KindItem, count, tpl,
                XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(tpl, true)};
    }
    static AwardTipListPtr List(std::vector<AwardTipData> entries) {
        return std::make_shared<AwardTipList>(std::move(entries));
    }
    template <class... Args>
    static void Raise(Args... args) {
        // The tests read the queues straight after this call without stepping a frame, so they
        // rely on the event being handled before PushEvent returns.
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(AwardTipsUIMgr::AwardEvent, true, 0.0f,
                                                                          args...);
    }
    // Reduces entries to id and count in queue order, so a comparison also fails when the order or
    // the merging is wrong.
    static std::vector<std::pair<int, int>> IdsAndCounts(const std::vector<AwardTipData>& queue) {
        std::vector<std::pair<int, int>> out;
        for (const AwardTipData& e : queue) out.emplace_back(e.id, e.count);
        return out;
    }
    AwardTipsUIMgr* mgr = nullptr;
};

// The first list spreads over three queues: gem to the rare one for its valuable flag, ore to the
// normal one for its family, cloth to the better one. The second list adds 2 gems to the 2 already
// queued, which gives one entry of 4.
TEST_F(AwardQueueTest, ItemListsAreSortedByFamilyAndValueAndValuableTemplatesMerge) {
    EventLog events({AwardTipsUIMgr::QueuedEvent});
    AwardTipListPtr first = List({Entry(Gem, 2), Entry(Ore, 3), Entry(Cloth, 1), {3, 9, 424242, nullptr}});
    Raise(3, 2, first);
    EXPECT_TRUE(first->empty()) << "the handed list is taken out";
    Raise(3, 2, List({Entry(Gem, 2)}));

    EXPECT_EQ(IdsAndCounts(mgr->get_ExcelletDataList()), (std::vector<std::pair<int, int>>{{Gem, 4}}));
    EXPECT_EQ(IdsAndCounts(mgr->normalDataList()), (std::vector<std::pair<int, int>>{{Ore, 3}}));
    EXPECT_EQ(IdsAndCounts(mgr->betterDataList()), (std::vector<std::pair<int, int>>{{Cloth, 1}}))
        << "an entry without its row is dropped";
    // One event per raise, even for the second, which merged into an existing entry. Its argument
    // is the show type.
    ASSERT_EQ(events.Of(108).size(), 2u);
    EXPECT_EQ(events.Of(108)[0].args, std::vector<std::string>{"2"});

    // Show type 3 takes the list whole and leaves it as it was; show type 1 queues nothing.
    AwardTipListPtr special = List({Entry(Gem, 1), Entry(Cloth, 5)});
    Raise(3, 3, special);
    Raise(3, 1, List({Entry(Cloth, 7)}));
    EXPECT_EQ(special->size(), 2u);
    // The gem stays in the special list beside the cloth, in the order handed over. Show type 3
    // does no sorting by value.
    EXPECT_EQ(IdsAndCounts(mgr->get_SpecialDataList()), (std::vector<std::pair<int, int>>{{Gem, 1}, {Cloth, 5}}));
    // Still the single cloth entry of the first raise; the 7 of show type 1 were not added.
    EXPECT_EQ(mgr->betterDataList().size(), 1u);
    ASSERT_EQ(events.Of(108).size(), 4u);
    EXPECT_EQ(events.Of(108)[2].args, std::vector<std::string>{"3"});
    EXPECT_EQ(events.Of(108)[3].args, std::vector<std::string>{"1"});

    // Titles join the normal queue as they come.
    Raise(11, 0, List({{11, 1, 40, nullptr}}));
    // The title has no sheet row either, yet it is kept: the rule that drops such entries holds
    // for items, not for kind 11.
    EXPECT_EQ(mgr->normalDataList().back().id, 40);
}

// Silver can produce two things, a money line and a queued notice, and the reason decides about
// the second: 150 silver gives the line "Silver +150" for reasons 11 and 3, but a notice just for
// reason 3. Amount 0 queues nothing for either currency, though yuanbao still pushes the queued
// event.
TEST_F(AwardQueueTest, AmountsAndCurrencyLinesFollowTheirKindAndReason) {
    struct Case {
        const char* what;
        int kind, amount, reason;
        std::vector<std::string> line;  // the 10080 arguments, or none
        size_t queued;
        size_t queuedEvents;
    } cases[] = {
        {"silver of reason 11: the line only", 4, 150, 11, {AwardTipsUIMgr::MoneyLineStyle, "Silver +150"}, 0, 0},
        {"silver of reason 85: the line only", 4, 5, 85, {AwardTipsUIMgr::MoneyLineStyle, "Silver +5"}, 0, 0},
        {"silver of another reason: line and notice", 4, 150, 3, {AwardTipsUIMgr::MoneyLineStyle, "Silver +150"}, 1, 1},
        {"silver 0: nothing", 4, 0, 3, {}, 0, 0},
        {"bound silver without a template: notice only", 5, 8, 3, {}, 1, 1},
        {"yuanbao: a notice", 6, 20, 0, {}, 1, 1},
        {"yuanbao 0: the event without a notice", 6, 0, 0, {}, 0, 1},
        {"kind 2 is ignored", 2, 20, 0, {}, 0, 0},
        {"kind 31 is ignored", 31, 20, 0, {}, 0, 0},
    };
    EventLog events({AwardTipsUIMgr::QueuedEvent, AwardTipsUIMgr::PromptLineEvent});
    for (const Case& c : cases) {
        // The cases share one manager and one log. Leftovers would shift the counts and the entry
        // read at index 0 below.
        mgr->Clear();
        events.log.clear();
        Raise(c.kind, c.amount, c.reason);
        const auto lines = events.Of(AwardTipsUIMgr::PromptLineEvent);
        if (c.line.empty()) {
            EXPECT_TRUE(lines.empty()) << c.what;
        } else {
            // Asserted rather than expected, because the next check reads the first element.
            ASSERT_EQ(lines.size(), 1u) << c.what;
            EXPECT_EQ(lines[0].args, c.line) << c.what;
        }
        EXPECT_EQ(mgr->normalDataList().size(), c.queued) << c.what;
        EXPECT_EQ(events.Of(AwardTipsUIMgr::QueuedEvent).size(), c.queuedEvents) << c.what;
        if (c.queued) { EXPECT_EQ(mgr->normalDataList()[0].count, c.amount) << c.what; }
    }
}

// The first raise puts one entry into each of the rare, normal and better queues, and the second
// fills the special one, so all four hold something before Clear.
TEST_F(AwardQueueTest, ClearEmptiesEveryQueueTheSpecialOneToo) {
    Raise(3, 2, List({Entry(Gem, 1), Entry(Ore, 1), Entry(Cloth, 1)}));
    Raise(3, 3, List({Entry(Cloth, 2)}));
    ASSERT_FALSE(mgr->get_SpecialDataList().empty());
    mgr->Clear();
    EXPECT_TRUE(mgr->normalDataList().empty());
    EXPECT_TRUE(mgr->betterDataList().empty());
    EXPECT_TRUE(mgr->get_ExcelletDataList().empty());
    EXPECT_TRUE(mgr->get_SpecialDataList().empty());
    // Asking an empty normal queue for its first entry gives null, so callers have to test for it.
    EXPECT_EQ(mgr->GetFirstNormalData(), nullptr);
}

TEST_F(AwardQueueTest, NumericalItemIdsComeFromTheAwardSettings) {
    EXPECT_EQ(AwardTip::GetNumericalItemId(4), Silver);
    EXPECT_EQ(AwardTip::GetNumericalItemId(6), Yuanbao);
    // Kinds that are not a currency with an award id resolve to 0, among them 3, the item kind,
    // and 11, the titles.
    for (int kind : {0, 2, 3, 9, 11, 12, 31}) EXPECT_EQ(AwardTip::GetNumericalItemId(kind), 0) << kind;
}

}  // namespace
}  // namespace zt
