/*
 * Encrypts and decrypts short texts with a key text held in one process-wide store behind a mutex.
 * Encryption takes the key bytes from KeyBytes, runs DESCryptoHelper::Transform and encodes the
 * result as Base64; decryption goes the other way. The Try forms turn exceptions into nullopt, and
 * the older forms are thin wrappers over them. A key must be set before either direction can
 * succeed.
 */
#include "core/DES.h"

#include <mutex>
#include <vector>

#include "core/Base64.h"
#include "core/DESCryptoHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "platform/runtime/Utf16.h"

namespace zt {

namespace {

struct KeyStore {
    std::mutex mutex;
    std::string key;
};

KeyStore& Keys() {
    static KeyStore store;
    static const bool registered = [] {
        // Added once, on the first Keys() call. After a reset the key is empty, so SetDesKey has
        // to run again.
        engine::StaticState::AddResetHook([] {
            std::lock_guard lock(Keys().mutex);
            Keys().key.clear();
        });
        return true;
    }();
    (void)registered;
    return store;
}

// The key's first 8 characters as UTF-8; throws when there are fewer.
std::string KeyBytes() {
    // Works on a copy, so a concurrent SetDesKey cannot change the key between the length check
    // and the cut.
    std::string key = DES::desKey();
    if (runtime::Utf16::Length(key) < 8) throw CryptographicException("the DES key text is shorter than 8 characters");
    // Eight characters are eight bytes only in ASCII: seven letters and one "é" make 9 bytes,
    // which Transform refuses.
    return runtime::Utf16::Substring(key, 0, 8);
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string DES::desKey() {
    std::lock_guard lock(Keys().mutex);
    return Keys().key;
}

void DES::SetDesKey(std::string key) {
    std::lock_guard lock(Keys().mutex);
    Keys().key = std::move(key);
}

std::optional<std::string> DES::TryEncryptDES(std::string_view text) {
    try {
        std::string key = KeyBytes();
        auto cipher = DESCryptoHelper::Transform(true, AsBytes(key), AsBytes(text));
        return Base64::Encode(cipher);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> DES::TryDecryptDES(std::string_view text) {
    try {
        std::vector<std::uint8_t> cipher;
        // Even an empty plaintext encrypts to one 8-byte padding block, 12 Base64 characters, so
        // empty input is never a ciphertext.
        if (text.empty() || !Base64::TryDecode(text, cipher)) return std::nullopt;
        std::string key = KeyBytes();
        auto plain = DESCryptoHelper::Transform(false, AsBytes(key), cipher);
        std::string_view bytes(reinterpret_cast<const char*>(plain.data()), plain.size());
        // Invalid UTF-8 reads as U+FFFD, as the managed decoder gives it.
        return runtime::Utf16::ToUtf8(runtime::Utf16::ToUtf16(bytes));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string DES::EncryptDES(std::string_view text) {
    if (auto cipher = TryEncryptDES(text)) return *cipher;
    engine::Debug::LogWarning("EncryptDES failed; the text is returned unencrypted");
    return std::string(text);
}

std::string DES::DecryptDES(std::string_view text) {
    // Returned early because TryDecryptDES counts empty input as a failure, which would log a
    // warning here.
    if (text.empty()) return {};
    // Tests for presence, not content: a ciphertext of an empty text yields "" without a warning.
    if (auto plain = TryDecryptDES(text)) return *plain;
    engine::Debug::LogWarning("DecryptDES failed; the text is returned as it was");
    return std::string(text);
}

}  // namespace zt
