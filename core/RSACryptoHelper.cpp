/*
 * Keeps an RSA key pair as XML text and encrypts or decrypts with it through OpenSSL. The texts
 * live in one mutex-guarded store that a static-state reset hook empties. Encrypt and Decrypt copy
 * the text they need, then Apply parses it with LoadKey, runs the operation and frees the parsed
 * key; no parsed key is kept, so a newly set text counts from the next call. GenerateKey goes the
 * other way, through ToXml. The setters store text unread, so a malformed key shows up only as
 * Failed when it is used.
 */
#include "core/RSACryptoHelper.h"

#include <memory>
#include <mutex>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>
#include <pugixml.hpp>

#include "core/Base64.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {

struct KeyStore {
    std::mutex mutex;
    std::string publicKey;
    std::string privateKey;
};

KeyStore& Keys() {
    static KeyStore store;
    // A static initialiser runs once, so however often Keys is called only one reset hook is
    // registered.
    static const bool registered = [] {
        engine::StaticState::AddResetHook([] {
            std::lock_guard lock(Keys().mutex);
            Keys().publicKey.clear();
            Keys().privateKey.clear();
        });
        return true;
    }();
    (void)registered;
    return store;
}

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;
using Number = std::unique_ptr<BIGNUM, decltype(&BN_free)>;
using ParamBuilder = std::unique_ptr<OSSL_PARAM_BLD, decltype(&OSSL_PARAM_BLD_free)>;
using Params = std::unique_ptr<OSSL_PARAM, decltype(&OSSL_PARAM_free)>;

struct Part {
    const char* element;
    const char* param;
};

// XML element names paired with OpenSSL's parameter names. LoadKey and ToXml share the private
// table, so reading and writing stay in step.
constexpr Part PublicParts[] = {{"Modulus", OSSL_PKEY_PARAM_RSA_N}, {"Exponent", OSSL_PKEY_PARAM_RSA_E}};
constexpr Part PrivateParts[] = {{"P", OSSL_PKEY_PARAM_RSA_FACTOR1},       {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2},
                                 {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1},    {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2},
                                 {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1}, {"D", OSSL_PKEY_PARAM_RSA_D}};

Number ReadNumber(const pugi::xml_node& root, const char* element) {
    pugi::xml_node node = root.child(element);
    std::vector<std::uint8_t> bytes;
    // A missing element, bad Base64 and an empty value all give null, which makes LoadKey refuse
    // the whole key.
    if (!node || !Base64::TryDecode(node.text().get(), bytes) || bytes.empty()) return {nullptr, &BN_free};
    return {BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr), &BN_free};
}

// The key in the XML text, or null when it is unreadable or lacks a part.
Key LoadKey(const std::string& xml, bool withPrivate) {
    Key none(nullptr, &EVP_PKEY_free);
    if (xml.size() > RSACryptoHelper::MaxKeyText) return none;
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return none;
    pugi::xml_node root = document.child("RSAKeyValue");
    if (!root) return none;

    ParamBuilder builder(OSSL_PARAM_BLD_new(), &OSSL_PARAM_BLD_free);
    if (!builder) return none;
    // The builder keeps only pointers to the pushed numbers, so they must live until
    // OSSL_PARAM_BLD_to_param has copied them.
    std::vector<Number> numbers;
    auto add = [&](const Part& part) {
        Number number = ReadNumber(root, part.element);
        if (!number || OSSL_PARAM_BLD_push_BN(builder.get(), part.param, number.get()) != 1) return false;
        numbers.push_back(std::move(number));
        return true;
    };
    for (const Part& part : PublicParts)
        if (!add(part)) return none;
    // Encryption needs only modulus and exponent, so a private key text works there too; its other
    // elements are not read.
    if (withPrivate)
        for (const Part& part : PrivateParts)
            if (!add(part)) return none;
    Params params(OSSL_PARAM_BLD_to_param(builder.get()), &OSSL_PARAM_free);
    KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), &EVP_PKEY_CTX_free);
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) != 1) return none;
    EVP_PKEY* key = nullptr;
    if (EVP_PKEY_fromdata(context.get(), &key, withPrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY, params.get()) != 1)
        return none;
    return Key(key, &EVP_PKEY_free);
}

// Big-endian bytes, left-padded to `width` as the managed key exporter writes
// them (D to the modulus' length, the CRT parts to half of it).
std::string WriteNumber(const EVP_PKEY* key, const char* param, int width) {
    // Starting from null makes OpenSSL allocate the number, which is then ours to free.
    BIGNUM* raw = nullptr;
    if (EVP_PKEY_get_bn_param(key, param, &raw) != 1) return {};
    Number number(raw, &BN_free);
    int size = BN_num_bytes(number.get());
    // A width of 0 gives the shortest form. With a 1024-bit key D is padded to 128 bytes, so a
    // value of 127 bytes gets one leading zero.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max(size, width)));
    if (BN_bn2binpad(number.get(), bytes.data(), static_cast<int>(bytes.size())) < 0) return {};
    return Base64::Encode(bytes);
}

std::string ToXml(const EVP_PKEY* key, bool withPrivate) {
    int modulusBytes = EVP_PKEY_get_size(key);
    std::string xml = "<RSAKeyValue>";
    // Base64 has no characters that XML must escape, so the values go in as they are.
    auto element = [&](const char* name, const std::string& value) {
        xml += std::string("<") + name + ">" + value + "</" + name + ">";
    };
    element("Modulus", WriteNumber(key, OSSL_PKEY_PARAM_RSA_N, 0));
    element("Exponent", WriteNumber(key, OSSL_PKEY_PARAM_RSA_E, 0));
    if (withPrivate) {
        int half = (modulusBytes + 1) / 2;
        for (const Part& part : PrivateParts)
            element(part.element, WriteNumber(key, part.param, std::string_view(part.element) == "D" ? modulusBytes : half));
    }
    return xml + "</RSAKeyValue>";
}

int Apply(bool encrypt, const std::string& xml, std::span<const std::uint8_t> input,
          std::optional<std::vector<std::uint8_t>>& result) {
    Key key = LoadKey(xml, !encrypt);
    if (!key) return RSACryptoHelper::Failed;
    KeyContext context(EVP_PKEY_CTX_new(key.get(), nullptr), &EVP_PKEY_CTX_free);
    if (!context) return RSACryptoHelper::Failed;
    int ready = encrypt ? EVP_PKEY_encrypt_init(context.get()) : EVP_PKEY_decrypt_init(context.get());
    if (ready != 1 || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1)
        return RSACryptoHelper::Failed;
    std::size_t length = 0;
    auto run = [&](unsigned char* out, std::size_t* outLength) {
        return encrypt ? EVP_PKEY_encrypt(context.get(), out, outLength, input.data(), input.size())
                       : EVP_PKEY_decrypt(context.get(), out, outLength, input.data(), input.size());
    };
    // The first run, without a buffer, only asks for an upper bound; the second sets the real
    // length. Decrypting to a 5-byte message with a 1024-bit key reserves 128 bytes, later cut to
    // 5.
    if (run(nullptr, &length) != 1) return RSACryptoHelper::Failed;
    std::vector<std::uint8_t> output(length);
    if (run(output.data(), &length) != 1) return RSACryptoHelper::Failed;
    output.resize(length);
    // Filled only on success, so a failed call leaves the nullopt set by Encrypt or Decrypt.
    result = std::move(output);
    return RSACryptoHelper::Success;
}

}  // namespace

// Returns a copy, so the lock is not held while a caller works with the key.
std::string RSACryptoHelper::get_PublicKey() {
    std::lock_guard lock(Keys().mutex);
    return Keys().publicKey;
}

std::string RSACryptoHelper::get_PrivateKey() {
    std::lock_guard lock(Keys().mutex);
    return Keys().privateKey;
}

void RSACryptoHelper::SetPublicKey(std::string xml) {
    std::lock_guard lock(Keys().mutex);
    Keys().publicKey = std::move(xml);
}

void RSACryptoHelper::SetPrivateKey(std::string xml) {
    std::lock_guard lock(Keys().mutex);
    Keys().privateKey = std::move(xml);
}

int RSACryptoHelper::Encrypt(std::span<const std::uint8_t> input, std::optional<std::vector<std::uint8_t>>& result) {
    result.reset();
    std::string key = get_PublicKey();
    if (key.empty()) return Failed;
    int status = Apply(true, key, input, result);
    // OpenSSL's error queue belongs to the thread; clearing it keeps a failure here from being
    // reported by later, unrelated OpenSSL code.
    ERR_clear_error();
    return status;
}

int RSACryptoHelper::Decrypt(std::span<const std::uint8_t> input, std::optional<std::vector<std::uint8_t>>& result) {
    result.reset();
    std::string key = get_PrivateKey();
    if (key.empty()) return NoPrivateKey;
    int status = Apply(false, key, input, result);
    ERR_clear_error();
    return status;
}

int RSACryptoHelper::GenerateKey() {
    // Both texts go first, so a failed generation leaves no key rather than the old pair.
    SetPublicKey({});
    SetPrivateKey({});
    // The variadic call reads the bit count as a size_t, so a plain int would not match.
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<std::size_t>(1024)), &EVP_PKEY_free);
    if (!key) {
        ERR_clear_error();
        return GenerateFailed;
    }
    std::string privateXml = ToXml(key.get(), true);
    std::string publicXml = ToXml(key.get(), false);
    SetPrivateKey(std::move(privateXml));
    SetPublicKey(std::move(publicXml));
    return Success;
}

}  // namespace zt
