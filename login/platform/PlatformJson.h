#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace zt {

// The JSON text records that cross the native bridge. Written members keep
// declaration order; on reading, unknown keys are skipped and missing ones
// keep their start value. A text that is not JSON, or a member of the wrong
// kind, throws (nlohmann::json::exception); the JSON text null is no record.
namespace PlatformJson {
using Json = nlohmann::ordered_json;
std::string Write(const Json& json);
// The object of `text`, or null for the JSON text null.
Json Read(const std::string& text);
void Take(const Json& json, const char* key, std::string& into);
void Take(const Json& json, const char* key, int& into);
void Take(const Json& json, const char* key, bool& into);
}  // namespace PlatformJson

struct JsonInit {
    std::string gameId;
    std::string appId;
    std::string sdkInitKey;
    std::string sdkVersion;
    std::string platformName;
    std::string extra;
    std::string osName;
    JsonInit();
    std::string ToJson() const;
};

struct LoginType {
    std::string loginType;
    LoginType();
    std::string ToJson() const;
};

// The enter-game and level-up records share their members.
struct RoleJsonObj {
    std::string userName;
    std::string roleId;
    std::string roleName;
    std::string roleLevel;
    std::string serverId;
    std::string serverName;
    std::string extra;
    std::string vipLevel;
    std::string balance;
    std::string createTime;
    RoleJsonObj();
    std::string ToJson() const;
};
struct EnterGameJsonObj : RoleJsonObj {};
struct RoleLevelUpJsonObj : RoleJsonObj {};

struct CreateRoleJsonObj {
    std::string userName;
    std::string roleId;
    std::string roleName;
    std::string serverId;
    std::string serverName;
    std::string createTime;
    CreateRoleJsonObj();
    std::string ToJson() const;
};

struct PaymentParam {
    std::string userName;
    std::string productId;
    std::string goodsId;
    std::string amount;
    std::string productDesc;
    std::string roleLevel;
    std::string ToJson() const;
};

struct InternalPaymentParam {
    int product = 0;
    std::string account;
    int serverId = 0;
    int amount = 0;
    std::string chargeId;
    std::string ToJson() const;
};

struct InviteInfoJson {
    std::string text;
    std::string ToJson() const;
};

struct SDKInitFinishPlatfom {
    bool reloginSuppressed = false;
    int code = 0;
    bool hasExit = false;
    bool hasUserCenter = false;
    bool hasBBS = false;
    void Read(const PlatformJson::Json& json);
};

struct LoginFinishParam {
    std::string userId;
    std::string token;
    int code = 0;
    void Read(const PlatformJson::Json& json);
};

struct SdkCallbackParam {
    int code = 0;
    void Read(const PlatformJson::Json& json) { PlatformJson::Take(json, "code", code); }
};

// 1 success, 2 failure, 3 cancel.
struct PayResult {
    int code = 0;
    void Read(const PlatformJson::Json& json) { PlatformJson::Take(json, "code", code); }
};

struct BluePayJson {
    bool isShow = false;
    void Read(const PlatformJson::Json& json) { PlatformJson::Take(json, "isShow", isShow); }
};

}  // namespace zt
