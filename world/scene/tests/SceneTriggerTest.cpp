/*
 * Drives trigger volumes through simulated frames: a collider is set down at x = 0, inside the
 * volume, or at x = 5, outside it, and one frame step after each move lets the enter and exit
 * callbacks run. The first fixture records what SceneTrigger's static events carry and how its
 * target and animation change. A derived fixture brings up the scene manager and checks what
 * follows from those events: camera state, character zone and a client event. The last fixture
 * does the same walk for AnimationTrigger and reads which clips play. An enter is only raised by a
 * crossing, so a test has to leave the volume before it can enter again.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/effects/EntityZoneEffectMgr.h"
#include "core/ClientEventManager.h"
#include "core/LayerUtils.h"
#include "platform/engine/Animation.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "testing/CameraRig.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/tests/CharacterFixtures.h"
#include "world/entities/tests/EntityFixtures.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Transform.h"
#include "world/scene/AnimationTrigger.h"
#include "world/scene/SceneTrigger.h"
#include "world/scene/TriggerDef.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {
namespace {

// Given to both the trigger's filter and the player's object; the layer test moves the player to
// 10 to make them differ.
constexpr int PlayerLayer = 9;

// A trigger box at the origin and a player's sphere collider that walks
// into it and out again, one physics frame per step.
class SceneTriggerTest : public testing::DataRootTest {
protected:
    // The box spans -1 to 1 on each axis, so a player at x = 5 starts well clear of it. The
    // objects already exist here because the member initialisers run before this body.
    SceneTriggerTest() {
        auto* box = volume->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = engine::Vector3(2, 2, 2);
        trigger = volume->AddComponent<SceneTrigger>();
        trigger->layer = PlayerLayer;
        player->SetLayer(PlayerLayer);
        player->AddComponent<engine::SphereCollider>();
        player->transform()->SetPosition(engine::Vector3(5, 0, 0));
        // One frame with the player outside, so that the first Enter() is a real crossing.
        frames.Step();
    }
    void Enter() { MoveTo(0); }
    void Exit() { MoveTo(5); }
    // Setting the position alone raises nothing a test can see; the step after it is what lets
    // physics notice the change.
    void MoveTo(float x) {
        player->transform()->SetPosition(engine::Vector3(x, 0, 0));
        frames.Step();
    }
    // What the trigger's events carried, as "enter 4 far" / "exit 5 ".
    void Listen() {
        // The type is written as its number, so the expected texts also pin the enumerators'
        // values: 4 for CameraState, 5 for CharacterZone, 6 for Custom1 and 8 for SendEvent.
        SceneTrigger::onEnter += SceneTrigger::HandleTriggerAction(
            [this](ETriggerType type, engine::GameObject* other, std::string param) {
                EXPECT_EQ(other, player);
                heard.push_back("enter " + std::to_string(static_cast<int>(type)) + " " + param);
            });
        SceneTrigger::onExit += SceneTrigger::HandleTriggerAction(
            [this](ETriggerType type, engine::GameObject* other, std::string param) {
                EXPECT_EQ(other, player);
                heard.push_back("exit " + std::to_string(static_cast<int>(type)) + " " + param);
            });
    }

    engine::GameObject* volume = engine::GameObject::Create("Volume");
    engine::GameObject* player = engine::GameObject::Create("Player");
    SceneTrigger* trigger = nullptr;
    testing::FrameStepper frames;
    // Grows with each event heard; a test that checks several phases has to clear it between them.
    std::vector<std::string> heard;
};

// What is seen after the enter and after the exit: the target's and the
// animation's state (when the case has them) and the events raised.
TEST_F(SceneTriggerTest, ActionsOnEnterAndExitByTriggerType) {
    // The expected lists are compared in a fixed order: animation state, then target state, then
    // events. A row with an animation and a target thus reads {"playing", "target off"}.
    struct Case {
        const char* name;
        std::function<void(SceneTrigger&, engine::GameObject* target, engine::Animation* animation)> setUp;
        std::vector<std::string> afterEnter;
        std::vector<std::string> afterExit;
    };
    const std::vector<Case> cases = {
        {"show", [](SceneTrigger& t, auto* target, auto*) { t.triggerType = ETriggerType::Show; t.target = target; },
         {"target on"}, {"target off"}},
        {"show without exit actions",
         [](SceneTrigger& t, auto* target, auto*) {
             t.triggerType = ETriggerType::Show;
             t.target = target;
             // With exit actions off, leaving does not undo the show, so the target is still on
             // after the exit.
             t.exitEnabled = false;
         },
         {"target on"}, {"target on"}},
        {"hide", [](SceneTrigger& t, auto* target, auto*) { t.triggerType = ETriggerType::Hide; t.target = target; },
         {"target off"}, {"target on"}},
        {"animation with a target",
         [](SceneTrigger& t, auto* target, auto* animation) {
             t.triggerType = ETriggerType::Animation;
             // The target is here for the exit only: the animation stops on leaving when a target
             // is set, while the target's own state stays off throughout. The next row drops the
             // target and the animation plays on.
             t.target = target;
             t.animation = animation;
         },
         {"playing", "target off"}, {"stopped", "target off"}},
        {"animation without a target is not stopped",
         [](SceneTrigger& t, auto*, auto* animation) {
             t.triggerType = ETriggerType::Animation;
             t.animation = animation;
         },
         {"playing"}, {"playing"}},
        {"camera state",
         [](SceneTrigger& t, auto*, auto*) {
             t.triggerType = ETriggerType::CameraState;
             t.cameraState = "far";
             // Must not show up in the events: this type sends cameraState on enter and an empty
             // text on exit.
             t.param = "unused";
         },
         {"enter 4 far"}, {"exit 4 "}},
        {"character zone", [](SceneTrigger& t, auto*, auto*) { t.triggerType = ETriggerType::CharacterZone; },
         {"enter 5 "}, {"exit 5 "}},
        {"custom with a parameter",
         [](SceneTrigger& t, auto*, auto*) {
             t.triggerType = ETriggerType::Custom1;
             // Sent on enter only; the exit event carries an empty text although the field still
             // holds "door". The next row leaves the parameter empty and then neither event is
             // raised.
             t.param = "door";
         },
         {"enter 6 door"}, {"exit 6 "}},
        {"custom without a parameter", [](SceneTrigger& t, auto*, auto*) { t.triggerType = ETriggerType::Custom2; },
         {}, {}},
        {"event: nothing on exit",
         [](SceneTrigger& t, auto*, auto*) {
             t.triggerType = ETriggerType::SendEvent;
             t.eventName = "gate";
         },
         {"enter 8 gate"}, {}},
        {"unknown kind", [](SceneTrigger& t, auto* target, auto*) { t.triggerType = static_cast<ETriggerType>(9); t.target = target; },
         {"target off"}, {"target off"}},
    };
    // Subscribed once for the whole table; seen() empties the record after each phase, so rows do
    // not mix.
    Listen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* target = engine::GameObject::Create("Target");
        // Starts off, so "target on" can only come from the trigger. Hide rows need the opposite
        // start and are switched on after setUp.
        target->SetActive(false);
        auto* animated = engine::GameObject::Create("Animated");
        auto* animation = animated->AddComponent<engine::Animation>();
        // Keeps the animation still until the trigger plays it; otherwise "playing" would prove
        // nothing.
        animation->playAutomatically = false;
        animation->SetClip(std::make_shared<engine::AnimationClip>("open", 100.0f, true));
        // The same trigger serves all rows, so what an earlier row set is cleared first. A
        // leftover target would add a state to seen(), and a leftover exitEnabled = false would
        // silence later exits. The type needs no reset because each setUp assigns it.
        trigger->target = nullptr;
        trigger->animation = nullptr;
        trigger->exitEnabled = true;
        trigger->param = trigger->cameraState = trigger->eventName = "";
        c.setUp(*trigger, target, animation);
        if (trigger->triggerType == ETriggerType::Hide) target->SetActive(true);
        // Takes the events heard since the last call and puts the states in front. The target is
        // inserted first and the animation before it, which gives the order animation, target,
        // events.
        auto seen = [&] {
            std::vector<std::string> now = heard;
            heard.clear();
            if (trigger->target) now.insert(now.begin(), target->activeSelf() ? "target on" : "target off");
            if (trigger->animation) now.insert(now.begin(), animation->isPlaying() ? "playing" : "stopped");
            return now;
        };
        Enter();
        EXPECT_EQ(seen(), c.afterEnter);
        Exit();
        EXPECT_EQ(seen(), c.afterExit);
        // The trigger's fields still name these objects, but the next pass clears them before it
        // steps another frame.
        engine::Object::Destroy(target);
        engine::Object::Destroy(animated);
    }
}

// The player crosses twice on layer 10 unheard, then once on the trigger's own layer. That last
// crossing shows that the silence came from the layer and not from a trigger that never fires.
TEST_F(SceneTriggerTest, OnlyCollidersOnTheTriggersLayerCount) {
    Listen();
    trigger->triggerType = ETriggerType::SendEvent;
    trigger->eventName = "gate";
    player->SetLayer(PlayerLayer + 1);
    Enter();
    Exit();
    EXPECT_TRUE(heard.empty());
    // Called directly to cover a null collider, which must be ignored without raising an event.
    trigger->OnTriggerEnter(nullptr);
    EXPECT_TRUE(heard.empty());
    // Changed while the player is outside, so the following Enter() is a fresh crossing.
    player->SetLayer(PlayerLayer);
    Enter();
    EXPECT_EQ(heard, std::vector<std::string>{"enter 8 gate"});
}

// Handlers leave the static events by identity (the same object and
// method), whoever else listens.
TEST_F(SceneTriggerTest, HandlersLeaveTheEventsByTheirIdentity) {
    struct Listener {
        std::vector<std::string>* heard;
        std::string name;
        void OnEnter(ETriggerType, engine::GameObject*, std::string param) { heard->push_back(name + " " + param); }
    };
    // The static event keeps the addresses of these locals, so both must be unsubscribed before
    // the test returns.
    Listener first{&heard, "first"}, second{&heard, "second"};
    SceneTrigger::onEnter += SceneTrigger::HandleTriggerAction(&first, &Listener::OnEnter, "first");
    SceneTrigger::onEnter += SceneTrigger::HandleTriggerAction(&second, &Listener::OnEnter, "second");
    trigger->triggerType = ETriggerType::SendEvent;
    trigger->eventName = "gate";
    Enter();
    Exit();
    // Handlers run in the order they were added. Each appears once because SendEvent raises
    // nothing on exit.
    EXPECT_EQ(heard, (std::vector<std::string>{"first gate", "second gate"}));

    heard.clear();
    // A newly built handler, not the one that was added, removes the first listener: equality
    // rests on object and method. The second listener has the same method but another object and
    // stays.
    SceneTrigger::onEnter -= SceneTrigger::HandleTriggerAction(&first, &Listener::OnEnter, "first");
    Enter();
    Exit();
    EXPECT_EQ(heard, std::vector<std::string>{"second gate"});
    SceneTrigger::onEnter -= SceneTrigger::HandleTriggerAction(&second, &Listener::OnEnter, "second");
    // Holds only if no other subscriber to the static event is left, so this test must not call
    // Listen() or bring up the scene manager.
    EXPECT_TRUE(SceneTrigger::onEnter.IsEmpty());
}

// The scene manager's handlers: camera state, the entering character's zone
// and the named event.
class SceneTriggerActionsTest : public SceneTriggerTest {
protected:
    // The character config is on disk before the manager is created. The returned instance is
    // dropped: the call is there so that the manager exists and answers the trigger's events.
    void SetUp() override {
        testing::WriteCharacterConfig();
        Singleton<ZtSceneManager>::GetInstance();
    }
};

TEST_F(SceneTriggerActionsTest, CameraStateChangesSmoothlyAndOnlyForANamedState) {
    TPCameraState near("near"), far("far");
    near.fov = 60;
    far.fov = 30;
    // The order of the list gives the indices checked below: near is 0, far is 1.
    TPCamera* camera = testing::MakeCameraRig({near, far});
    trigger->triggerType = ETriggerType::CameraState;
    // The first walk is made with cameraState still empty, so the index must stay at 0.
    Enter();
    Exit();
    EXPECT_EQ(camera->index, 0) << "an empty state changes nothing";
    trigger->cameraState = "far";
    Enter();
    EXPECT_EQ(camera->index, 1);
    // After one frame the state being headed for already has far's 30, while the current state
    // still has near's 60. An abrupt change would have altered both.
    EXPECT_EQ(camera->get_lerpState()->fov, 30);
    EXPECT_EQ(camera->get_currentState()->fov, 60) << "a smooth change moves only the state it heads for";
    Exit();
    EXPECT_EQ(camera->index, 1) << "leaving keeps the state";
}

TEST_F(SceneTriggerActionsTest, CharacterZoneFollowsTheCharacterInAndOut) {
    auto* entities = Singleton<EntityManager>::GetInstance();
    // The cast relies on AddEntity building a character entity for these arguments. Its id is 2,
    // which the component below has to name to reach it.
    auto* character = static_cast<CharacterEntity*>(entities->AddEntity(2, 1, testing::EntityRecord(2, 1)));
    ASSERT_NE(character, nullptr);
    trigger->triggerType = ETriggerType::CharacterZone;

    // Three walks narrow down the lookup: no CharacterInstance, then one with id 3, which was
    // never added, then one with id 2. Each ends with Exit() so that the next Enter() crosses
    // again.
    Enter();
    EXPECT_EQ(character->get_zoneEffectMgr()->zoneType, 0) << "an object without a character component";
    Exit();

    auto* instance = player->AddComponent<CharacterInstance>();
    instance->set_entityId(3);
    Enter();
    EXPECT_EQ(character->get_zoneEffectMgr()->zoneType, 0) << "a component naming no entity in view";
    Exit();

    instance->set_entityId(2);
    Enter();
    // The zone type is 1 only while the character is inside; the exit puts it back to 0.
    EXPECT_EQ(character->get_zoneEffectMgr()->zoneType, 1);
    Exit();
    EXPECT_EQ(character->get_zoneEffectMgr()->zoneType, 0);
}

TEST_F(SceneTriggerActionsTest, EventTriggerRaisesTheNamedEvent) {
    std::vector<std::string> names;
    // Listens on the client event manager instead of the trigger's static event, so this covers
    // the manager's forwarding. The trigger's eventName arrives as parameter 0, and a single entry
    // after the full walk shows that leaving forwards nothing.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        ZtSceneManager::EventSceneTrigger,
        EventDelegate([&names](const ClientEvent& event) { names.push_back(event.GetParameter<std::string>(0)); }));
    trigger->triggerType = ETriggerType::SendEvent;
    trigger->eventName = "gate";
    Enter();
    Exit();
    EXPECT_EQ(names, std::vector<std::string>{"gate"});
}

// A statue whose own animation and one direct child's follow the player's
// character in and out; a grandchild's animation is not the trigger's.
class AnimationTriggerTest : public testing::DataRootTest {
protected:
    // The whole hierarchy stands before the trigger is added, and MoveTo(5) then runs the first
    // frame with the walker outside.
    AnimationTriggerTest() {
        own = Animated(statue);
        arm = Animated(Child(statue, "Arm"));
        // A child without an animation, which must add no entry to the trigger's list.
        Child(statue, "Base");
        // Child 0 is "Arm", the first one parented, so "Hand" sits two levels below the statue.
        grandchild = Animated(Child(statue->transform()->GetChild(0)->gameObject(), "Hand"));
        trigger = statue->AddComponent<AnimationTrigger>();
        walker->AddComponent<engine::SphereCollider>();
        walker->SetLayer(engine::LayerMask::NameToLayer(TriggerDef::userLayerName));
        MoveTo(5);
    }
    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        auto* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform());
        return child;
    }
    // Both clips are registered under their names, so Playing() can tell them apart, and nothing
    // starts by itself.
    static engine::Animation* Animated(engine::GameObject* object) {
        auto* animation = object->AddComponent<engine::Animation>();
        animation->playAutomatically = false;
        animation->AddClip(wake, "wake");
        animation->AddClip(sleep, "sleep");
        return animation;
    }
    void MoveTo(float x) {
        walker->transform()->SetPosition(engine::Vector3(x, 0, 0));
        frames.Step();
    }
    // "wake" / "sleep" / "-" for the own and the child's animation.
    std::string Playing() const {
        // Gives "-" when neither clip plays; "wake" is asked first and would win if both did.
        auto one = [](engine::Animation* a) -> std::string {
            return a->IsPlaying("wake") ? "wake" : a->IsPlaying("sleep") ? "sleep" : "-";
        };
        return one(own) + " " + one(arm);
    }

    // Static because Animated() is static and needs them; the tests hand the same clip objects to
    // the trigger.
    static inline const engine::AnimationClipPtr wake = std::make_shared<engine::AnimationClip>("wake", 100.0f, true);
    static inline const engine::AnimationClipPtr sleep = std::make_shared<engine::AnimationClip>("sleep", 100.0f, true);
    engine::GameObject* statue = engine::GameObject::Create("Statue");
    engine::GameObject* walker = engine::GameObject::Create("Walker");
    engine::Animation* own = nullptr;
    engine::Animation* arm = nullptr;
    engine::Animation* grandchild = nullptr;
    AnimationTrigger* trigger = nullptr;
    testing::FrameStepper frames;
};

TEST_F(AnimationTriggerTest, StartMakesTheObjectATriggerVolumeWithItsAnimations) {
    // The fixture gives the statue no collider, so the single box found here was added by the
    // trigger.
    auto boxes = statue->GetComponents<engine::BoxCollider>();
    ASSERT_EQ(boxes.size(), 1u) << "a box is added when the object has none";
    EXPECT_TRUE(boxes[0]->isTrigger);
    EXPECT_EQ(statue->layer(), engine::LayerMask::NameToLayer(TriggerDef::triggerLayerName));
    // Keeps the equality above from passing merely because both sides are the same negative
    // number.
    EXPECT_GE(statue->layer(), 0);
    // The order counts too: the object's own animation comes first, then the direct child's. The
    // grandchild's would make three.
    ASSERT_EQ(trigger->animations.size(), 2u);
    EXPECT_EQ(trigger->animations[0].get(), own);
    EXPECT_EQ(trigger->animations[1].get(), arm);
}

TEST_F(AnimationTriggerTest, AnAnimationDestroyedSinceStartIsSkipped) {
    trigger->enterClip = wake;
    trigger->exitClip = sleep;
    // Removed at once, after the trigger has gathered its list, so the walk meets an entry whose
    // component is gone. The checks read only the own animation, since Playing() would also use
    // the destroyed one.
    engine::Object::DestroyImmediate(arm);
    MoveTo(0);
    EXPECT_TRUE(own->IsPlaying("wake"));
    MoveTo(5);
    EXPECT_TRUE(own->IsPlaying("sleep"));
}

TEST_F(AnimationTriggerTest, ClipsOnEnterAndExit) {
    struct Case {
        const char* name;
        // Whether each clip is assigned, and the stop flag. The flag matters only without an exit
        // clip: with one, "sleep" plays whatever the flag says.
        bool enter, exit, stopOnExit;
        // The states of the own and the child's animation, in the form Playing() returns.
        const char* afterEnter;
        const char* afterExit;
    } cases[] = {
        {"both clips", true, true, false, "wake wake", "sleep sleep"},
        {"stop on exit without an exit clip", true, false, true, "wake wake", "- -"},
        {"an exit clip wins over stopping", true, true, true, "wake wake", "sleep sleep"},
        {"no exit clip, no stop", true, false, false, "wake wake", "wake wake"},
        {"no enter clip", false, true, false, "- -", "sleep sleep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A row may end with a clip still playing: "no exit clip, no stop" leaves "wake wake",
        // while the next row expects "- -" after its enter.
        for (auto* a : {own, arm}) a->Stop();
        trigger->enterClip = c.enter ? wake : nullptr;
        trigger->exitClip = c.exit ? sleep : nullptr;
        trigger->stopOnExit = c.stopOnExit;
        MoveTo(0);
        EXPECT_EQ(Playing(), c.afterEnter);
        MoveTo(5);
        EXPECT_EQ(Playing(), c.afterExit);
        // Checked after each row, since no combination of clips may reach the animation two levels
        // down.
        EXPECT_FALSE(grandchild->isPlaying());
    }
}

TEST_F(AnimationTriggerTest, OnlyThePlayersOwnCharacterCounts) {
    trigger->enterClip = wake;
    // Moves the walker from the user layer to the general player layer, so an otherwise valid
    // crossing must start nothing.
    walker->SetLayer(engine::LayerMask::NameToLayer(LayerUtils::PlayerName));
    MoveTo(0);
    EXPECT_EQ(Playing(), "- -");
    trigger->OnTriggerEnter(nullptr);
    EXPECT_EQ(Playing(), "- -");
    // The layer check itself answers false for a null collider, matching the ignored callback
    // above.
    EXPECT_FALSE(TriggerDef::isColliderUser(nullptr));
}

}  // namespace
}  // namespace zt
