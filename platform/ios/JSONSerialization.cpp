/*
 * Wraps nlohmann::json so that oversized, malformed or too deeply nested text gives null, and
 * writes values back compact or indented.
 */
#include "platform/ios/JSONSerialization.h"

namespace zt::iOS {

namespace {
struct TooDeep {};
}  // namespace

std::optional<Value> JSONSerialization::Parse(std::string_view text, std::size_t maxBytes, int maxDepth) {
    if (text.size() > maxBytes) return std::nullopt;
    try {
        Value value = Value::parse(
            text,
            [maxDepth](int depth, Value::parse_event_t event, Value&) {
                // The outermost container has depth 0, so with maxDepth 2 the text [[1]] passes
                // and [[[1]]] throws. Throwing stops the parse at once; returning false would only
                // drop that container and read on.
                if ((event == Value::parse_event_t::object_start || event == Value::parse_event_t::array_start) &&
                    depth >= maxDepth)
                    throw TooDeep{};
                return true;
            },
            /*allow_exceptions=*/false);
        if (value.is_discarded()) return std::nullopt;
        return value;
    } catch (const TooDeep&) {
        return std::nullopt;
    }
}

// Invalid UTF-8 in a text is replaced rather than thrown on.
std::string JSONSerialization::WriteCompact(const Value& value) {
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

std::string JSONSerialization::WritePretty(const Value& value) {
    return value.dump(2, ' ', false, Value::error_handler_t::replace);
}

}  // namespace zt::iOS
