#include "native/account/requests/RvEncrypt.h"

#include "native/account/core/RSATools.h"
#include "native/account/requests/DES3Util.h"
#include "native/sdk/common/NativeSettings.h"
#include "platform/engine/Debug.h"
#include "platform/ios/Base64.h"

namespace zt {

namespace {

// The store key and IV of the settings; nothing (and a line naming the key) when one is missing.
std::optional<std::pair<std::string, std::string>> StoreKey() {
    auto key = NativeSettings::Require(NativeSettings::AccountStoreDesKey);
    auto iv = key ? NativeSettings::Require(NativeSettings::AccountStoreDesIv) : std::nullopt;
    if (!key || !iv) return std::nullopt;
    return std::pair{*key, *iv};
}

}  // namespace

std::string RvEncrypt::encryptWithContent(const std::string& content) {
    auto tools = RSATools::init();
    if (!tools) return "";
    auto once = tools->encryptToString(content);
    if (!once) return "";
    return iOS::Base64::Encode(*once);
}

std::optional<std::string> RvEncrypt::decryptWithContent(const std::string& content) {
    return RSATools::decryptToString(content);
}

std::optional<std::string> RvEncrypt::DESEncryptWithContent(const std::optional<std::string>& content) {
    if (!content || content->empty()) return content;
    std::optional<std::string> result;
    if (auto store = StoreKey()) result = DES3Util::encryptUseDES_key(*content, store->first, store->second);
    if (!result || result->empty()) engine::Debug::Log("DES加密错误");
    return result;
}

std::optional<std::string> RvEncrypt::DESDecryptWithContent(const std::optional<std::string>& content) {
    if (!content || content->empty()) return content;
    std::optional<std::string> result;
    if (auto store = StoreKey()) result = DES3Util::decryptUseDES_key(*content, store->first, store->second);
    if (!result || result->empty()) engine::Debug::Log("DES解密错误  密文:" + *content);
    return result;
}

}  // namespace zt
