/*
 * Holds the state of one piece of a laid-out line: content, source range, look, selection,
 * animation counters and links to its neighbours. The fields are public, but several belong
 * together, and the setters keep such groups in step. Style, event, font and source text are
 * shared through shared_ptr, whereas the label and the neighbouring pieces are plain pointers that
 * this class never deletes. A piece can be emptied early with Free, and its destructor calls Free
 * too.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "richtext/exui/ExUIRichEvent.h"
#include "richtext/exui/ExUIRichFont.h"
#include "richtext/exui/ExUIRichParser.h"
#include "richtext/exui/ExUIRichRawLineList.h"
#include "richtext/exui/ExUIRichStyle.h"

namespace zt {

class ExUIRichLabel;

// One laid-out piece of a line: a run of text, an image or a line break, with
// its size in the label's pixels. Positions count units: a character, or one
// image, line break or link.
class ExUIRichTextNode {
public:
    // What a copied image reads as.
    static constexpr const char16_t* ImageCopyText = u"[image]";

    // Borrowed. Measuring needs it, both as a condition and for the fallback font.
    ExUIRichLabel* owner = nullptr;
    ExUIRichRawRange rawRange;
    std::u16string text;
    int textId = 0;
    bool selected = false;
    // In units, with -1 when nothing is selected.
    int selectStart = -1;
    int selectLength = 0;
    int spacing = 0;
    // Pixel width of the units before selectStart, so the selected stretch begins this far into
    // the piece.
    int selectOffset = 0;
    int selectWidth = 0;
    bool hover = false;
    ExUIRichType richType = ExUIRichType::None;
    int height = 0;
    int width = 0;
    // Not used by ActiveStyle, which goes by styleInterval.
    int frameInterval = 0;
    int frameIndex = -1;
    ExUIRichTextNode* prev = nullptr;
    ExUIRichTextNode* next = nullptr;
    // Limits character access and measuring, while charLength limits selection and copying. Images
    // and links have 1 in both.
    int textLength = 0;
    int charLength = 0;
    std::shared_ptr<ExUIRichStyle> style;
    std::shared_ptr<ExUIRichEvent> event;
    std::shared_ptr<ExUIRichFont> font;
    std::string imageName;
    int imageMode = 0;
    int imageWidth = 0;
    int imageHeight = 0;
    int styleInterval = 0;
    // Kept per piece together with stylePlayedCycles, so pieces sharing a style animate
    // independently.
    int styleTick = 0;
    int styleFrameCount = 0;
    int styleCyclePlayTimes = 0;
    int stylePlayedCycles = 0;
    int x = 0;
    bool isDefaultFont = false;

    ~ExUIRichTextNode() { Free(); }

    void Init();
    void Free();
    void SetText(std::u16string_view value, int length);
    void FreeText();
    void SetImage(std::string name, int imageWidthValue, int imageHeightValue);
    // These sizes are stored apart from width and height, which are the ones layout and
    // GetCharWidth use.
    void SetImageTypeSet(int mode, int imageWidthValue, int imageHeightValue) {
        imageMode = mode;
        imageWidth = imageWidthValue;
        imageHeight = imageHeightValue;
    }
    void SetImgSetFrameIndex(int index) { frameIndex = index; }
    void SetInterval(int n) { frameInterval = n; }
    void SetRect(int w, int h, int s);
    void SetStyle(std::shared_ptr<ExUIRichStyle> value);
    void SetFont(std::shared_ptr<ExUIRichFont> value);
    void SetEvent(std::shared_ptr<ExUIRichEvent> value);
    void SetRawRange(const ExUIRichRawRange& range);
    const ExUIRichRawRange& GetRawRange() const { return rawRange; }
    void ClearRawRange() { rawRange = ExUIRichRawRange(); }
    void LinkNextNode(ExUIRichTextNode* n);
    void LinkPrevNode(ExUIRichTextNode* p);
    void SetHover(bool value) { hover = value; }
    void SetIsDefaultFont(bool value) { isDefaultFont = value; }
    std::string GetText() const;
    const ExUIRichEvent* GetEvent() const { return event.get(); }
    ExUIRichType GetRichType() const { return richType; }
    int GetCharLength() const { return charLength; }
    int GetTextLen() const { return textLength; }
    // Gives 0 for a piece without characters, so an image yields 0 here although its textLength is
    // 1.
    int GetTextLen(int n) const { return n <= 0 || text.empty() ? 0 : std::min(n, textLength); }
    static int GetTextLen(std::u16string_view value, int length, int start, int count);
    static int GetTextLen(std::u16string_view value, int length, int count);
    char16_t GetChar(int i) const;
    bool isBackUp() const { return !text.empty() && text.front() == u'\n'; }
    // A blank piece: a spacer image, or nothing typed.
    bool IsBlank() const {
        return richType == ExUIRichType::None || (richType == ExUIRichType::Image && imageMode == 2);
    }
    int GetCharWidth(int start, int count) const;
    int SetSelect(int start, int count);
    // Length, offset and width keep their old values, so they mean something only while selected
    // is true.
    void ClearSelect() {
        selected = false;
        selectStart = -1;
    }
    int Copy(int start, int count, std::u16string* out, int maxCount, int& copied) const;
    void Activate() { ActiveStyle(); }
    void ActiveImg() {}
    void ActiveStyle();
    int CopyRich() const { return 0; }
};

}  // namespace zt
