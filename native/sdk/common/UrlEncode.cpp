#include "native/sdk/common/UrlEncode.h"

#include <string_view>

namespace zt {

namespace {

std::string ReplaceAll(const std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t hit; (hit = text.find(from, at)) != std::string::npos; at = hit + from.size()) {
        out.append(text, at, hit - at);
        out += to;
    }
    out.append(text, at, std::string::npos);
    return out;
}

}  // namespace

std::string UrlEncode::HttpUrlEncode(const std::string& text) { return ReplaceAll(text, " ", "[32]"); }

std::string UrlEncode::HttpUrlDecode(const std::string& text) { return ReplaceAll(text, "[32]", " "); }

}  // namespace zt
