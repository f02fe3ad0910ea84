// JSON texts (server lists, answers, settings). A text that parses exports
// to a text that parses to the same export.
#include <string>

#include "core/JsonExport.h"
#include "core/JsonParser.h"
#include "fuzz/FuzzInput.h"

namespace {

bool Decode(const std::string& text, bool lowerCaseKeys, std::string& exported) {
    try {
        zt::JsonParser parser(text, lowerCaseKeys);
        zt::JsonNode* root = parser.Decode();
        if (root == nullptr) return false;
        exported = zt::JsonExport::ExportJson(*root);
        return true;
    } catch (const zt::JsonParseException&) {
        return false;
    }
}

}  // namespace

ZT_FUZZ_TARGET(JsonParserFuzz) {
    zt::fuzz::FuzzInput in(input);
    const bool lowerCaseKeys = in.Bool();
    const std::string text = in.RestText();
    std::string exported;
    if (!Decode(text, lowerCaseKeys, exported)) return;
    std::string again;
    ZT_FUZZ_CHECK(Decode(exported, lowerCaseKeys, again));
    ZT_FUZZ_CHECK(again == exported);
}
