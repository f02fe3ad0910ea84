/*
 * Drives the exported native functions against a scripted facade and checks both directions of the
 * bridge. The facade records a call with its arguments as texts and the frame it was made in;
 * answers come back as messages to a named game object, whose Receiver notes what arrived.
 * Delivery happens while a frame is stepped, so the tests make the call, check that nothing has
 * arrived yet, step and then look. Tests with scripted answers name the receiving object before
 * making the calls.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/NativeExports.h"
#include "testing/FrameStepper.h"
#include "testing/ScriptedNativeFacade.h"
#include "net/tests/NetLogCapture.h"

namespace {

using zt::testing::FrameStepper;
using zt::testing::ScriptedNativeFacade;

// The game's receiver of native answers: what arrived, in which frame, on which thread.
class Receiver : public engine::MonoBehaviour {
public:
    struct Message {
        std::string method;
        std::string text;
        // Read at delivery, not at sending, so a test can compare it with the frame of the call.
        int frame;
        std::thread::id thread;
    };
    std::vector<Message> messages;
    // Each handler captures the method pointer by value, because the loop variable is gone when a
    // message arrives. The names are string literals, which live as long as the program.
    void Awake() override {
        for (const char* method : {"onInitFinish", "onLoginFinish", "onLogoutFinish", "onLeavePlatform", "onPayFinish",
                                   "onSelectPhotoFinish"})
            RegisterMessage(method, [this, method](const runtime::Box& arg) {
                messages.push_back({method, arg.As<std::string>(), engine::Time::frameCount(), std::this_thread::get_id()});
            });
    }
};

Receiver* MakeReceiver(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<Receiver>();
}

TEST(NativeBridge, ExportsReachTheFacadeWithNullTextsEmpty) {
    ScriptedNativeFacade facade;
    FrameStepper frames;
    frames.Step();
    // Recorded too, as calls[0], which is why the payment is looked up at index 1 and four calls
    // are counted.
    uxsdkSetMessageObjName("Platform");
    uxsdkPayWithAmount("6", nullptr, "gems", "com.gems.6", "");
    createRepeatLocalNotification("7", "come back", 1, 2, 20, 30, 2);
    setUserData(1.5);

    auto calls = facade.calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(facade.receiver(), "Platform");
    EXPECT_EQ(calls[1].function, "uxsdkPayWithAmount");
    // The nullptr order text is recorded as an empty text, so the facade's argument list keeps its
    // length and positions.
    EXPECT_EQ(calls[1].arguments, (std::vector<std::string>{"6", "", "gems", "com.gems.6", ""}));
    EXPECT_EQ(calls[1].frame, 1);
    // Whole numbers are recorded as decimal text, in parameter order.
    EXPECT_EQ(calls[2].arguments, (std::vector<std::string>{"7", "come back", "1", "2", "20", "30", "2"}));
    EXPECT_EQ(calls[3].arguments, (std::vector<std::string>{"1.5"}));
}

TEST(NativeBridge, ScriptedAnswerArrivesOnTheFrameItWasScriptedFor) {
    ScriptedNativeFacade facade;
    // The delay counts from the frame of the call. A login called in frame 1 stays silent in
    // frames 2 and 3 and is answered in frame 4.
    facade.On("uxsdkLogin").Answer("onLoginFinish", ScriptedNativeFacade::LoginSuccess("u1", "t1")).AfterFrames(3);
    auto* receiver = MakeReceiver("Platform");
    FrameStepper frames;
    frames.Step();
    uxsdkSetMessageObjName("Platform");
    int called = engine::Time::frameCount();
    uxsdkLogin("");
    frames.StepFrames(2);
    EXPECT_TRUE(receiver->messages.empty());
    frames.Step();
    ASSERT_EQ(receiver->messages.size(), 1u);
    EXPECT_EQ(receiver->messages[0].frame, called + 3);
    EXPECT_EQ(receiver->messages[0].text, R"({"userId":"u1", "token":"t1", "code":1})");
}

TEST(NativeBridge, PresetAnswersInitLogoutAndLeavingOnTheNextFrame) {
    ScriptedNativeFacade facade;
    // The preset takes only the login answer; it supplies the answers to init, logout and leaving
    // itself.
    facade.UsePreset(ScriptedNativeFacade::LoginLeft());
    auto* receiver = MakeReceiver("Platform");
    FrameStepper frames;
    frames.Step();
    uxsdkSetMessageObjName("Platform");
    uxsdkInit(R"({"gameId":"1"})");
    uxsdkLogin(nullptr);
    uxsdkLogout();
    uxsdkLeavePlatformUI();
    // Even a preset answer is not delivered inside the export call, so game code is not re-entered
    // from it.
    EXPECT_TRUE(receiver->messages.empty());
    frames.Step();
    // Four calls give four messages in the order of the calls, which the indexes below rely on.
    ASSERT_EQ(receiver->messages.size(), 4u);
    EXPECT_EQ(receiver->messages[0].method, "onInitFinish");
    EXPECT_NE(receiver->messages[0].text.find(R"("hasUserCenter":true)"), std::string::npos);
    EXPECT_EQ(receiver->messages[1].text, ScriptedNativeFacade::LoginLeft());
    EXPECT_EQ(receiver->messages[2].text, R"({"code":1})");
    EXPECT_EQ(receiver->messages[3].method, "onLeavePlatform");
    EXPECT_EQ(receiver->messages[3].text, "");
}

TEST(NativeBridge, PortraitAnswersGoToTheObjectNamedAtCloudInit) {
    ScriptedNativeFacade facade;
    // The answer is computed from the recorded call: arguments[0] is "1" and arguments[1] is
    // "abc", so the text ends in head/abc.
    facade.On("StartUploadHeadImage").Answer("onSelectPhotoFinish", [](const zt::testing::NativeCall& call) {
        return "http://127.0.0.1/head/" + call.arguments[1];
    });
    auto* platform = MakeReceiver("Platform");
    auto* plugin = MakeReceiver("PluginUtil");
    FrameStepper frames;
    uxsdkSetMessageObjName("Platform");
    // A different name from the one set above, so an answer sent to the general receiver would
    // show up in platform->messages.
    QCloudInit("PluginUtil");
    StartUploadHeadImage(1, "abc");
    frames.Step();
    EXPECT_TRUE(platform->messages.empty());
    ASSERT_EQ(plugin->messages.size(), 1u);
    EXPECT_EQ(plugin->messages[0].text, "http://127.0.0.1/head/abc");
}

TEST(NativeBridge, AnswerFromAnotherThreadIsDeliveredOnTheMainThreadNextFrame) {
    ScriptedNativeFacade facade;
    facade.On("uxsdkPayWithAmount").Do([](const zt::testing::NativeCall&) {
        // The join ends the sending thread before the export returns. The message has therefore
        // been sent when the test checks that nothing has arrived, and the next step must deliver
        // it.
        std::thread([] { UnitySendMessage("Platform", "onPayFinish", R"({"code":1,"amount":""})"); }).join();
    });
    auto* receiver = MakeReceiver("Platform");
    FrameStepper frames;
    frames.Step();
    int called = engine::Time::frameCount();
    uxsdkPayWithAmount("6", "order", "gems", "com.gems.6", "");
    EXPECT_TRUE(receiver->messages.empty());
    frames.Step();
    ASSERT_EQ(receiver->messages.size(), 1u);
    EXPECT_EQ(receiver->messages[0].frame, called + 1);
    // The test's own thread steps the frames, so equal ids mean the handler ran there and not on
    // the sending thread.
    EXPECT_EQ(receiver->messages[0].thread, std::this_thread::get_id());
}

TEST(NativeBridge, AnswerToAMissingOrInactiveObjectIsAWarningNamingBoth) {
    zt::testing::NetLogCapture log;
    ScriptedNativeFacade facade;
    auto* receiver = MakeReceiver("Platform");
    // The object still exists under its name, so this covers inactivity separately from the
    // unknown name "Nobody".
    receiver->gameObject()->SetActive(false);
    FrameStepper frames;
    UnitySendMessage("Platform", "onInitFinish", "{}");
    UnitySendMessage("Nobody", "onLoginFinish", "{}");
    frames.Step();
    EXPECT_TRUE(receiver->messages.empty());
    auto warnings = log.Warnings();
    // One warning for each undelivered message, in sending order, so index 1 belongs to "Nobody".
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[1].text.find("Nobody"), std::string::npos);
    EXPECT_NE(warnings[1].text.find("onLoginFinish"), std::string::npos);
}

// No facade exists here: three exports share a single warning, and the one that returns a value
// gives false.
TEST(NativeBridge, WithoutAFacadeCallsLogOnceAndDoNothing) {
    zt::testing::NetLogCapture log;
    uxsdkLogin("x");
    uxsdkLogout();
    EXPECT_FALSE(IsLowDeviceByFlag("9"));
    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST(NativeBridge, ScriptedReturnOfTheDeviceQuestion) {
    ScriptedNativeFacade facade;
    // Without a script the answer is false, so the true below can only come from Returns.
    EXPECT_FALSE(IsLowDeviceByFlag("9"));
    facade.On("IsLowDeviceByFlag").Returns(true);
    EXPECT_TRUE(IsLowDeviceByFlag("9"));
    // Both questions were recorded; back() is the later one.
    EXPECT_EQ(facade.CallsTo("IsLowDeviceByFlag").back().arguments[0], "9");
}

}  // namespace
