/*
 * Pins down how ClientEventManager delivers events: at once inside PushEvent, or later from a
 * queue that Update counts down. Listeners write their name and the event id to a shared log, so
 * the order of its entries is the order of delivery. Event objects go back to a pool after
 * delivery, and several tests count that pool to show that they are reused. The last two tests
 * work on a ClientEvent alone and fix what a missing, mistyped or null argument reads as.
 */
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ClientEventManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "testing/FrameStepper.h"

namespace {

using zt::ClientEvent;
using zt::ClientEventManager;
using zt::EventDelegate;

class Listener {
public:
    explicit Listener(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {}
    // The entry is logged before the action runs, so whatever a nested push delivers appears after
    // the entry of the listener that pushed it.
    void OnEvent(const ClientEvent& e) {
        log->push_back(name + ":" + std::to_string(e.eventId()));
        if (action) action(e);
    }
    // Each call builds a new delegate, so registering once and unregistering work only if the
    // manager compares target and method and not the delegate object.
    EventDelegate delegate() { return ZT_DELEGATE(this, &Listener::OnEvent); }

    std::string name;
    std::vector<std::string>* log;
    std::function<void(const ClientEvent&)> action;
};

class ClientEventManagerTest : public ::testing::Test {
protected:
    ClientEventManager* events = ClientEventManager::GetInstance();
    std::vector<std::string> log;
    zt::testing::FrameStepper frames;
};

TEST_F(ClientEventManagerTest, ImmediateAndDelayedDelivery) {
    Listener a("a", &log);
    events->RegisterEvent(5, a.delegate());
    events->RegisterEvent(5, a.delegate());  // kept once
    // With the immediate flag set the listener has run by the time PushEvent returns; no frame is
    // needed.
    events->PushEvent(5, true, 0.0f);
    EXPECT_EQ(log, std::vector<std::string>{"a:5"});

    log.clear();
    events->PushEvent(5, false, 0.0f, 1);
    // Nobody listens to event 6; it must leave no entry and not disturb the two events around it.
    events->PushEvent(6, false, 0.0f);
    events->PushEvent(5, false, 0.0f, 2);
    EXPECT_TRUE(log.empty()) << "a delay of 0 waits for the next update";
    frames.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a:5", "a:5"})) << "due events in push order";

    log.clear();
    events->PushEvent(5, false, 1.0f);
    // Twenty-nine frames of 1/30 s are about 0.97 s, just short of the delay; two more bring it to
    // about 1.03 s.
    frames.StepFrames(29, 1.0f / 30);
    EXPECT_TRUE(log.empty());
    frames.StepFrames(2, 1.0f / 30);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ClientEventManagerTest, DelaysCountOnceAFrameHoweverOftenUpdateRuns) {
    Listener a("a", &log);
    events->RegisterEvent(1, a.delegate());
    events->PushEvent(1, false, 1.0f);
    // Twenty frames are about 0.67 s. If both updates of a frame counted, 1.33 s would have gone
    // by and the event would be out already.
    for (int i = 0; i < 20; ++i) {
        frames.Step(1.0f / 30);
        events->Update();  // the main game object's second call in the same frame
    }
    EXPECT_TRUE(log.empty()) << "a one-second delay must not elapse in two thirds of a second";
    // Thirty-two frames in all are about 1.07 s, so the event is out once the delay has really
    // passed.
    frames.StepFrames(12, 1.0f / 30);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ClientEventManagerTest, EverySecondUpdateOfAFrameDeliversWhatIsDue) {
    Listener a("a", &log);
    events->RegisterEvent(1, a.delegate());
    frames.Step();  // the engine's own call of this frame has run
    events->PushEvent(1, false, 0.0f);
    events->PushEvent(1, false, 0.5f);
    // A second update in a frame counts no time but still sends out what is already due, so the
    // event with delay 0 goes now and the one with 0.5 stays.
    events->Update();  // the main game object's call in the same frame
    EXPECT_EQ(log, std::vector<std::string>{"a:1"});
    // Fourteen frames are about 0.47 s. One more frame's worth of time would reach 0.5 s, so an
    // extra count by the second update would show here.
    frames.StepFrames(14, 1.0f / 30);
    events->Update();
    EXPECT_EQ(log.size(), 1u) << "the second call of a frame counts nothing down";
    frames.StepFrames(2, 1.0f / 30);
    EXPECT_EQ(log.size(), 2u);
}

// Delays run on scaled time: at scale 0 frames pass without counting down, and the event keeps its
// remaining delay until the scale is back.
TEST_F(ClientEventManagerTest, TimeScaleZeroHoldsDelayedEvents) {
    Listener a("a", &log);
    events->RegisterEvent(1, a.delegate());
    events->PushEvent(1, false, 0.1f);
    engine::Time::SetTimeScale(0.0f);
    frames.StepFrames(30);
    EXPECT_TRUE(log.empty());
    engine::Time::SetTimeScale(1.0f);
    frames.StepFrames(5);
    EXPECT_EQ(log.size(), 1u);
}

// A delivery walks the list of listeners as it stood when the event was sent. Changes made by a
// handler take effect from the next event on, so the second push finds c alone.
TEST_F(ClientEventManagerTest, ChangesDuringDeliveryFollowTheSnapshot) {
    Listener a("a", &log), b("b", &log), c("c", &log);
    a.action = [&](const ClientEvent&) {
        events->UnRegisterEvent(7, a.delegate(), true);  // itself
        events->UnRegisterEvent(7, b.delegate(), true);  // the next one still hears this event
        events->RegisterEvent(7, c.delegate());          // hears only later events
    };
    events->RegisterEvent(7, a.delegate());
    events->RegisterEvent(7, b.delegate());
    events->PushEvent(7, true, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:7", "b:7"}));
    log.clear();
    events->PushEvent(7, true, 0.0f);
    EXPECT_EQ(log, std::vector<std::string>{"c:7"});
}

TEST_F(ClientEventManagerTest, NestedPushOfTheSameIdReachesEveryListenerOfBoth) {
    Listener a("a", &log), b("b", &log), c("c", &log);
    bool nested = false;
    b.action = [&](const ClientEvent&) {
        // The inner push calls b again, so without this flag b would push without end.
        if (nested) return;
        nested = true;
        events->PushEvent(9, true, 0.0f);
    };
    events->RegisterEvent(9, a.delegate());
    events->RegisterEvent(9, b.delegate());
    events->RegisterEvent(9, c.delegate());
    events->PushEvent(9, true, 0.0f);
    // The outer delivery reaches a and b, the inner one then runs through a, b and c, and the
    // outer one resumes with c. The inner pass must not disturb the list or the position of the
    // outer one.
    EXPECT_EQ(log, (std::vector<std::string>{"a:9", "b:9", "a:9", "b:9", "c:9", "c:9"}));
}

TEST_F(ClientEventManagerTest, ThrowingListenerIsLoggedAndTheNextOneRuns) {
    Listener a("a", &log), b("b", &log);
    a.action = [](const ClientEvent&) { throw std::runtime_error("listener broke"); };
    std::vector<std::string> errors;
    engine::Application::logMessageReceived += [&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Error) errors.push_back(m);
    };
    events->RegisterEvent(3, a.delegate());
    events->RegisterEvent(3, b.delegate());
    events->PushEvent(3, true, 0.0f);
    // The exception stays inside the manager: it reaches neither the caller of PushEvent nor the
    // next listener.
    EXPECT_EQ(log, (std::vector<std::string>{"a:3", "b:3"}));
    ASSERT_EQ(errors.size(), 1u);
    // The log entry must name the event id, the handler and the exception's text, so that a
    // failing listener can be found from the log alone.
    EXPECT_NE(errors[0].find("event 3"), std::string::npos);
    EXPECT_NE(errors[0].find("Listener::OnEvent"), std::string::npos);
    EXPECT_NE(errors[0].find("listener broke"), std::string::npos);
}

TEST_F(ClientEventManagerTest, EventObjectsAreRecycled) {
    events->PushEvent(1, true, 0.0f);
    events->PushEvent(1, true, 0.0f);
    EXPECT_EQ(events->PoolSize(), 1u) << "the same event object serves both pushes";
}

// A reused event keeps the capacity of its argument list, never its arguments:
// each push reads exactly what it was given, however long the list before it.
TEST_F(ClientEventManagerTest, ReusedEventsCarryOnlyTheirOwnArguments) {
    std::vector<std::vector<int>> seen;
    Listener a("a", &log);
    a.action = [&](const ClientEvent& e) {
        std::vector<int> values;
        // The loop runs over the event's own argument count, so a value left over from an earlier,
        // longer list would show up as an extra entry.
        for (size_t i = 0; i < e.arms().size(); ++i) values.push_back(e.GetParameter<int>(static_cast<int>(i)));
        seen.push_back(values);
    };
    events->RegisterEvent(2, a.delegate());
    struct Case {
        std::vector<int> args;
        bool asArray;
        bool immediate;
    };
    // Long lists are followed by short or empty ones, through both push forms and both kinds of
    // delivery, because leftovers can only show when a list gets shorter.
    const Case cases[] = {
        {{1, 2, 3, 4}, false, true}, {{5}, false, true},  {{}, false, true},     {{6, 7, 8}, true, true},
        {{9}, false, true},          {{}, true, true},    {{1, 2, 3}, false, false}, {{4}, false, false},
        {{}, false, false},          {{5, 6}, true, false}, {{7}, false, false},
    };
    std::vector<std::vector<int>> expected;
    for (const Case& c : cases) {
        if (c.asArray) {
            runtime::BoxArray arms;
            for (int v : c.args) arms.emplace_back(v);
            // The array form hands over a ready list of boxed values, while the calls below pass
            // the arguments one by one; listeners must see no difference.
            events->PushEventArray(2, c.immediate, 0.0f, std::move(arms));
        } else if (c.args.empty()) {
            events->PushEvent(2, c.immediate, 0.0f);
        } else if (c.args.size() == 1) {
            events->PushEvent(2, c.immediate, 0.0f, c.args[0]);
        } else if (c.args.size() == 2) {
            events->PushEvent(2, c.immediate, 0.0f, c.args[0], c.args[1]);
        } else if (c.args.size() == 3) {
            events->PushEvent(2, c.immediate, 0.0f, c.args[0], c.args[1], c.args[2]);
        } else {
            events->PushEvent(2, c.immediate, 0.0f, c.args[0], c.args[1], c.args[2], c.args[3]);
        }
        // The queued ones go out one a frame so that each takes the last one's event.
        if (!c.immediate) frames.Step();
        expected.push_back(c.args);
    }
    EXPECT_EQ(seen, expected);
    // Each event is back in the pool before the next push takes one, so a single object serves all
    // eleven cases.
    EXPECT_EQ(events->PoolSize(), 1u);
}

// Events queued while the queue is being delivered: one queued during an
// earlier delivery of the pass comes out in the same pass, after those
// already waiting; one queued during the pass's last delivery waits a frame.
TEST_F(ClientEventManagerTest, EventsQueuedDuringDelayedDeliveryKeepTheirPlace) {
    Listener a("a", &log);
    std::vector<size_t> waiting;
    a.action = [&](const ClientEvent& e) {
        // The count is taken before the handler pushes anything, so it shows the queue as it stood
        // when this delivery began.
        waiting.push_back(events->DelayedCount());
        if (e.eventId() == 1) events->PushEvent(10, false, 0.0f);
        // Event 20 is immediate and never enters the queue: it is logged inside the delivery of 2
        // and sees the same count of 4.
        if (e.eventId() == 2) events->PushEvent(20, true, 0.0f);
        if (e.eventId() == 10) events->PushEvent(100, false, 0.0f);
    };
    for (int id : {1, 2, 3, 4, 10, 20, 100}) events->RegisterEvent(id, a.delegate());
    events->PushEvent(1, false, 0.0f);
    events->PushEvent(4, false, 5.0f);  // stays queued between the others
    events->PushEvent(2, false, 0.0f);
    events->PushEvent(3, false, 0.0f);
    frames.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:2", "a:20", "a:3", "a:10"}));
    // While 1 is delivered the queue holds 1, 4, 2 and 3. Then 1 leaves and 10 joins, so 2 sees
    // four again, and so does 20 inside it. With 2 gone, 3 sees three, and 10 sees only itself and
    // 4.
    EXPECT_EQ(waiting, (std::vector<size_t>{4, 4, 4, 3, 2})) << "an event is queued until its delivery ends";
    // What remains is 4 with its long delay and 100, which was queued during the delivery of 10,
    // the last of that pass.
    EXPECT_EQ(events->DelayedCount(), 2u);
    log.clear();
    frames.Step();
    EXPECT_EQ(log, std::vector<std::string>{"a:100"});
    EXPECT_EQ(events->DelayedCount(), 1u);
    log.clear();
    frames.Run(5.0f);
    EXPECT_EQ(log, std::vector<std::string>{"a:4"});
    EXPECT_EQ(events->DelayedCount(), 0u);
    // The peak comes while 1 is delivered: 1, 4, 2 and 3 are still queued and 10 has just been
    // added.
    EXPECT_EQ(events->PoolSize(), 5u) << "the most events alive at once";
}

// More events than are ever made at once, queued with their own arguments:
// all come out in order with them, and each object is made once.
TEST_F(ClientEventManagerTest, ManyQueuedEventsKeepOrderAndArguments) {
    std::vector<int> seen;
    Listener a("a", &log);
    a.action = [&](const ClientEvent& e) { seen.push_back(e.GetParameter<int>(0)); };
    events->RegisterEvent(1, a.delegate());
    std::vector<int> expected;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 300; ++i) {
            // Even numbers are due at the next update and odd ones 0.05 s later, so the two groups
            // are interleaved in the queue but come out one after the other.
            events->PushEvent(1, false, i % 2 == 0 ? 0.0f : 0.05f, i, std::string(40, 'x'));
            expected.push_back(i);
        }
        frames.Step();
        frames.Step();
    }
    std::vector<int> byDelay;
    // In each round all even numbers come first and then all odd ones, each group in push order.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 300; i += 2) byDelay.push_back(i);
        for (int i = 1; i < 300; i += 2) byDelay.push_back(i);
    }
    EXPECT_EQ(seen, byDelay);
    // The queue is empty at the end of the first round, so the second round runs on the same 300
    // objects.
    EXPECT_EQ(events->PoolSize(), 300u);
    EXPECT_EQ(events->DelayedCount(), 0u);
}

// An argument whose copy fails leaves the bus as it was, whether the event
// would have been a new one or one from the pool.
TEST_F(ClientEventManagerTest, AnArgumentThatFailsToCopyLeavesNoTrace) {
    // Its copy constructor throws, so putting the argument into an event fails in the middle of
    // PushEvent.
    struct Fragile {
        Fragile() = default;
        Fragile(const Fragile&) { throw std::runtime_error("no copy"); }
    };
    const Fragile fragile;
    Listener a("a", &log);
    events->RegisterEvent(1, a.delegate());
    // In the first round the pool is empty and a new event would be needed. The good push at the
    // end of that round leaves one object there, so the second round fails on a reused one.
    for (size_t pooled : {0u, 1u}) {
        EXPECT_EQ(events->PoolSize(), pooled);
        EXPECT_THROW(events->PushEvent(1, false, 0.0f, 1, fragile), std::runtime_error);
        EXPECT_EQ(events->PoolSize(), pooled);
        EXPECT_EQ(events->DelayedCount(), 0u);
        events->PushEvent(1, false, 0.0f, 2);
        frames.Step();
    }
    // Only the two good pushes reach the listener; neither failed one may be delivered later.
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:1"}));
    EXPECT_EQ(events->PoolSize(), 1u);
}

// A component that registers for its whole life and never unregisters.
class Registered : public engine::MonoBehaviour {
public:
    void OnEvent(const ClientEvent&) { log->push_back(gameObject()->name()); }
    void Register(int eventId) { ClientEventManager::GetInstance()->RegisterEvent(eventId, ZT_DELEGATE(this, &Registered::OnEvent)); }
    std::vector<std::string>* log = nullptr;
};

// The manager drops the handlers of a destroyed component by itself. This covers an object
// destroyed directly, one destroyed with its parent, and one destroyed in the middle of a
// delivery.
TEST_F(ClientEventManagerTest, ADestroyedComponentsHandlersAreDropped) {
    auto make = [&](const char* name) {
        auto* component = engine::GameObject::Create(name)->AddComponent<Registered>();
        component->log = &log;
        component->Register(7);
        component->Register(8);
        return component;
    };
    Registered* panel = make("panel");
    Registered* child = make("child");
    child->transform()->SetParent(panel->transform(), false);
    Registered* other = make("other");
    Listener plain("plain", &log);
    events->RegisterEvent(7, plain.delegate());
    // Queued while panel and child are still alive, so the listeners must be looked up at delivery
    // and not at the push.
    events->PushEvent(8, false, 0.5f);

    engine::Object::Destroy(panel->gameObject());  // takes its child along at the end of the frame
    frames.Step();
    // Event 7 keeps other and the plain listener, and event 8 keeps other alone, since panel and
    // child were registered for both.
    EXPECT_EQ(events->ListenerCount(7), 2u);
    EXPECT_EQ(events->ListenerCount(8), 1u);
    events->PushEvent(7, true, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"other", "plain:7"}));
    log.clear();
    // Twenty frames are about 0.67 s, enough for the 0.5 s delay of the queued event 8.
    frames.StepFrames(20, 1.0f / 30);
    EXPECT_EQ(log, std::vector<std::string>{"other"}) << "a queued event finds only the living";

    // Destroyed by a handler earlier in the same delivery: not called either.
    log.clear();
    Listener killer("killer", &log);
    Registered* late = nullptr;
    // Unlike an unregistered listener, which still hears the event under way, a destroyed
    // component must not be called although it was registered when the delivery began.
    killer.action = [&](const ClientEvent&) { engine::Object::DestroyImmediate(late); };
    events->UnRegisterEvent(7, plain.delegate());
    events->RegisterEvent(7, killer.delegate());
    // Made after the killer is registered, so its handler comes later in the list and is still due
    // when the killer destroys it.
    late = make("late");
    events->PushEvent(7, true, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"other", "killer:7"}));
    // The destroyed component had registered for event 8 as well, and that handler is gone too,
    // which leaves only other.
    EXPECT_EQ(events->ListenerCount(8), 1u);
    (void)other;
}

TEST(ClientEventParameters, WrongTypeOrMissingArgumentGivesTheDefault) {
    ClientEvent e;
    EXPECT_EQ(e.GetParameter<int>(0), 0) << "no arguments at all";
    // The four arguments are a text, the number 3, a null and a vector, at indices 0 to 3.
    e.SetEvent(1, {runtime::Box(std::string("text")), runtime::Box(3), runtime::Box(), runtime::Box(engine::Vector3(1, 2, 3))}, 0);
    EXPECT_EQ(e.GetParameter<int>(0), 0);
    EXPECT_EQ(e.GetParameter<std::string>(0), "text");
    EXPECT_EQ(e.GetParameter<int>(1), 3);
    EXPECT_EQ(e.GetParameter<float>(1), 0.0f) << "exact types only";
    EXPECT_EQ(e.GetParameter<std::string>(9), "");
    EXPECT_EQ(e.GetParameter<std::string>(2), "") << "null reads as the reference default";
    // Null is not treated like a wrong type: a text read as int gives 0, but null read as a value
    // type throws. Likewise an index past the end gives the default, while a negative one throws.
    EXPECT_THROW(e.GetParameter<int>(2), runtime::NullReferenceException);
    EXPECT_THROW(e.GetParameter<int>(-1), runtime::IndexOutOfRangeException);
    EXPECT_EQ(e.GetParameter<engine::Vector3>(3), engine::Vector3(1, 2, 3));
    EXPECT_THROW(e.GetParameter<engine::Vector3>(2), runtime::NullReferenceException) << "a structure";
    int value = 7;
    // This form reports failure through its result and still overwrites the variable, so the old 7
    // does not survive a mismatch.
    EXPECT_FALSE(e.GetParameter(0, value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(e.GetParameter(1, value));
    EXPECT_EQ(value, 3);
}

enum class Mode : int32_t { Off, On };
struct Shared {};

// Null unboxed as a value type is an error; as a reference it reads as null.
TEST(ClientEventParameters, NullArgumentByKindOfType) {
    ClientEvent e;
    // The one argument is present but null, which is a different case from a missing argument,
    // where the default is returned.
    e.SetEvent(1, {runtime::Box()}, 0);
    EXPECT_THROW(e.GetParameter<bool>(0), runtime::NullReferenceException);
    EXPECT_THROW(e.GetParameter<float>(0), runtime::NullReferenceException);
    EXPECT_THROW(e.GetParameter<uint64_t>(0), runtime::NullReferenceException);
    // An enumeration counts as a value type, like the numbers and the engine structures around it.
    EXPECT_THROW(e.GetParameter<Mode>(0), runtime::NullReferenceException);
    EXPECT_THROW(e.GetParameter<engine::Vector3>(0), runtime::NullReferenceException);
    EXPECT_THROW(e.GetParameter<engine::Color>(0), runtime::NullReferenceException);

    std::string text = "x";
    EXPECT_TRUE(e.GetParameter(0, text));
    EXPECT_EQ(text, "");
    // The cast only gives the pointer a non-null start, so that the null read below is visible; it
    // is never dereferenced.
    const Shared* record = reinterpret_cast<const Shared*>(&text);
    // Reading null as a reference succeeds and returns true, so the result alone does not tell a
    // null from a real object.
    EXPECT_TRUE(e.GetParameter(0, record));
    EXPECT_EQ(record, nullptr);
    EXPECT_EQ(e.GetParameter<std::shared_ptr<Shared>>(0), nullptr);
    EXPECT_TRUE(e.GetParameter<std::vector<int>>(0).empty()) << "arrays are references";
}

}  // namespace
