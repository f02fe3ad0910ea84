/*
 * Stands in for the native iOS side: each override turns its arguments into text and passes them
 * to Called, which records the call, looks up the script set with On, posts the scripted answers
 * and runs the scripted actions. Answers travel back through UnitySendMessage, delayed by hops
 * through the main queue where the script asks for it. One mutex guards the recorded calls, the
 * rules and the two receiver names, and it is released before script code runs.
 */
#include "testing/ScriptedNativeFacade.h"

#include <fmt/format.h>

#include "core/LoggerHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/NativeExports.h"

namespace zt::testing {

namespace {

// Posts the answer so that it arrives at the start of the `frames`-th frame:
// each hop through the main queue takes one frame, the last is UnitySendMessage.
void Post(int frames, std::string objectName, std::string method, std::string text) {
    // With frames = 3, Post queues itself with 2, then with 1, and that last run sends: two hops,
    // then the message. Zero and negative counts act like 1.
    if (frames <= 1) {
        UnitySendMessage(objectName.c_str(), method.c_str(), text.c_str());
        return;
    }
    // The strings are captured by value, since the caller's copies are gone when the queued block
    // runs.
    iOS::MainQueue::async([=] { Post(frames - 1, objectName, method, text); });
}

// Gives the shortest text that reads back as the same number, so 0.1 becomes "0.1", where
// std::to_string would give "0.100000".
std::string Number(double value) { return fmt::format("{}", value); }

}  // namespace

ScriptedNativeFacade::Rule& ScriptedNativeFacade::Rule::Answer(std::string method, std::string text) {
    // Wraps the fixed text in a function, so both overloads store the same kind of reply; the text
    // is copied out on each call and can be sent repeatedly.
    return Answer(std::move(method), [text = std::move(text)](const NativeCall&) { return text; });
}

ScriptedNativeFacade::Rule& ScriptedNativeFacade::Rule::Answer(std::string method, TextOf text) {
    // An empty object name means the receiver known at the time of the call. Replies add up, so
    // one call can have several answers.
    replies_.push_back({std::move(method), std::move(text), 1, {}});
    return *this;
}

ScriptedNativeFacade::Rule& ScriptedNativeFacade::Rule::AfterFrames(int frames) {
    // Changes only the reply added last, so it must follow its Answer; before the first Answer it
    // does nothing.
    if (!replies_.empty()) replies_.back().frames = frames;
    return *this;
}

ScriptedNativeFacade::Rule& ScriptedNativeFacade::Rule::To(std::string objectName) {
    if (!replies_.empty()) replies_.back().objectName = std::move(objectName);
    return *this;
}

ScriptedNativeFacade::Rule& ScriptedNativeFacade::Rule::Returns(bool result) {
    result_ = result;
    return *this;
}

ScriptedNativeFacade::Rule& ScriptedNativeFacade::Rule::Do(std::function<void(const NativeCall&)> action) {
    actions_.push_back(std::move(action));
    return *this;
}

ScriptedNativeFacade::ScriptedNativeFacade() { iOS::NativeFacade::Install(this); }

ScriptedNativeFacade::~ScriptedNativeFacade() {
    // Uninstalls only if this facade is still the installed one, so that destroying an older
    // facade leaves a newer one in place.
    if (iOS::NativeFacade::installed() == this) iOS::NativeFacade::Install(nullptr);
}

ScriptedNativeFacade::Rule& ScriptedNativeFacade::On(const std::string& function) {
    std::lock_guard lock(mutex_);
    // The returned reference outlives the lock: a std::map keeps its elements in place when others
    // are added. A second On for the same function clears the very rule that earlier references
    // point to.
    Rule& rule = rules_[function];
    rule = Rule();
    return rule;
}

// Replaces the scripts of these four functions, so a test's own variant of one of them has to be
// set afterwards. Scripts for other functions stay.
ScriptedNativeFacade& ScriptedNativeFacade::UsePreset(std::string loginAnswer) {
    On("uxsdkInit").Answer("onInitFinish", InitAnswer());
    On("uxsdkLogin").Answer("onLoginFinish", std::move(loginAnswer));
    On("uxsdkLogout").Answer("onLogoutFinish", LogoutAnswer());
    On("uxsdkLeavePlatformUI").Answer("onLeavePlatform", std::string());
    return *this;
}

// Leaves uxsdkLogin alone: without a script of its own, a login is recorded but gets no answer.
ScriptedNativeFacade& ScriptedNativeFacade::UseDemoPreset() {
    On("uxsdkInit").Answer("onInitFinish", DemoInitAnswer());
    On("uxsdkLogout").Answer("onLogoutFinish", LogoutAnswer());
    On("uxsdkLeavePlatformUI").Answer("onLeavePlatform", std::string());
    return *this;
}

std::string ScriptedNativeFacade::DemoInitAnswer() { return R"({"code":1,"hasUserCenter":true,"hasBBS":false})"; }

std::string ScriptedNativeFacade::InitAnswer() {
    return R"({"hasRvPay":true,"hasUserCenter":true,"hasBBS":false,"code":1,"isMusic":true,)"
           R"("hasLogoutUI":false,"versioncode":"2.0.1.13"})";
}

// The native side fills these by format, without escaping: so do we.
std::string ScriptedNativeFacade::LoginSuccess(const std::string& userId, const std::string& token) {
    // Doubled braces are literal ones to fmt: "u1" and "t1" give {"userId":"u1", "token":"t1",
    // "code":1}.
    return fmt::format(R"({{"userId":"{}", "token":"{}", "code":{}}})", userId, token, 1);
}

std::string ScriptedNativeFacade::LoginFailure(const std::string& message) {
    return fmt::format(R"({{"code":{},"msg":"{}"}})", -1, message);
}

std::string ScriptedNativeFacade::LoginLeft() { return R"({"userId":"","token":"","code":2})"; }

std::string ScriptedNativeFacade::LogoutAnswer() { return R"({"code":1})"; }

std::vector<NativeCall> ScriptedNativeFacade::calls() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the caller can walk through it while further calls
    // are recorded.
    return calls_;
}

std::vector<NativeCall> ScriptedNativeFacade::CallsTo(const std::string& function) const {
    std::lock_guard lock(mutex_);
    std::vector<NativeCall> found;
    for (const auto& call : calls_)
        if (call.function == function) found.push_back(call);
    return found;
}

void ScriptedNativeFacade::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

std::string ScriptedNativeFacade::receiver() const {
    std::lock_guard lock(mutex_);
    return receiver_;
}

std::string ScriptedNativeFacade::portraitReceiver() const {
    std::lock_guard lock(mutex_);
    return portraitReceiver_;
}

// The common path of all overrides: log if asked, record, pick the script, post the answers, run
// the actions. A function without a rule is still recorded and returns false.
bool ScriptedNativeFacade::Called(std::string function, std::vector<std::string> arguments) {
    NativeCall call{std::move(function), std::move(arguments), engine::Time::frameCount()};
    if (logCalls_) {
        std::string line = "native side: " + call.function + "(";
        for (size_t i = 0; i < call.arguments.size(); ++i) line += (i ? ", " : "") + call.arguments[i];
        // The whole line is masked, after the arguments have been joined into it.
        engine::Debug::Log(LogWriter::MaskSecrets(line + ")"));
    }
    // The script is copied out under the lock, so an action may call On, even for this same
    // function, without disturbing the loops below.
    std::vector<Rule::Reply> replies;
    std::vector<std::function<void(const NativeCall&)>> actions;
    bool result = false;
    std::string receiver;
    {
        std::lock_guard lock(mutex_);
        calls_.push_back(call);
        if (auto it = rules_.find(call.function); it != rules_.end()) {
            replies = it->second.replies_;
            actions = it->second.actions_;
            result = it->second.result_;
        }
        // The receiver is fixed at the time of the call; naming another object later does not
        // redirect answers already posted.
        bool portrait = call.function == "StartUploadHeadImage" || call.function == "DeleteHeadImage";
        receiver = portrait ? portraitReceiver_ : receiver_;
    }
    // Scripts run unlocked: an action may call back into the facade.
    for (const auto& reply : replies)
        Post(reply.frames, reply.objectName.empty() ? receiver : reply.objectName, reply.method, reply.text(call));
    // The answers' texts have been computed by now, so what an action changes cannot alter them.
    for (const auto& action : actions) action(call);
    return result;
}

void ScriptedNativeFacade::uxsdkSetMessageObjName(const std::string& objectName) {
    {
        // The receiver is stored before Called runs, so a scripted answer to this very call goes
        // to the new object. The inner scope must end first, because Called locks the same
        // non-recursive mutex.
        std::lock_guard lock(mutex_);
        receiver_ = objectName;
    }
    Called("uxsdkSetMessageObjName", {objectName});
}
void ScriptedNativeFacade::uxsdkInit(const std::string& params) { Called("uxsdkInit", {params}); }
void ScriptedNativeFacade::uxsdkLogin(const std::string& ext) { Called("uxsdkLogin", {ext}); }
void ScriptedNativeFacade::uxsdkEnterGame(const std::string& params) { Called("uxsdkEnterGame", {params}); }
void ScriptedNativeFacade::uxsdkUserCenter(const std::string& params) { Called("uxsdkUserCenter", {params}); }
void ScriptedNativeFacade::uxsdkEnterBBS(const std::string& params) { Called("uxsdkEnterBBS", {params}); }
void ScriptedNativeFacade::uxsdkLogout() { Called("uxsdkLogout", {}); }
void ScriptedNativeFacade::uxsdkPayWithAmount(const std::string& amount, const std::string& customInfo,
                                              const std::string& productName, const std::string& productId,
                                              const std::string& ext) {
    Called("uxsdkPayWithAmount", {amount, customInfo, productName, productId, ext});
}
void ScriptedNativeFacade::uxsdkLeavePlatformUI() { Called("uxsdkLeavePlatformUI", {}); }
void ScriptedNativeFacade::uxsdkBindAcount() { Called("uxsdkBindAcount", {}); }
void ScriptedNativeFacade::openWWWURL(const std::string& url) { Called("openWWWURL", {url}); }
void ScriptedNativeFacade::RvTrackEvent(const std::string& eventType, const std::string& eventValue) {
    Called("RvTrackEvent", {eventType, eventValue});
}
void ScriptedNativeFacade::QCloudInit(const std::string& objectName) {
    {
        std::lock_guard lock(mutex_);
        portraitReceiver_ = objectName;
    }
    // QCloudInit does not count as a portrait call in Called: its own answer goes to the general
    // receiver unless the script names an object with To.
    Called("QCloudInit", {objectName});
}
void ScriptedNativeFacade::StartUploadHeadImage(int useCamera, const std::string& fileId) {
    Called("StartUploadHeadImage", {std::to_string(useCamera), fileId});
}
void ScriptedNativeFacade::DeleteHeadImage(const std::string& fileId) { Called("DeleteHeadImage", {fileId}); }
// The one override that passes the script's result on; elsewhere Returns has no visible effect.
bool ScriptedNativeFacade::IsLowDeviceByFlag(const std::string& flag) { return Called("IsLowDeviceByFlag", {flag}); }
void ScriptedNativeFacade::setUserData(double seconds) { Called("setUserData", {Number(seconds)}); }
void ScriptedNativeFacade::registerUserNotification() { Called("registerUserNotification", {}); }
void ScriptedNativeFacade::cancelAllLocalNotifications() { Called("cancelAllLocalNotifications", {}); }
void ScriptedNativeFacade::createDisposableLocalNotification(const std::string& id, const std::string& message,
                                                             double seconds) {
    Called("createDisposableLocalNotification", {id, message, Number(seconds)});
}
void ScriptedNativeFacade::createRepeatLocalNotification(const std::string& id, const std::string& message, int day,
                                                         int week, int hour, int minute, int repeatUnit) {
    // The arguments keep the parameter order, so in the record day is at index 2 and repeatUnit at
    // index 6.
    Called("createRepeatLocalNotification", {id, message, std::to_string(day), std::to_string(week),
                                             std::to_string(hour), std::to_string(minute), std::to_string(repeatUnit)});
}
void ScriptedNativeFacade::removeLocalNotifications(const std::string& id) {
    Called("removeLocalNotifications", {id});
}
void ScriptedNativeFacade::speexSdkInit(const std::string& objectName, const std::string& uploadUrl,
                                        const std::string& downloadUrl) {
    Called("speexSdkInit", {objectName, uploadUrl, downloadUrl});
}
void ScriptedNativeFacade::startRecord(const std::string& name) { Called("startRecord", {name}); }
void ScriptedNativeFacade::stopRecord() { Called("stopRecord", {}); }
void ScriptedNativeFacade::cancelRecord() { Called("cancelRecord", {}); }
void ScriptedNativeFacade::startVoicePlay(const std::string& name) { Called("startVoicePlay", {name}); }
void ScriptedNativeFacade::stopVoicePlay() { Called("stopVoicePlay", {}); }
// Recorded with a leading underscore, unlike the method's name: On and CallsTo need
// "_forceToSpeaker".
void ScriptedNativeFacade::forceToSpeaker() { Called("_forceToSpeaker", {}); }

}  // namespace zt::testing
