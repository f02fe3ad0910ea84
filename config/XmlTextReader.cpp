#include "config/XmlTextReader.h"

namespace zt {

bool XmlTextReader::Parse(const std::string& text, pugi::xml_document& document) {
    if (text.empty()) return false;
    // parse_doctype off: a DOCTYPE is skipped, never interpreted.
    unsigned options = pugi::parse_default & ~pugi::parse_doctype;
    pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), options);
    return result && document.document_element();
}

}  // namespace zt
