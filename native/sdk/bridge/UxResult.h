#pragma once

#include <string>

#include "platform/ios/JSONSerialization.h"

namespace zt {

// The result texts handed to the game: the record written whole as
// multi-line JSON, each value keeping its JSON type. A record the writer
// cannot write gives the empty text and the builder's log line.
class UxResult {
public:
    static std::string getInitStringWithDictionary(const iOS::Value& record);
    static std::string getLoginStringWithDictionary(const iOS::Value& record);
    static std::string getLoginFailedStringWithDictionary(const iOS::Value& record);
    static std::string getLogoutSuccessStringWithDictionary(const iOS::Value& record);
    static std::string getPayStringWithDictionary(const iOS::Value& record);
    // Always the empty text.
    static std::string getGameLoginStringWithDictionary(const iOS::Value&) { return {}; }
};

}  // namespace zt
