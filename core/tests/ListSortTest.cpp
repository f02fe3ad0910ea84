/*
 * Exercises three ways of ordering data: ListSort by named properties, MaxHeap with a fixed
 * capacity, and CCompareFunc over level award rows. The ListSort tests run small rows through
 * SortedIds and compare only the resulting ids, so an expected list such as 2, 3, 1 reads as a
 * permutation of the input. Stability matters throughout, because rows that tie on their keys are
 * expected in input order. The award tests sort in place and then read back the keys.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CCompareFunc.h"
#include "core/ListSort.h"
#include "core/MaxHeap.h"
#include "features/activities/LevelAwardItemSort.h"

namespace {

// The tests fill rows by position, in the order A, B, Name, Score, id, so reordering the fields
// would change the data. The id is not offered as a sort key; it only identifies a row after
// sorting.
struct Row {
    int A = 0;
    int B = 0;
    std::optional<std::string> Name;
    float Score = 0;
    int id = 0;

    // Maps each key name to a getter. The table is built on the first call and shared by later
    // sorts, so the getters must depend on nothing but the row passed in.
    static const zt::SortPropertyTable<Row>& SortProperties() {
        static const auto table = zt::SortPropertyTable<Row>()
                                      .Add("A", [](const Row& r) { return zt::SortValue(r.A); })
                                      .Add("B", [](const Row& r) { return zt::SortValue(r.B); })
                                      .Add("Score", [](const Row& r) { return zt::SortValue(r.Score); })
                                      .Add("Name", [](const Row& r) {
                                          // A row without a name gives an empty SortValue instead
                                          // of an empty string, which makes it tie with every
                                          // other name.
                                          return r.Name ? zt::SortValue(*r.Name) : zt::SortValue();
                                      });
        return table;
    }
};

std::vector<int> Ids(const std::vector<Row>& rows) {
    std::vector<int> ids;
    for (const Row& r : rows) ids.push_back(r.id);
    return ids;
}

// The rows are taken by value because Sort reorders the list behind the pointer; the caller's
// const data can then be reused for another sort.
std::vector<int> SortedIds(std::vector<Row> rows, std::vector<std::string> names, std::vector<bool> ascending) {
    zt::ListSort<Row> sort(&rows, std::move(names), std::move(ascending));
    sort.Sort();
    return Ids(rows);
}

TEST(ListSortTest, StableMultiKeySorts) {
    // (A=1,B=1), (A=0,B=5), (A=1,B=3) by A ascending, B descending.
    const std::vector<Row> rows{{1, 1, {}, 0, 1}, {0, 5, {}, 0, 2}, {1, 3, {}, 0, 3}};
    // Row 2 leads with A=0. Rows 3 and 1 tie on A=1, and descending B puts 3 before 1.
    EXPECT_EQ(SortedIds(rows, {"A", "B"}, {true, false}), (std::vector<int>{2, 3, 1}));

    const std::vector<Row> ties{{2, 0, {}, 0, 1}, {1, 0, {}, 0, 2}, {2, 0, {}, 0, 3}, {1, 0, {}, 0, 4},
                                {2, 0, {}, 0, 5}};
    EXPECT_EQ(SortedIds(ties, {"A", "B"}, {true, true}), (std::vector<int>{2, 4, 1, 3, 5}));
    // Descending order swaps the groups but not the ties: the rows with A=2 stay 1, 3, 5 and those
    // with A=1 stay 2, 4.
    EXPECT_EQ(SortedIds(ties, {"A"}, {false}), (std::vector<int>{1, 3, 5, 2, 4}));
}

TEST(ListSortTest, UnknownAndEmptyKeysEndTheComparison) {
    const std::vector<Row> rows{{2, 1, {}, 0, 1}, {1, 2, {}, 0, 2}, {1, 1, {}, 0, 3}};
    // The unknown name comes first, so the comparison ends before A is read, all rows tie and the
    // input order stays.
    EXPECT_EQ(SortedIds(rows, {"Missing", "A"}, {true, true}), (std::vector<int>{1, 2, 3}));
    // A decides; the unknown name stops the comparison before B.
    EXPECT_EQ(SortedIds(rows, {"A", "Missing", "B"}, {true, true, true}), (std::vector<int>{2, 3, 1}));
    // Rows 2 and 3 tie on A=1. Had B been reached, row 3 with B=1 would have come before row 2
    // with B=2.
    EXPECT_EQ(SortedIds(rows, {"A", "", "B"}, {true, true, true}), (std::vector<int>{2, 3, 1}));

    // An empty value compares equal on its key; the next key decides.
    const std::vector<Row> named{{0, 2, std::string("b"), 0, 1}, {0, 1, std::nullopt, 0, 2},
                                 {0, 0, std::string("a"), 0, 3}};
    // Names put row 3 before row 1. Row 2 has no name, so B places it between them: 0, 1, 2.
    EXPECT_EQ(SortedIds(named, {"Name", "B"}, {true, true}), (std::vector<int>{3, 2, 1}));
}

TEST(ListSortTest, ValueKindsAndEmptyList) {
    const std::vector<Row> rows{{0, 0, std::string("beta"), 2.5f, 1}, {0, 0, std::string("Alpha"), -1.0f, 2},
                                {0, 0, std::string("alpha"), 0.5f, 3}};
    EXPECT_EQ(SortedIds(rows, {"Score"}, {true}), (std::vector<int>{2, 3, 1}));
    // Letter case matters only when the letters tie, and lower case then goes first. An ordinal
    // comparison would have put "Alpha" ahead of "alpha".
    EXPECT_EQ(SortedIds(rows, {"Name"}, {true}), (std::vector<int>{3, 2, 1}));

    std::vector<Row> empty;
    zt::ListSort<Row> sort(&empty, {"A"}, {true});
    EXPECT_EQ(sort.Sort(), &empty);
    // Sort returns the pointer it was given, so a null list comes back as null without being read.
    zt::ListSort<Row> none(nullptr, {"A"}, {true});
    EXPECT_EQ(none.Sort(), nullptr);
}

TEST(MaxHeapTest, DeliversLargestFirstAndRefusesWhenFull) {
    zt::MaxHeap<int> heap(3);
    heap.Inser(2);
    heap.Inser(7);
    heap.Inser(5);
    EXPECT_EQ(heap.GetMax(), 7);
    // A full heap refuses even a value larger than its maximum, and the failed insert leaves the
    // size and contents as they were.
    EXPECT_THROW(heap.Inser(9), runtime::IndexOutOfRangeException);
    EXPECT_EQ(heap.Size(), 3);
    EXPECT_EQ(heap.DelMax(), 7);
    EXPECT_EQ(heap.DelMax(), 5);
    EXPECT_EQ(heap.DelMax(), 2);
    EXPECT_TRUE(heap.IsEmpty());
    // An empty heap answers with a zero int instead of throwing, so callers must test IsEmpty to
    // tell this from a stored 0.
    EXPECT_EQ(heap.GetMax(), 0);
    EXPECT_EQ(heap.DelMax(), 0);
    EXPECT_EQ(heap.Size(), 0);
}

TEST(CCompareFuncTest, SoundOrderOverTheHistoricalAnswer) {
    const zt::CCompareFunc compare;
    EXPECT_EQ(compare.Compare({2.0f}, {1.0f}), 1);
    EXPECT_EQ(compare.Compare({1.0f}, {2.0f}), -1);
    // Equal rows give 1 here, not 0, so Compare cannot serve as a strict ordering for a standard
    // sort. Less answers false for the same pair, as such a sort requires.
    EXPECT_EQ(compare.Compare({1.0f}, {1.0f}), 1);
    EXPECT_FALSE(zt::CCompareFunc::Less({1.0f}, {1.0f}));

    // Claimed awards (+10) after unclaimed ones; equal rows keep their order.
    std::vector<zt::LevelAwardItemSort> rows;
    // The NaN sits in the middle of the input because it compares false with every number; Sort
    // has to place it explicitly, and puts it last.
    for (float v : {13.0f, 2.0f, NAN, 1.5f, 2.0f, 11.0f}) rows.push_back({v});
    rows[1].sortValue = 2.0f;
    zt::CCompareFunc::Sort(rows);
    EXPECT_EQ(rows[0].sortValue, 1.5f);
    EXPECT_EQ(rows[1].sortValue, 2.0f);
    EXPECT_EQ(rows[2].sortValue, 2.0f);
    EXPECT_EQ(rows[3].sortValue, 11.0f);
    EXPECT_EQ(rows[4].sortValue, 13.0f);
    EXPECT_TRUE(std::isnan(rows[5].sortValue));
}

TEST(CCompareFuncTest, LevelAwardsKeepUnclaimedBeforeClaimedAcrossLevelOneHundred) {
    struct Award {
        int level;
        bool claimed;
    };
    // Claimed 20 and unclaimed 120 once shared one key; claimed 100 came before unclaimed 190.
    const std::vector<Award> awards{{20, true}, {120, false}, {190, false}, {100, true}, {10, false}, {90, false},
                                    {300, true}};
    std::vector<zt::LevelAwardItemSort> rows;
    for (const Award& a : awards) rows.push_back(zt::LevelAwardItemSort::Of(a.level, a.claimed));
    zt::CCompareFunc::Sort(rows);
    std::vector<std::pair<float, int>> order;
    // sortValue holds a tenth of the level, so multiplying by ten restores it: unclaimed 120 is
    // stored as 12 in group 0, and claimed 20 as 2 in group 1. The group decides first, which is
    // why 190 still precedes the claimed 20.
    for (const auto& r : rows) order.emplace_back(r.sortValue * 10.0f, r.group);
    const std::vector<std::pair<float, int>> expected{{10, 0}, {90, 0}, {120, 0}, {190, 0}, {20, 1}, {100, 1}, {300, 1}};
    EXPECT_EQ(order, expected);
    const zt::CCompareFunc compare;
    EXPECT_EQ(compare.Compare(zt::LevelAwardItemSort::Of(20, true), zt::LevelAwardItemSort::Of(120, false)), 1);
    EXPECT_EQ(compare.Compare(zt::LevelAwardItemSort::Of(120, false), zt::LevelAwardItemSort::Of(20, true)), -1);
}

}  // namespace
