/*
 * Stores laid-out text as lines of pieces and translates between the ways of addressing it:
 * character unit, pixel position, source index and named location. Pieces are appended to a line,
 * which adds up their sizes, and finished lines are appended to the list, which numbers them.
 * Lookups then walk from the front, subtracting each length until the index falls inside a line or
 * piece. Lines own their pieces and the list owns its lines, so the pointers returned are borrowed
 * and end with the line. Selection runs on the same lookups, passing the count still to be
 * selected from piece to piece and line to line.
 */
#include "richtext/exui/ExUIRichLineList.h"

#include <algorithm>

#include "richtext/exui/ExUIRichLabel.h"

namespace zt {

// Puts the line back to its defaults. Clear also resets owner, so the owner must be assigned after
// this call, or GetOffsetX will answer 0. The index and the hasList_ flag are left as they were.
void ExUIRichLineNode::Init() {
    Clear();
    charLength_ = 0;
    vAlign = 1;
    hAlign = -1;
    hasBlank_ = false;
    location.clear();
    isDefaultFont = false;
}

// Each piece gets its own Free before the vector destroys it. Pointers to pieces handed out
// earlier are invalid afterwards, but the line can still take new pieces.
void ExUIRichLineNode::Clear() {
    for (auto& node : nodes_) node->Free();
    nodes_.clear();
    width_ = height_ = nodeCount_ = charLength_ = 0;
    hasBlank_ = false;
    owner = nullptr;
}

// Final for the line: with hasList_ off AddRichNode refuses pieces, and neither Init nor Clear
// turns it on again.
void ExUIRichLineNode::Free() {
    Clear();
    hasList_ = false;
}

// Appends a piece and keeps the running totals. The totals are taken at this moment, so a piece
// whose width or charLength changes later leaves them out of date. A refused piece is destroyed on
// return.
void ExUIRichLineNode::AddRichNode(std::unique_ptr<ExUIRichTextNode> node) {
    if (!node || !hasList_) return;
    height_ = std::max(height_, node->height);
    // The piece starts where the line ended so far, so x must be set before the width grows:
    // widths 30 and 12 give x 0 and 30 and a line width of 42. Alignment is not included.
    node->x = width_;
    width_ += node->width;
    ++nodeCount_;
    charLength_ += node->charLength;
    if (node->IsBlank()) hasBlank_ = true;
    // The link must be made before the move below, which leaves node null. SetSelect follows these
    // links.
    if (!nodes_.empty()) nodes_.back()->LinkNextNode(node.get());
    nodes_.push_back(std::move(node));
}

// Worked out from the owner's current maximum width: with 200 available and a line of 150, centre
// gives 25 and right gives 50. A line wider than the maximum gets a negative offset.
int ExUIRichLineNode::GetOffsetX() const {
    if (!owner) return 0;
    if (hAlign == 1) return (owner->maxWidth() - width_) / 2;
    if (hAlign == 2) return owner->maxWidth() - width_;
    return 0;
}

ExUIRichTextNode* ExUIRichLineNode::GetRichNode(int i) const {
    return i >= 0 && i < static_cast<int>(nodes_.size()) ? nodes_[static_cast<size_t>(i)].get() : nullptr;
}

// On success offset is the position inside the piece, otherwise -1. With pieces of 3, 0 and 4
// units, index 3 gives the third piece at offset 0, since an empty piece can't contain an index.
ExUIRichTextNode* ExUIRichLineNode::GetRichNode(int unitIndex, int& offset) const {
    offset = -1;
    if (unitIndex < 0) return nullptr;
    for (const auto& node : nodes_) {
        if (unitIndex < node->charLength) {
            offset = unitIndex;
            return node.get();
        }
        unitIndex -= node->charLength;
    }
    return nullptr;
}

// Counts in textLength, not in the charLength units of the lookup above, so the two must not be
// given each other's positions.
ExUIRichTextNode* ExUIRichLineNode::GetRichNodeByPos(int pos) const {
    if (pos < 0) return nullptr;
    for (const auto& node : nodes_) {
        if (pos < node->textLength) return node.get();
        pos -= node->textLength;
    }
    return nullptr;
}

// Here x includes the alignment offset. With an offset of 30 and pieces 20 and 40 wide, 55 falls
// in the second piece, which covers 50 up to but not including 90; 95 is past the end and gives
// the last piece.
ExUIRichTextNode* ExUIRichLineNode::GetRichNodeByX(int x) const {
    if (!hasList_) return nullptr;
    const int ox = GetOffsetX();
    if (x >= 0 && x <= ox) return GetHeadRichNode();
    int edge = ox;
    for (const auto& node : nodes_) {
        if (edge <= x && x < edge + node->width) return node.get();
        edge += node->width;
    }
    return GetLastRichNode();
}

// Here x is measured from the line's first character, without the alignment offset. Each step
// measures the whole prefix again, so the cost grows faster than the line's length. An x past the
// end gives the unit count, the place after the last character.
int ExUIRichLineNode::GetCharIndexByX(int x) const {
    const int n = charLength_;
    int left = 0;
    for (int k = 0; k < n; ++k) {
        const int right = GetCharWidth(0, k + 1);
        // Picks the nearer side of the character. Between 10 and 20, x 15 stays before it because
        // 5 < 5 fails, while 16 goes after it.
        if (right >= x) return ((right - left) >> 1) < x - left ? k + 1 : k;
        left = right;
    }
    return n;
}

// Spreads count over the pieces from the front: with pieces of 3 and 4 units, a count of 5
// measures all of the first and 2 units of the second. A count beyond the line's length gives the
// full measured width.
int ExUIRichLineNode::GetCharWidth(int start, int count) const {
    if (start < 0 || count <= 0) return 0;
    int sum = 0;
    for (const auto& node : nodes_) {
        if (count <= 0) break;
        const int n = std::min(count, node->charLength);
        sum += node->GetCharWidth(0, n);
        count -= n;
    }
    return sum;
}

// Looks for a blank piece starting at or right of x whose image is taller than the line is now.
// The hasBlank_ flag spares the walk for lines without blanks.
ExUIRichTextNode* ExUIRichLineNode::GetFirstBlankNode(int x) const {
    if (!hasBlank_) return nullptr;
    for (const auto& node : nodes_)
        if (node->x >= x && node->IsBlank() && node->imageHeight > height_) return node.get();
    return nullptr;
}

int ExUIRichLineNode::GetRichIndex(const ExUIRichTextNode* node) const {
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].get() == node) return static_cast<int>(i);
    return -1;
}

bool ExUIRichLineNode::hasNewLineNode() const {
    return std::any_of(nodes_.begin(), nodes_.end(),
                       [](const auto& n) { return n->richType == ExUIRichType::NewLine; });
}

int ExUIRichLineNode::GetLength() const {
    int sum = 0;
    for (const auto& node : nodes_) sum += node->textLength;
    return sum;
}

int ExUIRichLineNode::SetSelect(int offset, int count) {
    int inner = 0;
    ExUIRichTextNode* node = GetRichNode(offset, inner);
    int total = 0;
    for (; node && count > 0; node = node->next) {
        const int n = node->SetSelect(inner, count);
        // Only the first piece is entered part way; the following ones are selected from their
        // start.
        inner = 0;
        total += n;
        count -= n;
    }
    return total;
}

void ExUIRichLineNode::ClearSelect() {
    for (auto& node : nodes_) node->ClearSelect();
}

bool ExUIRichLineNode::DeleteChar(int unitIndex) const {
    int offset = 0;
    return GetRichNode(unitIndex, offset) != nullptr;
}

// Raises the limit from the constructed 0 to INT_MAX as well as dropping the lines, so a custom
// maximum must be set after this call.
void ExUIRichLineList::Init() {
    maxLineCount_ = INT_MAX;
    Free();
}

void ExUIRichLineList::Free() {
    for (auto& line : lines_) line->Free();
    lines_.clear();
}

ExUIRichLineNode* ExUIRichLineList::AddLine(std::unique_ptr<ExUIRichLineNode> line) {
    if (!line) return nullptr;
    // Equality, not at-least: a constructed list (maximum 0) never drops a line.
    if (GetLineCount() == maxLineCount_) DeleteHead();
    // A line already listed is owned by the list: the second owner lets go of it.
    if (GetLineIndex(line.get()) >= 0) return line.release();
    // Appending leaves the other indices as they are: a long log adds lines in constant time.
    line->index = GetLineCount();
    lines_.push_back(std::move(line));
    return lines_.back().get();
}

// Removes the oldest line. The others move down one place, so their stored indices have to be
// rewritten or GetLineIndex would lose its direct hit.
void ExUIRichLineList::DeleteHead() {
    if (lines_.empty()) return;
    lines_.front()->Free();
    lines_.erase(lines_.begin());
    Refresh();
}

void ExUIRichLineList::Refresh() {
    for (size_t i = 0; i < lines_.size(); ++i) lines_[i]->index = static_cast<int>(i);
}

void ExUIRichLineList::SetMaxLineCount(int n) {
    if (n < 0) return;
    if (n < maxLineCount_ && n < GetLineCount()) {
        for (size_t i = static_cast<size_t>(n); i < lines_.size(); ++i) lines_[i]->Free();
        lines_.resize(static_cast<size_t>(n));
        Refresh();
    }
    maxLineCount_ = n;
}

ExUIRichLineNode* ExUIRichLineList::GetLineNode(int i) const {
    return i >= 0 && i < GetLineCount() ? lines_[static_cast<size_t>(i)].get() : nullptr;
}

ExUIRichLineNode* ExUIRichLineList::GetPreLineNode(const ExUIRichLineNode* line) const {
    const int i = GetLineIndex(line);
    return i > 0 ? GetLineNode(i - 1) : nullptr;
}

ExUIRichLineNode* ExUIRichLineList::GetNextLineNode(const ExUIRichLineNode* line) const {
    const int i = GetLineIndex(line);
    // The check matters: an unlisted line has index -1, and adding 1 would return the first line
    // as its successor.
    return i >= 0 ? GetLineNode(i + 1) : nullptr;
}

int ExUIRichLineList::GetLineIndex(const ExUIRichLineNode* line) const {
    // Every operation keeps a line's index equal to its position.
    if (line && line->index >= 0 && line->index < GetLineCount() && lines_[static_cast<size_t>(line->index)].get() == line)
        return line->index;
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].get() == line) return static_cast<int>(i);
    return -1;
}

// Pieces carry no line number, so this searches line by line; null or an unlisted piece gives -1.
int ExUIRichLineList::GetLineIndex(const ExUIRichTextNode* node) const {
    if (!node) return -1;
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i]->GetRichIndex(node) >= 0) return static_cast<int>(i);
    return -1;
}

// Both ends are included. A range running past the last line is cut short, and a negative start
// gives 0 because the first lookup already fails.
int ExUIRichLineList::GetHeight(int from, int to) const {
    int sum = 0;
    for (int i = from; i <= to; ++i) {
        const ExUIRichLineNode* line = GetLineNode(i);
        if (!line) break;
        sum += line->GetHeight();
    }
    return sum;
}

// For an empty list the range becomes 0 to -1, which the overload answers with 0.
int ExUIRichLineList::GetCharLength() const { return GetCharLength(0, GetLineCount() - 1); }

int ExUIRichLineList::GetCharLength(int from, int to) const {
    if (from < 0 || to < from) return 0;
    int sum = 0;
    for (int i = from; i <= to && i < GetLineCount(); ++i) sum += lines_[static_cast<size_t>(i)]->GetCharLength();
    return sum;
}

int ExUIRichLineList::GetLength() const {
    int sum = 0;
    for (const auto& line : lines_) sum += line->GetLength();
    return sum;
}

ExUIRichLineNode* ExUIRichLineList::GetShowLine(int unitIndex) const {
    if (unitIndex < 0) return nullptr;
    for (const auto& line : lines_) {
        if (unitIndex < line->GetCharLength()) return line.get();
        unitIndex -= line->GetCharLength();
    }
    return nullptr;
}

ExUIRichLineNode* ExUIRichLineList::GetShowLine(int unitIndex, int& lineIndex, int& offset) const {
    offset = -1;
    lineIndex = 0;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const int c = lines_[i]->GetCharLength();
        if (unitIndex == c) {
            // A line's end stays on it unless the next line continues it.
            const ExUIRichLineNode* nextLine = GetLineNode(static_cast<int>(i) + 1);
            if (!nextLine || nextLine->hasNewLineNode()) {
                offset = unitIndex;
                return lines_[i].get();
            }
        } else if (unitIndex < c) {
            offset = unitIndex;
            return lines_[i].get();
        }
        ++lineIndex;
        unitIndex -= c;
    }
    lineIndex = -1;
    return nullptr;
}

ExUIRichTextNode* ExUIRichLineList::GetShowNode(int unitIndex) const {
    if (unitIndex < 0) return nullptr;
    for (const auto& line : lines_) {
        if (unitIndex < line->GetCharLength()) return line->GetRichNodeByPos(unitIndex);
        unitIndex -= line->GetCharLength();
    }
    return nullptr;
}

// A shared edge belongs to the upper line: with heights 20 and 20, y 20 gives the first and 21 the
// second. Larger values give the last line, and an empty list gives null.
ExUIRichLineNode* ExUIRichLineList::GetLineNodeByPos(int y) const {
    int sum = 0;
    for (const auto& line : lines_) {
        sum += line->GetHeight();
        if (sum >= y) return line.get();
    }
    return GetLastLine();
}

ExUIRichTextNode* ExUIRichLineList::GetRichNodeAtCharIndex(int unitIndex) const {
    for (const auto& line : lines_) {
        int offset = 0;
        if (ExUIRichTextNode* node = line->GetRichNode(unitIndex, offset)) return node;
        unitIndex -= line->GetCharLength();
    }
    return nullptr;
}

// Maps a source position to a shown unit. Suppose five plain characters at source 0 to 5 are
// followed by a piece at 15 of length 3: position 17 gives 5 + 17 - 15 = 7, and position 10,
// between the pieces, gives 5, the start of the next one. Positions after the last piece give the
// total.
int ExUIRichLineList::GetCharIndexAtRawIndex(int raw) const {
    if (raw < 0) return 0;
    int s = 0;
    for (const auto& line : lines_) {
        for (int i = 0; i < line->GetRichCount(); ++i) {
            const ExUIRichTextNode* node = line->GetRichNode(i);
            const int ts = node->rawRange.textStart, tl = node->rawRange.textLength;
            if (ts + tl >= raw) return raw < ts ? s : s + raw - ts;
            s += node->charLength;
        }
    }
    return s;
}

// Works in the other direction. If five plain units are followed by a one-unit link with source
// start 15 and length 4, unit 6 gives 6 - 5 - 1 + 15 + 4 = 19. At unit 5, where both pieces touch,
// the earlier one wins and gives 5.
int ExUIRichLineList::GetRawIndexAtCharIndex(int unit) const {
    if (unit < 0) return -1;
    int s = 0;
    for (const auto& line : lines_) {
        for (int i = 0; i < line->GetRichCount(); ++i) {
            const ExUIRichTextNode* node = line->GetRichNode(i);
            const int ts = node->rawRange.textStart, tl = node->rawRange.textLength, u = node->charLength;
            // Counted back from the end of the piece's source, so a one-unit link maps to its end.
            if (s <= unit && unit <= s + u) return unit - s - u + ts + tl;
            s += u;
        }
    }
    return 0;
}

ExUIRichLineNode* ExUIRichLineList::GetFirstLineNode(std::string_view location) const {
    return GetLineNode(GetFirstLineIndex(location));
}

int ExUIRichLineList::GetFirstLineIndex(std::string_view location) const {
    // Lines without a name have an empty location, so an empty search would otherwise match the
    // first of those.
    if (location.empty()) return -1;
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i]->location == location) return static_cast<int>(i);
    return -1;
}

// Starts at the line GetShowLine reports. When start is the end of that line, it selects nothing
// there and the count passes on whole to the next line. The result is the sum of what the pieces
// report, which may be less than count.
int ExUIRichLineList::SetSelect(int start, int count) {
    int lineIndex = 0, offset = 0;
    if (!GetShowLine(start, lineIndex, offset)) return 0;
    int total = 0;
    for (ExUIRichLineNode* line = GetLineNode(lineIndex); line && count > 0; line = GetLineNode(++lineIndex)) {
        const int n = line->SetSelect(offset, count);
        offset = 0;
        total += n;
        count -= n;
    }
    return total;
}

void ExUIRichLineList::ClearSelect() {
    for (auto& line : lines_) line->ClearSelect();
}

}  // namespace zt
