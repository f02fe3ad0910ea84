/*
 * Exercises the two-level tree menu by tapping its rows as a player would and reading back what it
 * reports. SetUp builds the same menu for each test and hooks the select callbacks of main and
 * child items, which append texts such as "main 2" or "child 11" to seen. Tests tap, then check
 * those reports together with the toggles, the folding, the marks and the pair of selected keys.
 * Take empties seen, so a check covers only what happened since the last one.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/WidgetScripts.h"
#include "testing/LogRecorder.h"
#include "testing/TreeViewBuilder.h"
#include "testing/UiInput.h"
#include "ui/UiScripts.h"
#include "ui/controls/UITreeView.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

// The two-level menu clicked through the event camera: main items 1 (children
// 11, 12, 13), 2 (none) and 3 (child 31), one row height apart from the top.
namespace zt {
namespace {

using engine::GameObject;
using testing::TreeViewBuilder;
using testing::UiInput;

class UITreeViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterUiScripts);
        // Taps are aimed through this camera, so it has to exist before a test taps, and the tree
        // is placed inside its 800 by 600 area.
        UiInput::PixelEventCamera(800, 600);
        GameObject* object = GameObject::Create("Tree");
        object->transform()->SetPosition({150.0f, 550.0f, 0.0f});
        view = TreeViewBuilder::Build(object);
        for (const auto& [key, children] : std::vector<std::pair<std::string, std::vector<std::string>>>{
                 {"1", {"11", "12", "13"}}, {"2", {}}, {"3", {"31"}}}) {
            // The data is the key as a number, so a report names the row that sent it: key "12"
            // comes back as "child 12".
            UITreeMainItem* main = view->AddMainItem("Main " + key, key, runtime::Box(std::stoi(key)));
            main->onMainSelect = [this](const runtime::Box& data) { seen.push_back("main " + Number(data)); };
            for (const std::string& child : children) {
                UITreeChildItem* row = main->AddChild("Child " + child, runtime::Box(std::stoi(child)), child);
                row->onChildSelect = [this](const runtime::Box& data) { seen.push_back("child " + Number(data)); };
            }
        }
    }
    // The box must hold an int, because the result of Get is dereferenced without a check.
    static std::string Number(const runtime::Box& data) { return std::to_string(*data.Get<int>()); }

    UITreeMainItem* Main(const char* key) { return view->GetMainItem(key); }
    // A failed ASSERT leaves only this helper; the test goes on and its later checks fail as well.
    void TapMain(const char* key) { ASSERT_TRUE(input.TapObject(Main(key)->gameObject())); }
    void TapChild(const char* main, const char* child) {
        ASSERT_TRUE(input.TapObject(Main(main)->GetChildItem(child)->gameObject()));
    }
    // Main and child key as "main/child", with 0 for a part that is not selected: "1/11" is a
    // chosen child, "2/0" a main item without children.
    std::string Selected() const {
        int main = -1, child = -1;
        EXPECT_TRUE(view->GetSelectItem(main, child));
        return std::to_string(main) + "/" + std::to_string(child);
    }
    // The keys of the children whose mark shows.
    std::vector<std::string> Marked(const char* key) {
        std::vector<std::string> marked;
        for (const auto& child : Main(key)->childItems)
            if (child->selectMark->activeSelf()) marked.push_back(child->Key());
        return marked;
    }
    std::vector<std::string> Take() { return std::exchange(seen, {}); }

    UITreeView* view = nullptr;
    UiInput input;
    std::vector<std::string> seen;
};

TEST_F(UITreeViewTest, RowsArePlacedOnceInAddingOrderAndLookUpsFallBackToTheFirst) {
    EXPECT_EQ(Main("3")->transform()->localPosition(), engine::Vector3(0, -2 * TreeViewBuilder::MainRowHeight, 0));
    EXPECT_EQ(Main("1")->GetChildItem("13")->transform()->localPosition(),
              engine::Vector3(0, -2 * TreeViewBuilder::ChildRowHeight, 0));
    EXPECT_EQ(Main("2")->nameLabel->text(), "Main 2");
    EXPECT_EQ(Main("1")->GetChildItem("12")->nameLabel->text(), "Child 12");
    struct Case {
        const char* key;
        const char* main;
        const char* child;  // in main item 1
    };
    // An unknown key falls back to the first item, an empty key finds nothing. "12" shows the two
    // levels apart: it is no main key, so the main look-up gives "1", while the child look-up
    // finds child 12.
    for (const Case& c : {Case{"2", "2", "11"}, Case{"12", "1", "12"}, Case{"99", "1", "11"}, Case{"", nullptr, nullptr}}) {
        SCOPED_TRACE(c.key);
        UITreeMainItem* main = view->GetMainItem(c.key);
        UITreeChildItem* child = Main("1")->GetChildItem(c.key);
        EXPECT_EQ(main ? main->Key() : "none", c.main ? c.main : "none");
        EXPECT_EQ(child ? child->Key() : "none", c.child ? c.child : "none");
    }
    // The fallback needs a first child, so an item without children answers null.
    EXPECT_EQ(Main("2")->GetChildItem("1"), nullptr) << "no children";
    EXPECT_EQ(Main("2")->SelectChildKey(), UITreeMainItem::NoChildKey);
    EXPECT_EQ(Selected(), "0/0") << "nothing unfolded";

    auto* empty = GameObject::Create("Empty")->AddComponent<UITreeView>();
    EXPECT_EQ(empty->GetMainItem("1"), nullptr);
    EXPECT_FALSE(empty->SetDefaultItem(1, 11));
    EXPECT_EQ(empty->AddMainItem("x", "1", {}), nullptr) << "no template";
}

TEST_F(UITreeViewTest, ClicksOpenSelectFoldAndSwitchBetweenMainItems) {
    TapMain("1");
    // An item with children does not report itself when opened; it chooses its first child and
    // that child reports.
    EXPECT_EQ(Take(), (std::vector<std::string>{"child 11"}));
    EXPECT_TRUE(Main("1")->IsUnfold());
    EXPECT_EQ(Marked("1"), (std::vector<std::string>{"11"}));
    EXPECT_EQ(Selected(), "1/11");

    // The group keeps the item on: a click folds it, the next unfolds it, and
    // neither reports a child.
    TapMain("1");
    EXPECT_TRUE(Main("1")->toggle->value());
    EXPECT_FALSE(Main("1")->IsUnfold());
    TapMain("1");
    EXPECT_TRUE(Main("1")->IsUnfold());
    EXPECT_TRUE(Take().empty());

    TapChild("1", "12");
    TapChild("1", "12");  // already chosen
    EXPECT_EQ(Take(), (std::vector<std::string>{"child 12"}));
    EXPECT_EQ(Marked("1"), (std::vector<std::string>{"12"}));

    // Another main item switches this one off: folded, marks cleared.
    TapMain("2");
    EXPECT_EQ(Take(), (std::vector<std::string>{"main 2"}));
    EXPECT_FALSE(Main("1")->toggle->value());
    EXPECT_FALSE(Main("1")->IsUnfold());
    EXPECT_TRUE(Marked("1").empty());
    // Item 2 has no children, so it reports itself and the child part stays 0.
    EXPECT_EQ(Selected(), "2/0");
    TapMain("3");
    TapMain("2");
    EXPECT_EQ(Take(), (std::vector<std::string>{"child 31", "main 2"})) << "each switch-on reports again";
}

TEST_F(UITreeViewTest, DefaultChildKeySelectsItsChildOnceThenTheFirstAgain) {
    EXPECT_TRUE(view->SetDefaultItem(1, 13));
    // The click opens on the first child; the key then moves the choice on.
    EXPECT_EQ(Take(), (std::vector<std::string>{"child 11", "child 13"}));
    EXPECT_EQ(Marked("1"), (std::vector<std::string>{"13"}));
    EXPECT_EQ(Selected(), "1/13");
    // The key is used up by the first opening, which is why reopening item 1 below lands on child
    // 11 and not on 13.
    EXPECT_TRUE(Main("1")->defaultChildKey.empty());

    TapMain("3");
    TapMain("1");
    EXPECT_EQ(Take(), (std::vector<std::string>{"child 31", "child 11"}));
    EXPECT_EQ(Selected(), "1/11");

    // An unknown main key opens the first item; an unknown child key its first child.
    TapMain("2");
    Take();
    // Still true with both keys unknown, since each falls back to a first entry. There is one
    // report only: opening already chose child 11, and the fallback for 99 adds no second one.
    EXPECT_TRUE(view->SetDefaultItem(42, 99));
    EXPECT_EQ(Take(), (std::vector<std::string>{"child 11"}));
    EXPECT_EQ(Selected(), "1/11");
}

TEST_F(UITreeViewTest, DisablingTheViewFoldsEveryItemAndSwitchesItOff) {
    TapMain("3");
    Take();
    // Switching off goes beyond the open item: all three toggles must read off, although the group
    // otherwise keeps a clicked item on.
    view->gameObject()->SetActive(false);
    for (const char* key : {"1", "2", "3"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(Main(key)->toggle->value());
        EXPECT_FALSE(Main(key)->IsUnfold());
    }
    EXPECT_TRUE(Marked("3").empty());
    view->gameObject()->SetActive(true);
    // Enabling the view does not bring the old choice back; the menu waits for a new tap.
    EXPECT_EQ(Selected(), "0/0");
    TapMain("3");
    EXPECT_EQ(Take(), (std::vector<std::string>{"child 31"})) << "reopened, it reports its child again";
}

TEST_F(UITreeViewTest, ChildrenNeedATemplateAndAChildRoot) {
    UITreeMainItem* main = Main("2");
    // Held aside because the field is cleared next and the same template is put back for the
    // second half of the test.
    UITreeChildItem* childTemplate = main->childItemTemplate.get();
    main->childItemTemplate = nullptr;
    testing::LogRecorder log;
    EXPECT_EQ(main->AddChild("x", {}, "21"), nullptr);
    EXPECT_EQ(log.Errors("template"), 1);
    main->childItemTemplate = childTemplate;
    // With the template back, the missing root alone must make AddChild fail.
    main->childRoot = nullptr;
    EXPECT_EQ(main->AddChild("x", {}, "21"), nullptr);
    // Failed attempts must not mark the item as a parent, or a tap would look for a first child
    // and item 2 would not report itself.
    EXPECT_FALSE(main->hasChildren);
    TapMain("2");
    EXPECT_EQ(Take(), (std::vector<std::string>{"main 2"}));
}

}  // namespace
}  // namespace zt
