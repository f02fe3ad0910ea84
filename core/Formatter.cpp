/*
 * Copies JSON text to the output in one pass, without building a tree or checking the grammar.
 * Strings go through whole; outside them the old white space is dropped, and brackets, commas and
 * colons bring the new line breaks, indents and spacing.
 */
#include "core/Formatter.h"

#include "core/JsonParser.h"

namespace zt {

namespace {

void Indent(std::string& out, int level) {
    for (int i = 0; i < level; ++i) out += Formatter::indentText;
}

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::string Formatter::PrettyPrint(std::string_view text) {
    std::string out;
    int level = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        switch (c) {
            case '"': {
                out += c;
                for (++i;; ++i) {
                    if (i >= text.size()) throw JsonParseException("Unterminated string");
                    out += text[i];
                    // The character after a backslash is copied without being looked at, so an
                    // escaped quote does not end the string.
                    if (text[i] == '\\') {
                        if (++i >= text.size()) throw JsonParseException("Unterminated string");
                        out += text[i];
                    } else if (text[i] == '"') {
                        break;
                    }
                }
                break;
            }
            case '{':
            case '[':
                out += c;
                out += '\n';
                Indent(out, ++level);
                break;
            case '}':
            case ']':
                out += '\n';
                // The level drops before the indent is written, which puts the closing bracket
                // under the line that opened it. An empty {} still takes three lines, the middle
                // one holding just the indent.
                Indent(out, --level);
                out += c;
                break;
            case ',':
                out += c;
                out += '\n';
                Indent(out, level);
                break;
            case ':': out += colonText; break;
            default:
                if (!IsWhiteSpace(c)) out += c;
        }
    }
    return out;
}

}  // namespace zt
