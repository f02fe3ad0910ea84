#include "native/sdk/common/RvEncryptHelper.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "native/sdk/common/TextValues.h"
#include "platform/engine/Debug.h"
#include "platform/ios/Base64.h"

namespace zt {

namespace {

std::string Block16(std::string_view text) {
    std::string block(16, '\0');
    block.replace(0, std::min<std::size_t>(text.size(), 16), text.substr(0, 16));
    return block;
}

// The key text without its marker lines (when both are there) and without
// blanks, tabs and line breaks, decoded leniently.
std::optional<std::string> KeyBytes(const std::string& text, const std::string& begin, const std::string& end) {
    std::string body = text;
    std::size_t first = text.find(begin);
    std::size_t last = text.find(end);
    if (first != std::string::npos && last != std::string::npos && last >= first + begin.size())
        body = text.substr(first + begin.size(), last - first - begin.size());
    std::string compact;
    for (char c : body)
        if (c != '\r' && c != '\n' && c != '\t' && c != ' ') compact += c;
    return iOS::Base64::Decode(compact, true);
}

std::string Pem(const std::string& der, const char* label) {
    std::string base64 = iOS::Base64::Encode(der);
    std::string pem = std::string("-----BEGIN ") + label + "-----\n";
    for (std::size_t i = 0; i < base64.size(); i += 64) pem += base64.substr(i, 64) + "\n";
    return pem + "-----END " + label + "-----\n";
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// DER AlgorithmIdentifier of rsaEncryption with NULL parameters.
constexpr unsigned char RsaEncryptionId[15] = {0x30, 0x0d, 0x06, 0x09, 0x2a, 0x86, 0x48, 0x86,
                                               0xf7, 0x0d, 0x01, 0x01, 0x01, 0x05, 0x00};

}  // namespace

std::optional<std::string> AESEncryptor::AES128Encrypt_withKey_andGIv(std::string_view text, std::string_view key,
                                                                      std::string_view iv) {
    std::string plain(text);
    plain.append(16 - plain.size() % 16, '\0');
    auto cipher = iOS::Crypto::Aes128Cbc(iOS::Crypto::Operation::Encrypt, Block16(key), Block16(iv), plain);
    if (!cipher) return std::nullopt;
    return iOS::Base64::Encode(*cipher);
}

std::optional<std::string> AESEncryptor::AES128Decrypt_withKey_andGIv(std::string_view base64, std::string_view key,
                                                                      std::string_view iv) {
    auto bytes = iOS::Base64::Decode(base64);
    if (!bytes) return std::nullopt;
    auto plain = iOS::Crypto::Aes128Cbc(iOS::Crypto::Operation::Decrypt, Block16(key), Block16(iv), *bytes);
    if (!plain || !TextValues::isValidUtf8(*plain)) return std::nullopt;
    return plain;
}

std::optional<std::string> RSAEncryptor::stripPublicKeyHeader(std::string_view der) {
    const std::size_t n = der.size();
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(der[i]); };
    if (n < 2 || at(0) != 0x30) return std::nullopt;
    std::size_t i = at(1) > 0x80 ? static_cast<std::size_t>(at(1)) - 126 : 2;
    if (i + 17 > n) return std::nullopt;
    for (std::size_t k = 0; k < 15; ++k)
        if (at(i + k) != RsaEncryptionId[k]) return std::nullopt;
    if (at(i + 15) != 0x03) return std::nullopt;
    unsigned char c = at(i + 16);
    std::size_t j = c < 0x81 ? i + 17 : i + 16 + (c - 0x80) + 1;
    if (j >= n || at(j) != 0) return std::nullopt;
    return std::string(der.substr(j + 1));
}

std::optional<std::string> RSAEncryptor::stripPrivateKeyHeader(std::string_view der) {
    const std::size_t n = der.size();
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(der[i]); };
    if (n < 24 || at(22) != 0x04) return std::nullopt;
    unsigned char c = at(23);
    std::size_t start = 24;
    std::size_t length = c;
    if (c >= 0x80) {
        std::size_t m = c & 0x7f;
        start = 24 + m;
        if (m > sizeof(std::size_t) || n < start) return std::nullopt;
        length = 0;
        for (std::size_t k = 0; k < m; ++k) length = (length << 8) | at(24 + k);
    }
    if (length > n - start) return std::nullopt;
    return std::string(der.substr(start, length));
}

RSAEncryptor::KeyRef RSAEncryptor::addPublicKey(const std::string& key) {
    auto der = KeyBytes(key, "-----BEGIN PUBLIC KEY-----", "-----END PUBLIC KEY-----");
    if (!der || !stripPublicKeyHeader(*der)) return std::nullopt;
    return iOS::RsaKey::PublicFromPEM(Pem(*der, "PUBLIC KEY"));
}

RSAEncryptor::KeyRef RSAEncryptor::addPrivateKey(const std::string& key) {
    auto der = KeyBytes(key, "-----BEGIN RSA PRIVATE KEY-----", "-----END RSA PRIVATE KEY-----");
    if (!der) return std::nullopt;
    auto inner = stripPrivateKeyHeader(*der);
    if (!inner) return std::nullopt;
    return iOS::RsaKey::PrivateFromDER(*inner);
}

std::optional<std::string> RSAEncryptor::encryptData_withKeyRef(std::string_view data, KeyRef key) {
    if (!key) return std::nullopt;
    const std::size_t k = static_cast<std::size_t>(key->blockSize());
    if (k <= 11) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < data.size(); i += k - 11) {
        auto block = key->EncryptPKCS1v15(data.substr(i, k - 11));
        if (!block) {
            engine::Debug::Log("SecKeyEncrypt fail. Error Code: -50");
            return std::nullopt;
        }
        out += *block;
    }
    return out;
}

std::optional<std::string> RSAEncryptor::decryptData_withKeyRef(std::string_view data, KeyRef key) {
    if (!key) return std::nullopt;
    const std::size_t k = static_cast<std::size_t>(key->blockSize());
    std::string out;
    for (std::size_t i = 0; i < data.size(); i += k) {
        auto block = key->DecryptRaw(data.substr(i, k));
        if (!block) {
            engine::Debug::Log("SecKeyEncrypt fail. Error Code: -50");
            return std::nullopt;
        }
        // The platform's unpadded decryption gives the number without its
        // leading zero bytes, so "00 02 pad 00 text" reads as "02 pad 00 text".
        block->erase(0, block->find_first_not_of('\0'));
        std::size_t first = block->find('\0');
        if (first == std::string::npos) {
            out += *block;
            continue;
        }
        std::size_t next = block->find('\0', first + 1);
        out += block->substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
    }
    return out;
}

std::optional<std::string> RSAEncryptor::encryptData_publicKey(const std::optional<std::string>& data,
                                                               const std::optional<std::string>& publicKey) {
    if (!data || !publicKey) return std::nullopt;
    auto key = addPublicKey(*publicKey);
    if (!key) return std::nullopt;
    return encryptData_withKeyRef(*data, std::move(key));
}

std::optional<std::string> RSAEncryptor::encryptString_publicKey(const std::optional<std::string>& text,
                                                                 const std::optional<std::string>& publicKey) {
    auto cipher = encryptData_publicKey(text, publicKey);
    if (!cipher) return std::nullopt;
    return iOS::Base64::Encode(*cipher);
}

std::optional<std::string> RSAEncryptor::decryptData_privateKey(const std::optional<std::string>& data,
                                                                const std::optional<std::string>& privateKey) {
    if (!data || !privateKey) return std::nullopt;
    auto key = addPrivateKey(*privateKey);
    if (!key) return std::nullopt;
    return decryptData_withKeyRef(*data, std::move(key));
}

std::optional<std::string> RSAEncryptor::decryptString_privateKey(const std::optional<std::string>& base64,
                                                                  const std::optional<std::string>& privateKey) {
    if (!base64) return std::nullopt;
    auto bytes = iOS::Base64::Decode(*base64, true);
    if (!bytes) return std::nullopt;
    return decryptData_privateKey(*bytes, privateKey);
}

RSAEncryptor::KeyRef RSAEncryptor::getPublicKeyRefWithContentsOfFile(const std::string& certificatePath) {
    auto der = ReadFile(certificatePath);
    if (!der) return std::nullopt;
    return iOS::RsaKey::PublicFromCertificateDER(*der);
}

std::optional<std::string> RSAEncryptor::encryptString_publicKeyRef(const std::string& text, KeyRef key) {
    auto cipher = encryptData_withKeyRef(text, std::move(key));
    if (!cipher) return std::nullopt;
    return iOS::Base64::Encode(*cipher);
}

std::optional<std::string> RSAEncryptor::encryptString_publicKeyWithContentsOfFile(const std::string& text,
                                                                                   const std::string& certificatePath) {
    return encryptString_publicKeyRef(text, getPublicKeyRefWithContentsOfFile(certificatePath));
}

RSAEncryptor::KeyRef RSAEncryptor::getPrivateKeyRefWithContentsOfFile_password(
    const std::string& p12Path, const std::optional<std::string>& password) {
    auto p12 = ReadFile(p12Path);
    if (!p12) return std::nullopt;
    return iOS::RsaKey::PrivateFromPKCS12(*p12, password.value_or(""));
}

std::optional<std::string> RSAEncryptor::decryptString_privateKeyRef(const std::string& base64, KeyRef key) {
    auto bytes = iOS::Base64::Decode(base64, true);
    if (!bytes) return std::nullopt;
    return decryptData_withKeyRef(*bytes, std::move(key));
}

std::optional<std::string> RSAEncryptor::decryptString_privateKeyWithContentsOfFile_password(
    const std::string& base64, const std::string& p12Path, const std::optional<std::string>& password) {
    return decryptString_privateKeyRef(base64, getPrivateKeyRefWithContentsOfFile_password(p12Path, password));
}

}  // namespace zt
