#pragma once

#include <string>

#include "platform/ios/JSONSerialization.h"

namespace zt {

// The log form of lists and records every native log line prints:
//   list    "(\n" + "\t<element>,\n"... + ")"
//   record  "{\n" + "\t<key> = <value>;\n"... + "}\n"
// Texts appear as they are; nested values take the same form.
class Log {
public:
    static std::string descriptionWithLocale(const iOS::Value& value);
};

}  // namespace zt
