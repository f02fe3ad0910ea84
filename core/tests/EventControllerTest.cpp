/*
 * Tests an event router that maps event names to lists of typed listeners. Recorder objects
 * register delegates, a trigger calls them, and the order of the calls is read from a shared log.
 * The first listener of an event fixes its signature until the last one is removed.
 * EventDispatcher offers the same calls on one static router, so its test has to clean up after
 * itself.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventController.h"
#include "core/EventDispatcher.h"

namespace {

using zt::EventController;
using zt::EventException;

// Builds a new delegate on every call to plain() or value(). Removal works because two delegates
// for the same object and method compare equal. The delegates point at this object, so it must
// outlive their registration.
class Recorder {
public:
    Recorder(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {}
    void OnPlain() { log->push_back(name); }
    void OnValue(int value) { log->push_back(name + std::to_string(value)); }
    EventController::Listener<> plain() { return ZT_DELEGATE(this, &Recorder::OnPlain); }
    EventController::Listener<int> value() { return ZT_DELEGATE(this, &Recorder::OnValue); }

    std::string name;
    // Not owned; several recorders share one log, so that the order between them can be seen.
    std::vector<std::string>* log;
};

class EventControllerTest : public ::testing::Test {
protected:
    EventController router;
    std::vector<std::string> log;
    Recorder a{"A", &log}, b{"B", &log};
};

TEST_F(EventControllerTest, ListenersRunInOrderAndDuplicatesCount) {
    router.AddEventListener("go", a.plain());
    router.AddEventListener("go", b.plain());
    router.AddEventListener("go", a.plain());
    router.TriggerEvent("go");
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "A"}));

    log.clear();
    router.RemoveEventListener("go", a.plain());  // the latest registration goes
    router.TriggerEvent("go");
    // Removing the first registration instead would leave B before A.
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));

    router.AddEventListener<int, std::string, double, char>(
        "four", EventController::Listener<int, std::string, double, char>(
                    [this](int i, std::string s, double d, char c) {
                        log.push_back(std::to_string(i) + s + std::to_string(static_cast<int>(d)) + c);
                    }));
    log.clear();
    // The types are spelled out because "x" would otherwise be deduced as a character pointer,
    // which does not match std::string.
    router.TriggerEvent<int, std::string, double, char>("four", 1, "x", 2.0, 'y');
    EXPECT_EQ(log, std::vector<std::string>{"1x2y"});
}

TEST_F(EventControllerTest, ChangesDuringATriggerApplyToTheNextOne) {
    Recorder late("L", &log);
    Recorder added("N", &log);
    router.AddEventListener("go", EventController::Listener<>([&] {
                                log.push_back("first");
                                router.RemoveEventListener("go", late.plain());
                                router.AddEventListener("go", added.plain());
                            }));
    router.AddEventListener("go", late.plain());
    router.TriggerEvent("go");
    // The listeners are fixed when the trigger starts: L still runs after its removal, and N waits
    // for the next trigger.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "L"}));
    log.clear();
    router.TriggerEvent("go");
    // This trigger registers N a second time, which again takes effect only later, so N appears
    // once.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "N"}));
}

TEST_F(EventControllerTest, SignatureMismatchesAreRefused) {
    router.AddEventListener("hit", a.value());
    EXPECT_THROW(router.AddEventListener("hit", b.plain()), EventException);
    EXPECT_THROW(router.RemoveEventListener("hit", b.plain()), EventException);
    EXPECT_THROW(router.TriggerEvent("hit"), EventException);
    EXPECT_THROW(router.TriggerEvent<std::string>("hit", "x"), EventException);
    // Types must match exactly; unsigned is not converted to int.
    EXPECT_THROW(router.TriggerEvent<unsigned>("hit", 1u), EventException);
    EXPECT_TRUE(log.empty());
    // Shows that the refused calls left the listener of A in place and still working.
    router.TriggerEvent("hit", 7);
    EXPECT_EQ(log, std::vector<std::string>{"A7"});

    try {
        // The throw itself is asserted above; this repeat only checks that the message names the
        // event and the type it expects.
        router.AddEventListener("hit", b.plain());
    } catch (const EventException& e) {
        EXPECT_NE(std::string(e.what()).find("hit"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("int"), std::string::npos);
    }
}

TEST_F(EventControllerTest, EntriesComeAndGo) {
    router.TriggerEvent("nobody");                       // silent
    router.RemoveEventListener("nobody", a.plain());     // silent
    router.AddEventListener("once", a.plain());
    EXPECT_TRUE(router.ContainsEvent("once"));
    // The method is the same as that of the registered listener but the object differs, so nothing
    // matches.
    router.RemoveEventListener("once", b.plain());       // not registered: unchanged
    EXPECT_TRUE(router.ContainsEvent("once"));
    // Removing the last listener removes the event's entry too, which frees the name for another
    // signature.
    router.RemoveEventListener("once", a.plain());
    EXPECT_FALSE(router.ContainsEvent("once"));
    router.TriggerEvent("once");
    EXPECT_TRUE(log.empty());

    // After the last listener went the event may take another signature.
    router.AddEventListener("once", a.value());
    router.TriggerEvent("once", 3);
    EXPECT_EQ(log, std::vector<std::string>{"A3"});
}

TEST_F(EventControllerTest, CleanupKeepsPermanentEvents) {
    router.AddEventListener("keep", a.plain());
    router.AddEventListener("keep", b.plain());
    router.AddEventListener("drop", a.plain());
    router.MarkAsPermanent("keep");
    router.Cleanup();
    EXPECT_TRUE(router.ContainsEvent("keep"));
    EXPECT_FALSE(router.ContainsEvent("drop"));
    // Cleanup must keep a permanent event's listeners and their order, not just its name.
    router.TriggerEvent("keep");
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));

    EventController plain;
    plain.AddEventListener("x", a.plain());
    plain.Cleanup();
    EXPECT_TRUE(plain.TheRouter().empty());
}

TEST_F(EventControllerTest, ListenerExceptionsReachTheCaller) {
    router.AddEventListener("boom", EventController::Listener<>([] { throw std::runtime_error("x"); }));
    router.AddEventListener("boom", a.plain());
    EXPECT_THROW(router.TriggerEvent("boom"), std::runtime_error);
    // The exception ends the trigger at once, so the listener behind it does not run.
    EXPECT_TRUE(log.empty());
    // Both listeners stay registered, including the one that threw.
    EXPECT_EQ(router.TheRouter().at("boom").listeners.size(), 2u);
}

TEST(EventDispatcherTest, ForwardsToOneSharedRouter) {
    std::vector<std::string> log;
    Recorder a("A", &log);
    zt::EventDispatcher::AddEventListener("shared", a.value());
    zt::EventDispatcher::TriggerEvent("shared", 2);
    EXPECT_TRUE(zt::EventDispatcher::TheRouter().count("shared"));
    zt::EventDispatcher::RemoveEventListener("shared", a.value());
    // After the removal this trigger reaches nobody, so A3 must not appear in the log.
    zt::EventDispatcher::TriggerEvent("shared", 3);
    EXPECT_EQ(log, std::vector<std::string>{"A2"});
    zt::EventDispatcher::AddEventListener("shared", a.value());
    // The router is static and the listener points at a local recorder, so it has to be dropped
    // before this test returns.
    zt::EventDispatcher::Cleanup();
    EXPECT_TRUE(zt::EventDispatcher::TheRouter().empty());
}

}  // namespace
