/*
 * Exercises a list view that keeps a small set of row objects and hands them from item to item as
 * the view moves. The tests fill a ListViewFixture's list with numbered strings, act on it and
 * compare the rows in use with a text such as "0=d0 1=d1". TextRow turns an item's data into that
 * text, and Rows steps a frame before reading it. Fixtures are local to a test or case, so no list
 * state is carried over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "testing/ListViewFixture.h"
#include "ui/controls/UIListView.h"

namespace zt {
namespace {

// A row that shows the text of its data item and its selection.
class TextRow : public UIListItem {
public:
    // Get gives null for an item that holds no string, such as the blank ones AddItem and Insert
    // create, and the row then shows "?".
    void OnInitItem() override {
        const std::string* text = get_data().Get<std::string>();
        shown = text ? *text : "?";
        ++inits;
    }
    void SetSelect(bool value) override { selected = value; }
    void OnEnable() override { ++enables; }
    std::string shown;
    bool selected = false;
    int inits = 0;
    int enables = 0;
};

std::string Data(int i) { return std::string("d").append(std::to_string(i)); }

class UIListViewTest : public ::testing::Test {
protected:
    // Numbering restarts at 0 on each call, so text and index agree only if the list was empty
    // before.
    void Fill(testing::ListViewFixture& f, int count) {
        for (int i = 0; i < count; ++i) f.list->AddDataItem<TextRow>(runtime::Box(Data(i)));
    }
    // "index=shown" of every row in use, in list order, after the rows' own refresh.
    std::string Rows(testing::ListViewFixture& f) {
        f.stepper.Step();
        std::string out;
        for (const auto& row : f.list->childList) {
            auto* text = static_cast<TextRow*>(row.get());
            out.append(out.empty() ? "" : " ").append(std::to_string(row->index)).append("=").append(text->shown);
            // Also holds each row to the place the list computes for its index, so the right text
            // in the wrong place fails too. This has to be an EXPECT: an ASSERT returns without a
            // value and does not compile in a function returning a string.
            EXPECT_EQ(row->tran()->localPosition(), f.list->GetPosition(row->index)) << row->index;
        }
        return out;
    }
    static std::string Run(int from, int to) {
        std::string out;
        for (int i = from; i <= to; ++i) out.append(out.empty() ? "" : " ").append(std::to_string(i)).append("=").append(Data(i));
        return out;
    }
};

TEST_F(UIListViewTest, RowsFollowTheViewOverAHundredItems) {
    // Each case starts with 100 items and rows 0 to 9 in use; act changes the list and rows is
    // what must be in use afterwards.
    struct Case {
        const char* name;
        std::function<void(testing::ListViewFixture&)> act;
        std::string rows;
    } cases[] = {
        {"100 items give 10 rows", [](auto&) {}, Run(0, 9)},
        {"one row down recycles item 0's row to item 10", [](auto& f) { f.Scroll(100.0f); }, Run(1, 10)},
        {"MoveTo ends the window at the item", [](auto& f) { f.list->MoveTo(50, true); }, Run(41, 50)},
        {"MoveTo(14)", [](auto& f) { f.list->MoveTo(14, true); }, Run(5, 14)},
        {"MoveTo the last item is MoveToEnd", [](auto& f) { f.list->MoveTo(99, true); }, Run(90, 99)},
        {"MoveTo an item in view changes nothing", [](auto& f) { f.list->MoveTo(5, true); }, Run(0, 9)},
        {"MoveToStart from the end",
         [](auto& f) {
             f.list->MoveToEnd(true);
             f.list->MoveToStart(true);
         },
         Run(0, 9)},
        {"Move by 3", [](auto& f) { f.list->Move(3, true); }, Run(3, 12)},
        {"RemoveItem renumbers the rows past it",
         [](auto& f) { f.list->RemoveItem(3); },
         "0=d0 1=d1 2=d2 3=d4 4=d5 5=d6 6=d7 7=d8 8=d9 9=d10"},
        {"ChangeItem stores data no row shows",
         [](auto& f) {
             // No row shows item 50 yet, so its new text appears only once MoveTo brings it in.
             // The window then runs from 50 - 9 = 41 to 50.
             f.list->ChangeItem(50, runtime::Box(std::string("new")));
             f.list->ChangeItem(100, runtime::Box(std::string("beyond")));
             f.list->MoveTo(50, true);
         },
         Run(41, 49) + " 50=new"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ListViewFixture f;
        Fill(f, 100);
        c.act(f);
        EXPECT_EQ(Rows(f), c.rows);
        EXPECT_EQ(f.list->totalCount, static_cast<int>(f.list->dataList.size()));
        EXPECT_LE(f.list->childList.size(), 10u);
    }
}

TEST_F(UIListViewTest, ARecycledRowIsFilledWithItsNewItemAtOnce) {
    testing::ListViewFixture f;
    Fill(f, 100);
    // Keeps the row object rather than its index: scrolling by one row height of 100 passes this
    // same object from item 0 to item 10.
    auto* first = static_cast<TextRow*>(f.list->childList.front().get());
    f.Scroll(100.0f);
    EXPECT_EQ(first->index, 10);
    EXPECT_EQ(first->shown, "d10");  // before any frame
    EXPECT_EQ(first->gameObject()->name(), "10");
    EXPECT_EQ(first->tran()->localPosition().y, -1000.0f);
}

TEST_F(UIListViewTest, MoveToStartKeepsTheRowsAlreadyInTheWindow) {
    testing::ListViewFixture f;
    Fill(f, 100);
    // The window is now 5 to 14. Going back to 0 to 9 overlaps it in 5 to 9, and those five items
    // must keep their row objects.
    f.list->MoveTo(14, true);
    std::vector<UIListItem*> kept;
    for (int i = 5; i <= 9; ++i) kept.push_back(f.list->GetInstance<UIListItem>(i));
    f.list->MoveToStart(true);
    for (int i = 5; i <= 9; ++i) EXPECT_EQ(f.list->GetInstance<UIListItem>(i), kept[static_cast<size_t>(i - 5)]);
    EXPECT_EQ(f.root->transform()->localPosition(), f.list->startPosition);
    EXPECT_EQ(f.panel->clipOffset(), engine::Vector2(0.0f, 0.0f));
}

TEST_F(UIListViewTest, ShortListsClearingRemovalAndSelection) {
    testing::ListViewFixture f;
    EXPECT_EQ(f.list->GetMinInstanceIndex(), -1);
    EXPECT_EQ(f.list->GetMaxInstanceIndex(), -1);
    f.list->SetSelectByIndex(0);
    Fill(f, 3);
    EXPECT_EQ(Rows(f), Run(0, 2));
    // Three items leave nothing to recycle, so wrapping must not change the rows.
    f.list->WrapContent();
    EXPECT_EQ(Rows(f), Run(0, 2));

    f.list->SetSelectByIndex(1);
    std::string selected;
    for (auto* row : f.list->GetInstanceList<TextRow>()) selected += row->selected ? "1" : "0";
    EXPECT_EQ(selected, "010");
    // Index 7 is past the three items: no row ends up selected, yet the rows still store the
    // requested index.
    f.list->SetSelectByIndex(7);
    for (auto* row : f.list->GetInstanceList<TextRow>()) {
        EXPECT_FALSE(row->selected);
        EXPECT_EQ(row->selectIndex, 7);
    }

    // The rows cover every item: removing the last gives one row back.
    UIListItem* last = f.list->GetInstance<UIListItem>(2);
    f.list->RemoveItem(2);
    EXPECT_EQ(Rows(f), Run(0, 1));
    ASSERT_EQ(f.list->recycleList.size(), 1u);
    EXPECT_EQ(f.list->recycleList.front().get(), last);
    EXPECT_FALSE(last->gameObject()->activeSelf());
    f.list->RemoveItem(5);
    EXPECT_EQ(f.list->totalCount, 2);

    f.list->Clear();
    EXPECT_EQ(f.list->totalCount, 0);
    EXPECT_TRUE(f.list->childList.empty());
    // Two rows were in use and one was already spare, which makes three.
    ASSERT_EQ(f.list->recycleList.size(), 3u);
    for (const auto& row : f.list->recycleList) {
        EXPECT_EQ(row->index, -1);
        EXPECT_FALSE(row->gameObject()->activeSelf());
    }
    // Recycled rows come back before any new copy.
    Fill(f, 2);
    EXPECT_EQ(f.list->recycleList.size(), 1u);
    EXPECT_EQ(Rows(f), Run(0, 1));
}

TEST_F(UIListViewTest, GridPositionsAndSizes) {
    testing::ListViewFixture::Options grid;
    grid.maxPerLine = 3;
    testing::ListViewFixture f(grid);
    Fill(f, 7);
    // Seven items at three per line need three lines, the last with a single item. That is 3 *
    // 100, negative because the list grows downwards; GetExtents below is half of it.
    EXPECT_EQ(f.list->GetTotalSize(0, 0).y, -300.0f);
    EXPECT_EQ(f.list->GetPosition(5), engine::Vector3(200.0f, -100.0f, 0.0f));
    // The last index is 6, so 7 gets the zero vector and not a computed place.
    EXPECT_EQ(f.list->GetPosition(7), engine::Vector3::zero());
    EXPECT_EQ(f.list->GetExtents(), 150.0f);  // 7 rows on 3 lines

    testing::ListViewFixture::Options across;
    across.movement = UIScrollView::Horizontal;
    across.maxPerLine = 2;
    testing::ListViewFixture h(across);
    Fill(h, 5);
    // Sideways, items fill columns from the top: item 3 is in column 3 / 2 = 1 at place 3 % 2 = 1.
    // Five items at two per column need three columns, 300 wide.
    EXPECT_EQ(h.list->GetPosition(3), engine::Vector3(100.0f, -100.0f, 0.0f));
    EXPECT_EQ(h.list->GetTotalSize(0, 0).x, 300.0f);
}

// Rows made by a list refresh themselves when the list operation that moved
// them ends, so panels that fill a list see their rows filled at once.
TEST_F(UIListViewTest, AddingAndInsertingKeepRowsOnTheirDataIndex) {
    testing::ListViewFixture::Options small;
    small.maxInstance = 4;
    testing::ListViewFixture f(small);
    for (int i = 0; i < 3; ++i) f.list->AddDataItem<TextRow>(runtime::Box(Data(i)));
    f.list->AddItem<TextRow>(0, false);
    f.list->Insert<TextRow>(3, 1);  // at the data count: nothing
    f.list->Insert<TextRow>(-1, 1);
    EXPECT_EQ(Rows(f), Run(0, 2));

    // The blank item takes index 1 and pushes d1 and d2 to 2 and 3, which brings the list to its
    // limit of four rows.
    f.list->Insert<TextRow>(1, 1);
    EXPECT_EQ(Rows(f), "0=d0 1=? 2=d1 3=d2");
    UIListItem* last = f.list->childList.back().get();
    f.list->Insert<TextRow>(3, 1);  // full: the last row is handed to the new index
    EXPECT_EQ(f.list->GetInstance<TextRow>(3), last);
    // d2 is now item 4, outside the four rows.
    EXPECT_EQ(Rows(f), "0=d0 1=? 2=d1 3=?");
    f.list->AddItem<TextRow>(2, false);
    // Three original items, two inserted and two appended make 7, while the row count stays at
    // four.
    EXPECT_EQ(f.list->totalCount, 7);
    EXPECT_EQ(f.list->childList.size(), 4u);
}

// Appending with moveToEnd scrolls the list to its new last item, as a chat
// window showing the newest line does.
TEST_F(UIListViewTest, AppendingWithMoveToEndShowsTheNewLastItem) {
    testing::ListViewFixture f;
    Fill(f, 30);
    f.list->AddDataItem<TextRow>(runtime::Box(Data(30)), true);
    EXPECT_EQ(Rows(f), Run(21, 30));
    // Two blank items make 32 the last index, so the ten rows cover 23 to 32.
    f.list->AddItem<TextRow>(2, true);
    EXPECT_EQ(Rows(f), Run(23, 30) + " 31=? 32=?");
    f.list->AddDataItem<TextRow>(runtime::Box(Data(33)), false);
    EXPECT_EQ(Rows(f), Run(23, 30) + " 31=? 32=?") << "without moveToEnd the view stays";
}

// Refilling a list in place leaves what clearing it and adding the items
// again leaves (rows, indexes, names, places, spare rows, scroll position),
// while the rows it keeps are never disabled and enabled again.
TEST_F(UIListViewTest, RefillLeavesWhatClearAndAddLeaveWithoutReenablingRows) {
    struct Case {
        const char* name;
        int before;
        std::function<void(testing::ListViewFixture&)> move;
        int after;
    } cases[] = {
        {"a scrolled full list refilled with more", 100, [](auto& f) { f.list->MoveTo(50, true); }, 200},
        {"a full list cut to three", 100, [](auto& f) { f.Scroll(100.0f); }, 3},
        {"a short list grown past the rows", 3, [](auto&) {}, 8},
        {"emptied", 5, [](auto&) {}, 0},
        {"an empty list filled", 0, [](auto&) {}, 4},
    };
    // Everything a caller can see of the list and its rows.
    auto state = [this](testing::ListViewFixture& f) {
        // Rows has to come first, because it steps the frame after which the names and active
        // flags are read.
        std::string out = Rows(f) + " |";
        for (const auto& row : f.list->childList)
            out += " " + row->gameObject()->name() + (row->gameObject()->activeSelf() ? "+" : "-");
        out += " | spare";
        for (const auto& row : f.list->recycleList)
            out += " " + row->gameObject()->name() + std::to_string(row->index) + (row->gameObject()->activeSelf() ? "+" : "-");
        const engine::Vector3 at = f.root->transform()->localPosition();
        out += " | at " + std::to_string(at.y) + " clip " + std::to_string(f.panel->clipOffset().y);
        out += " | " + std::to_string(f.list->totalCount) + "/" + std::to_string(f.list->dataList.size());
        return out;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ListViewFixture cleared, refilled;
        for (auto* f : {&cleared, &refilled}) {
            Fill(*f, c.before);
            c.move(*f);
            f->stepper.Step();
        }
        // Counted after the settling step, so enabling caused by filling and moving is already
        // included.
        std::vector<std::pair<TextRow*, int>> shown;
        for (auto* row : refilled.list->GetInstanceList<TextRow>()) shown.emplace_back(row, row->enables);

        cleared.list->Clear();
        cleared.list->AddItem<TextRow>(c.after, false);
        refilled.list->Refill<TextRow>(c.after);
        EXPECT_EQ(state(refilled), state(cleared));
        // A row handed back as a spare has index -1 and is skipped; the promise covers only rows
        // still in use.
        for (const auto& [row, enables] : shown)
            if (row->index >= 0) { EXPECT_EQ(row->enables, enables) << "row " << row->index << " was enabled again"; }
    }
}

}  // namespace
}  // namespace zt
