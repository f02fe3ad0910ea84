#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "richtext/exui/ExUIRichEvent.h"
#include "richtext/exui/ExUIRichFont.h"
#include "richtext/exui/ExUIRichLocation.h"
#include "richtext/exui/ExUIRichStyle.h"

namespace zt {

class UIFont;

// What starts at a position of the markup, and what a parse node is (1, 2, 3).
enum class ExUIRichType : int { None = 0, Text = 1, Image = 2, NewLine = 3, Font = 4, Event = 5, Style = 6, Align = 7,
                                Location = 8 };

// Where an element sits in the markup, in UTF-16 units: the whole
// [X=value]content[/X] and its content.
struct ExUIRichRawInfo {
    int elementStart = 0;
    int elementLength = 0;
    int contentStart = 0;
    int contentLength = 0;
};

// What is in force at a place of the markup, handed down the element tree.
struct ExUIRichParam {
    std::shared_ptr<ExUIRichFont> richFont;
    std::shared_ptr<ExUIRichStyle> richStyle;
    std::shared_ptr<ExUIRichEvent> richEvent;
    std::shared_ptr<ExUIRichRawInfo> richRawInfo;
    std::string location;
    int alignment = -1;

    bool Init() { return true; }
    bool IsUseDefaultFont() const { return !richStyle && !richFont; }
    const UIFont* GetFont(int index) const;
    void Free() { *this = ExUIRichParam(); }
};

// One parse node: a run of plain text, an image or a line break, with what
// was in force at its place.
struct ExUIRichTextNodeEx {
    std::string text;
    int textLength = 0;  // UTF-16 units
    int charLength = 0;  // selectable units: a link or an image is one
    ExUIRichType richType = ExUIRichType::Text;
    std::shared_ptr<ExUIRichFont> font;
    std::shared_ptr<ExUIRichStyle> style;
    std::shared_ptr<ExUIRichEvent> event;
    std::shared_ptr<ExUIRichRawInfo> rawInfo;
    std::string imageName;
    int imageWidth = 0;
    int imageHeight = 0;
    int frameInterval = 0;
    int frameIndex = -1;
    int imageMode = 0;
    int width = 0;  // measured once, 0 until then
    int height = 0;
    int alignment = -1;
    std::string location;
    int selectStart = -1;
    int selectLength = 0;
    bool selected = false;
    int selectOffset = 0;
    int selectWidth = 0;

    bool Init(ExUIRichType type) {
        Clear();
        richType = type;
        return true;
    }
    void Clear();
    void Free() { Clear(); }
    void ClearText();
    void SetText(std::string value, int length);
    void SetRichFont(std::shared_ptr<ExUIRichFont> f) { font = std::move(f); }
    void SetRichStyle(std::shared_ptr<ExUIRichStyle> s) { style = std::move(s); }
    void SetRichEvent(std::shared_ptr<ExUIRichEvent> e);
    void SetRichRawInfo(int elementStart, int elementLength, int contentStart, int contentLength);
    void SetImage(std::string name, int imageWidthValue, int imageHeightValue, int interval);
    void SetLocation(std::string_view name) { location = name; }
    int GetTextLen() const { return textLength; }
    int GetCharLen() const { return charLength; }
    int GetTextLen(int pos, int length, int start, int count) const;
    // Pixels in the font of style frame `index`, else the rich font; cached.
    int GetWidth(int index);
    int GetHeight(int index);
    int GetCharWidth(int start, int count);
    int SetSelect(int start, int count);
    void ClearSelect() {
        selected = false;
        selectStart = -1;
    }
    // The layout's text node does the copying.
    int CopyRich() const { return -1; }
    int CutChar() const { return 0; }

private:
    const UIFont* MeasuringFont(int index) const;
};

// Turns one markup string of the bracket notation ([X=value]content[/X]
// with the letters I, F, E, S and A, and two forms of line break) into a
// flat list of nodes. It never fails: what it cannot read as a tag is text,
// and so is a tag nested deeper than MaxNesting elements.
//   ExUIRichParser parser;
//   parser.ParseRichText("[F=255,0,0]red[/F] plain");
//   parser.GetRichTextNode(0)->font->color;  // (1, 0, 0, 1)
class ExUIRichParser {
public:
    // The line-break node's text and the style links are drawn in.
    static constexpr const char* NewLineText = "\n";
    static constexpr const char* LinkStyleName = "link";
    // Elements inside more enclosing elements than this are shown as text, so
    // markup from the server cannot run the parse's recursion off the stack.
    static constexpr int MaxNesting = 32;
    // Tags starting past this many UTF-16 units are shown as text.
    static constexpr int MaxTaggedUnits = 64 * 1024;

    void Init();
    void Free();
    // False (and no nodes) for an empty markup.
    bool ParseRichText(const std::string& markup);
    int GetNodeCount() const { return static_cast<int>(nodes_.size()); }
    const ExUIRichTextNodeEx* GetRichTextNode(int index) const;
    bool IsSingleTextNode() const;
    // Adds every node's location to `list`; its count.
    int GetLocationList(ExUIRichLocationList& list) const;
    const std::string& GetRawText() const { return rawText_; }
    int GetRawTextLen() const { return 0; }

    const UIFont* defaultFont = nullptr;
    const UIFont* hoverFont = nullptr;
    int defaultAlignment = -1;

private:
    using Context = ExUIRichParam;
    int ElementStep(int pos, int count, const Context& context);
    ExUIRichType GetNextRichType(int pos) const;
    int GetTag(int start, int count, ExUIRichType type, char16_t letter, int& valueStart, int& valueLength,
               int& contentStart, int& contentLength);
    bool InspectLicity(char16_t letter, int start, int count, int contentStart, int contentLength) const;
    int ParseElement(int start, int count, Context& context, ExUIRichType type, char16_t letter);
    int ParseContent(int contentStart, int contentLength, const Context& context);
    int ParsePlainText(int start, int count, const Context& context);
    int ParseNewLine(int pos, const Context& context);
    std::vector<std::u16string> ValueParts(int valueStart, int valueLength) const;
    ExUIRichTextNodeEx& AddNode(ExUIRichType type, const Context& context);
    bool IsCloser(int pos, char16_t letter) const;
    const std::vector<int>& ClosersOf(ExUIRichType type, char16_t letter);

    std::u16string markup_;
    std::string rawText_;
    bool keepRaw_ = false;
    std::vector<ExUIRichTextNodeEx> nodes_;
    int nesting_ = 0;
    bool boundWarned_ = false;
    // Per parse: the first ']' at or after each position, and per tag letter
    // (filled when first needed) the closing tag that ends an element whose
    // content starts at each position; -1 for none. An element's end is then
    // found without walking its content again at every level of nesting.
    std::vector<int> nextClose_;
    std::vector<int> closers_[5];
};

}  // namespace zt
