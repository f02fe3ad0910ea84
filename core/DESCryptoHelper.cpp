/*
 * Runs DES-CBC through OpenSSL's EVP interface and keeps a key text for callers that do not pass
 * their own. Encrypt and Decrypt go through Run, which copies the stored key and hands it to
 * Transform; DES calls Transform directly with a key from its own store. The cipher object is
 * fetched once and shared, while each Transform call has its own cipher context. A missing key is
 * reported as a return code, but failures in Transform are thrown and pass through Run.
 */
#include "core/DESCryptoHelper.h"

#include <memory>
#include <mutex>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {

// Local to this file, so it is separate from the store of the same name in DES.cpp: setting one
// key leaves the other as it was.
struct KeyStore {
    std::mutex mutex;
    std::string key;
};

KeyStore& Keys() {
    static KeyStore store;
    static const bool registered = [] {
        // After a reset, Encrypt and Decrypt return NoKey until SetKeyValue or GenerateKey is
        // called again.
        engine::StaticState::AddResetHook([] {
            std::lock_guard lock(Keys().mutex);
            Keys().key.clear();
        });
        return true;
    }();
    (void)registered;
    return store;
}

std::string OpenSslError() {
    // Takes the oldest entry of this thread's error queue; the rest is then dropped so that it
    // cannot be reported as the cause of a later failure.
    unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return "unknown error";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

// OpenSSL 3 keeps single DES in its legacy provider. It is loaded into a
// library context of our own, so the rest of the process keeps the default
// provider set.
const EVP_CIPHER* DesCbc() {
    // The initialiser runs once, even when threads race for the first call, and its result is
    // kept. That includes nullptr: a failed load is not retried, and later Transform calls throw.
    static const EVP_CIPHER* cipher = [] () -> const EVP_CIPHER* {
        OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
        if (!context) return nullptr;
        OSSL_PROVIDER* legacy = OSSL_PROVIDER_load(context, "legacy");
        // Loading any provider explicitly stops a context from loading the default one by itself,
        // so both are named.
        OSSL_PROVIDER* base = OSSL_PROVIDER_load(context, "default");
        EVP_CIPHER* fetched = legacy && base ? EVP_CIPHER_fetch(context, "DES-CBC", nullptr) : nullptr;
        if (!fetched) {
            engine::Debug::LogError("DES-CBC is not available: OpenSSL's legacy provider could not be loaded (" +
                                    OpenSslError() + ")");
            return nullptr;
        }
        return fetched;  // kept, with its context, for the life of the process
    }();
    return cipher;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

}  // namespace

std::string DESCryptoHelper::get_KeyValue() {
    std::lock_guard lock(Keys().mutex);
    return Keys().key;
}

void DESCryptoHelper::SetKeyValue(std::string key) {
    std::lock_guard lock(Keys().mutex);
    Keys().key = std::move(key);
}

std::vector<std::uint8_t> DESCryptoHelper::Transform(bool encrypt, std::span<const std::uint8_t> key,
                                                     std::span<const std::uint8_t> input) {
    // Must come before the cipher setup, which gets bare pointers and reads 8 bytes from them
    // whatever the span's length.
    if (key.size() != 8) throw CryptographicException("Specified key is not a valid size for this algorithm.");
    const EVP_CIPHER* cipher = DesCbc();
    if (!cipher) throw CryptographicException("DES-CBC is not available: OpenSSL's legacy provider is missing");
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // The last argument picks the direction for the Update and Final calls below. PKCS padding is
    // EVP's default, so nothing has to turn it on.
    if (!context ||
        EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), key.data(), encrypt ? 1 : 0) != 1)
        throw CryptographicException("DES setup failed: " + OpenSslError());
    // EVP takes the length as an int; the margin of 16 keeps the output counts in range as well.
    if (input.size() > static_cast<std::size_t>(INT32_MAX - 16)) throw CryptographicException("input too large");
    // Padding adds 1 to 8 bytes, so one extra block is enough: 5 bytes become 8, and 8 become 16.
    std::vector<std::uint8_t> output(input.size() + 8);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        throw CryptographicException("DES failed: " + OpenSslError());
    int last = 0;
    // Writes behind what Update produced. Encrypting 11 bytes gives 8 from Update and 8 here, so
    // the 19-byte buffer is cut to 16. Decrypting those 16 gives 8, then 3 once the padding is
    // checked and removed.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        // The message does not use the queue, so it is emptied here; otherwise the entry would
        // turn up in a later OpenSslError.
        ERR_clear_error();
        throw CryptographicException(encrypt ? "DES failed" : "Bad PKCS7 padding. Invalid length or padding.");
    }
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

namespace {

int Run(bool encrypt, std::span<const std::uint8_t> input, std::optional<std::vector<std::uint8_t>>& result) {
    // Cleared first, so neither NoKey nor an exception leaves an earlier result with the caller.
    result.reset();
    std::string key = DESCryptoHelper::get_KeyValue();
    // Only an empty key gives NoKey; a key of 5 bytes goes on to Transform and throws.
    if (key.empty()) return DESCryptoHelper::NoKey;
    // A view into the local copy, which must outlive the Transform call. The store's lock is
    // already released by then.
    auto keyBytes = std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(key.data()), key.size());
    result = DESCryptoHelper::Transform(encrypt, keyBytes, input);
    return DESCryptoHelper::Success;
}

}  // namespace

int DESCryptoHelper::Encrypt(std::span<const std::uint8_t> input, std::optional<std::vector<std::uint8_t>>& result) {
    return Run(true, input, result);
}

int DESCryptoHelper::Decrypt(std::span<const std::uint8_t> input, std::optional<std::vector<std::uint8_t>>& result) {
    return Run(false, input, result);
}

void DESCryptoHelper::GenerateKey() {
    unsigned char bytes[8];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw CryptographicException("no random bytes: " + OpenSslError());
    std::string key;
    // Each random byte gives exactly one character, so the text has the 8 bytes Transform demands:
    // 0x41 stays "A", 0xC3 becomes "?".
    for (unsigned char byte : bytes) key += byte < 0x80 ? static_cast<char>(byte) : '?';
    SetKeyValue(std::move(key));
}

}  // namespace zt
