#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "ui/UIListView.h"
#include "ui/UIPanelBase.h"
#include "ui/ZtUIManager.h"

namespace zt {
namespace {

// Writes every hook call, with whether its object was active at the time.
class RecordingPanel : public UIPanelBase {
public:
    void OnStart() override { Note("start"); }
    void OnShow() override { Note("show"); }
    void OnClose() override { Note("close"); }
    void OnRegisterEvent() override { Note("events"); }
    std::vector<std::string> calls;

private:
    void Note(const char* hook) { calls.push_back(std::string(hook) + (gameObject()->activeSelf() ? "+" : "-")); }
};

TEST(ZtUIManagerTest, ShowAndCloseDriveThePanelHooks) {
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    auto* object = engine::GameObject::Create("Bag");
    auto* panel = object->AddComponent<RecordingPanel>();
    ui->RegisterPanel("Bag", object);
    EXPECT_FALSE(object->activeSelf());

    ui->ShowPanel("Bag", true);
    ui->ShowPanel("Bag", false);
    ui->ShowPanel("Bag", false);  // not open: nothing to close
    ui->ShowPanel("Bag", true);
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"start+", "events+", "show+", "close+", "show+"}));
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(ui->IsPanelShown("Bag"));
    EXPECT_EQ(ui->GetPanel("Bag"), panel);

    // A name without an object is recorded only.
    ui->ShowPanel("Unknown", true);
    EXPECT_TRUE(ui->IsPanelShown("Unknown"));
    EXPECT_EQ(ui->GetPanel("Unknown"), nullptr);
    EXPECT_EQ(ui->history(), (std::vector<std::string>{"+Bag", "-Bag", "-Bag", "+Bag", "+Unknown"}));

    // A destroyed panel object leaves the name recorded only.
    engine::Object::DestroyImmediate(object);
    ui->ShowPanel("Bag", false);
    EXPECT_FALSE(ui->IsPanelShown("Bag"));
}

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
