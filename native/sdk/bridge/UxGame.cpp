/*
 * Passes the SDK facade's answers to the game as engine messages and writes a log line for each.
 * The receiver's name sits in process-wide state behind a mutex; SendMessage2Unity reads it anew
 * for each message, so the name has to be set before the first answer arrives. Sign-in success and
 * account-switch texts are reduced to their code before logging, while the game receives the
 * sign-in text whole.
 */
#include "native/sdk/bridge/UxGame.h"

#include <mutex>

#include "platform/engine/Debug.h"
#include "platform/ios/JSONSerialization.h"
#include "platform/ios/NativeExports.h"
#include "platform/ios/ProcessState.h"

namespace zt {

namespace {

struct GameObjectName {
    std::mutex mutex;
    std::optional<std::string> name;
    // Takes the same lock as set and get, so a reset cannot cut into a read or write of the name.
    void Reset() {
        std::lock_guard lock(mutex);
        name.reset();
    }
};

void Log(const std::string& line) { engine::Debug::Log(line); }

// A sign-in text carries the token: its log line shows the code only.
std::string CodeOnly(const std::string& result) {
    auto value = iOS::JSONSerialization::Parse(result);
    // {"code":1,"token":"t"} gives {code:1}; text that does not parse, is no object or lacks the
    // key gets the fixed line below.
    if (value && value->is_object())
        if (auto it = value->find("code"); it != value->end()) return "{code:" + it->dump() + "}";
    return "{code:(null)}";
}

}  // namespace

void UxGameObject::set(const std::string& name) {
    auto& state = iOS::ProcessState<GameObjectName>();
    std::lock_guard lock(state.mutex);
    state.name = name;
}

std::optional<std::string> UxGameObject::get() {
    auto& state = iOS::ProcessState<GameObjectName>();
    std::lock_guard lock(state.mutex);
    // Returns a copy made under the lock, so the caller can use the name after the lock is
    // released.
    return state.name;
}

void SendMessage2Unity(const std::string& method, const std::string& argument) {
    auto object = UxGameObject::get();
    if (!object) {
        engine::Debug::LogWarning("no game object named for the native answers; " + method + " dropped");
        return;
    }
    // The text may hold a token: the line names the receiver only.
    Log("SendMessage2Unity: " + *object + " " + method);
    UnitySendMessage(object->c_str(), method.c_str(), argument.c_str());
}

void UxGame::initSuccessWithResult(const std::string& result) {
    Log("initSuccessWithResult:" + result);
    SendMessage2Unity("onInitFinish", result);
}

void UxGame::initFalied() { Log("initFalied"); }

void UxGame::loginSuccessWithResult(const std::string& result) {
    Log("loginSuccessWithResult:" + CodeOnly(result));
    SendMessage2Unity("onLoginFinish", result);
}

void UxGame::loginFailedWithResult(const std::string& result) {
    Log("loginFailedWithResult:" + result);
    // Failure uses the same message name as success, so the receiver has to tell them apart by the
    // text.
    SendMessage2Unity("onLoginFinish", result);
}

void UxGame::loginCancel() { Log("loginCancel"); }

void UxGame::logoutSuccessWithResult(const std::string& result) {
    Log("logoutSuccessWithResult:" + result);
    SendMessage2Unity("onLogoutFinish", result);
}

void UxGame::switchAccountWithResult(const std::string& result) {
    Log("switchAccountWithResult:" + CodeOnly(result));
}

void UxGame::paySuccessWithResult(const std::string& result) {
    Log("paySuccessWithResult:" + result);
    SendMessage2Unity("onPayFinish", result);
}

void UxGame::payFailedWithResult(const std::string& result) { Log("payFailedWithResult:" + result); }

void UxGame::payCancel() { Log("payCancel"); }

}  // namespace zt
