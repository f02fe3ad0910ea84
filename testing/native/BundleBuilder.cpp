#include "testing/native/BundleBuilder.h"

#include <fstream>

#include "platform/ios/FileManager.h"

namespace zt::testing {

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

const std::vector<std::string>& BundleBuilder::TipKeys() {
    static const std::vector<std::string> keys{
        "rvsdk_login_successed", "rvsdk_account_not_exist", "rvsdk_password_error_please_input_again",
        "rvsdk_account_format_invalid", "rvsdk_retry", "rvsdk_json_null", "rvsdk_account_already_exist",
        "rvsdk_account_rule_limit", "rvsdk_phone_already_register", "rvsdk_phone_invalid",
        "rvsdk_phone_send_validcode_limit", "rvsdk_phone_bind_account_limit", "rvsdk_later_obtain_again",
        "rvsdk_validcode_error", "rvsdk_bind_account_successed", "rvsdk_request_lose_connect", "rvsdk_request_timeout",
        "rvsdk_request_connect_error", "rvsdk_unknown_error", "rvsdk_account_already_binded",
        "rvsdk_bind_phone_successed", "rvsdk_validcode_check_success", "rvsdk_reset_password_successed",
        "rvsdk_valid_timeout", "rvsdk_old_pwd_mistake", "rvsdk_anit_unbind_phone", "rvsdk_infomation_perfect",
        "rvsdk_already_anit", "rvsdk_anit_failed", "rvsdk_please_input_account", "rvsdk_please_input_password",
        "rvsdk_password_rule_limit", "rvsdk_input_account_of_findpwd", "rvsdk_account_unbind_phone"};
    return keys;
}

BundleBuilder::BundleBuilder(const NativeKeys& keys) : keys_(keys) {
    settings_["account.store.desKey"] = StoreDesKey;
    settings_["account.store.desIv"] = StoreDesIv;
    settings_["account.request.salt"] = "zt-salt-0012";
    settings_["account.forum.url"] = ForumUrl;
    settings_["account.terms.host"] = TermsHost;
    frames_["loginView_frame"] = "{{0, 0}, {320, 300}}";
    frames_["registView_frame"] = "{{0, 0}, {320, 340}}";
    frames_["findPasswordView_frame"] = "{{0, 0}, {320, 300}}";
}

BundleBuilder& BundleBuilder::AccountService(const std::string& baseUrl) {
    settings_["account.online.baseUrl"] = baseUrl;
    settings_["account.test.baseUrl"] = baseUrl;
    return *this;
}

BundleBuilder& BundleBuilder::Setting(const std::string& key, const std::string& value) {
    settings_[key] = value;
    return *this;
}

BundleBuilder& BundleBuilder::WithoutSetting(const std::string& key) {
    settings_.erase(key);
    return *this;
}

BundleBuilder& BundleBuilder::UxConfigLine(const std::string& line) {
    uxLines_.push_back(line);
    return *this;
}

BundleBuilder& BundleBuilder::WithoutResourceBundle() {
    resourceBundle_ = false;
    return *this;
}

BundleBuilder& BundleBuilder::Frame(const std::string& key, const std::string& frame) {
    frames_[key] = frame;
    return *this;
}

void BundleBuilder::Write() const {
    auto app = iOS::FileManager::applicationDirectory();
    std::string ux;
    for (const auto& line : uxLines_) ux += line + "\n";
    WriteFile(app / "ux_config.cfg", ux);
    std::string settings = "# generated for one test\n";
    for (const auto& [key, value] : settings_) settings += key + " = " + value + "\n";
    WriteFile(app / "native_settings.cfg", settings);
    if (!resourceBundle_) return;
    auto bundle = app / "RvSDKResource.bundle";
    WriteFile(bundle / "public_key.der", keys_.certificateDer);
    WriteFile(bundle / "rsa_public_key.pem", keys_.publicKeyPem);
    std::string frames;
    for (const auto& [key, frame] : frames_) frames += key + "=" + frame + "\n";
    WriteFile(bundle / "frame_config.cfg", frames);
    WriteFile(bundle / "frame_config_5_portrait.cfg", frames);
    std::string tips;
    for (const auto& key : TipKeys()) tips += "\"" + key + "\" = \"" + TipText(key) + "\";\n";
    WriteFile(bundle / "Base.lproj" / "RvTipsString.strings", tips);
    for (const char* image : {"rvsdk_account_close_enabled.png", "rvsdk_account_btn_bg_enabled.png",
                              "rvsdk_account_btn_bg_pressed.png", "rvsdk_dialog_bg.png",
                              "rvsdk_account_reg_cb_selected.png"})
        WriteFile(bundle / image, "png");
}

}  // namespace zt::testing
