/*
 * Checks delegates as ordered lists of entries that can be compared, combined, removed and called.
 * An entry is identified by its target and method, or for a lambda by the one act of wrapping it,
 * and removal and Unbind both depend on that identity. Calls run over the list as it stood at the
 * start, so handlers may change an event while it is being invoked. Recorders write to a shared
 * log, which makes the order across targets visible.
 */
#include "platform/runtime/Delegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using runtime::Delegate;
using runtime::Event;

// The log is borrowed, not owned: it must be set before OnEvent or OnOther runs and must outlive
// the calls.
struct Recorder {
    std::string name;
    std::vector<std::string>* log = nullptr;

    void OnEvent(int value) { log->push_back(name + std::to_string(value)); }
    void OnOther(int value) { log->push_back(name + "other" + std::to_string(value)); }
    int Doubled(int value) const { return value * 2; }
};

// Adds up the values received, not the number of calls, and is shared by the tests, so a test that
// reads it must reset it first.
int freeCalls = 0;
void FreeHandler(int value) {
    freeCalls += value;
}
void OtherFreeHandler(int) {}

using IntHandler = Delegate<void(int)>;

TEST(DelegateTest, EntriesAreEqualByTargetAndMethod) {
    std::vector<std::string> log;
    Recorder a{"a", &log};
    Recorder b{"b", &log};
    auto lambda = [](int) {};
    // Wrapping gives the lambda its identity. Copying the delegate keeps that identity, while
    // wrapping the same lambda again creates another, as two of the cases below show.
    const IntHandler lambdaEntry = lambda;
    const IntHandler lambdaCopy = lambdaEntry;

    struct Case {
        const char* what;
        IntHandler left;
        IntHandler right;
        bool equal;
    };
    const Case cases[] = {
        {"same target and method", IntHandler(&a, &Recorder::OnEvent), IntHandler(&a, &Recorder::OnEvent), true},
        {"name does not take part", ZT_DELEGATE(&a, &Recorder::OnEvent), IntHandler(&a, &Recorder::OnEvent), true},
        {"other target", IntHandler(&a, &Recorder::OnEvent), IntHandler(&b, &Recorder::OnEvent), false},
        {"other method", IntHandler(&a, &Recorder::OnEvent), IntHandler(&a, &Recorder::OnOther), false},
        {"same free function", IntHandler(&FreeHandler), IntHandler(&FreeHandler), true},
        {"other free function", IntHandler(&FreeHandler), IntHandler(&OtherFreeHandler), false},
        {"copy of a lambda entry", lambdaEntry, lambdaCopy, true},
        {"same lambda wrapped twice", IntHandler(lambda), IntHandler(lambda), false},
        {"empty and empty", IntHandler(), IntHandler(nullptr), true},
        {"empty and bound", IntHandler(), IntHandler(&a, &Recorder::OnEvent), false},
        {"same sequence", IntHandler(&a, &Recorder::OnEvent) + IntHandler(&FreeHandler),
         IntHandler(&a, &Recorder::OnEvent) + IntHandler(&FreeHandler), true},
        {"sequence order matters", IntHandler(&a, &Recorder::OnEvent) + IntHandler(&FreeHandler),
         IntHandler(&FreeHandler) + IntHandler(&a, &Recorder::OnEvent), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.what;
    }
}

TEST(DelegateTest, MulticastCallsEntriesInOrderAndReturnsTheLastResult) {
    std::vector<std::string> log;
    Recorder a{"a", &log};
    Recorder b{"b", &log};
    freeCalls = 0;
    IntHandler handler(&a, &Recorder::OnEvent);
    handler += IntHandler(&FreeHandler);
    handler += IntHandler(&b, &Recorder::OnEvent);
    handler(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a3", "b3"}));
    EXPECT_EQ(freeCalls, 3);
    EXPECT_EQ(handler.Count(), 3u);

    // Each entry receives the original argument, not the previous result: for 5 the first gives
    // 10, which is dropped, and the second gives 105.
    Delegate<int(int)> compute(&a, &Recorder::Doubled);
    compute += [](int value) { return value + 100; };
    EXPECT_EQ(compute(5), 105);
}

TEST(DelegateTest, RemoveTakesTheLastOccurrenceOfTheSequence) {
    std::vector<std::string> log;
    Recorder a{"a", &log};
    Recorder b{"b", &log};
    const IntHandler onA(&a, &Recorder::OnEvent);
    const IntHandler onB(&b, &Recorder::OnEvent);
    const IntHandler onOther(&a, &Recorder::OnOther);

    struct Case {
        const char* what;
        IntHandler list;
        IntHandler removed;
        IntHandler expected;
    };
    // The removed list must match as one unbroken run, and the search starts from the end. Taking
    // A from A B A therefore leaves A B, not B A. Without a full match the list stays as it was.
    const Case cases[] = {
        {"single entry, last one goes", onA + onB + onA, onA, onA + onB},
        {"contiguous sequence", onA + onB + onA + onB, onA + onB, onA + onB},
        {"sequence found earlier only", onA + onB + onOther, onA + onB, onOther},
        {"not contiguous: nothing", onA + onB + onA, onA + onA, onA + onB + onA},
        {"absent: nothing", onA + onB, onOther, onA + onB},
        {"longer than the list: nothing", onA, onA + onA, onA},
        {"everything", onA + onB, onA + onB, IntHandler()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE((c.list - c.removed) == c.expected) << c.what;
    }

    IntHandler self = onA + onB;
    // Through a second name: the point is a delegate combined with itself.
    const IntHandler& same = self;
    // The right side is the very list being changed, so appending must not read from it while it
    // grows. The subtraction below has the same overlap and must still remove all four entries.
    self += same;
    EXPECT_TRUE(self == onA + onB + onA + onB);
    self -= same;
    EXPECT_TRUE(self.IsEmpty());
}

TEST(DelegateTest, CallingAnEmptyDelegateIsANullReference) {
    std::vector<std::string> log;
    Recorder a{"a", &log};
    IntHandler handler(&a, &Recorder::OnEvent);
    // The entry removed is built afresh; equality by target and method is enough, and no original
    // object has to be kept.
    handler -= IntHandler(&a, &Recorder::OnEvent);
    EXPECT_TRUE(handler == nullptr);
    EXPECT_FALSE(static_cast<bool>(handler));
    EXPECT_THROW(handler(1), runtime::NullReferenceException);
    EXPECT_THROW((Delegate<int()>()()), runtime::NullReferenceException);
    // A null target is refused when the delegate is built, which is earlier than the failure of an
    // empty delegate at its call.
    EXPECT_THROW(IntHandler(static_cast<Recorder*>(nullptr), &Recorder::OnEvent), runtime::ArgumentException);
}

TEST(DelegateTest, ChangesDuringACallApplyFromTheNextCall) {
    std::vector<std::string> log;
    Recorder late{"late", &log};
    Recorder victim{"victim", &log};
    Event<void(int)> event;
    const IntHandler onVictim(&victim, &Recorder::OnEvent);
    const IntHandler onLate(&late, &Recorder::OnEvent);
    IntHandler first = [&](int value) {
        log.push_back("first" + std::to_string(value));
        // The change is made only in the first round. There the victim is still called although
        // already unbound, and the late handler has to wait for round two.
        if (value == 1) {
            event.Unbind(onVictim);
            event.Bind(onLate);
        }
    };
    event += first;
    event += onVictim;

    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first1", "victim1"}));
    log.clear();
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first2", "late2"}));

    // A lone handler that unbinds itself finishes its call.
    Event<void()> once;
    int calls = 0;
    Delegate<void()> self;
    // The lambda captures self by reference and so can name the delegate that holds it. The event
    // keeps a copy with the same identity, which is why Unbind(self) finds it. Counting after the
    // Unbind proves that the body ran on to its end.
    self = [&]() {
        once.Unbind(self);
        ++calls;
    };
    once.Bind(self);
    once.Invoke();
    once.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(once.IsEmpty());
}

TEST(DelegateTest, ByValueArgumentsReachEveryEntryIntact) {
    std::vector<std::string> seen;
    // The handler moves its parameter away. If all entries shared one string, the second would see
    // what the first left behind. Forty characters exceed the usual in-place buffer, so a move
    // would really empty it.
    Delegate<void(std::string)> handler = [&](std::string text) { seen.push_back(std::move(text)); };
    handler += [&](std::string text) { seen.push_back(std::move(text)); };
    handler(std::string(40, 'x'));
    EXPECT_EQ(seen, (std::vector<std::string>{std::string(40, 'x'), std::string(40, 'x')}));
}

TEST(DelegateTest, CopiesOfALambdaEntryShareItsClosure) {
    int counter = 0;
    Delegate<int()> next = [count = 0]() mutable { return ++count; };
    Delegate<int()> copy = next;
    // Both delegates advance one counter, giving 1 and then 2; separate closures would each give
    // 1.
    EXPECT_EQ(next(), 1);
    EXPECT_EQ(copy(), 2);
    Event<void()> event;
    event.Bind([&] { ++counter; });
    event.Unbind([&] { ++counter; });  // a fresh lambda is another entry
    event.Invoke();
    EXPECT_EQ(counter, 1);
}

TEST(DelegateTest, EventOfAResultTypeGivesADefaultWhenUnbound) {
    Event<int(int)> event;
    // An event without handlers returns a default value, here 0, whereas calling an empty delegate
    // directly throws.
    EXPECT_EQ(event.Invoke(4), 0);
    event += [](int value) { return value * 3; };
    EXPECT_EQ(event.Invoke(4), 12);
    event.Clear();
    EXPECT_TRUE(event.IsEmpty());
}

TEST(DelegateTest, DiagnosticsNameTheLastEntry) {
    std::vector<std::string> log;
    Recorder a{"a", &log};
    // The name comes from the ZT_DELEGATE macro; an entry made with the plain constructor has
    // none. A combined delegate reports its last entry, so adding an unnamed free function hides
    // this name and target.
    IntHandler named = ZT_DELEGATE(&a, &Recorder::OnEvent);
    EXPECT_EQ(named.MethodName(), "Recorder::OnEvent");
    EXPECT_TRUE(named.HasMethodName());
    EXPECT_EQ(named.Target(), &a);

    IntHandler combined = named + IntHandler(&FreeHandler);
    EXPECT_FALSE(combined.HasMethodName());
    EXPECT_EQ(combined.MethodName(), IntHandler::kUnnamedMethod);
    EXPECT_EQ(combined.Target(), nullptr);

    // The list splits into delegates of one entry each, and the first still has the name that the
    // combined delegate did not show.
    const std::vector<IntHandler> list = combined.GetInvocationList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0] == named);
    EXPECT_EQ(list[0].MethodName(), "Recorder::OnEvent");
    EXPECT_TRUE(list[1] == IntHandler(&FreeHandler));
}

}  // namespace
