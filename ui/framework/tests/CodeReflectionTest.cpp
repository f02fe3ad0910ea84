/*
 * Checks how CodeReflection::AddScript turns a prefab's ReflectionScript into an attached and
 * filled script. The fixture registers the scripts, then Make builds and instantiates a prefab
 * that mixes bindings meant to work with bindings meant to be skipped or refused. The tests call
 * AddScript on that instance and compare the panel's fields with components looked up on its
 * children. Method bindings are checked by firing the widgets and reading the call list that
 * BinderPanel keeps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/ui/SkillBarItem.h"
#include "features/items/AwardTip.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetScripts.h"
#include "shell/GameScripts.h"
#include "testing/LogRecorder.h"
#include "testing/PrefabBuilder.h"
#include "ui/controls/UITabGroup.h"
#include "ui/framework/CodeReflection.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

// Derives from MonoBehaviour and not from UIPanelBase, so it can serve both as a nested script and
// as the attached script for which AddScript returns null.
class BinderView : public engine::MonoBehaviour {
public:
    UILabel* caption = nullptr;
};

// Target of the bindings: each field stands for one outcome, such as bound, refused, cleared or
// kept. The pointers start as null, so a field that is still null shows that its binding assigned
// nothing, apart from the two that Awake fills.
class BinderPanel : public UIPanelBase {
public:
    UILabel* title = nullptr;
    UILabel* wrongLabel = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* cleared = nullptr;
    engine::Transform* anchor = nullptr;
    engine::Transform* kept = nullptr;
    UILabel* unsupported = nullptr;
    std::vector<UISprite*> sprites;
    std::vector<engine::Transform*> transforms;
    std::vector<engine::GameObject*> objects;
    BinderView* view = nullptr;
    // A label field that is offered a BinderView when Make runs with badNested.
    UILabel* badView = nullptr;
    std::vector<SkillBarItem*> skills;
    std::vector<AwardTip*> others;

    // Values the bindings must clear or keep; Awake runs before any binding.
    void Awake() override {
        UIPanelBase::Awake();
        cleared = gameObject();
        kept = transform();
    }
    void OnBuy() { calls.push_back("buy"); }
    void OnTap(engine::GameObject* go) { calls.push_back("tap " + go->name()); }
    void OnTab(int index) { calls.push_back("tab " + std::to_string(index)); }
    // Handlers append here in the order they run, which lets a test check order and count
    // together.
    std::vector<std::string> calls;
};

ZT_SCRIPT(BinderView, engine::MonoBehaviour) { t.Field("caption", &BinderView::caption); }
// Bindings find fields and methods by these strings, so they must match the names used in Make.
// The names "noSuchField" and "Nope" are left out on purpose, to exercise the unknown cases.
ZT_SCRIPT(BinderPanel, UIPanelBase) {
    t.Field("title", &BinderPanel::title);
    t.Field("wrongLabel", &BinderPanel::wrongLabel);
    t.Field("root", &BinderPanel::root);
    t.Field("cleared", &BinderPanel::cleared);
    t.Field("anchor", &BinderPanel::anchor);
    t.Field("kept", &BinderPanel::kept);
    t.Field("unsupported", &BinderPanel::unsupported);
    t.Field("sprites", &BinderPanel::sprites);
    t.Field("transforms", &BinderPanel::transforms);
    t.Field("objects", &BinderPanel::objects);
    t.Field("view", &BinderPanel::view);
    t.Field("badView", &BinderPanel::badView);
    t.Field("skills", &BinderPanel::skills);
    t.Field("others", &BinderPanel::others);
    t.Method("OnBuy", &BinderPanel::OnBuy);
    t.Method("OnTap", &BinderPanel::OnTap);
    t.Method("OnTab", &BinderPanel::OnTab);
}
void RegisterBinderScripts(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, BinderView);
    ZT_USE_SCRIPT(r, BinderPanel);
}

using testing::PrefabValue;

// Callers fill either the component or the object and pass null for the other; the type number
// says which kind is wanted, for example 12 for a UILabel and 1 for a GameObject.
PrefabValue Member(const char* name, PrefabValue component, PrefabValue object, int type) {
    return PrefabValue::Record({{"name", name}, {"component", component}, {"gameObject", object}, {"type", type}});
}
PrefabValue Method(PrefabValue component, PrefabValue object, const char* method, int type) {
    return PrefabValue::Record({{"component", component}, {"gameObject", object}, {"methodName", method}, {"type", type}});
}

class CodeReflectionTest : public ::testing::Test {
protected:
    // Runs before each test, so the same three functions are registered repeatedly. The last one
    // adds the two classes that exist only in these tests.
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterBinderScripts);
    }
    // A panel with every kind of binding; `badNested` adds a sub-view whose
    // field cannot take it before the nested arrays.
    engine::GameObject* Make(bool badNested) {
        testing::PrefabBuilder prefab("BagPanel");
        auto& r = prefab.root();
        auto label = r.Child("Title").Add("UILabel");
        auto sprite = r.Child("Icon").Add("UISprite");
        auto& anchor = r.Child("Anchor");
        auto button = r.Child("Buy").Add("UIButton");
        auto& tap = r.Child("Tap");
        auto group = r.Child("Tabs").Add("UITabGroup");
        auto& viewNode = r.Child("View");
        auto view = viewNode.Add("ReflectionScript");
        // The nested view has a binding of its own, so the test can tell whether a child script
        // was filled as well as attached.
        view.Set("scriptName", "BinderView").Set("members", PrefabValue::List({Member("caption", label, PrefabValue::Null(), 12)}));
        auto skill1 = r.Child("Skill1").Add("ReflectionScript");
        skill1.Set("scriptName", "SkillBarItem");
        auto skill2 = r.Child("Skill2").Add("ReflectionScript");
        skill2.Set("scriptName", "SkillBarItem");
        auto other = r.Child("Other").Add("ReflectionScript");
        other.Set("scriptName", "AwardTip");
        auto bad = r.Child("Bad").Add("ReflectionScript");
        bad.Set("scriptName", "BinderView");

        auto none = PrefabValue::Null();
        auto description = r.Add("ReflectionScript");
        description.Set("scriptName", "BinderPanel");
        // Two entries name no target at all: "cleared" has type 1 and must become null, while
        // "kept" has type 2 and must keep the value from Awake. Type 22 has no MEMBERTYPE value,
        // and "wrongLabel" offers a sprite where a label is wanted.
        description.Set("members", PrefabValue::List({
            Member("title", label, none, 12),
            Member("wrongLabel", sprite, none, 12),
            Member("root", none, tap, 1),
            Member("cleared", none, none, 1),
            Member("anchor", none, anchor, 2),
            Member("kept", none, none, 2),
            Member("unsupported", label, none, 22),
            Member("noSuchField", label, none, 12),
        }));
        // Each array tests one rule: a wrong component among good ones, a null among objects read
        // as transforms, a plain object list, and an array aimed at the single field "title".
        description.Set("arrays", PrefabValue::List({
            PrefabValue::Record({{"name", "sprites"}, {"type", 13}, {"components", PrefabValue::List({sprite, label, sprite})}}),
            PrefabValue::Record({{"name", "transforms"}, {"type", 2}, {"gameObjects", PrefabValue::List({anchor, none})}}),
            PrefabValue::Record({{"name", "objects"}, {"type", 1}, {"gameObjects", PrefabValue::List({anchor, tap})}}),
            PrefabValue::Record({{"name", "title"}, {"type", 12}, {"components", PrefabValue::List({label})}}),
        }));
        // The button gets OnBuy through type 1 and again through type 4. The last entry asks for a
        // button click on a sprite, which has no such handler list.
        description.Set("methods", PrefabValue::List({
            Method(button, none, "OnBuy", 1),
            Method(button, none, "OnBuy", 4),
            Method(button, none, "Nope", 1),
            Method(none, tap, "OnTap", 2),
            Method(group, none, "OnTab", 8),
            Method(sprite, none, "OnBuy", 1),
        }));
        std::vector<PrefabValue> scripts{PrefabValue::Record({{"name", "view"}, {"component", view}})};
        // Placed after "view", so the test can see that entries before the failing one stay bound.
        if (badNested) scripts.push_back(PrefabValue::Record({{"name", "badView"}, {"component", bad}}));
        description.Set("scripts", badNested ? PrefabValue::List({scripts[0], scripts[1]}) : PrefabValue::List({scripts[0]}));
        // Type 5 selects SkillBarItem, with a null between two good entries; type 1 is None, which
        // assigns nothing.
        description.Set("scriptArrays", PrefabValue::List({
            PrefabValue::Record({{"type", 5}, {"name", "skills"}, {"components", PrefabValue::List({skill1, none, skill2})}}),
            PrefabValue::Record({{"type", 1}, {"name", "others"}, {"components", PrefabValue::List({other})}}),
        }));
        // Each call gives a new instance, so a test may change its description or fields without
        // affecting the others.
        return engine::Instantiate(prefab.Make());
    }
    // The name must belong to an existing child, since the result of Find is used directly.
    static engine::GameObject* Child(engine::GameObject* root, const char* name) {
        return root->transform()->Find(name)->gameObject();
    }
};

TEST_F(CodeReflectionTest, EveryBindingKindReachesItsField) {
    testing::LogRecorder log;
    engine::GameObject* go = Make(false);
    auto* panel = dynamic_cast<BinderPanel*>(CodeReflection::GetInstance()->AddScript(go));
    ASSERT_NE(panel, nullptr);
    auto* label = Child(go, "Title")->GetComponent<UILabel>();
    auto* sprite = Child(go, "Icon")->GetComponent<UISprite>();
    auto* anchor = Child(go, "Anchor")->transform();
    engine::GameObject* tap = Child(go, "Tap");

    EXPECT_EQ(panel->title, label) << "an array binding on a single field is skipped";
    EXPECT_EQ(panel->wrongLabel, nullptr) << "a sprite is no label";
    EXPECT_EQ(panel->root, tap);
    EXPECT_EQ(panel->cleared, nullptr);
    EXPECT_EQ(panel->anchor, anchor);
    EXPECT_EQ(panel->kept, go->transform());
    EXPECT_EQ(panel->unsupported, nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Log, "member type 22"), 1);
    // The label in the middle leaves a null slot, so the array keeps its three entries and the
    // second sprite stays at index 2.
    EXPECT_EQ(panel->sprites, (std::vector<UISprite*>{sprite, nullptr, sprite}));
    EXPECT_TRUE(panel->transforms.empty()) << "a null object has no transform";
    EXPECT_EQ(panel->objects, (std::vector<engine::GameObject*>{anchor->gameObject(), tap}));

    // Nested scripts are bound whole before their parent takes them.
    ASSERT_NE(panel->view, nullptr);
    EXPECT_EQ(panel->view->caption, label);
    // Here the null entry is dropped instead: three components give two items, and Skill2 moves
    // from index 2 to index 1.
    ASSERT_EQ(panel->skills.size(), 2u);
    EXPECT_EQ(panel->skills[0], Child(go, "Skill1")->GetComponent<SkillBarItem>());
    EXPECT_TRUE(panel->others.empty());
    EXPECT_NE(Child(go, "Other")->GetComponent<AwardTip>(), nullptr) << "built, not assigned";

    // Handlers: a button bound twice runs twice; an unknown method is logged and binds nothing.
    Child(go, "Buy")->GetComponent<UIButton>()->OnClick();
    UIEventListener::Get(tap)->OnClick();
    Child(go, "Tabs")->GetComponent<UITabGroup>()->onTabSelected(2);
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"buy", "buy", "tap Tap", "tab 2"}));
    // Three method entries name this button; types 1 and 4 each add a handler and "Nope" adds
    // none, which leaves two.
    EXPECT_EQ(Child(go, "Buy")->GetComponent<UIButton>()->onClick.size(), 2u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Nope"), 1);

    // Bound once: a second call returns the present script unchanged.
    panel->title = nullptr;
    // The title was emptied by hand just before, so a second round of binding would show up as the
    // label coming back.
    EXPECT_EQ(CodeReflection::GetInstance()->AddScript(go), panel);
    EXPECT_EQ(panel->title, nullptr);
}

TEST_F(CodeReflectionTest, UnknownNamesAndMissingDescriptions) {
    testing::LogRecorder log;
    engine::GameObject* go = Make(false);
    auto* description = go->GetComponent<ReflectionScript>();
    // Editing the instance's description is enough, because AddScript reads the class name from it
    // when called.
    description->scriptName = "System.Diagnostics.Process";
    EXPECT_EQ(CodeReflection::GetInstance()->AddScript(go), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "System.Diagnostics.Process"), 1);
    // The one behaviour left on the root is the ReflectionScript itself; scripts on the children
    // are not counted.
    EXPECT_EQ(go->GetComponents<engine::MonoBehaviour>().size(), 1u) << "nothing attached";

    // Not a panel: the script stays with its bindings, the caller gets none.
    description->scriptName = "BinderView";
    EXPECT_EQ(CodeReflection::GetInstance()->AddScript(go), nullptr);
    EXPECT_NE(go->GetComponent<BinderView>(), nullptr);

    // An object with no ReflectionScript is expected to be marked for destruction, with one error
    // that names it.
    auto* bare = engine::GameObject::Create("Bare");
    EXPECT_EQ(CodeReflection::GetInstance()->AddScript(bare), nullptr);
    EXPECT_TRUE(bare->IsDestroying());
    EXPECT_EQ(log.Count(engine::LogType::Error, "Bare"), 1);
}

TEST_F(CodeReflectionTest, ABadNestedFieldEndsItsParentsBinding) {
    engine::GameObject* go = Make(true);
    // The exception leaves AddScript, but the panel attached before it stays on the object, so the
    // test can inspect how far binding got.
    EXPECT_ANY_THROW(CodeReflection::GetInstance()->AddScript(go));
    auto* panel = go->GetComponent<BinderPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->view, nullptr) << "the entry before is bound";
    // The scriptArrays entries are handled after the scripts entries, so the failure at "badView"
    // is reached before "skills" is filled.
    EXPECT_TRUE(panel->skills.empty()) << "the nested arrays after it are not";
}

}  // namespace
}  // namespace zt
