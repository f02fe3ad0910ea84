/*
 * Declares the phone's form of PlatformState. Ten requests reach a native function, and the other
 * five have empty bodies because the phone does nothing for them.
 */
#pragma once

#include "login/platform/PlatformState.h"

namespace zt {

// The phone's native side: the exported functions of the native facade. Every
// call is wrapped; an exception is logged through PlatformManager::AddLog.
class PlatformStateIOS : public PlatformState {
public:
    void setMessageObjName(const std::string& receiver) override;
    void UxSDKInit(const std::string& receiver, const std::string& record) override;
    void UxSDKLogin(const std::string& receiver, const std::string& record) override;
    // The empty body is needed: the base declares the operation pure virtual, and without an
    // override this class could not be created. The request leaves no log entry either.
    void UxSDKCreateRole(const std::string&) override {}
    void UxSDKUpdateRoleLevel(const std::string&) override {}
    void UxSDKEnterGame(const std::string& record) override;
    void UxSDKLogout(const std::string& receiver, const std::string& text) override;
    // No native call is made, so this request by itself brings no exit answer back.
    void UxSDKExit(const std::string&) override {}
    void onBindAccount() override;
    void onOpenUrl(const std::string& address, const std::string& extra) override;
    void UxSDKUserCenter(const std::string& text) override;
    void UxSDKPay(const std::string& receiver, const std::string& amount, const std::string& customInfo,
                  const std::string& productName, const std::string& productId, const std::string& ext) override;
    void UxSDKEnterBBS(const std::string& text) override;
    void SDKShare(const std::string&, const std::string&) override {}
    void SDKService(const std::string&, const std::string&) override {}
};

}  // namespace zt
