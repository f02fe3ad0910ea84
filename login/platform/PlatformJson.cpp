/*
 * Converts between the bridge's records and JSON text. An outgoing record builds an ordered object
 * and passes it to Write; incoming text goes through PlatformJson::Read, and the record's own Read
 * then picks out its members with Take. Members the caller leaves alone still go out under their
 * keys, with the text the constructor gave them or empty.
 */
#include "login/platform/PlatformJson.h"

#include "login/platform/PlatformConstants.h"

namespace zt {

namespace c = PlatformConstants;

namespace PlatformJson {

// The replace handler writes U+FFFD for invalid UTF-8. The default handler would throw, so one
// broken byte in a role name would stop the whole report.
std::string Write(const Json& json) { return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// Without the throw, a text such as [1] would pass as a record with every member at its start
// value, because find on a non-object returns end().
Json Read(const std::string& text) {
    Json json = Json::parse(text);
    if (!json.is_null() && !json.is_object()) throw nlohmann::json::type_error::create(302, "not an object", nullptr);
    return json;
}

// A key whose value is null counts as missing. Other kinds are not converted: the number 5 throws
// instead of giving "5".
void Take(const Json& json, const char* key, std::string& into) {
    if (auto it = json.find(key); it != json.end() && !it->is_null()) into = it->get<std::string>();
}

// A number in quotes is not converted: {"code":1} gives 1, while {"code":"1"} throws.
void Take(const Json& json, const char* key, int& into) {
    if (auto it = json.find(key); it != json.end() && !it->is_null()) into = it->get<int>();
}

void Take(const Json& json, const char* key, bool& into) {
    if (auto it = json.find(key); it != json.end() && !it->is_null()) into = it->get<bool>();
}

}  // namespace PlatformJson

using PlatformJson::Json;

JsonInit::JsonInit() : sdkVersion(c::ConstantTextA), platformName(c::Placeholder), osName(c::ConstantTextC) {}

std::string JsonInit::ToJson() const {
    return PlatformJson::Write(Json{{"gameId", gameId},         {"appId", appId},   {"sdkInitKey", sdkInitKey},
                                    {"sdkVersion", sdkVersion}, {"platformName", platformName},
                                    {"extra", extra},           {"osName", osName}});
}

LoginType::LoginType() : loginType(c::DefaultLoginType) {}

std::string LoginType::ToJson() const { return PlatformJson::Write(Json{{"loginType", loginType}}); }

// userName, roleName, serverName and vipLevel start empty instead of "0".
RoleJsonObj::RoleJsonObj()
    : roleId(c::Placeholder), roleLevel(c::Placeholder), serverId(c::Placeholder), extra(c::Placeholder),
      balance(c::Placeholder), createTime(c::Placeholder) {}

std::string RoleJsonObj::ToJson() const {
    return PlatformJson::Write(Json{{"userName", userName},   {"roleId", roleId},       {"roleName", roleName},
                                    {"roleLevel", roleLevel}, {"serverId", serverId},   {"serverName", serverName},
                                    {"extra", extra},         {"vipLevel", vipLevel},   {"balance", balance},
                                    {"createTime", createTime}});
}

CreateRoleJsonObj::CreateRoleJsonObj() : createTime(c::Placeholder) {}

std::string CreateRoleJsonObj::ToJson() const {
    return PlatformJson::Write(Json{{"userName", userName},
                                    {"roleId", roleId},
                                    {"roleName", roleName},
                                    {"serverId", serverId},
                                    {"serverName", serverName},
                                    {"createTime", createTime}});
}

std::string PaymentParam::ToJson() const {
    return PlatformJson::Write(Json{{"userName", userName},
                                    {"productId", productId},
                                    {"goodsId", goodsId},
                                    {"amount", amount},
                                    {"productDesc", productDesc},
                                    {"roleLevel", roleLevel}});
}

// product, serverId and amount go out as JSON numbers, whereas PaymentParam sends its amount as
// text.
std::string InternalPaymentParam::ToJson() const {
    return PlatformJson::Write(Json{
        {"product", product}, {"account", account}, {"serverId", serverId}, {"amount", amount}, {"chargeId", chargeId}});
}

std::string InviteInfoJson::ToJson() const { return PlatformJson::Write(Json{{"text", text}}); }

// The flags are taken whatever the code is, so the caller has to check code before using them.
void SDKInitFinishPlatfom::Read(const Json& json) {
    PlatformJson::Take(json, c::ReloginSuppressedKey, reloginSuppressed);
    PlatformJson::Take(json, "code", code);
    PlatformJson::Take(json, c::HasExitKey, hasExit);
    PlatformJson::Take(json, "hasUserCenter", hasUserCenter);
    PlatformJson::Take(json, "hasBBS", hasBBS);
}

void LoginFinishParam::Read(const Json& json) {
    PlatformJson::Take(json, "userId", userId);
    PlatformJson::Take(json, "token", token);
    PlatformJson::Take(json, "code", code);
}

}  // namespace zt
