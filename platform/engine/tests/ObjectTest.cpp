/*
 * Exercises game objects and their components end to end: references, scene loads, cloning,
 * messages, transforms, the list of live objects, and destruction. Small scripts declared here
 * record what the engine does to them, and the tests read those records back through component
 * pointers or Refs. Object::Destroy and LoadScene are deferred, so tests that use them hold a
 * FrameStepper and call Step before checking the result, while DestroyImmediate is checked
 * straight away. Reported errors are collected by handlers added to
 * Application::logMessageReceived, which keep the texts of type Error. The larger tests maintain a
 * plain vector as a model of the expected order and compare the engine's own list with it.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InstantiateNamed.h"
#include "platform/engine/LiveObjects.h"
#include "platform/engine/Texture.h"
#include "platform/engine/SceneManager.h"
#include "testing/FrameStepper.h"

namespace {

using engine::GameObject;
using engine::Object;
using engine::Ref;

// Records how often Awake ran and which payloads arrived. The handler registered in Awake captures
// this, so a message lands in the instance whose own Awake did the registering.
class Counter : public engine::MonoBehaviour {
public:
    // Opts in to having field values carried over to a clone. Fresh below has no such member, and
    // its clone starts again from the initial values.
    static constexpr bool CopyOnInstantiate = true;
    int value = 0;
    // Copied along with value, so a clone's count includes the Awake calls of its template.
    int awakes = 0;
    std::vector<std::string> messages;
    void Awake() override {
        ++awakes;
        RegisterMessage("onLoginFinish", [this](const runtime::Box& arg) { messages.push_back(arg.As<std::string>()); });
    }
};

// The counterpart of Counter without the opt-in: a value of 5 on the template reads 0 on the
// clone.
class Fresh : public engine::MonoBehaviour {
public:
    int value = 0;
};

TEST(Ref, ReadsNullOnlyOnceTheObjectIsGone) {
    zt::testing::FrameStepper frames;
    auto* go = GameObject::Create("x");
    auto* counter = go->AddComponent<Counter>();
    Ref<GameObject> goRef(go);
    Ref<Counter> counterRef(counter);
    // Converting to a Ref of the base type must keep following the same object, so this one has to
    // turn null together with counterRef.
    Ref<engine::Component> baseRef = counterRef;

    // Only the game object is named here; the two component references must go null because their
    // owner went.
    Object::Destroy(go);
    EXPECT_TRUE(goRef) << "destruction waits for the end of the frame";
    frames.Step();
    EXPECT_TRUE(goRef == nullptr);
    EXPECT_TRUE(counterRef == nullptr);
    EXPECT_TRUE(baseRef == nullptr);

    auto* other = GameObject::Create("y");
    Ref<GameObject> otherRef(other);
    // No Step follows: this call has to finish the destruction before it returns.
    Object::DestroyImmediate(other);
    EXPECT_TRUE(otherRef == nullptr);
}

TEST(Ref, SceneLoadKeepsOnlyWhatSurvivesLoads) {
    zt::testing::FrameStepper frames;
    // The callback builds the scene's content when the scene is loaded, so finding its object by
    // name later shows that the load really ran.
    engine::SceneManager::RegisterScene("Next", [] { GameObject::Create("built by Next"); });
    Ref<GameObject> plain(GameObject::Create("plain"));
    auto* kept = GameObject::Create("kept");
    // Only the parent is marked. The child made next survives the first load purely because it
    // hangs below this object.
    Object::DontDestroyOnLoad(kept);
    auto* keptChild = GameObject::Create("kept child");
    keptChild->transform()->SetParent(kept->transform());
    Ref<GameObject> keptRef(kept), keptChildRef(keptChild);

    engine::SceneManager::LoadScene("Next");
    EXPECT_TRUE(plain) << "a load takes effect in the next frame";
    frames.Step();
    EXPECT_TRUE(plain == nullptr);
    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(keptChildRef);
    EXPECT_NE(GameObject::Find("built by Next"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Next");

    // Once detached, the child stays in the surviving scene.
    keptChild->transform()->SetParent(nullptr);
    // Detaching destroys nothing by itself, so it takes a second load to show that the child no
    // longer needs its parent to survive.
    engine::SceneManager::LoadScene("Next");
    frames.Step();
    EXPECT_TRUE(keptChildRef);
}

TEST(Instantiate, CloneCopiesStateAndActivity) {
    auto* original = GameObject::Create("template");
    // The template is still active here, so adding the component runs its Awake and sets awakes to
    // 1.
    original->AddComponent<Counter>()->value = 7;
    auto* child = GameObject::Create("child");
    child->transform()->SetParent(original->transform());
    child->transform()->SetLocalPosition(engine::Vector3(1, 2, 3));
    // Must come after AddComponent: the count of 1 is then part of the copied state. The inactive
    // clone also reads 1, and its first activation below raises that to 2.
    original->SetActive(false);

    GameObject* clone = engine::Instantiate(original);
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->activeSelf()) << "an inactive template gives an inactive clone";
    // The clone is a root of its own, while the template's child is duplicated beneath it with its
    // local position intact.
    EXPECT_EQ(clone->transform()->parent(), nullptr);
    auto* counter = clone->GetComponent<Counter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->value, 7);
    EXPECT_EQ(counter->awakes, 1) << "state is copied; no Awake while inactive";
    ASSERT_EQ(clone->transform()->childCount(), 1);
    EXPECT_EQ(clone->transform()->Find("child")->localPosition(), engine::Vector3(1, 2, 3));
    clone->SetActive(true);
    EXPECT_EQ(counter->awakes, 2);

    // Given a component, Instantiate clones the game object that holds it and returns the matching
    // component on the copy, which is why the owner differs from clone.
    auto* copy = engine::Instantiate(counter);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->gameObject(), clone);
    EXPECT_EQ(copy->value, 7);

    // Without the opt-in a clone starts from a fresh component.
    auto* plain = GameObject::Create("plain");
    plain->AddComponent<Fresh>()->value = 5;
    EXPECT_EQ(engine::Instantiate(plain)->GetComponent<Fresh>()->value, 0);
}

// Keeps the name its object had while Awake ran. It does not opt in to copying, so what a clone
// holds in seen comes from the clone's own Awake and not from the template.
class NameAtAwake : public engine::MonoBehaviour {
public:
    std::string seen;
    void Awake() override { seen = gameObject()->name(); }
};

TEST(Instantiate, ANamedCloneCarriesItsNameFromTheStartAndItsChildrenTheirs) {
    auto* original = GameObject::Create("template");
    original->AddComponent<NameAtAwake>();
    GameObject::Create("child")->transform()->SetParent(original->transform());

    // The template is active, so the clone's Awake runs inside this call. A rename after cloning
    // would come too late, and seen would not read "Body".
    GameObject* clone = engine::InstantiateNamed(original, "Body");
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Body");
    EXPECT_EQ(clone->GetComponent<NameAtAwake>()->seen, "Body") << "named before anything could look";
    ASSERT_EQ(clone->transform()->childCount(), 1);
    EXPECT_EQ(clone->transform()->GetChild(0)->gameObject()->name(), "child");
    EXPECT_EQ(original->name(), "template");

    // An empty string must not be treated as "no name given", which would leave the clone with
    // some other name.
    EXPECT_EQ(engine::InstantiateNamed(original, "")->name(), "") << "an empty name is a name";
    // The component form names the game object of the copy and returns the copy's script, not the
    // one passed in.
    auto* script = engine::InstantiateNamed(original->GetComponent<NameAtAwake>(), "Other");
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->gameObject()->name(), "Other");
    EXPECT_NE(script, original->GetComponent<NameAtAwake>());
}

TEST(SendMessage, ReachesNamedHandlerOrReportsMissingReceiver) {
    auto* go = GameObject::Create("PlatformManager");
    auto* counter = go->AddComponent<Counter>();
    std::vector<std::string> errors;
    // Filters by type so that ordinary log output cannot disturb the error counts below.
    engine::Application::logMessageReceived += [&](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(text);
    };
    GameObject::Find("PlatformManager")->SendMessage("onLoginFinish", runtime::Box(std::string("{\"code\":0}")));
    EXPECT_EQ(counter->messages, std::vector<std::string>{"{\"code\":0}"});
    // The object does have a script, but that script has no handler for this message. By default
    // that counts as a missing receiver and logs one error containing the message name.
    go->SendMessage("onNothing");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("onNothing"), std::string::npos);
    // The same unhandled message with the option set must stay silent, so the count remains at 1.
    go->SendMessage("onNothing", {}, engine::SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(errors.size(), 1u);
}

TEST(SendMessage, UpwardsReachesTheObjectAndEachParentButNoChild) {
    auto* root = GameObject::Create("root");
    auto* middle = GameObject::Create("middle");
    auto* leaf = GameObject::Create("leaf");
    auto* below = GameObject::Create("below");
    middle->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(middle->transform());
    below->transform()->SetParent(leaf->transform());
    std::vector<std::string> seen;
    // All four objects get a handler, including the one below the sender, so a message that
    // travelled downwards would show up in seen.
    for (GameObject* object : {root, middle, leaf, below}) {
        auto* script = object->AddComponent<Counter>();
        // object is captured by value because the loop variable changes on each pass; seen is
        // captured by reference so that the handlers share one list in order of arrival.
        script->RegisterMessage("onUp", [&seen, object](const runtime::Box&) { seen.push_back(object->name()); });
    }
    leaf->SendMessageUpwards("onUp");
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf", "middle", "root"}));
    std::vector<std::string> errors;
    engine::Application::logMessageReceived += [&](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(text);
    };
    leaf->SendMessageUpwards("onNothing", {}, engine::SendMessageOptions::DontRequireReceiver);
    EXPECT_TRUE(errors.empty());
    // The walk passes three objects without a handler, yet only one error is expected: the
    // receiver is missing for the whole walk, not once per level.
    leaf->SendMessageUpwards("onNothing");
    EXPECT_EQ(errors.size(), 1u);
}

TEST(Transform, WorldPlacementFollowsParent) {
    auto* parent = GameObject::Create("p");
    parent->transform()->SetPosition(engine::Vector3(10, 0, 0));
    parent->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    auto* child = GameObject::Create("c");
    // With false the child keeps its local values. A yaw of 90 degrees turns local (0, 0, 1) into
    // (1, 0, 0), and adding the parent's (10, 0, 0) gives (11, 0, 0).
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition(engine::Vector3(0, 0, 1));
    EXPECT_EQ(child->transform()->position(), engine::Vector3(11, 0, 0));
    // With true the world position is held and the local one is rewritten, so without a parent
    // both read (11, 0, 0).
    child->transform()->SetParent(nullptr, true);
    EXPECT_EQ(child->transform()->position(), engine::Vector3(11, 0, 0));
    EXPECT_EQ(child->transform()->localPosition(), engine::Vector3(11, 0, 0));
    // A transform cannot become its own descendant.
    child->transform()->SetParent(parent->transform());
    // The child already sits below this transform, so the request would close a loop. It has to
    // leave the hierarchy as it was, with parent still a root.
    parent->transform()->SetParent(child->transform());
    EXPECT_EQ(parent->transform()->parent(), nullptr);
}

// The world rotation composes every rotated transform above, in order, also
// across unrotated ones between them, and follows a change of any of them.
TEST(Transform, WorldRotationComposesRotatedParentsAcrossPlainOnes) {
    auto* root = GameObject::Create("root");
    auto* middle = GameObject::Create("middle");
    auto* plain = GameObject::Create("plain");
    auto* leaf = GameObject::Create("leaf");
    middle->transform()->SetParent(root->transform(), false);
    plain->transform()->SetParent(middle->transform(), false);
    leaf->transform()->SetParent(plain->transform(), false);
    // The three turns use different axes, so their products depend on the order and a wrong
    // multiplication order cannot pass.
    const auto yaw = engine::Quaternion::Euler(0, 90, 0);
    const auto pitch = engine::Quaternion::Euler(30, 0, 0);
    const auto roll = engine::Quaternion::Euler(0, 0, 45);
    leaf->transform()->SetLocalRotation(roll);
    EXPECT_EQ(leaf->transform()->rotation(), roll);
    // The leaf's rotation was already read once above, so a result remembered from that read would
    // now be out of date and fail.
    root->transform()->SetLocalRotation(yaw);
    EXPECT_EQ(leaf->transform()->rotation(), yaw * roll);
    EXPECT_EQ(leaf->transform()->forward(), (yaw * roll) * engine::Vector3::forward());
    middle->transform()->SetLocalRotation(pitch);
    EXPECT_EQ(leaf->transform()->rotation(), yaw * pitch * roll);
    EXPECT_EQ(plain->transform()->rotation(), yaw * pitch);
    // Setting a world rotation under them leaves exactly that rotation.
    leaf->transform()->SetRotation(pitch);
    EXPECT_EQ(leaf->transform()->rotation(), pitch);
    // SetRotation stored Inverse(yaw * pitch) * pitch as the leaf's local rotation, since plain
    // adds no turn. With root back at identity only middle's pitch remains in front of it, which
    // gives the product expected below.
    root->transform()->SetLocalRotation(engine::Quaternion::identity());
    EXPECT_EQ(leaf->transform()->rotation(), pitch * engine::Quaternion::Inverse(yaw * pitch) * pitch);
}

// However a parent comes to turn or scale, and back, its child's world
// position follows: the shortcut for unturned, unscaled parents is taken
// only while it holds.
TEST(Transform, WorldPositionFollowsEveryWayAParentTurnsOrScales) {
    const engine::Vector3 local(1, 2, 3);
    // change returns the transform to test, which need not be the one it was given: the last row
    // returns the transform of a clone.
    struct Row {
        const char* name;
        std::function<engine::Transform*(engine::Transform* parent)> change;
    };
    const std::vector<Row> rows = {
        {"local rotation", [](engine::Transform* p) { p->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0)); return p; }},
        {"world rotation", [](engine::Transform* p) { p->SetRotation(engine::Quaternion::Euler(30, 0, 0)); return p; }},
        {"local scale", [](engine::Transform* p) { p->SetLocalScale(engine::Vector3(2, 2, 2)); return p; }},
        {"world scale kept under a scaled parent, then taken out as it stands",
         [](engine::Transform* p) {
             auto* scaled = GameObject::Create("scaled");
             scaled->transform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
             // Keeping the world scale of 1 under a parent scaled to 0.5 forces the local scale to
             // 2.
             p->SetParent(scaled->transform(), true);
             // With false that local scale of 2 stays, so the transform ends up scaled without
             // SetLocalScale being called on it here.
             p->SetParent(nullptr, false);
             return p;
         }},
        {"a copy of a turned parent",
         [](engine::Transform* p) {
             // The turn is made before cloning, so the clone has it from the start and no rotation
             // is set on the clone in this row.
             p->SetLocalRotation(engine::Quaternion::Euler(0, 0, 45));
             auto* copy = engine::Instantiate(p->gameObject());
             return copy->transform();
         }},
    };
    for (const Row& row : rows) {
        auto* parent = GameObject::Create("parent");
        parent->transform()->SetPosition(engine::Vector3(10, 0, 0));
        engine::Transform* changed = row.change(parent->transform());
        auto* child = GameObject::Create("child");
        child->transform()->SetParent(changed, false);
        child->transform()->SetLocalPosition(local);
        // The full matrix serves as the reference. For the local scale row, (1, 2, 3) doubles to
        // (2, 4, 6) and the parent's (10, 0, 0) makes it (12, 4, 6).
        EXPECT_EQ(child->transform()->position(), changed->localToWorldMatrix().MultiplyPoint3x4(local)) << row.name;
        // Makes sure that the row really changed something: if the plain sum were still right, the
        // check above would prove nothing about turned or scaled parents.
        EXPECT_NE(child->transform()->position(), changed->position() + local) << row.name;
        // Undoing the turn and the scale must bring the plain sum back, read through the same
        // child that was just read in the changed state.
        changed->SetLocalRotation(engine::Quaternion::identity());
        changed->SetLocalScale(engine::Vector3::one());
        EXPECT_EQ(child->transform()->position(), changed->position() + local) << row.name << ", back";
    }
}

// Children leave a root backwards, forwards, from both ends and by jumps,
// while others join behind them and a second root takes some: whichever
// child leaves, exactly it goes and the rest keep their order.
TEST(Transform, ChildrenLeavingInAnyOrderKeepTheOthersInOrder) {
    auto* root = GameObject::Create("root");
    auto* other = GameObject::Create("other");
    std::vector<engine::Transform*> expected;
    // Adds a child at the end of either parent. Only root's children are mirrored in expected;
    // names can repeat, which does no harm because the checks compare pointers.
    auto join = [&](engine::Transform* parent) {
        auto* go = GameObject::Create(std::string("c").append(std::to_string(expected.size())));
        go->transform()->SetParent(parent, false);
        if (parent == root->transform()) expected.push_back(go->transform());
        return go->transform();
    };
    // The index counts among the children still under root. The model drops the entry while the
    // engine moves the child, and the callers then compare the two.
    auto leave = [&](size_t index) {
        engine::Transform* child = expected[index];
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(index));
        child->SetParent(other->transform(), false);
        EXPECT_EQ(child->parent(), other->transform());
    };
    for (int i = 0; i < 12; ++i) join(root->transform());
    const struct {
        const char* order;
        // Because later children slide down, {2, 2, 2} removes three neighbours going forwards,
        // while {7, 6, 5} removes three going backwards.
        std::vector<size_t> indices;  // taken from what is left, one after another
    } cases[] = {
        {"backwards from the middle", {7, 6, 5}},
        {"forwards from the middle", {2, 2, 2}},
        {"from the front", {0, 0}},
        {"from the back", {4, 3}},
        {"by jumps", {2, 0, 1}},
    };
    for (const auto& c : cases) {
        for (size_t index : c.indices) {
            leave(index);
            // Refills root after each departure, so it returns to twelve children and the indices
            // of all cases stay in range.
            join(root->transform());
            join(other->transform());
        }
        EXPECT_EQ(root->transform()->children(), expected) << c.order;
    }
    // A child that leaves a parent other than the last one's.
    other->transform()->GetChild(0)->SetParent(nullptr, false);
    // Root holds twelve children again, so this takes index 6. The departure from other just
    // before must not affect which child leaves root.
    leave(expected.size() / 2);
    EXPECT_EQ(root->transform()->children(), expected);
}

// Thousands of objects made and released in a scattered order: the live list
// still holds exactly the survivors, oldest first, and only they keep a size.
TEST(LiveObjects, HoldExactlyTheSurvivorsOldestFirstThroughManyComingsAndGoings) {
    constexpr int Count = 5000;
    std::vector<std::shared_ptr<engine::Texture2D>> made;
    for (int i = 0; i < Count; ++i) made.push_back(std::make_shared<engine::Texture2D>(1, 1));
    std::vector<const Object*> survivors;
    for (int i = 0; i < Count; ++i) {
        // 7919 leaves 4 when divided by 5, so the indices ending in 0, 4, 5 or 9 are released:
        // 2000 objects go and 3000 stay. The largest product is about 39.6 million, which fits an
        // int.
        if ((i * 7919) % 5 < 2) {
            made[static_cast<size_t>(i)].reset();
        } else {
            survivors.push_back(made[static_cast<size_t>(i)].get());
            // Each size is distinct and above zero, so an entry swapped with another or lost,
            // which would read 0, is caught.
            engine::LiveObjects::SetRuntimeMemorySize(survivors.back(), i + 1);
        }
    }
    std::vector<const Object*> seen;
    for (Object* object : engine::LiveObjects::OfType<engine::Texture2D>()) seen.push_back(object);
    // Compares the complete list, so the test relies on no other Texture2D being alive while it
    // runs.
    EXPECT_EQ(seen, survivors);
    for (int i = 0; i < Count; ++i)
        if (const auto& texture = made[static_cast<size_t>(i)]) {
            ASSERT_EQ(engine::LiveObjects::RuntimeMemorySize(texture.get()), i + 1);
        }
    // A size declared for an object that is gone is not kept.
    auto late = std::make_shared<engine::Texture2D>(1, 1);
    // Kept only as a key for the lookups below; nothing is read through it once the texture is
    // gone.
    const Object* lateAddress = late.get();
    late.reset();
    engine::LiveObjects::SetRuntimeMemorySize(lateAddress, 5);
    EXPECT_EQ(engine::LiveObjects::RuntimeMemorySize(lateAddress), 0);
}

// Game objects, transforms and handles live in blocks that are handed out
// again once their object is gone: an object made in a used block starts as
// any new one, and no Ref to the one before reaches it.
TEST(Destroy, ObjectsMadeWhereGoneOnesLivedStartCleanAndOldRefsStayNull) {
    zt::testing::FrameStepper frames;
    constexpr int Count = 200;
    std::vector<Ref<GameObject>> goneObjects;
    std::vector<Ref<engine::Transform>> goneTransforms;
    std::set<int> ids;
    for (int i = 0; i < Count; ++i) {
        auto* go = GameObject::Create("old" + std::to_string(i));
        // From here to SetActive, each property is moved off its default, so that anything left
        // behind in a reused block would be visible in the checks on new objects.
        go->SetTag("Player");
        go->SetLayer(5);
        go->transform()->SetLocalPosition(engine::Vector3(1, 2, 3));
        go->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
        GameObject::Create("leaf")->transform()->SetParent(go->transform());
        go->SetActive(false);
        goneObjects.emplace_back(go);
        goneTransforms.emplace_back(go->transform());
        ids.insert(go->GetInstanceID());
        // Half go at the end of the frame, half at once.
        if (i % 2) Object::Destroy(go); else Object::DestroyImmediate(go);
    }
    // Completes the destruction of the odd-numbered objects; the even-numbered ones are already
    // gone.
    frames.Step();
    // Each pass above removed an object and its leaf, 400 in all, and the same number is made here
    // to give used blocks every chance to be handed out again.
    for (int i = 0; i < 2 * Count; ++i) {
        auto* go = GameObject::Create("new");
        ASSERT_EQ(go->transform()->gameObject(), go);
        EXPECT_EQ(go->tag(), "Untagged");
        EXPECT_EQ(go->layer(), 0);
        EXPECT_TRUE(go->activeSelf() && go->activeInHierarchy());
        // The single component is the transform that a game object is created with.
        EXPECT_EQ(go->components().size(), 1u);
        EXPECT_EQ(go->transform()->parent(), nullptr);
        EXPECT_EQ(go->transform()->childCount(), 0);
        EXPECT_EQ(go->transform()->localPosition(), engine::Vector3::zero());
        EXPECT_EQ(go->transform()->localScale(), engine::Vector3::one());
        // insert reports false for a number already present. The set also takes in the new ids, so
        // they are checked against each other as well as against the old ones.
        EXPECT_TRUE(ids.insert(go->GetInstanceID()).second) << "instance ids are never reused";
    }
    // Checked after the new objects exist, since a Ref that went by address alone could now find a
    // stranger in the old place.
    for (int i = 0; i < Count; ++i) {
        EXPECT_TRUE(goneObjects[static_cast<size_t>(i)] == nullptr);
        EXPECT_TRUE(goneTransforms[static_cast<size_t>(i)] == nullptr);
    }
}

// Only a transform is refused, at the end of the frame or at once; a script
// or a whole object goes, and its parts' references read null.
TEST(Destroy, ATransformIsRefusedWithAnErrorAndAnythingElseGoes) {
    zt::testing::FrameStepper frames;
    std::vector<std::string> errors;
    engine::Application::logMessageReceived += [&](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(text);
    };
    enum class Target { Transform, Script, Object };
    for (bool immediately : {false, true}) {
        for (Target target : {Target::Transform, Target::Script, Target::Object}) {
            SCOPED_TRACE(std::string(immediately ? "at once, " : "at the end of the frame, ") +
                         (target == Target::Transform ? "transform" : target == Target::Script ? "script" : "object"));
            // The handler is added once and shared by all six combinations, so each one has to
            // start from an empty list.
            errors.clear();
            auto* go = GameObject::Create("target");
            auto* script = go->AddComponent<Fresh>();
            Ref<GameObject> goRef(go);
            Ref<engine::Transform> transformRef(go->transform());
            Ref<Fresh> scriptRef(script);
            // The casts give all branches the common type Object*, which the conditional operator
            // needs because the three pointer types differ.
            Object* victim = target == Target::Transform ? static_cast<Object*>(go->transform())
                             : target == Target::Script  ? static_cast<Object*>(script)
                                                         : static_cast<Object*>(go);
            if (immediately)
                Object::DestroyImmediate(victim);
            else
                Object::Destroy(victim);
            // Also runs after an immediate destruction, so that one set of checks serves both
            // ways.
            frames.Step();
            EXPECT_EQ(errors.size(), target == Target::Transform ? 1u : 0u);
            // A refused transform leaves all three references valid, a destroyed script clears
            // only its own, and a destroyed object clears all three.
            EXPECT_EQ(goRef == nullptr, target == Target::Object);
            EXPECT_EQ(transformRef == nullptr, target == Target::Object);
            EXPECT_EQ(scriptRef == nullptr, target != Target::Transform);
            // The object is still there after the transform and script cases, so it is removed
            // before the next combination.
            if (goRef) Object::DestroyImmediate(goRef.get());
        }
    }
}

// What an OnDestroy destroys goes in the same frame, however the number of
// objects destroyed changes from one frame to the next.
class Chained : public engine::MonoBehaviour {
public:
    // A Ref rather than a plain pointer, so that OnDestroy can tell whether the object has gone
    // already.
    Ref<GameObject> next;
    void OnDestroy() override {
        if (next) Object::Destroy(next.get());
    }
};

TEST(Destroy, WhatAnOnDestroyDestroysGoesInTheSameFrameFrameAfterFrame) {
    zt::testing::FrameStepper frames;
    // The counts rise, fall and touch zero, so a large frame is followed by a small one, and one
    // frame has no head to destroy.
    for (int count : {300, 3, 1000, 0, 40}) {
        SCOPED_TRACE(count);
        std::vector<Ref<GameObject>> heads, tails;
        // A bystander that is never asked to go; it must come through each frame untouched.
        auto* keeper = GameObject::Create("keeper");
        for (int i = 0; i < count; ++i) {
            auto* tail = GameObject::Create("tail");
            auto* head = GameObject::Create("head");
            head->AddComponent<Chained>()->next = tail;
            heads.emplace_back(head);
            tails.emplace_back(tail);
            // Only heads are requested. A tail can go only through its head's OnDestroy, while the
            // frame's destruction is already under way, and a single Step must finish both.
            Object::Destroy(head);
        }
        frames.Step();
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(heads[static_cast<size_t>(i)] == nullptr);
            EXPECT_TRUE(tails[static_cast<size_t>(i)] == nullptr);
        }
        EXPECT_FALSE(keeper->IsDestroying());
        Object::DestroyImmediate(keeper);
    }
}

TEST(Destroy, TreesMadeAtDifferentTimesLeaveExactlyTheSurvivorsInTheOrderTheyWereMade) {
    zt::testing::FrameStepper frames;
    std::vector<GameObject*> made;  // in the order made
    // Records each object in creation order, which is the order the final comparison expects.
    auto make = [&](const std::string& name, GameObject* parent) {
        auto* go = GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform());
        made.push_back(go);
        return go;
    };
    std::vector<GameObject*> olds;
    // Twenty are enough for one in every tenth of the 200 trees: roots 0, 10, up to 190 take olds
    // 0 to 19.
    for (int i = 0; i < 20; ++i) olds.push_back(make("old" + std::to_string(i), nullptr));
    std::vector<GameObject*> roots;
    for (int i = 0; i < 200; ++i) {
        GameObject* root = make("root" + std::to_string(i), nullptr);
        // The inner call runs first, so the branch is recorded before its leaf. Each tree has four
        // objects of its own: root, branch and two leaves.
        make("leaf", make("branch", root));
        make("leaf", root);
        // Some trees also hold an object made long before them.
        if (i % 10 == 0) olds[static_cast<size_t>(i / 10)]->transform()->SetParent(root->transform());
        roots.push_back(root);
    }
    // Every game object has a transform, so searching for transforms lists the whole tree. The
    // root must be part of the result, since this list decides what counts as gone; true takes in
    // inactive objects too.
    auto treeOf = [](GameObject* root) {
        std::vector<GameObject*> tree;
        for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true)) tree.push_back(t->gameObject());
        return tree;
    };
    std::vector<Ref<GameObject>> gone;
    std::set<const GameObject*> goneAt;  // nothing new is made once they go, so no address comes back
    auto destroyRound = [&](int round) {
        // Newest first, a scattered third of what is left, half of it at once.
        for (size_t i = roots.size(); i-- > 0;) {
            // 7 leaves 1 when divided by 3, so round 0 takes roots 0, 3, up to 198 (67 trees) and
            // round 1 takes 2, 5, up to 197 (66 trees).
            if (!roots[i] || (i * 7 + static_cast<size_t>(round)) % 3 != 0) continue;
            // The tree has to be listed before the destruction, because its objects cannot be
            // visited afterwards.
            for (GameObject* go : treeOf(roots[i])) {
                gone.emplace_back(go);
                goneAt.insert(go);
            }
            if (i % 2)
                Object::DestroyImmediate(roots[i]);
            else
                Object::Destroy(roots[i]);
            // Clears the pointer so that a later round skips this slot instead of touching a
            // destroyed object.
            roots[i] = nullptr;
        }
        frames.Step();
    };
    destroyRound(0);
    destroyRound(1);
    for (const auto& ref : gone) EXPECT_FALSE(ref);
    std::vector<GameObject*> expected;
    // Some pointers in made now lead nowhere, so they are only compared as addresses and not
    // followed.
    for (GameObject* go : made)
        if (!goneAt.count(go)) expected.push_back(go);
    // Other tests leave game objects alive, so the engine's full list is narrowed to the ones made
    // here before the order is compared.
    const std::set<const GameObject*> ours(made.begin(), made.end());
    std::vector<GameObject*> left;
    for (GameObject* go : engine::AllGameObjects())
        if (ours.count(go)) left.push_back(go);
    EXPECT_EQ(left, expected);
    // Guards against two nearly empty lists matching: 67 trees of four remain, plus the 7 older
    // objects held by them, 275 in all.
    EXPECT_GT(expected.size(), 200u);
}

TEST(TypeNames, SimpleNameDropsNamespaces) {
    EXPECT_EQ(engine::TypeOf<Counter>().Name(), "Counter");
    // Only the first seven characters are compared, because what follows the bracket, such as a
    // spelled-out allocator, depends on the standard library.
    EXPECT_EQ(engine::TypeName<std::vector<int>>().substr(0, 7), "vector<");
}

}  // namespace
