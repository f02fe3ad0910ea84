/*
 * Turns each platform request into one call of an exported native function, passing texts as C
 * strings. The calls all run inside Guarded, which logs a standard exception and then returns
 * normally, so PlatformManager gets no sign of a failure from the call itself.
 */
#include "login/platform/PlatformStateIOS.h"

#include <exception>
#include <functional>

#include "login/platform/PlatformManager.h"
#include "platform/ios/NativeExports.h"

namespace zt {

namespace {
// The call runs before this returns, so the lambdas may capture the caller's strings by reference.
// Only exceptions derived from std::exception are caught.
void Guarded(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        PlatformManager::AddLog(std::string("PlatformStateIOS: ") + error.what());
    }
}
}  // namespace

void PlatformStateIOS::setMessageObjName(const std::string& receiver) {
    Guarded([&] { uxsdkSetMessageObjName(receiver.c_str()); });
}

// The receiver is dropped here, as it is for login, logout and payment. Only setMessageObjName
// passes that name on.
void PlatformStateIOS::UxSDKInit(const std::string&, const std::string& record) {
    Guarded([&] { uxsdkInit(record.c_str()); });
}

void PlatformStateIOS::UxSDKLogin(const std::string&, const std::string& record) {
    Guarded([&] { uxsdkLogin(record.c_str()); });
}

void PlatformStateIOS::UxSDKEnterGame(const std::string& record) {
    Guarded([&] { uxsdkEnterGame(record.c_str()); });
}

void PlatformStateIOS::UxSDKLogout(const std::string&, const std::string&) {
    Guarded([] { uxsdkLogout(); });
}

void PlatformStateIOS::onBindAccount() {
    Guarded([] { uxsdkBindAcount(); });
}

// The extra text has no place in the native call.
void PlatformStateIOS::onOpenUrl(const std::string& address, const std::string&) {
    Guarded([&] { openWWWURL(address.c_str()); });
}

void PlatformStateIOS::UxSDKUserCenter(const std::string& text) {
    Guarded([&] { uxsdkUserCenter(text.c_str()); });
}

void PlatformStateIOS::UxSDKPay(const std::string&, const std::string& amount, const std::string& customInfo,
                                const std::string& productName, const std::string& productId, const std::string& ext) {
    Guarded([&] {
        // Five C strings in a row: the name goes before the id, and a swap would still compile.
        uxsdkPayWithAmount(amount.c_str(), customInfo.c_str(), productName.c_str(), productId.c_str(), ext.c_str());
    });
}

void PlatformStateIOS::UxSDKEnterBBS(const std::string& text) {
    Guarded([&] { uxsdkEnterBBS(text.c_str()); });
}

}  // namespace zt
