#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zt {

// The account SDK's switches and its reading of "ux_config.cfg". The eight
// switches live in the user defaults as texts ("true"/"false" or an
// address) that readers compare with "true"; they are fetched from the
// account service at each facade init and always end with a value: the
// service's when its last good reply named the switch, else the default.
class RvConfigManager {
public:
    struct Switch {
        const char* key;
        // The default text; the two addresses come from the native settings.
        std::string defaultValue;
    };

    static constexpr const char* ForumUrl = "center.forum.url";
    static constexpr const char* FloatingBarEnable = "floating.bar.enable";
    static constexpr const char* FloatingBarForumEnable = "floating.bar.forum.enable";
    static constexpr const char* ServiceProtocolUrl = "fenmoor.service.protocol.url";
    static constexpr const char* RandomUserPaymentEnable = "randomUser.payment.enable";
    static constexpr const char* CertificationViewEnable = "certification.view.enable";
    static constexpr const char* DiscertificationPaymentEnable = "discertification.payment.enable";
    static constexpr const char* NoticeViewEnable = "notice.view.enable";
    static constexpr double TimeoutSeconds = 30.0;

    static RvConfigManager& defaultManager();

    // Sends the "getSDKConfig" GET and returns; the reply is read on the main queue.
    void getConfigWithGameId(const std::string& gameId);
    // All eight switches have a value in the user defaults.
    bool checkLocalConfig() const;
    // Writes all eight defaults, over present values.
    void saveCustomConfig() const;
    std::optional<std::string> UxSDKGetConfigWithKey(const std::string& key) const;

    // The eight switches in order, with their defaults.
    static std::vector<Switch> Switches();
    // The user default of a switch equals "true".
    static bool IsOn(const char* key);
    // The lower-case hex MD5 of the value followed by the request salt of
    // the settings; nothing (and one line naming the setting) without a salt.
    static std::optional<std::string> RequestKey(const std::string& value);

private:
    void EnsureDefaults() const;
    void ReadReply(long status, const std::string& body) const;
};

}  // namespace zt
