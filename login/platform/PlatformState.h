#pragma once

#include <string>

namespace zt {

// What the platform bridge asks of the native side, one operation per request;
// each running platform has its own form (PlatformStateIOS on the phone).
class PlatformState {
public:
    virtual ~PlatformState() = default;

    virtual void setMessageObjName(const std::string& receiver) = 0;
    virtual void UxSDKInit(const std::string& receiver, const std::string& record) = 0;
    virtual void UxSDKLogin(const std::string& receiver, const std::string& record) = 0;
    virtual void UxSDKCreateRole(const std::string& record) = 0;
    virtual void UxSDKUpdateRoleLevel(const std::string& record) = 0;
    virtual void UxSDKEnterGame(const std::string& record) = 0;
    virtual void UxSDKLogout(const std::string& receiver, const std::string& text) = 0;
    virtual void UxSDKExit(const std::string& receiver) = 0;
    virtual void onBindAccount() = 0;
    virtual void onOpenUrl(const std::string& address, const std::string& extra) = 0;
    virtual void UxSDKUserCenter(const std::string& text) = 0;
    virtual void UxSDKPay(const std::string& receiver, const std::string& amount, const std::string& customInfo,
                          const std::string& productName, const std::string& productId, const std::string& ext) = 0;
    virtual void UxSDKEnterBBS(const std::string& text) = 0;
    virtual void SDKShare(const std::string& receiver, const std::string& record) = 0;
    virtual void SDKService(const std::string& receiver, const std::string& text) = 0;
    // No caller uses these.
    virtual void facebookShare() {}
    virtual void EventNodeCollection() {}
    virtual void InitEventCollection() {}
};

}  // namespace zt
