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

}  // namespace
}  // namespace zt
