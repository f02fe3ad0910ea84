#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

// One source text of a layout, shared by the pieces cut from it; the last
// piece to let go clears it.
class ExUIRichRawTextNode {
public:
    void Init() { Free(); }
    void Free();
    void SetText(std::u16string_view value, int length);
    bool Insert(int pos, std::u16string_view value, int count);
    bool DeleteText(int pos, int count);
    void AddRef() { ++refCount_; }
    void ReleaseRef() { --refCount_; }
    int GetRefCount() const { return refCount_; }
    int GetLength() const { return length_; }
    const std::u16string* GetText() const { return hasText_ ? &text_ : nullptr; }
    int GetRemainLen() const { return capacity_ - length_; }

private:
    int capacity_ = 0;
    bool hasText_ = false;
    std::u16string text_;
    int length_ = 0;
    int refCount_ = 0;
};

using ExUIRichRawTextNodePtr = std::shared_ptr<ExUIRichRawTextNode>;

// The label's source texts, in order.
class ExUIRichRawLineList {
public:
    void Init() {}
    void Free() { nodes_.clear(); }
    // None for an empty text or length.
    ExUIRichRawTextNodePtr AddRawText(std::u16string_view text, int length);
    void AddRawText(ExUIRichRawTextNodePtr node);
    void InsertHead(ExUIRichRawTextNodePtr node);
    ExUIRichRawTextNodePtr InsertHead(std::u16string_view text, int length);
    // None when `node` is none or `ref` is not listed; a none `ref` inserts
    // at the head of an empty list only.
    ExUIRichRawTextNodePtr InsertBefore(const ExUIRichRawTextNode* ref, ExUIRichRawTextNodePtr node);
    ExUIRichRawTextNodePtr InsertAfter(const ExUIRichRawTextNode* ref, ExUIRichRawTextNodePtr node);
    ExUIRichRawTextNodePtr InsertAfter(const ExUIRichRawTextNode* ref, std::u16string_view text, int length);
    int GetCount() const { return static_cast<int>(nodes_.size()); }
    ExUIRichRawTextNode* GetRawTextNode(int index) const;

private:
    ExUIRichRawTextNodePtr Insert(const ExUIRichRawTextNode* ref, ExUIRichRawTextNodePtr node, int after);
    std::vector<ExUIRichRawTextNodePtr> nodes_;
};

// Where a laid-out piece came from: its source text and markup element.
struct ExUIRichRawRange {
    ExUIRichRawTextNodePtr rawTextNode;
    int elementStart = 0;
    int elementLength = 0;
    int textStart = 0;
    int textLength = 0;
};

}  // namespace zt
