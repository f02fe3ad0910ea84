#include "native/account/core/RvResult.h"

namespace zt {

namespace {

std::string Merge(iOS::Value members, const std::optional<iOS::Value>& dictionary) {
    if (dictionary && dictionary->is_object())
        for (const auto& [key, value] : dictionary->items()) members[key] = value;
    // The writer replaces bytes that are no UTF-8 rather than failing, so
    // the "empty on failure" path of the builders never arises here.
    return iOS::JSONSerialization::WritePretty(members);
}

}  // namespace

std::string RvResult::getLogoutSuccessStringWithDictionary(const std::optional<iOS::Value>& dictionary) {
    return Merge(iOS::Value{{"code", "YES"}}, dictionary);
}

std::string RvResult::getLoginStringWithDictionary(const std::optional<iOS::Value>& dictionary) {
    return Merge(iOS::Value{{"userId", ""}, {"token", ""}, {"code", "1"}}, dictionary);
}

}  // namespace zt
