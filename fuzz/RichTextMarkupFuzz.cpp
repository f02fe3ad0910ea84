// Rich-text markup as notices, mails and relayed chat lines bring it. Every
// node stands at a place inside the markup and a text node's text is the
// markup there; a parser reused after another markup gives the same nodes.
#include <string>

#include "fuzz/FuzzTarget.h"
#include "platform/runtime/Utf16.h"
#include "richtext/ExUIRichParser.h"

namespace {

std::string Nodes(const zt::ExUIRichParser& parser) {
    std::string out;
    for (int i = 0; i < parser.GetNodeCount(); ++i) {
        const zt::ExUIRichTextNodeEx& node = *parser.GetRichTextNode(i);
        out += std::to_string(static_cast<int>(node.richType)) + ':' + node.text + ':' + node.imageName + ':';
        if (node.rawInfo)
            out += std::to_string(node.rawInfo->contentStart) + ',' + std::to_string(node.rawInfo->contentLength);
        out += '\n';
    }
    return out;
}

}  // namespace

ZT_FUZZ_TARGET(RichTextMarkupFuzz) {
    const std::string markup(input.begin(), input.end());
    const std::u16string units = runtime::Utf16::ToUtf16(markup);
    zt::ExUIRichParser parser;
    parser.Init();
    ZT_FUZZ_CHECK(parser.ParseRichText(markup) == !markup.empty());
    for (int i = 0; i < parser.GetNodeCount(); ++i) {
        const zt::ExUIRichTextNodeEx& node = *parser.GetRichTextNode(i);
        ZT_FUZZ_CHECK(node.rawInfo != nullptr);
        const int start = node.rawInfo->contentStart, length = node.rawInfo->contentLength;
        ZT_FUZZ_CHECK(start >= 0 && length >= 0 && start + length <= static_cast<int>(units.size()));
        if (node.richType == zt::ExUIRichType::Text) {
            ZT_FUZZ_CHECK(length > 0 && node.textLength == length);
            ZT_FUZZ_CHECK(node.text ==
                          runtime::Utf16::ToUtf8(std::u16string_view(units).substr(static_cast<size_t>(start),
                                                                                   static_cast<size_t>(length))));
        }
    }
    const std::string first = Nodes(parser);
    parser.ParseRichText("[F=1,2,3]a[S=b][E=4]c[/E][/S][/F]");
    parser.ParseRichText(markup);
    ZT_FUZZ_CHECK(Nodes(parser) == first);
}
