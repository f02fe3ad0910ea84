// JSON of the native side (property stores, information dictionaries, the
// SDK's answers), bounded in size and depth. What parses writes out, compact
// and pretty, to texts that parse to the same value.
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/ios/JSONSerialization.h"

ZT_FUZZ_TARGET(NativeJsonFuzz) {
    using zt::iOS::JSONSerialization;
    const std::string text(input.begin(), input.end());
    const auto value = JSONSerialization::Parse(text);
    if (!value) return;
    const std::string compact = JSONSerialization::WriteCompact(*value);
    const auto again = JSONSerialization::Parse(compact);
    ZT_FUZZ_CHECK(again.has_value());
    ZT_FUZZ_CHECK(JSONSerialization::WriteCompact(*again) == compact);
    const auto pretty = JSONSerialization::Parse(JSONSerialization::WritePretty(*value));
    ZT_FUZZ_CHECK(pretty.has_value());
    ZT_FUZZ_CHECK(JSONSerialization::WriteCompact(*pretty) == compact);
}
