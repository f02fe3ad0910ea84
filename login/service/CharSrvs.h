#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zt {

// One server on which the account has characters.
struct MyServerInfo {
    int srv_id = 0;
};

// Declared beside MyServerInfo; no operation reads it.
struct MyServerResponse {
    std::vector<MyServerInfo> list;
};

// The servers on which the current account has characters, stored as JSON.
struct CharSrvs {
    std::shared_ptr<std::vector<MyServerInfo>> list = std::make_shared<std::vector<MyServerInfo>>();

    std::string ToJson() const;
    // None for a text that is not such a record.
    static std::unique_ptr<CharSrvs> FromJson(const std::string& text);
};

}  // namespace zt
