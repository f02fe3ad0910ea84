#pragma once

#include <optional>
#include <string>

#include "native/sdk/bridge/UxSDK.h"

namespace zt {

// The name of the game object that hears every answer, set by the game.
class UxGameObject {
public:
    static void set(const std::string& name);
    static std::optional<std::string> get();
};

// One answer to the game: `method` of the named game object with `argument`.
// Before the game named its object there is nobody to hear it: the answer
// is dropped with a warning.
void SendMessage2Unity(const std::string& method, const std::string& argument);

// The facade's delegate on the bridge: each answer the game hears becomes
// one message; the others are only logged.
class UxGame : public UxSDKDelegate {
public:
    void initSuccessWithResult(const std::string& result) override;
    void initFalied() override;
    void loginSuccessWithResult(const std::string& result) override;
    void loginFailedWithResult(const std::string& result) override;
    void loginCancel() override;
    void logoutSuccessWithResult(const std::string& result) override;
    void switchAccountWithResult(const std::string& result) override;
    void paySuccessWithResult(const std::string& result) override;
    void payFailedWithResult(const std::string& result) override;
    void payCancel() override;
};

}  // namespace zt
