#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "ui/UIListView.h"

namespace zt {
namespace {

// A row that shows the text it is bound to.
class TextRow : public UIListItem {
public:
    void Awake() override { awoken = true; }
    void OnInitItem() override {
        const std::string* text = get_data().Get<std::string>();
        shown = text && awoken ? *text : "?";
    }
    bool awoken = false;
    std::string shown;
};

TEST(UIListViewTest, RowsAreClonedFromTheTemplateAndBoundInOrder) {
    auto* listObject = engine::GameObject::Create("List");
    auto* list = listObject->AddComponent<UIListView>();
    auto* row = engine::GameObject::Create("Row");
    auto* label = engine::GameObject::Create("Label");
    label->transform()->SetParent(row->transform(), false);
    row->transform()->SetParent(listObject->transform(), false);
    row->SetActive(false);
    list->itemTemplate = row;

    list->AddDataItem<TextRow>(runtime::Box(std::string("first")));
    auto* second = list->AddDataItem<TextRow>(runtime::Box(std::string("second")));
    auto items = list->items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(static_cast<TextRow*>(items[0])->shown, "first");
    EXPECT_EQ(second->shown, "second");
    EXPECT_EQ(second->index, 1);
    EXPECT_EQ(second->listView.get(), list);
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_NE(second->transform()->Find("Label"), nullptr);  // the template's children come along
    EXPECT_FALSE(row->activeSelf());

    list->Clear();
    EXPECT_TRUE(list->items().empty());
    EXPECT_TRUE(list->datas().empty());
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_TRUE(second->gameObject()->IsDestroying());
    EXPECT_FALSE(second->get_data().Get<std::string>());
}


// A list of `max` rows over a template, and a second row class.
class TypedListTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* listObject = engine::GameObject::Create("List");
        list = listObject->AddComponent<UIListView>();
        auto* row = engine::GameObject::Create("Row");
        row->transform()->SetParent(listObject->transform(), false);
        row->SetActive(false);
        list->itemTemplate = row;
    }
    // The data index each row shows, in row-list order, and what it shows.
    std::string Rows() const {
        std::string out;
        for (const auto& row : list->itemList) {
            auto* text = static_cast<TextRow*>(row.get());
            out += (out.empty() ? "" : " ") + std::to_string(row->index) + "=" + text->shown;
        }
        return out;
    }
    void Fill(int count) {
        for (int i = 0; i < count; ++i) list->AddDataItem<TextRow>(runtime::Box("d" + std::to_string(i)));
    }
    UIListView* list = nullptr;
};

class OtherRow : public UIListItem {};

TEST_F(TypedListTest, AddingAndInsertingKeepRowsOnTheirDataIndex) {
    list->maxCount = 4;
    Fill(3);
    EXPECT_EQ(Rows(), "0=d0 1=d1 2=d2");
    EXPECT_EQ(list->itemList[2]->gameObject()->name(), "2");
    EXPECT_EQ(list->itemList[2]->transform()->localPosition(), list->GetPosition(2));

    list->AddItem<TextRow>(0, false);
    list->Insert<TextRow>(3, 1);  // at the data count: nothing
    list->Insert<TextRow>(-1, 1);
    EXPECT_EQ(list->dataCount, 3);
    EXPECT_EQ(Rows(), "0=d0 1=d1 2=d2");

    // Room for one more row: it shows the inserted index, the rest move up.
    list->Insert<TextRow>(1, 1);
    EXPECT_EQ(list->dataCount, 4);
    EXPECT_EQ(Rows(), "0=d0 1=? 2=d1 3=d2");
    EXPECT_EQ(list->itemList[3]->transform()->localPosition(), list->GetPosition(3));

    // Full: the last row is handed to the inserted index.
    UIListItem* last = list->itemList.back().get();
    list->Insert<TextRow>(3, 1);
    EXPECT_EQ(list->itemList.size(), 4u);
    EXPECT_EQ(list->GetInstance<TextRow>(3), last);
    EXPECT_EQ(Rows(), "0=d0 1=? 2=d1 3=?");
    EXPECT_EQ(list->dataCount, 5);

    // Full, appended beyond the rows: only the data grows.
    list->AddItem<TextRow>(2, true);
    EXPECT_EQ(list->dataCount, 7);
    EXPECT_EQ(list->dataList.size(), 7u);
    EXPECT_EQ(list->itemList.size(), 4u);
}

TEST_F(TypedListTest, TypedLookUpsAndRowReuse) {
    Fill(2);
    EXPECT_EQ(list->GetInstance<TextRow>(1), list->itemList[1].get());
    EXPECT_EQ(list->GetInstance<TextRow>(-1), nullptr);
    EXPECT_EQ(list->GetInstance<TextRow>(5), nullptr);
    EXPECT_EQ(list->GetInstance<OtherRow>(1), nullptr);
    auto rows = list->GetInstanceList<OtherRow>();
    EXPECT_EQ(rows, (std::vector<OtherRow*>{nullptr, nullptr}));

    // A spare row of the wanted class is reused, activated; another class is not.
    TextRow* spare = list->GetInstance<TextRow>();
    spare->gameObject()->SetActive(false);
    list->spareList.emplace_back(spare);
    EXPECT_EQ(list->GetInstance<TextRow>(), spare);
    EXPECT_TRUE(spare->gameObject()->activeSelf());
    list->spareList.emplace_back(spare);
    OtherRow* fresh = list->GetInstance<OtherRow>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->listView.get(), list);
    EXPECT_TRUE(list->spareList.empty());

    list->itemTemplate = nullptr;
    list->AddItem<TextRow>(1, false);
    EXPECT_EQ(list->itemList.size(), 2u) << "no template: no rows";
}

}  // namespace
}  // namespace zt
