#include "native/sdk/common/MD5.h"

#include "platform/ios/Crypto.h"

namespace zt {

std::string MD5::md5(std::string_view text) {
    std::size_t nul = text.find('\0');
    std::string hex = iOS::Crypto::Hex(iOS::Crypto::Md5(text.substr(0, nul)));
    for (char& c : hex)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return hex;
}

std::string MD5::sha1(std::string_view text) { return iOS::Crypto::Hex(iOS::Crypto::Sha1(text)); }

}  // namespace zt
