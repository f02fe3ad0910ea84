/*
 * Turns a node tree into JSON text by appending to one string from the root down. WriteValue picks
 * the form by the node's kind and hands arrays and objects to WriteChildren, which calls
 * WriteValue again for each child, so the recursion goes as deep as the tree.
 */
#include "core/JsonExport.h"

#include <cmath>

#include "platform/runtime/StringFormat.h"

namespace zt {

namespace {

void WriteString(std::string& out, const std::string& text) {
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // The cast matters where char is signed: the bytes of UTF-8 text from 0x80 up
                // would be negative there and be taken for control characters. They are copied as
                // they are.
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += Hex[(c >> 4) & 0x0f];
                    out += Hex[c & 0x0f];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void WriteValue(std::string& out, const JsonNode& node);

// Arrays and objects keep their children in the same list; `members` adds the name and colon that
// objects need.
void WriteChildren(std::string& out, const JsonNode& node, bool members) {
    bool first = true;
    for (const auto& child : node.children()) {
        if (!first) out += ',';
        first = false;
        if (members) {
            WriteString(out, child->get_Name());
            out += ':';
        }
        WriteValue(out, *child);
    }
}

void WriteValue(std::string& out, const JsonNode& node) {
    switch (node.get_NodeType()) {
        case JsonNodeType::String: WriteString(out, node.GetStringValue("")); break;
        // Read as a 64-bit integer, not through the double, so that large values keep all their
        // digits.
        case JsonNodeType::Integer: out += std::to_string(node.GetLongValue(0)); break;
        case JsonNodeType::Number: {
            double value = node.GetNumberValue(0.0);
            out += std::isfinite(value) ? runtime::ToString(value) : "null";
            break;
        }
        case JsonNodeType::Boolean: out += node.GetBoolValue(false) ? "true" : "false"; break;
        case JsonNodeType::Array:
            out += '[';
            WriteChildren(out, node, false);
            out += ']';
            break;
        case JsonNodeType::Object:
            out += '{';
            WriteChildren(out, node, true);
            out += '}';
            break;
        case JsonNodeType::ObjectValue:
            if (node.objectValue()) WriteValue(out, *node.objectValue());
            else out += "null";
            break;
        case JsonNodeType::Null:
        case JsonNodeType::None: out += "null"; break;
    }
}

}  // namespace

std::string JsonExport::ExportJson(const JsonNode& node) {
    std::string out;
    WriteValue(out, node);
    return out;
}

}  // namespace zt
