/*
 * Holds the replacement texts of interface labels and finds them by object path. A load parses the
 * XML into a fresh table, GetGameObjectKey builds the path, and GetLabelValueByKey answers from
 * the table unless the default language is set. A separate helper strips C comments from a text.
 */
#include "richtext/strings/UILangEx.h"

#include <pugixml.hpp>

#include "config/XmlTextReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/StringFormat.h"

namespace zt {

UILangEx* UILangEx::GetInstance() {
    static std::unique_ptr<UILangEx> instance = [] {
        engine::StaticState::AddResetHook([] { instance.reset(); });
        return std::unique_ptr<UILangEx>();
    }();
    if (!instance) instance = std::make_unique<UILangEx>();
    return instance.get();
}

bool UILangEx::IsZhCn() const { return !curLangType_.empty() && curLangType_ == DefaultLanguage; }

bool UILangEx::LoadLangUIXmlFromFile(std::string_view data, std::string* error) {
    if (data.size() > MaxFileBytes) {
        if (error) *error = "language file too large";
        return false;
    }
    pugi::xml_document document;
    if (!XmlTextReader::Parse(std::string(data), document)) {
        if (error) *error = "language file is not well-formed XML";
        return false;
    }
    // Replaced only after the size and parse checks, so a refused file leaves the former table in
    // use. A well-formed file without matching entries still leaves an empty table, not a null
    // one.
    table_ = std::make_unique<Table>();
    for (const pugi::xpath_node& selected : document.select_nodes(EntryPath)) {
        const pugi::xml_node node = selected.node();
        if (node.type() != pugi::node_element) continue;
        // try_emplace keeps the first entry of a repeated key. A missing attribute reads as an
        // empty string.
        table_->try_emplace(node.attribute(KeyAttribute).value(), node.attribute(TextAttribute).value());
    }
    return true;
}

std::string UILangEx::GetGameObjectKey(const engine::GameObject* obj) {
    if (!obj) return {};
    std::string key = obj->name();
    // Climbs to the root, putting each parent in front: "Label" becomes "Panel/Label", then
    // "Root/Panel/Label". Renaming or moving an object therefore changes its key.
    for (const engine::Transform* t = obj->transform()->parent(); t; t = t->parent())
        key = runtime::Format(KeyPattern, t->gameObject()->name(), key);
    return key;
}

std::string UILangEx::GetLabelValueByKey(std::string_view key) const {
    if (key.empty() || IsZhCn() || !table_) return {};
    const auto it = table_->find(std::string(key));
    return it == table_->end() ? std::string() : it->second;
}

void UILangEx::removeCComment(std::string& text) {
    std::string out;
    out.reserve(text.capacity());
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = text[i];
        out += c;
        if (c == '[') {
            while (++i < n) {
                out += text[i];
                if (text[i] == ']') break;
            }
        } else if (c == '/' && i + 1 < n) {
            const char next = text[i + 1];
            if (next == '/') {
                out.pop_back();
                // The loop's own step then passes the line end, which is dropped with the comment:
                // "a//b\nc" gives "ac".
                i += 2;
                while (i < n && text[i] != '\n') ++i;
            } else if (next == '*') {
                out.pop_back();
                // The search starts at the opening '*', so "/*/" closes itself.
                size_t j = i + 1;
                while (j + 1 < n && !(text[j] == '*' && text[j + 1] == '/')) ++j;
                // Rests on the closing '/', which the loop steps over; an unclosed comment drops
                // the rest of the text.
                i = j + 1 < n ? j + 1 : n;
            } else {
                out += next;
                ++i;
            }
        }
    }
    text = std::move(out);
}

}  // namespace zt
