#include "config/DevXmlDocument.h"

#include <fstream>
#include <sstream>

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace zt {

namespace {

struct DocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
struct CtxtFree {
    void operator()(xmlParserCtxt* c) const { xmlFreeParserCtxt(c); }
};

bool Convert(const xmlNode* node, DevXmlElement& out, int depth, std::string& error) {
    if (depth > DevXmlDocument::MaxDepth) {
        error = "line " + std::to_string(xmlGetLineNo(node)) + ": elements nested too deeply";
        return false;
    }
    out.name = reinterpret_cast<const char*>(node->name);
    out.line = static_cast<int>(xmlGetLineNo(node));
    for (const xmlAttr* a = node->properties; a; a = a->next) {
        xmlChar* value = xmlNodeListGetString(node->doc, a->children, 1);
        out.attributes.emplace_back(reinterpret_cast<const char*>(a->name), value ? reinterpret_cast<const char*>(value) : "");
        xmlFree(value);
    }
    for (const xmlNode* c = node->children; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE) {
            if (!Convert(c, out.children.emplace_back(), depth + 1, error)) return false;
        } else if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content) {
            out.text += reinterpret_cast<const char*>(c->content);
        } else if (c->type == XML_ENTITY_REF_NODE) {
            // Custom entities stay unexpanded, so their references are refused rather than read as empty.
            error = "line " + std::to_string(xmlGetLineNo(c)) + ": entity reference &" +
                    reinterpret_cast<const char*>(c->name) + "; is not allowed";
            return false;
        }
    }
    return true;
}

}  // namespace

const std::string* DevXmlElement::Attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes)
        if (key == attributeName) return &value;
    return nullptr;
}

bool DevXmlDocument::Parse(std::string_view text, std::string_view sourceName) {
    root_ = DevXmlElement();
    error_.clear();
    if (text.size() > MaxBytes) {
        error_ = std::string(sourceName) + ": document of " + std::to_string(text.size()) + " bytes exceeds the limit of " +
                 std::to_string(MaxBytes);
        return false;
    }
    if (text.empty()) {
        error_ = std::string(sourceName) + ": empty document";
        return false;
    }
    std::unique_ptr<xmlParserCtxt, CtxtFree> ctxt(xmlNewParserCtxt());
    if (!ctxt) {
        error_ = std::string(sourceName) + ": out of memory";
        return false;
    }
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    std::unique_ptr<xmlDoc, DocFree> doc(xmlCtxtReadMemory(ctxt.get(), text.data(), static_cast<int>(text.size()),
                                                           std::string(sourceName).c_str(), nullptr, options));
    const xmlError* err = xmlCtxtGetLastError(ctxt.get());
    if (!doc || (err && err->level >= XML_ERR_ERROR)) {
        std::string message = err && err->message ? err->message : "malformed document";
        while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
        error_ = std::string(sourceName) + ": line " + std::to_string(err ? err->line : 0) + ", column " +
                 std::to_string(err ? err->int2 : 0) + ": " + message;
        return false;
    }
    const xmlNode* rootNode = xmlDocGetRootElement(doc.get());
    if (!rootNode) {
        error_ = std::string(sourceName) + ": no root element";
        return false;
    }
    if (!Convert(rootNode, root_, 0, error_)) {
        error_ = std::string(sourceName) + ": " + error_;
        root_ = DevXmlElement();
        return false;
    }
    return true;
}

bool DevXmlDocument::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        root_ = DevXmlElement();
        error_ = path + ": cannot be opened";
        return false;
    }
    std::string text;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > MaxBytes) break;  // Parse reports the size
    }
    return Parse(text, path);
}

}  // namespace zt
