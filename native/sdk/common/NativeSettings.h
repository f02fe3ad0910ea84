#pragma once

#include <optional>
#include <string>

namespace zt {

// The deployment's addresses and secrets, one key=value file of the
// application package ("native_settings.cfg"): nothing of them lives in the
// code. Lines split at the first "="; blanks at both ends and a CR are
// trimmed; "#" starts a comment line. A missing key makes `Require` log one
// line naming the key (never a value) and answer nothing.
class NativeSettings {
public:
    static constexpr const char* FileName = "native_settings";

    // The account service's bases (each ends with "/").
    static constexpr const char* AccountOnlineBaseUrl = "account.online.baseUrl";
    static constexpr const char* AccountTestBaseUrl = "account.test.baseUrl";
    // The 12-character salt of the account requests that carry a check key.
    static constexpr const char* AccountRequestSalt = "account.request.salt";
    // The store cipher of saved passwords: key (its first 8 bytes) and 8-byte IV.
    static constexpr const char* AccountStoreDesKey = "account.store.desKey";
    static constexpr const char* AccountStoreDesIv = "account.store.desIv";
    // The defaults of the forum switch (an address) and the host of the
    // service terms page.
    static constexpr const char* ForumUrl = "account.forum.url";
    static constexpr const char* TermsHost = "account.terms.host";

    // Event tracking: the 16-character key shared with the statistics
    // service, and the service's base (ends with "/").
    static constexpr const char* TrackingKey = "tracking.key";
    static constexpr const char* StatisticsBaseUrl = "tracking.statistics.baseUrl";
    // The payment service's RSA public key (Base64 SubjectPublicKeyInfo, with
    // or without PEM marker lines) that seals the pre-order's signature.
    static constexpr const char* PaymentPublicKey = "payment.publicKey";

    static std::optional<std::string> Get(const std::string& key);
    static std::optional<std::string> Require(const std::string& key);
};

}  // namespace zt
