#pragma once

#include <openssl/evp.h>

#include <cstdio>
#include <string>
#include <string_view>

// What the client and the login server must agree on, shared with the
// loopback game server of testing/.
namespace zt::LoginConstants {

// The login request's password field is the lower-case hexadecimal MD5 of
// this join of user name and password (UTF-8).
constexpr const char* DigestSeparator = ":zt:";
inline std::string DigestInput(std::string_view user, std::string_view password) {
    std::string text(user);
    text += DigestSeparator;
    text += password;
    return text;
}
// Empty when the hash cannot be made.
inline std::string PasswordDigest(std::string_view user, std::string_view password) {
    const std::string input = DigestInput(user, password);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(input.data(), input.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    std::string hex;
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

// Account names: letters, digits and . _ @ -, 1 to 64 characters.
constexpr const char* AccountNamePattern = R"(^[A-Za-z0-9._@-]{1,64}$)";

// The client type and the gateway of the sign-in request.
constexpr int ClientType = 1;

// Key-value store entries.
constexpr const char* AccountListKey = "LoginAccountList";
constexpr const char* LastAccountKey = "LoginLastAccount";
constexpr const char* LastPasswordKey = "LoginLastPassword";
constexpr const char* LastLoginAddrKey = "LoginLastAddr";
constexpr const char* LastShardIdKey = "LoginLastShardId";
constexpr const char* LastServerIdKey = "LoginLastServerId";
constexpr const char* DefaultServerIdKey = "LoginDefaultServerId";

// The key text that obscures remembered passwords: a setting (this
// environment variable), outside the saved data; this default otherwise.
constexpr const char* PasswordKeySetting = "ZT_ACCOUNT_KEY";
constexpr const char* DefaultPasswordKey = "zt#acct1";

// The login server's own codes.
constexpr int QueueCode = -11428;
constexpr int DialogCode = -11459;

// The demo's account.
constexpr const char* DemoAccount = "demo";
constexpr const char* DemoPassword = "demo-pass";
constexpr const char* DemoRoleName = "Roamer";
// The demo's second player, who comes into view after entering the world
// and joins the team the demo creates.
constexpr int DemoPartnerRoleId = 90500;
constexpr int DemoPartnerEntityId = 6500;
constexpr const char* DemoPartnerName = "Companion";

}  // namespace zt::LoginConstants
