#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "testing/native/NativeKeys.h"

namespace zt::testing {

// Writes the application package of the native side into the data root's
// app/ folder: "ux_config.cfg", the settings file "native_settings.cfg" and
// "RvSDKResource.bundle" with the service's public key (certificate DER and
// PEM), the frame files and the "RvTipsString" table (each tip's text is
// TipText(key)).
//   BundleBuilder().AccountService(fake.BaseUrl()).Write();
class BundleBuilder {
public:
    explicit BundleBuilder(const NativeKeys& keys = NativeKeys::ForRun());

    // Both the online and the test base of the account service.
    BundleBuilder& AccountService(const std::string& baseUrl);
    BundleBuilder& Setting(const std::string& key, const std::string& value);
    BundleBuilder& WithoutSetting(const std::string& key);
    BundleBuilder& UxConfigLine(const std::string& line);
    BundleBuilder& WithoutResourceBundle();
    BundleBuilder& Frame(const std::string& key, const std::string& frame);

    void Write() const;

    static std::string TipText(const std::string& key) { return "TIP(" + key + ")"; }
    static const std::vector<std::string>& TipKeys();
    static constexpr const char* StoreDesKey = "zt-store-k1";
    static constexpr const char* StoreDesIv = "zt-iv-08";
    static constexpr const char* RequestSalt = "zt-salt-0012";
    static constexpr const char* ForumUrl = "https://forum.example.test/";
    static constexpr const char* TermsHost = "https://terms.example.test";

private:
    const NativeKeys& keys_;
    std::map<std::string, std::string> settings_;
    std::vector<std::string> uxLines_;
    std::map<std::string, std::string> frames_;
    bool resourceBundle_ = true;
};

}  // namespace zt::testing
