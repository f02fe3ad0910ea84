#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zt {

// DES-CBC of short texts, the ciphertext as Base64. The first 8 characters of
// the key text are both key and initialisation vector. The key text is a
// deployment setting; it has no value until one is set.
class DES {
public:
    static std::string desKey();
    static void SetDesKey(std::string key);

    // nullopt when the text cannot be encrypted or decrypted (no usable key,
    // bad Base64, wrong key, bad padding), so a failure cannot pass for text.
    static std::optional<std::string> TryEncryptDES(std::string_view text);
    static std::optional<std::string> TryDecryptDES(std::string_view text);

    // The older forms give back their input on any failure (with a warning in
    // the log); only callers that must accept a never-encrypted text use them.
    static std::string EncryptDES(std::string_view text);
    static std::string DecryptDES(std::string_view text);
};

}  // namespace zt
