#include "native/account/core/RSATools.h"

#include "native/sdk/common/BundleHelper.h"
#include "platform/engine/Debug.h"
#include "platform/ios/Base64.h"

namespace zt {

std::optional<RSATools> RSATools::init() {
    auto bundle = BundleHelper::resourceBundle("RvSDKResource");
    std::string path = bundle ? bundle->pathForResource("public_key", "der") : std::string();
    if (path.empty()) {
        engine::Debug::Log("Can not find pub.der");
        return std::nullopt;
    }
    auto der = Rvxtension::data(*bundle, "public_key.der");
    if (!der || der->empty()) {
        engine::Debug::Log("Can not read from pub.der");
        return std::nullopt;
    }
    auto key = iOS::RsaKey::PublicFromCertificateDER(*der);
    if (!key) {
        engine::Debug::Log("Can not read certificate from pub.der");
        return std::nullopt;
    }
    return RSATools(std::move(*key));
}

std::optional<std::string> RSATools::encryptWithData(const std::string& data) const {
    if (data.size() > maxPlainLen()) {
        engine::Debug::Log("content(" + std::to_string(data.size()) + ") is too long, must < " +
                           std::to_string(maxPlainLen()));
        return std::nullopt;
    }
    auto cipher = key_.EncryptPKCS1v15(data);
    if (!cipher) {
        engine::Debug::Log("SecKeyEncrypt fail. Error Code: -1");
        return std::nullopt;
    }
    return cipher;
}

std::optional<std::string> RSATools::encryptToString(const std::string& content) const {
    auto cipher = encryptWithString(content);
    if (!cipher) return std::nullopt;
    return base64forData(*cipher);
}

std::string RSATools::base64forData(const std::string& data) { return iOS::Base64::Encode(data); }

std::optional<std::string> RSATools::decryptToString(const std::optional<std::string>& content) {
    if (!content) {
        engine::Debug::Log("decryptToString ---- 明文为空");
        return std::nullopt;
    }
    auto bundle = BundleHelper::resourceBundle("RvSDKResource");
    auto pem = bundle ? Rvxtension::data(*bundle, "rsa_public_key.pem") : std::nullopt;
    if (!pem) {
        engine::Debug::Log("Open Failed!! The Pub_Key File :rsa_public_key.pem!\n");
        return std::nullopt;
    }
    auto key = iOS::RsaKey::PublicFromPEM(*pem);
    if (!key) {
        engine::Debug::Log("Pub_Key Read Failure!!");
        return std::nullopt;
    }
    auto bytes = iOS::Base64::Decode(*content);
    std::optional<std::string> plain;
    if (bytes && static_cast<int>(bytes->size()) == key->blockSize()) plain = key->PublicDecryptPKCS1v15(*bytes);
    if (!plain) {
        engine::Debug::Log("Decrypt Failed!!");
        return std::nullopt;
    }
    return plain;
}

}  // namespace zt
