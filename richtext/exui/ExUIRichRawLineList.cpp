/*
 * Keeps the source strings of a label as an ordered list of shared nodes, and edits both the list
 * and the text inside a node. The list calls that take a string build a node first and then hand
 * it on in pointer form, while insertion before or after a given node runs through one private
 * Insert with an offset. A node has a count of the pieces using it, which is separate from its
 * shared_ptr; the list neither raises nor lowers that count.
 */
#include "richtext/exui/ExUIRichRawLineList.h"

#include <algorithm>

namespace zt {

// Clearing hasText_ makes GetText return null instead of an empty string. The piece count drops to
// zero as well, so the node can be filled again as if new.
void ExUIRichRawTextNode::Free() {
    text_.clear();
    hasText_ = false;
    capacity_ = length_ = refCount_ = 0;
}

void ExUIRichRawTextNode::SetText(std::u16string_view value, int length) {
    // An empty value or length leaves the earlier text in place; it does not clear the node.
    if (value.empty() || length <= 0) return;
    text_ = value;
    hasText_ = true;
    length_ = length;
}

bool ExUIRichRawTextNode::Insert(int pos, std::u16string_view value, int count) {
    // A position equal to the length is allowed and appends; a node whose text was never set
    // refuses.
    if (pos < 0 || count <= 0 || pos > length_ || !hasText_) return false;
    text_.insert(std::min(static_cast<size_t>(pos), text_.size()), value);
    length_ = static_cast<int>(text_.size());
    return true;
}

bool ExUIRichRawTextNode::DeleteText(int pos, int count) {
    // length_ comes from the caller of SetText and may differ from the string's size, so the
    // position is checked against both; erase throws when it starts past the end.
    if (pos < 0 || count <= 0 || pos > length_ - 1 || static_cast<size_t>(pos) >= text_.size()) return false;
    // With length 5, position 3 and count 10, only 2 units are removed.
    const int removed = std::min(length_ - pos, count);
    text_.erase(static_cast<size_t>(pos), static_cast<size_t>(removed));
    length_ -= removed;
    return true;
}

ExUIRichRawTextNodePtr ExUIRichRawLineList::AddRawText(std::u16string_view text, int length) {
    if (text.empty() || length <= 0) return nullptr;
    auto node = std::make_shared<ExUIRichRawTextNode>();
    node->SetText(text, length);
    nodes_.push_back(node);
    return node;
}

void ExUIRichRawLineList::AddRawText(ExUIRichRawTextNodePtr node) {
    if (node) nodes_.push_back(std::move(node));
}

void ExUIRichRawLineList::InsertHead(ExUIRichRawTextNodePtr node) {
    if (node) nodes_.insert(nodes_.begin(), std::move(node));
}

ExUIRichRawTextNodePtr ExUIRichRawLineList::InsertHead(std::u16string_view text, int length) {
    if (text.empty() || length <= 0) return nullptr;
    auto node = std::make_shared<ExUIRichRawTextNode>();
    node->SetText(text, length);
    InsertHead(node);
    return node;
}

ExUIRichRawTextNodePtr ExUIRichRawLineList::Insert(const ExUIRichRawTextNode* ref, ExUIRichRawTextNodePtr node,
                                                   int after) {
    if (!node) return nullptr;
    if (!ref) {
        if (!nodes_.empty()) return nullptr;
        nodes_.push_back(node);
        return node;
    }
    const auto it = std::find_if(nodes_.begin(), nodes_.end(), [&](const auto& n) { return n.get() == ref; });
    if (it == nodes_.end()) return nullptr;
    // Offset 0 lands before ref and 1 behind it. When ref is the last node, it + 1 is end(), which
    // insert accepts as an append.
    nodes_.insert(it + after, node);
    return node;
}

ExUIRichRawTextNodePtr ExUIRichRawLineList::InsertBefore(const ExUIRichRawTextNode* ref, ExUIRichRawTextNodePtr node) {
    return Insert(ref, std::move(node), 0);
}

ExUIRichRawTextNodePtr ExUIRichRawLineList::InsertAfter(const ExUIRichRawTextNode* ref, ExUIRichRawTextNodePtr node) {
    return Insert(ref, std::move(node), 1);
}

ExUIRichRawTextNodePtr ExUIRichRawLineList::InsertAfter(const ExUIRichRawTextNode* ref, std::u16string_view text,
                                                        int length) {
    if (text.empty() || length <= 0) return nullptr;
    auto node = std::make_shared<ExUIRichRawTextNode>();
    node->SetText(text, length);
    if (InsertAfter(ref, node)) return node;
    node->Free();
    return nullptr;
}

ExUIRichRawTextNode* ExUIRichRawLineList::GetRawTextNode(int index) const {
    return index >= 0 && index < GetCount() ? nodes_[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace zt
