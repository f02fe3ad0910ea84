/*
 * Declares the two containers behind a rich label's layout: a line that owns its pieces and a list
 * that owns its lines. Text is measured in two units, charLength for cursor and selection
 * positions and textLength for the length totals, and the two can differ for a piece. Lines are
 * filled with AddRichNode before or after they join a list, because the list asks them for sizes
 * at each query and caches none. Pointers returned from either class are borrowed and last until
 * the piece or line is cleared or dropped.
 */
#pragma once

#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "richtext/exui/ExUIRichTextNode.h"

namespace zt {

// A forward declaration is enough here and avoids a cycle, since the label's header includes this
// one; the .cpp includes the label to read its width.
class ExUIRichLabel;

// One laid-out line: its pieces left to right, its size and alignment.
class ExUIRichLineNode {
public:
    // Borrowed pointer to the label, used for its maximum width. Null is allowed and means no
    // alignment offset.
    ExUIRichLabel* owner = nullptr;
    int vAlign = 1;   // 1 centre, 3 top, 4 bottom
    int hAlign = -1;  // 1 centre, 2 right, else left
    bool isDefaultFont = false;
    // Position in the list, written by AddLine and Refresh. Changing it elsewhere costs
    // GetLineIndex its direct hit and forces a search.
    int index = 0;
    std::string location;

    void Init();
    void Clear();
    void Free();
    void AddRichNode(std::unique_ptr<ExUIRichTextNode> node);
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    int GetCharLength() const { return charLength_; }
    int GetRichCount() const { return nodeCount_; }
    bool HasBlankNode() const { return hasBlank_; }
    void SetAlign(int h) { hAlign = h; }
    int GetAlign() const { return hAlign; }
    void SetVAlign(int v) { vAlign = v; }
    int GetVAlign() const { return vAlign; }
    void SetLocation(std::string_view name) { location = name; }
    void SetIsDefaultFont(bool value) { isDefaultFont = value; }
    void SetInterval(int) {}
    int GetOffsetX() const;
    ExUIRichTextNode* GetRichNode(int i) const;
    // Differs from the overload above in what it counts: character units here, pieces there.
    // Leaving out the second argument silently picks the other meaning.
    ExUIRichTextNode* GetRichNode(int unitIndex, int& offset) const;
    ExUIRichTextNode* GetRichNodeByPos(int pos) const;
    ExUIRichTextNode* GetRichNodeByX(int x) const;
    int GetCharIndexByX(int x) const;
    int GetCharWidth(int start, int count) const;
    ExUIRichTextNode* GetFirstBlankNode(int x) const;
    ExUIRichTextNode* GetHeadRichNode() const { return GetRichNode(0); }
    ExUIRichTextNode* GetLastRichNode() const { return nodes_.empty() ? nullptr : nodes_.back().get(); }
    ExUIRichTextNode* GetPrevRichNode() const { return nullptr; }
    int GetRichIndex(const ExUIRichTextNode* node) const;
    int GetNodeIndex(const ExUIRichTextNode* node) const { return GetRichIndex(node); }
    bool hasNewLineNode() const;
    int GetLength() const;
    int SetSelect(int offset, int count);
    void ClearSelect();
    bool DeleteChar(int unitIndex) const;
    void ClearHover() {}
    void ClearRawRange() {}
    int Copy() const { return -1; }
    int CopyRich() const { return -1; }

private:
    // Each piece is allocated on its own, so its address and the next links stay valid when the
    // vector grows.
    std::vector<std::unique_ptr<ExUIRichTextNode>> nodes_;
    bool hasList_ = true;
    // Kept equal to the size of nodes_ by AddRichNode and Clear, the two places where the vector
    // changes.
    int nodeCount_ = 0;
    int charLength_ = 0;
    bool hasBlank_ = false;
    int width_ = 0;
    // Height of the tallest piece, not a sum; it only grows until the line is cleared.
    int height_ = 0;
};

// The lines of a layout, at most a maximum count (the oldest goes first).
//   ExUIRichLineList lines;
//   lines.Init();
//   lines.AddLine(std::move(line));
//   int index = 0, offset = 0;
//   ExUIRichLineNode* at = lines.GetShowLine(7, index, offset);
class ExUIRichLineList {
public:
    void Init();
    void Free();
    // Ignores none and a line already held.
    ExUIRichLineNode* AddLine(std::unique_ptr<ExUIRichLineNode> line);
    void DeleteHead();
    void Refresh();
    void SetMaxLineCount(int n);
    int GetMaxLineCount() const { return maxLineCount_; }
    int GetLineCount() const { return static_cast<int>(lines_.size()); }
    ExUIRichLineNode* GetLineNode(int i) const;
    ExUIRichLineNode* GetLastLine() const { return lines_.empty() ? nullptr : lines_.back().get(); }
    ExUIRichLineNode* GetPreLineNode(const ExUIRichLineNode* line) const;
    ExUIRichLineNode* GetNextLineNode(const ExUIRichLineNode* line) const;
    int GetLineIndex(const ExUIRichLineNode* line) const;
    int GetLineIndex(const ExUIRichTextNode* node) const;
    // Goes from unit to piece to line, so an index with no piece ends up as -1. Passing a bare
    // nullptr to this name does not compile, because both pointer overloads fit.
    int GetLineIndex(int unitIndex) const { return GetLineIndex(GetShowNode(unitIndex)); }
    int GetHeight(int from, int to) const;
    int GetCharLength() const;
    int GetCharLength(int from, int to) const;
    // Sums textLength over the pieces, unlike GetCharLength, so it is no upper bound for unit
    // indices.
    int GetLength() const;
    ExUIRichLineNode* GetShowLine(int unitIndex) const;
    ExUIRichLineNode* GetShowLine(int unitIndex, int& lineIndex, int& offset) const;
    ExUIRichTextNode* GetShowNode(int unitIndex) const;
    ExUIRichLineNode* GetLineNodeByPos(int y) const;
    ExUIRichTextNode* GetRichNodeAtCharIndex(int unitIndex) const;
    int GetCharIndexAtRawIndex(int raw) const;
    int GetRawIndexAtCharIndex(int unit) const;
    ExUIRichLineNode* GetFirstLineNode(std::string_view location) const;
    int GetFirstLineIndex(std::string_view location) const;
    int SetSelect(int start, int count);
    void ClearSelect();
    void ClearHover() {}
    void ClearRawRange() {}
    int Copy() const { return -1; }
    int CopyRich() const { return -1; }

private:
    // Holding lines by pointer keeps their addresses steady while others are added or the head is
    // removed.
    std::vector<std::unique_ptr<ExUIRichLineNode>> lines_;
    int maxLineCount_ = 0;
};

}  // namespace zt
