/*
 * Turns a set of guide lines into XML text and reads it back. Both directions spell the attribute
 * names out by hand, so a renamed or added attribute has to be changed in ToXml and FromXml alike.
 * Numbers pass through to_chars and from_chars, which ignore the locale, so the decimal separator
 * is a point whatever the user's settings. Reading is all or nothing: one malformed number
 * discards the whole set.
 */
#include "ui/gm/HelperLinesInfo.h"

#include <charconv>

#include "config/XMLParser.h"
#include "platform/engine/Debug.h"

namespace zt {

namespace {

template <class T>
std::string Number(T value) {
    char text[32];
    // to_chars writes no terminating zero, so the string is built up to the returned end.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// An absent attribute counts as success and leaves the default in place. A present one must be a
// number to its last character: "12px" fails although from_chars reads the 12.
template <class T>
bool Read(const DevXmlElement& element, const char* name, T& out) {
    const std::string* text = element.Attribute(name);
    if (!text) return true;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), out);
    if (error == std::errc() && end == text->data() + text->size() && !text->empty()) return true;
    engine::Debug::LogError(std::string("HelperLinesInfo: ") + name + " is not a number: \"" + text->substr(0, 32) +
                            "\"");
    return false;
}

}  // namespace

std::string HelperLinesInfo::ToXml() const {
    std::string xml = "<HelperLinesInfo>\n";
    for (const HelperLineInfo& line : linesInfo)
        xml += "  <linesInfo id=\"" + Number(line.id) + "\" lineType=\"" + Number(line.lineType) + "\" colorR=\"" +
               Number(line.colorR) + "\" colorG=\"" + Number(line.colorG) + "\" colorB=\"" + Number(line.colorB) +
               "\" colorA=\"" + Number(line.colorA) + "\" posVal=\"" + Number(line.posVal) + "\" />\n";
    return xml + "</HelperLinesInfo>\n";
}

std::optional<HelperLinesInfo> HelperLinesInfo::FromXml(std::string_view text) {
    const auto root = XMLParser::LoadXML(std::string(text));
    if (!root || root->name != "HelperLinesInfo") {
        engine::Debug::LogError("HelperLinesInfo: the document is not a set of guide lines");
        return std::nullopt;
    }
    HelperLinesInfo info;
    for (const DevXmlElement& element : root->children) {
        // Elements of other names are passed over, not refused.
        if (element.name != "linesInfo") continue;
        HelperLineInfo& line = info.linesInfo.emplace_back();
        if (!Read(element, "id", line.id) || !Read(element, "lineType", line.lineType) ||
            !Read(element, "colorR", line.colorR) || !Read(element, "colorG", line.colorG) ||
            !Read(element, "colorB", line.colorB) || !Read(element, "colorA", line.colorA) ||
            !Read(element, "posVal", line.posVal))
            return std::nullopt;
    }
    return info;
}

}  // namespace zt
