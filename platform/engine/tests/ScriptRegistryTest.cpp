/*
 * Checks the registry that lets scripts be found by name and their fields and methods be used
 * without knowing the C++ class. Registration functions describe each class, and the registry
 * links it to its base, so look-ups climb from a class to its ancestors. Field writes go through
 * type-checked values, while calls arrive by bound delegates, messages or timed invokes. The
 * fixture registers the kit's and the game's scripts before each test, and the order within a
 * registration must not matter.
 */
#include <gtest/gtest.h>

#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"

using engine::FieldKind;
using engine::ScriptOrigin;
using engine::ScriptRegistry;
using engine::SerializedValue;

namespace kitside {
// Shares its plain name with the class in gameside, which makes a look-up of "Badge" ambiguous on
// purpose.
class Badge : public engine::MonoBehaviour {};
ZT_SCRIPT(Badge, engine::MonoBehaviour) {}
void Register(engine::ScriptRegistration& r) { ZT_USE_SCRIPT(r, Badge); }
}  // namespace kitside

namespace gameside {
class Badge : public engine::MonoBehaviour {};
ZT_SCRIPT(Badge, engine::MonoBehaviour) {}

// A plain record, not a component: Fields lists its members, so it can be a field's value by
// itself or in a list.
struct Slot {
    std::string label;
    int count = 0;
    static void Fields(engine::RecordFields<Slot>& f) { f.Field("label", &Slot::label).Field("count", &Slot::count); }
};

// Values are written as integers, so 2 means Blink.
enum class Mode { Off, On, Blink };

class PanelBase : public engine::MonoBehaviour {
public:
    // Adds 1 where the override in BagPanel adds 10, so the count tells which of the two ran.
    virtual void OnClickClose() { ++closes; }
    int depth = 0;
    int closes = 0;
};
ZT_SCRIPT(PanelBase, engine::MonoBehaviour) {
    t.Field("depth", &PanelBase::depth);
    t.Method("OnClickClose", &PanelBase::OnClickClose);
}

// Has a field for each kind of value the tests write, and methods that record their arguments.
class BagPanel : public PanelBase {
public:
    void OnClickClose() override { closes += 10; }
    void OnPage(int page) { pages.push_back(page); }
    void OnName(const std::string& name) { names.push_back(name); }
    void OnTarget(engine::GameObject* go) { targets.push_back(go); }

    float scale = 1.0f;
    std::string title;
    engine::Vector3 offset;
    Mode mode = Mode::Off;
    std::vector<int> counts;
    engine::Ref<engine::GameObject> anchor;
    engine::Ref<PanelBase> sibling;
    engine::Ref<engine::Object> speaker;
    Slot slot;
    std::vector<Slot> slots;
    std::vector<int> pages;
    std::vector<std::string> names;
    std::vector<engine::GameObject*> targets;
};
// Lists only what this class adds; depth and OnClickClose are found through the base's entry.
ZT_SCRIPT(BagPanel, PanelBase) {
    t.Field("scale", &BagPanel::scale);
    t.Field("title", &BagPanel::title);
    t.Field("offset", &BagPanel::offset);
    t.Field("mode", &BagPanel::mode);
    t.Field("counts", &BagPanel::counts);
    t.Field("anchor", &BagPanel::anchor);
    t.Field("sibling", &BagPanel::sibling);
    t.Field("speaker", &BagPanel::speaker);
    t.Field("slot", &BagPanel::slot);
    t.Field("slots", &BagPanel::slots);
    t.Method("OnPage", &BagPanel::OnPage);
    t.Method("OnName", &BagPanel::OnName);
    t.Method("OnTarget", &BagPanel::OnTarget);
}

// Registered by one test only, after its component exists.
class Latecomer : public engine::MonoBehaviour {};
ZT_SCRIPT(Latecomer, engine::MonoBehaviour) {}
// Kept apart from Register, so the fixture doesn't register the class and a test can do it late.
void RegisterLatecomer(engine::ScriptRegistration& r) { ZT_USE_SCRIPT(r, Latecomer); }

void Register(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, BagPanel);  // before its base: the chain is mended when the base comes
    ZT_USE_SCRIPT(r, PanelBase);
    ZT_USE_SCRIPT(r, Badge);
}
}  // namespace gameside

class ScriptRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScriptRegistry::Register(ScriptOrigin::Kit, &kitside::Register);
        ScriptRegistry::Register(ScriptOrigin::Game, &gameside::Register);
    }
    zt::testing::LogRecorder log;
    zt::testing::FrameStepper frames;
};

TEST_F(ScriptRegistryTest, NamesResolveGameFirstThenKitThenEngine) {
    const auto* badge = ScriptRegistry::FindType("Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->origin, ScriptOrigin::Game);
    EXPECT_EQ(badge, ScriptRegistry::TypeOf<gameside::Badge>());
    // Naming an origin reaches the kit's class, which the game's hides in a plain look-up.
    EXPECT_EQ(ScriptRegistry::FindType("Badge", ScriptOrigin::Kit), ScriptRegistry::TypeOf<kitside::Badge>());
    const auto* camera = ScriptRegistry::FindType("Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->origin, ScriptOrigin::Engine);
    EXPECT_EQ(ScriptRegistry::FindType("NoSuchPanel"), nullptr);
}

TEST_F(ScriptRegistryTest, BaseChainServesFieldsSubtypesAndComponentLookUp) {
    const auto* bag = ScriptRegistry::FindType("BagPanel");
    const auto* base = ScriptRegistry::FindType("PanelBase");
    ASSERT_TRUE(bag && base);
    // BagPanel was registered before PanelBase, so this also proves that the link was made
    // afterwards.
    EXPECT_EQ(bag->base, base);
    EXPECT_EQ(base->base, ScriptRegistry::FindType("MonoBehaviour"));
    // The same entry is returned, not a copy. The search only climbs: the base doesn't see the
    // subclass's title.
    EXPECT_EQ(ScriptRegistry::FindField(*bag, "depth"), ScriptRegistry::FindField(*base, "depth"));
    EXPECT_EQ(ScriptRegistry::FindField(*base, "title"), nullptr);

    auto* go = engine::GameObject::Create("Bag");
    auto* panel = static_cast<gameside::BagPanel*>(ScriptRegistry::AddComponent(go, *bag));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ScriptRegistry::TypeOf(*panel), bag);
    EXPECT_TRUE(ScriptRegistry::IsA(*panel, *base));
    EXPECT_FALSE(ScriptRegistry::IsA(*panel, *ScriptRegistry::FindType("Badge")));
    EXPECT_EQ(ScriptRegistry::GetComponent(go, *base), panel);
    EXPECT_EQ(ScriptRegistry::GetComponent(go, *ScriptRegistry::FindType("Badge")), nullptr);

    // The entry belongs to the base class, yet it must write into an object of the subclass.
    ScriptRegistry::FindField(*bag, "depth")->set(*panel, SerializedValue::Int(7));
    EXPECT_EQ(panel->depth, 7);
}

// Asks for an unregistered class twice, then registers it: a failed look-up must not be remembered
// as the final answer.
TEST_F(ScriptRegistryTest, AComponentsClassIsFoundOnceRegisteredEvenIfAskedForBefore) {
    auto* go = engine::GameObject::Create("Late");
    auto* late = go->AddComponent<gameside::Latecomer>();
    EXPECT_EQ(ScriptRegistry::TypeOf(*late), nullptr);
    EXPECT_EQ(ScriptRegistry::TypeOf(*late), nullptr);
    ScriptRegistry::Register(ScriptOrigin::Game, &gameside::RegisterLatecomer);
    const auto* type = ScriptRegistry::TypeOf(*late);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type, ScriptRegistry::FindType("Latecomer"));
}

// Writes a row of values into one panel, checks which are accepted and what remains, then copies
// all the fields to a second panel.
TEST_F(ScriptRegistryTest, FieldsTakeValuesOfTheirKindOnly) {
    auto* go = engine::GameObject::Create("Bag");
    auto* other = engine::GameObject::Create("Other");
    auto* panel = go->AddComponent<gameside::BagPanel>();
    auto* badge = other->AddComponent<gameside::Badge>();
    auto* otherPanel = other->AddComponent<gameside::PanelBase>();
    const auto& type = *ScriptRegistry::TypeOf<gameside::BagPanel>();
    auto field = [&](const char* name) { return ScriptRegistry::FindField(type, name); };

    struct Case {
        const char* field;
        SerializedValue value;
        bool accepted;
    };
    // The rows run in order on the same panel, so later accepted values replace earlier ones:
    // scale is 2.5, then 3. Refused rows mostly follow an accepted one, so a write that should
    // have failed would show in the checks below.
    const Case cases[] = {
        {"scale", SerializedValue::Float(2.5), true},
        {"scale", SerializedValue::Int(3), true},
        {"scale", SerializedValue::String("3"), false},
        {"title", SerializedValue::String("Bag"), true},
        {"title", SerializedValue::Int(1), false},
        {"offset", SerializedValue::Vector(engine::Vector3{1, 2, 3}), true},
        {"offset", SerializedValue::Vector(engine::Vector2{1, 2}), false},
        {"mode", SerializedValue::Int(2), true},
        {"counts", SerializedValue::List({SerializedValue::Int(4), SerializedValue::Int(5)}), true},
        {"counts", SerializedValue::List({SerializedValue::Int(9), SerializedValue::String("x")}), false},
        {"anchor", SerializedValue::ObjectRef(other), true},
        {"anchor", SerializedValue::ObjectRef(badge), false},
        {"sibling", SerializedValue::ObjectRef(badge), false},
        {"sibling", SerializedValue::ObjectRef(otherPanel), true},
        {"speaker", SerializedValue::ObjectRef(badge), true},
        {"speaker", SerializedValue::Int(1), false},
        {"speaker", SerializedValue::ObjectRef(other), true},
        {"slot", SerializedValue::Record({{"label", SerializedValue::String("a")}, {"count", SerializedValue::Int(2)}}),
         true},
        {"slots", SerializedValue::List({SerializedValue::Record({{"count", SerializedValue::Int(6)}})}), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(field(c.field)->set(*panel, c.value), c.accepted) << c.field;

    EXPECT_FLOAT_EQ(panel->scale, 3.0f);
    EXPECT_EQ(panel->title, "Bag");
    EXPECT_EQ(panel->offset, (engine::Vector3{1, 2, 3}));
    // The integer 2 was converted to the third enumerator.
    EXPECT_EQ(panel->mode, gameside::Mode::Blink);
    // The refused list began with a valid 9, so items must not be stored one by one before the
    // whole list has been checked.
    EXPECT_EQ(panel->counts, (std::vector<int>{4, 5}));  // the refused list left it whole
    EXPECT_EQ(panel->anchor.get(), other);
    EXPECT_EQ(panel->sibling.get(), otherPanel);
    // A reference to the general Object type takes both a component and a game object; the later
    // one stays.
    EXPECT_EQ(panel->speaker.get(), other);
    EXPECT_EQ(panel->slot.label, "a");
    ASSERT_EQ(panel->slots.size(), 1u);
    // A record may name only some of its fields; this one gave just the count.
    EXPECT_EQ(panel->slots[0].count, 6);

    // For a list, kind describes the elements and isArray tells that there are several.
    EXPECT_EQ(field("counts")->kind, FieldKind::Int);
    EXPECT_TRUE(field("counts")->isArray);
    EXPECT_EQ(field("sibling")->kind, FieldKind::Component);
    EXPECT_EQ(field("sibling")->elementType, "PanelBase");
    EXPECT_EQ(field("slots")->kind, FieldKind::Record);

    // get gives back what set takes.
    auto* copy = engine::GameObject::Create("Copy")->AddComponent<gameside::BagPanel>();
    // The values read from the first panel are written to a fresh one, so each kind must pass in
    // both directions.
    for (const char* name : {"scale", "title", "offset", "mode", "counts", "anchor", "sibling", "speaker", "slot", "slots"})
        EXPECT_TRUE(field(name)->set(*copy, field(name)->get(*panel))) << name;
    EXPECT_EQ(copy->counts, panel->counts);
    EXPECT_EQ(copy->sibling.get(), otherPanel);
    EXPECT_EQ(copy->speaker.get(), other);
    EXPECT_EQ(copy->slot.label, "a");
}

// A method is bound by name and signature together; a mismatch gives an empty delegate and a
// warning instead of a call with wrong arguments.
TEST_F(ScriptRegistryTest, BoundMethodsAreDelegatesOfTheirSignatureOnly) {
    auto* panel = engine::GameObject::Create("Bag")->AddComponent<gameside::BagPanel>();
    auto close = ScriptRegistry::BindMethod<void()>(*panel, "OnClickClose");
    ASSERT_FALSE(close.IsEmpty());
    close();
    EXPECT_EQ(panel->closes, 10);  // the subclass's override runs
    // Two bindings of the same object and method compare equal although they were made separately.
    EXPECT_TRUE(close == ScriptRegistry::BindMethod<void()>(*panel, "OnClickClose"));
    EXPECT_EQ(close.MethodName(), "OnClickClose");

    auto page = ScriptRegistry::BindMethod<void(int)>(*panel, "OnPage");
    page(3);
    EXPECT_EQ(panel->pages, (std::vector<int>{3}));

    EXPECT_TRUE(ScriptRegistry::BindMethod<void()>(*panel, "OnPage").IsEmpty());
    EXPECT_EQ(log.Warnings("OnPage is void(int), not void()"), 1);
    EXPECT_TRUE(ScriptRegistry::BindMethod<void()>(*panel, "OnMissing").IsEmpty());
    EXPECT_EQ(log.Warnings("no method OnMissing"), 1);
}

TEST_F(ScriptRegistryTest, SendMessageReachesRegisteredMethodsAndHandlers) {
    auto* go = engine::GameObject::Create("Bag");
    auto* panel = go->AddComponent<gameside::BagPanel>();
    auto* badge = go->AddComponent<gameside::Badge>();
    int handled = 0;
    // A handler added by hand on another component: the one message must reach both it and the
    // panel's registered method, and each gets the 4.
    badge->RegisterMessage("OnPage", [&](const runtime::Box& box) { handled += box.As<int>(); });

    go->SendMessage("OnPage", 4);
    go->SendMessage("OnName", std::string("sword"));
    go->SendMessage("OnTarget", go);
    go->SendMessage("OnClickClose");
    EXPECT_EQ(panel->pages, (std::vector<int>{4}));
    EXPECT_EQ(handled, 4);
    EXPECT_EQ(panel->names, (std::vector<std::string>{"sword"}));
    EXPECT_EQ(panel->targets, (std::vector<engine::GameObject*>{go}));
    EXPECT_EQ(panel->closes, 10);

    // A text can't be passed to a method that takes an int, so the method isn't run and one error
    // is logged.
    go->SendMessage("OnPage", std::string("four"));
    EXPECT_EQ(panel->pages.size(), 1u);
    EXPECT_EQ(log.Errors("cannot take a"), 1);
    // Of the two messages without a receiver only the second is logged, as this option silences
    // the first.
    go->SendMessage("OnNothing", {}, engine::SendMessageOptions::DontRequireReceiver);
    go->SendMessage("OnNothing");
    EXPECT_EQ(log.Errors("has no receiver"), 1);
}

TEST_F(ScriptRegistryTest, InvokeRunsRegisteredMethodsOnGameTime) {
    auto* panel = engine::GameObject::Create("Bag")->AddComponent<gameside::BagPanel>();
    // Due at 0.5 seconds: nothing has run at 0.4, and at 0.6 it has run once and is no longer
    // pending.
    panel->Invoke("OnClickClose", 0.5f);
    EXPECT_TRUE(panel->IsInvoking("OnClickClose"));
    frames.Run(0.4f);
    EXPECT_EQ(panel->closes, 0);
    frames.Run(0.2f);
    EXPECT_EQ(panel->closes, 10);
    EXPECT_FALSE(panel->IsInvoking("OnClickClose"));

    panel->Invoke("OnClickClose", 0.1f);
    panel->CancelInvoke("OnClickClose");
    EXPECT_FALSE(panel->IsInvoking("OnClickClose"));
    frames.Run(0.5f);
    EXPECT_EQ(panel->closes, 10);

    // Game time: a paused game does not run them.
    engine::Time::SetTimeScale(0.0f);
    // Invoked while time stands still: a full second of frames doesn't bring it closer, but the
    // call is kept and runs once time moves again.
    panel->Invoke("OnClickClose", 0.1f);
    frames.Run(1.0f);
    EXPECT_EQ(panel->closes, 10);
    engine::Time::SetTimeScale(1.0f);
    frames.Run(0.2f);
    EXPECT_EQ(panel->closes, 20);

    panel->Invoke("OnPage", 0.1f);  // takes an argument: not invokable
    EXPECT_FALSE(panel->IsInvoking("OnPage"));
    EXPECT_EQ(log.Warnings("couldn't be called"), 1);

    // Repeating: first after the delay, then at every rate until cancelled.
    panel->closes = 0;
    // Due at 0.5, 1.5, 2.5 and so on. After 0.6 seconds one call has run, which gives 10; after
    // 2.6 seconds three have, which gives 30.
    panel->InvokeRepeating("OnClickClose", 0.5f, 1.0f);
    frames.Run(0.6f);
    EXPECT_EQ(panel->closes, 10);
    frames.Run(2.0f);
    EXPECT_EQ(panel->closes, 30);
    // Unlike a single invoke, a repeating one stays pending after it has run.
    EXPECT_TRUE(panel->IsInvoking("OnClickClose"));
    panel->CancelInvoke("OnClickClose");
    frames.Run(3.0f);
    EXPECT_EQ(panel->closes, 30);

    // A destroyed script's calls go with it.
    panel->Invoke("OnClickClose", 0.1f);
    // Both kinds are left pending when the object is destroyed. The panel can't be read
    // afterwards, so the check is that the frames past their due times run through.
    panel->InvokeRepeating("OnClickClose", 0.1f, 0.1f);
    engine::Object::Destroy(panel->gameObject());
    frames.Run(0.5f);
}
