// A bundle's text tables (`"key" = "value";` with escapes and comments).
// Bad lines are skipped; the table written back in the same format parses
// to the same table.
#include <map>
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/ios/Bundle.h"

namespace {

std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

ZT_FUZZ_TARGET(StringsTableFuzz) {
    const std::string text(input.begin(), input.end());
    const auto table = zt::iOS::Bundle::ParseStrings(text);
    std::string written = "/* written back */\n";
    for (const auto& [key, value] : table) written += Quote(key) + " = " + Quote(value) + ";\n";
    ZT_FUZZ_CHECK(zt::iOS::Bundle::ParseStrings(written) == table);
}
