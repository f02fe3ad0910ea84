/*
 * Fills a laid-out piece and answers questions about it: how wide a part is, what is selected,
 * what a copy yields. The setters fix the type and the unit counts, and measuring, selecting and
 * copying then branch on these. SetSelect depends on GetCharWidth, which gives 0 until an owner is
 * set. SetRawRange takes a count on the source text and Free gives it back, also detaching the
 * neighbours.
 */
#include "richtext/exui/ExUIRichTextNode.h"

#include <algorithm>

#include "platform/runtime/Utf16.h"
#include "richtext/exui/ExUIRichCommon.h"
#include "richtext/exui/ExUIRichLabel.h"

namespace zt {

void ExUIRichTextNode::Init() {
    owner = nullptr;
    textId = 0;
    frameInterval = styleInterval = styleTick = styleFrameCount = styleCyclePlayTimes = stylePlayedCycles = 0;
    // Before the first frame; the first style step moves it to 0.
    frameIndex = -1;
    spacing = 0;
    rawRange.rawTextNode.reset();
    text.clear();
    imageMode = imageWidth = imageHeight = 0;
    isDefaultFont = false;
}

void ExUIRichTextNode::Free() {
    style.reset();
    font.reset();
    owner = nullptr;
    if (ExUIRichRawTextNode* raw = rawRange.rawTextNode.get()) {
        raw->ReleaseRef();
        // The source list may still hold the node, so its text goes by the piece count and not by
        // the shared_ptr. A node that is still listed then stays there without text.
        if (raw->GetRefCount() <= 0) raw->Free();
    }
    // Emptied after the release, so the destructor's own Free does not lower the count a second
    // time.
    rawRange = ExUIRichRawRange();
    event.reset();
    imageName.clear();
    // A neighbour is detached only if it still points here; one already linked to another piece
    // keeps its new link.
    if (prev && prev->next == this) prev->next = nullptr;
    if (next && next->prev == this) next->prev = nullptr;
    prev = next = nullptr;
    text.clear();
}

void ExUIRichTextNode::SetText(std::u16string_view value, int length) {
    // Runs before the copy, so value must not be a view of this piece's own text.
    FreeText();
    if (length <= 0) return;
    // The counts never exceed the stored characters: length 10 with a text of 4 stores and counts
    // 4.
    length = std::min(length, static_cast<int>(value.size()));
    text = value.substr(0, static_cast<size_t>(length));
    textLength = charLength = length;
}

void ExUIRichTextNode::FreeText() {
    text.clear();
    textLength = charLength = 0;
}

void ExUIRichTextNode::SetImage(std::string name, int imageWidthValue, int imageHeightValue) {
    FreeText();
    imageName = std::move(name);
    richType = ExUIRichType::Image;
    width = imageWidthValue;
    height = imageHeightValue;
    textLength = charLength = 1;
}

void ExUIRichTextNode::SetRect(int w, int h, int s) {
    spacing = std::max(s, 0);
    // The stored height includes the spacing: 20 with spacing 4 gives 24, and a negative spacing
    // counts as 0.
    height = h + spacing;
    width = w;
}

void ExUIRichTextNode::SetStyle(std::shared_ptr<ExUIRichStyle> value) {
    style = std::move(value);
    if (!style) return;
    // Frame count and interval are copied, so later changes to the style reach this piece only
    // through another SetStyle. The cycle limit differs: ControlPlay reads it from the style
    // itself.
    styleFrameCount = style->GetCount();
    styleInterval = style->GetFrameInterval();
    styleCyclePlayTimes = style->GetCyclePlayTimes();
    styleTick = stylePlayedCycles = 0;
    richType = ExUIRichType::Style;
}

void ExUIRichTextNode::SetFont(std::shared_ptr<ExUIRichFont> value) {
    font = std::move(value);
    if (font) richType = ExUIRichType::Font;
}

void ExUIRichTextNode::SetEvent(std::shared_ptr<ExUIRichEvent> value) {
    event = std::move(value);
    // A link is one unit however long its text is. SetText puts the counts back to the text's
    // length, so it has to come before this call.
    if (event) textLength = charLength = 1;
}

void ExUIRichTextNode::SetRawRange(const ExUIRichRawRange& range) {
    rawRange = range;
    if (rawRange.rawTextNode) rawRange.rawTextNode->AddRef();
}

void ExUIRichTextNode::LinkNextNode(ExUIRichTextNode* n) {
    next = n;
    if (n) n->prev = this;
}

void ExUIRichTextNode::LinkPrevNode(ExUIRichTextNode* p) {
    prev = p;
    if (p) p->next = this;
}

std::string ExUIRichTextNode::GetText() const { return runtime::Utf16::ToUtf8(text); }

int ExUIRichTextNode::GetTextLen(std::u16string_view value, int length, int start, int count) {
    // A negative start uses up part of the count: with length 10, start -2 and count 5, the result
    // is 3.
    if (start < 0) count += start;
    if (count <= 0 || value.empty()) return 0;
    return std::min(length - std::max(start, 0), count);
}

// All or nothing: with length 5, a count of 3 gives 3 and a count of 8 gives 0.
int ExUIRichTextNode::GetTextLen(std::u16string_view value, int length, int count) {
    if (value.empty() || count <= 0) return 0;
    return length < count ? 0 : count;
}

char16_t ExUIRichTextNode::GetChar(int i) const {
    if (text.empty() || i < 0 || i >= textLength || i >= static_cast<int>(text.size())) return u'\0';
    return text[static_cast<size_t>(i)];
}

int ExUIRichTextNode::GetCharWidth(int start, int count) const {
    if (!owner || count <= 0) return 0;
    // A link or image cannot be split: a range that covers unit 0 gets the full width, and one
    // starting at 1 gets 0.
    if (event || richType == ExUIRichType::Image) return start <= 0 && start + count > 0 ? width : 0;
    if (richType == ExUIRichType::NewLine) return 0;
    const int from = std::min(std::max(start, 0), textLength);
    const int n = std::min(count, textLength - from);
    const UIFont* measuring = ExUIRichCommon::GetFontInfo(style.get(), font.get(), 0);
    // When neither style nor font element supplies a font, the label's own font measures.
    if (!measuring) measuring = owner->font();
    // substr throws for a start past the end, hence the limit to the text's size.
    return ExUIRichCommon::GetStringWidth(std::u16string_view(text).substr(std::min(static_cast<size_t>(from), text.size())),
                                          n, measuring);
}

int ExUIRichTextNode::SetSelect(int start, int count) {
    if (count > 0 && start >= 0 && start <= charLength - 1) {
        selectStart = start;
        // With 5 units, start 3 and count 10, the last 2 are selected.
        selectLength = std::min(charLength - start, count);
        selected = true;
        selectOffset = GetCharWidth(0, start);
        selectWidth = GetCharWidth(start, selectLength);
        return selectLength;
    }
    // A range outside the piece also drops the selection it had before.
    ClearSelect();
    return 0;
}

int ExUIRichTextNode::Copy(int start, int count, std::u16string* out, int maxCount, int& copied) const {
    copied = 0;
    if (count <= 0 || start < 0 || start > charLength - 1 || maxCount <= 0 || !out) return 0;
    if (richType == ExUIRichType::Image) {
        *out = ImageCopyText;
        // Counted as one unit, although the text standing in for the image is longer.
        copied = 1;
    } else if (event) {
        *out = text.substr(0, static_cast<size_t>(std::min(maxCount, static_cast<int>(text.size()))));
        copied = static_cast<int>(out->size());
    } else {
        const size_t from = std::min(static_cast<size_t>(start), text.size());
        // The smallest limit wins: with 5 units, start 3, count 10 and room for 1, one character
        // is copied.
        const int n = std::min({count, charLength - start, maxCount});
        out->append(text.substr(from, static_cast<size_t>(std::max(n, 0))));
        copied = static_cast<int>(std::min(text.size() - from, static_cast<size_t>(std::max(n, 0))));
    }
    return copied;
}

void ExUIRichTextNode::ActiveStyle() {
    if (style) style->ControlPlay(styleTick, styleInterval, frameIndex, styleFrameCount, stylePlayedCycles);
}

}  // namespace zt
