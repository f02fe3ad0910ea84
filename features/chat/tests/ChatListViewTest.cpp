/*
 * Checks a chat list that shows many rows through a few recycled row objects. The fixture builds a
 * list with its clip panel and scroll view and adds rows numbered by a running counter. The tests
 * then move, scroll or change the list and read which indices are shown, where rows stand and what
 * they last drew. With rows of 100 in a view of 500, most positions can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "features/chat/UIChatListView.h"
#include "platform/engine/GameObject.h"
#include "testing/FrameStepper.h"
#include "testing/ObjectTree.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt {
namespace {

// Records how often it was redrawn and the tag it found then; -1 stands for no list or no data.
class CountingRow : public UIChatListItem {
public:
    void OnRefresh() override {
        ++refreshes;
        const UIChatDataInfo* info = listView ? listView->GetData(index) : nullptr;
        shownTag = info ? info->tag : -1;
    }
    int refreshes = 0;
    int shownTag = -1;
};

constexpr int RowSize = 100, ViewHeight = 500;

// A list on its scroll view object: a clip region of 400 × 500 from the
// list's top edge, rows 100 high under "Content".
class ChatListViewTest : public ::testing::Test {
protected:
    // The object is built inactive and switched on last, so it goes live with its limit, parent
    // and template already set. One frame is stepped before rows are added.
    void Make(int maxData, UIScrollView::Movement movement = UIScrollView::Vertical) {
        root = engine::GameObject::Create("List");
        root->SetActive(false);
        clip = root->AddComponent<UIPanel>();
        clip->set_clipping(UIPanel::SoftClip);
        // Centre and size: y from 0 down to -500 for a vertical list, x from 0 to 500 for a
        // horizontal one.
        clip->set_baseClipRegion(movement == UIScrollView::Vertical ? engine::Vector4(200.0f, -250.0f, 400.0f, 500.0f)
                                                                    : engine::Vector4(250.0f, -200.0f, 500.0f, 400.0f));
        scroll = root->AddComponent<UIScrollView>();
        scroll->movement = movement;
        list = root->AddComponent<UIChatListView>();
        list->maxDataCount = maxData;
        list->itemParent = testing::EnsureChild(root, "Content")->transform();
        list->template_ = testing::EnsureChild(root, "Content/Row");
        root->SetActive(true);
        frames.Step();
    }
    void Add(int count, bool moveToEnd = false) {
        // The counter serves as data and tag and runs on across calls, so a test that calls Make
        // again must set it back to 0 to start from tag 0.
        for (int i = 0; i < count; ++i) list->AddItem<CountingRow>(runtime::Box(next), next, RowSize, moveToEnd), ++next;
    }
    std::vector<int> Indices() const {
        std::vector<int> shown;
        for (const auto& item : list->shownItems) shown.push_back(item->index);
        return shown;
    }
    static std::vector<int> Range(int from, int to) {
        std::vector<int> r;
        for (int i = from; i <= to; ++i) r.push_back(i);
        return r;
    }
    // List and clip offset move by the same distance in opposite directions, so the visible window
    // stays in place while the rows pass through it.
    void Scroll(float distance) {
        root->transform()->SetLocalPosition(root->transform()->localPosition() + engine::Vector3(0.0f, distance, 0.0f));
        clip->set_clipOffset(clip->clipOffset() - engine::Vector2(0.0f, distance));
    }

    engine::GameObject* root = nullptr;
    UIPanel* clip = nullptr;
    UIScrollView* scroll = nullptr;
    UIChatListView* list = nullptr;
    testing::FrameStepper frames;
    int next = 0;
};

TEST_F(ChatListViewTest, KeepsTheNewestRowsWithAtMostTenRowObjects) {
    Make(20);
    Add(10);
    EXPECT_EQ(Indices(), Range(0, 9)) << "the first ten rows each get an object";
    Add(1);
    EXPECT_EQ(list->shownItems.size(), 10u);
    EXPECT_EQ(list->GetInstance<CountingRow>(10), nullptr) << "no object until the list moves to it";
    // Now 21 rows were added to a limit of 20, so the row at index i carries tag i + 1.
    Add(10);
    EXPECT_EQ(list->dataCount, 20);
    EXPECT_EQ(list->GetData(0)->tag, 1) << "the 21st row dropped row 0";
    EXPECT_EQ(list->GetData(19)->tag, 20);
    EXPECT_EQ(list->shownItems.size() + list->pooledItems.size(), 10u);

    list->MoveToEnd(true);
    EXPECT_EQ(Indices(), Range(10, 19));
    // Rebound rows redraw in a frame, so without this step shownTag could still be the old one.
    frames.Step();
    for (const auto& item : list->shownItems)
        EXPECT_EQ(static_cast<CountingRow*>(item.get())->shownTag, item->index + 1) << "rebound rows redraw";

    Make(0);
    next = 0;
    Add(25);
    EXPECT_EQ(list->dataCount, 25) << "no limit";
    EXPECT_EQ(list->GetData(0)->tag, 0);
}

TEST_F(ChatListViewTest, MovesToStartToEndAndToARow) {
    Make(0);
    Add(30);
    list->MoveToEnd(true);
    // 30 rows of 100 make 3000; less the view of 500 the list stands at 2500, with the clip offset
    // at -2500.
    EXPECT_FLOAT_EQ(root->transform()->localPosition().y, 30 * RowSize - ViewHeight);
    EXPECT_FLOAT_EQ(clip->clipOffset().y, -(30 * RowSize - ViewHeight));
    EXPECT_EQ(Indices(), Range(20, 29));
    EXPECT_TRUE(list->IsMoveEnd(1.0f));

    list->MoveTo(0, true);  // as MoveToStart
    EXPECT_FLOAT_EQ(root->transform()->localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(clip->clipOffset().y, 0.0f);
    EXPECT_EQ(Indices(), Range(0, 9));
    EXPECT_FALSE(list->IsMoveEnd(1.0f));

    list->MoveTo(29, true);  // as MoveToEnd
    EXPECT_FLOAT_EQ(root->transform()->localPosition().y, 30 * RowSize - ViewHeight);
    EXPECT_EQ(Indices(), Range(20, 29));

    list->MoveTo(0, true);
    list->MoveTo(15, true);  // row 15 ends at the view's far edge
    // Row 15 ends at 1600, so the list stands at 1100 and rows 11 to 15 fill the view. The other
    // row objects may lie on either side, so only these five are checked.
    EXPECT_FLOAT_EQ(root->transform()->localPosition().y, 16 * RowSize - ViewHeight);
    const std::vector<int> shown = Indices();
    for (int visible = 11; visible <= 15; ++visible)
        EXPECT_NE(std::find(shown.begin(), shown.end(), visible), shown.end()) << visible;

    Make(0);
    next = 0;
    Add(3);
    EXPECT_TRUE(list->IsMoveEnd(0.0f)) << "shorter than the view";
    list->MoveToEnd(true);
    EXPECT_FLOAT_EQ(root->transform()->localPosition().y, 0.0f);
}

TEST_F(ChatListViewTest, RowObjectsAreRecycledAsTheClipOffsetChanges) {
    Make(0);
    Add(30);
    Scroll(300.0f);  // the clip's move runs the recycling
    EXPECT_EQ(Indices(), Range(1, 10)) << "row 0 left the range and took row 10";
    EXPECT_FLOAT_EQ(list->GetInstance<CountingRow>(10)->transform()->localPosition().y, -1000.0f);
    Scroll(-300.0f);
    EXPECT_EQ(Indices(), Range(0, 9));
    EXPECT_FLOAT_EQ(list->GetInstance<CountingRow>(0)->transform()->localPosition().y, 0.0f);
}

TEST_F(ChatListViewTest, ChangingARowTouchesOnlyAShownRow) {
    Make(0);
    Add(30);
    frames.Step();
    list->ChangeItem(25, runtime::Box(99), 7, 50);  // no object shows row 25
    // Data of a row without an object is left alone, here still the 25 it was added with.
    EXPECT_EQ(list->GetData(25)->data.As<int>(), 25);
    auto* row = list->GetInstance<CountingRow>(3);
    const int before = row->refreshes;
    list->ChangeItem(3, runtime::Box(99), 7, 50);
    EXPECT_EQ(list->GetData(3)->data.As<int>(), 99);
    EXPECT_EQ(list->GetData(3)->tag, 3) << "tag and size stay";
    EXPECT_EQ(list->GetSize(3), RowSize);
    EXPECT_EQ(row->refreshes, before + 1);

    row->dirty = false;
    row->set_index(3);
    EXPECT_FALSE(row->dirty) << "the same index is no change";
}

TEST_F(ChatListViewTest, PositionsFollowTheScrollAxis) {
    Make(0, UIScrollView::Horizontal);
    list->AddItem<CountingRow>(runtime::Box(0), 0, 30, false);
    list->AddItem<CountingRow>(runtime::Box(1), 1, 50, false);
    list->AddItem<CountingRow>(runtime::Box(2), 2, 70, false);
    // Row 2 starts behind 30 + 50 = 80. Once row 0 is gone, the old row 2 has index 1 and starts
    // at 50.
    EXPECT_EQ(list->GetPosition(2), engine::Vector3(80.0f, 0.0f, 0.0f));
    EXPECT_EQ(list->GetTotalSize(0, 0), engine::Vector3(150.0f, 0.0f, 0.0f));
    EXPECT_EQ(list->GetPosition(3), engine::Vector3::zero()) << "outside the data";
    list->RemoveItem(0);
    EXPECT_EQ(list->GetPosition(1), engine::Vector3(50.0f, 0.0f, 0.0f)) << "sizes after a removal";
}

}  // namespace
}  // namespace zt
