/*
 * Turns a markup string into positioned text and image spans under one child object. A parser
 * yields nodes, the typesetting methods cut them into pieces held by lines, and CreateWidgetNode
 * places a widget for each text or image piece. A replacing parse first gives the old spans back
 * for reuse, while an append goes on from a saved cursor. Setters that change the look or the line
 * breaking run the whole parse again, so mText must stay valid markup source. Scrolling state is a
 * top line index that is corrected only when the vertical offset is read.
 */
#include "richtext/exui/ExUIRichLabel.h"

#include <algorithm>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Utf16.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIFont.h"
#include "richtext/exui/ExUIRSImage.h"
#include "richtext/exui/ExUIRSText.h"
#include "richtext/exui/ExUIRichCommon.h"
#include "richtext/exui/ExUIRichFontStyle.h"
#include "richtext/label/RichLabelNodePool.h"
#include "richtext/strings/UILangEx.h"
#include "ui/framework/NGUIExTools.h"
#include "ui/widgets/ExUIDragPanelContents.h"
#include "ui/widgets/ExUIDraggablePanel.h"
#include "ui/widgets/UIPanel.h"

namespace zt {

namespace {

// Maps an alignment code, used as the index, to the pair a line stores. Code 4, for example, gives
// {4, 1}: bottom and horizontally centred.
struct AlignRow {
    int vertical, horizontal;
};
// Vertical 1 centre, 3 top, 4 bottom; horizontal 0 left, 1 centre, 2 right.
constexpr AlignRow AlignTable[9] = {{1, 0}, {1, 1}, {1, 2}, {3, 1}, {4, 1}, {4, 0}, {4, 2}, {3, 0}, {3, 2}};

// Says how much of the line interval is left as empty space under the last line, by alignment
// code. Pieces carry the interval inside their height, so with an interval of 6 a top aligned line
// leaves 6, a centred one 3 and a bottom aligned one 0. GetOffsetY takes this gap off the total
// height before it decides whether the text fits.
int BottomGap(int align, int interval) {
    switch (align) {
        case 0: case 1: case 2: return interval / 2;
        case 3: case 7: case 8: return interval;
        case 4: case 5: case 6: return 0;
        default: return -1;  // unchanged
    }
}

// Angle brackets become square ones one for one, so the length of the text and any offsets into it
// do not change.
std::string Bracketed(std::string text) {
    std::replace(text.begin(), text.end(), '<', '[');
    std::replace(text.begin(), text.end(), '>', ']');
    return text;
}

}  // namespace

// ---- properties ---------------------------------------------------------------

void ExUIRichLabel::set_text(std::string value) {
    // The panel is reset before the comparison, so setting the same text again still resets the
    // scrolling.
    if (ExUIDraggablePanel* panel = draggablePanel_.get()) panel->Reset();
    if (value == mText) return;
    mText = std::move(value);
    if (mText.empty()) {
        Clear();
        return;
    }
    // From here mText holds the bracketed form, which is also what later relayouts and AddText
    // build on.
    mText = Bracketed(std::move(mText));
    ParseRichTextEx(mText);
    // Has to follow the parse, because it works on the image spans the parse has just made.
    ImageClipCircle();
}

// Alpha needs no new layout: the live spans are updated in place, and spans made later read mAlpha
// when they are set up.
void ExUIRichLabel::set_alpha(float value) {
    if (value == mAlpha) return;
    mAlpha = value;
    for (const auto& ref : spans_)
        if (ExUIRSBase* span = ref.get()) span->SetAlpha(mAlpha);
}

// Defines setters that lay the whole text out again, since the spans copy these values only when
// they are built. The equality test also ends a recursion: SingleLineMakeUp calls set_align from
// inside a build, and the nested build's own call finds the value already set.
#define ZT_RELAYING_SETTER(Name, Type, Field)        \
    void ExUIRichLabel::set_##Name(Type value) {      \
        if (value == Field) return;                   \
        Field = value;                                \
        ParseRichTextEx(mText);                       \
    }
ZT_RELAYING_SETTER(color, const engine::Color&, mColor)
ZT_RELAYING_SETTER(effectColor, const engine::Color&, mEffectColor)
ZT_RELAYING_SETTER(effectStyle, UILabel::Effect, mEffectStyle)
ZT_RELAYING_SETTER(symbols, int, mSymbols)
ZT_RELAYING_SETTER(align, int, mLineValign)
#undef ZT_RELAYING_SETTER

void ExUIRichLabel::set_multiLine(bool value) {
    mMultiline = value;
    ParseRichTextEx(mText);
}

// Does not lay the text out again: spans already built keep their font, and the new one counts
// from the next parse.
void ExUIRichLabel::set_font(std::shared_ptr<UIFont> value) {
    if (value == mFont) return;
    mFont = std::move(value);
    mFontName = mFont ? mFont->name() : std::string();
}

// The size feeds the pivot offset and the clip area, so both are refreshed through set_pivot.
// Multi-line text keeps its present line breaks until something parses it again.
void ExUIRichLabel::set_maxWidth(int value) {
    if (value == mMaxShowWidth) return;
    mMaxShowWidth = value;
    set_pivot(mPivot);
}

void ExUIRichLabel::set_maxHeight(int value) {
    if (value == mMaxShowHeight) return;
    mMaxShowHeight = value;
    set_pivot(mPivot);
}

void ExUIRichLabel::set_lineInterval(int value) {
    // An alignment code outside 0 to 8 gives -1, and the previous bottom gap is then kept.
    const int gap = BottomGap(mLineValign, value);
    if (gap >= 0) bottomGap_ = gap;
    mLineInterval = value;
}

void ExUIRichLabel::set_pivot(int value) {
    mPivot = value;
    // The nodes object may already exist as a child before this label has stored a reference to
    // it, so it is looked up by name first.
    if (!mObjectNodes) mObjectNodes = FindNodesChild();
    if (!mObjectNodes) return;
    const float w = static_cast<float>(mMaxShowWidth), h = static_cast<float>(mMaxShowHeight);
    const float hw = static_cast<float>(mMaxShowWidth / 2), hh = static_cast<float>(mMaxShowHeight / 2);
    if (value >= 0 && value <= 8) {
        const float xs[3] = {0.0f, -hw, -w};
        const float ys[3] = {0.0f, hh, h};
        // The pivot counts row by row in a 3 by 3 grid, the remainder giving the column and the
        // quotient the row. With a 200 by 100 area, pivot 4 has column 1 and row 1, which gives x
        // = -100 and y = 50.
        mObjectNodesPos.x = xs[value % 3];
        mObjectNodesPos.y = ys[value / 3];
    }
    UpdateNodesPos();
    // An unbounded single line takes its alignment and vertical shift from the pivot in
    // SingleLineMakeUp, so it has to be built again.
    if (!mMultiline && mMaxShowWidth <= 0) ParseRichTextEx(mText);
}

// Texts sit two depths above images, the same offsets the creating methods use; keep them in step,
// or spans made before and after a change would sort differently.
void ExUIRichLabel::set_depth(int value) {
    if (value == mDepth) return;
    mDepth = value;
    for (const auto& ref : spans_) {
        ExUIRSBase* span = ref.get();
        if (!span) continue;
        if (auto* text = dynamic_cast<ExUIRSText*>(span)) {
            if (text->widget) text->widget->set_depth(mDepth + 2);
        } else if (auto* image = dynamic_cast<ExUIRSImage*>(span)) {
            if (image->sprite) image->sprite->set_depth(mDepth);
        }
    }
}

void ExUIRichLabel::set_IsDraggable(bool value) {
    mIsDraggable = value;
    engine::GameObject* nodes = FindNodesChild();
    if (!nodes) return;
    if (auto* panel = nodes->GetComponent<ExUIDraggablePanel>()) {
        draggablePanel_ = panel;
        if (!value) {
            engine::Object::DestroyImmediate(panel);
            // The reference is dropped with the component, so that UpdateNodesPos and the
            // scrolling methods do not act on a destroyed panel.
            draggablePanel_ = nullptr;
        }
    } else if (value) {
        auto* added = nodes->AddComponent<ExUIDraggablePanel>();
        draggablePanel_ = added;
        added->dragEnabled = true;
    }
}

// Greys the label by a weighted brightness and keeps its alpha. Pure red (1, 0, 0) has a
// brightness of 11 / 100, so it turns into a grey of 0.11. The earlier colour is stored first,
// because set_color overwrites mColor.
void ExUIRichLabel::set_Disable(bool value) {
    disable_ = value;
    if (value) {
        savedColor_ = mColor;
        // Weights red 11, green 59, blue 30.
        const float v = (11.0f * mColor.r + 59.0f * mColor.g + 30.0f * mColor.b) / 100.0f;
        set_color(engine::Color(v, v, v, mColor.a));
    } else {
        set_color(savedColor_);
    }
}

bool ExUIRichLabel::UiFont() const { return mFont && !mFont->isDynamic(); }

// ---- building -------------------------------------------------------------------

engine::GameObject* ExUIRichLabel::FindNodesChild() const {
    // Looks at direct children only and returns the first match, or null when there is none.
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        if (child->name() == NodesName) return child;
    }
    return nullptr;
}

// Prepares a label that may already carry a nodes object with old children: these are removed, the
// press listener is attached and the text is built afresh. Without a nodes object, CreateNodes
// makes one.
void ExUIRichLabel::Init() {
    initialized_ = true;
    if (engine::GameObject* nodes = mObjectNodes.get()) {
        mObjectNodesPos = nodes->transform()->localPosition();
        // Children are collected before any is detached, because detaching changes childCount and
        // the indices the loop runs on.
        std::vector<engine::GameObject*> children;
        for (int i = 0; i < nodes->transform()->childCount(); ++i)
            children.push_back(nodes->transform()->GetChild(i)->gameObject());
        // Detached first, so that the later loops over the children of the nodes object cannot
        // meet an object that is about to go.
        for (engine::GameObject* child : children) child->transform()->SetParent(nullptr);
        for (engine::GameObject* child : children) {
            child->SetActive(false);
            engine::Object::DestroyImmediate(child);
        }
        if (GetExRLType() == 0)
            UIEventListener::Get(nodes)->onPress = UIEventListener::BoolDelegate(this, &ExUIRichLabel::ListenOnPress);
    } else {
        CreateNodes();
    }
    ParseRichTextEx(mText);
    const std::string translated = UILangEx::GetInstance()->GetLabelValueByKey(mKey);
    // A translation is applied only while the text still equals mValue, so text that was set to
    // something else is not overwritten.
    if (!translated.empty() && mValue == mText) set_text(translated);
}

void ExUIRichLabel::CreateNodes() {
    engine::GameObject* nodes = NGUITools::AddChild(gameObject(), NodesName);
    // Stored before set_pivot runs, since set_pivot and UpdateNodesPos both work through this
    // reference.
    mObjectNodes = nodes;
    nodes->transform()->SetLocalPosition(engine::Vector3::zero());
    nodes->transform()->SetLocalScale(engine::Vector3::one());
    set_pivot(mPivot);
    if (GetExRLType() == 0)
        nodes->AddComponent<UIEventListener>()->onPress =
            UIEventListener::BoolDelegate(this, &ExUIRichLabel::ListenOnPress);
}

// Common path of replacing and appending: parse, cut into lines, create spans, then update the
// panel. The caller decides beforehand whether old content is cleared and what pendingText_ holds.
// On a failed parse no new nodes are typeset, mText stays as it was and false is returned.
bool ExUIRichLabel::Build(ExUIRichParser& parser, const std::string& markup) {
    // Called with its own value to recompute the bottom gap, which depends on an alignment that
    // may have changed since the interval was set.
    set_lineInterval(mLineInterval);
    parser.Free();
    parser.defaultFont = mFont.get();
    parser.hoverFont = mHoverFont.get();
    const bool parsed = parser.ParseRichText(markup);
    if (parsed) TypeSetText(parser);
    // The parser is emptied before SingleLineMakeUp, which may start a nested parse through
    // set_align that uses a parser again.
    parser.Free();
    CreateWidgetNode();
    UpdateNodesPos();
    ParseRichComplete();
    if (!parsed) return false;
    // Needs the spans in place, because it moves their transforms.
    SingleLineMakeUp();
    // Written last: markup may be a reference to mText itself and has to keep its content while it
    // is parsed.
    mText = pendingText_;
    return true;
}

bool ExUIRichLabel::ParseRichTextEx(const std::string& markup) {
    ClearBeforeParse();
    // Set after ClearBeforeParse, which empties it. Build then writes it back as the label's text.
    pendingText_ = mText;
    if (!replaceParser_) replaceParser_ = std::make_unique<ExUIRichParser>();
    return Build(*replaceParser_, markup);
}

// Typesets only the added markup and leaves the lines and the cursor alone, so new pieces continue
// on the last line. It has a parser of its own, separate from the replacing one. The stored text
// grows to old plus new, so a later full parse shows the same content.
void ExUIRichLabel::AddText(std::string value) {
    if (value.empty()) return;
    value = Bracketed(std::move(value));
    pendingText_ = mText + value;
    if (!appendParser_) appendParser_ = std::make_unique<ExUIRichParser>();
    Build(*appendParser_, value);
}

void ExUIRichLabel::Clear() {
    mText.clear();
    ClearBeforeParse();
}

// Leaves mText untouched, because the markup about to be parsed is often mText itself.
void ExUIRichLabel::ClearBeforeParse() {
    pendingText_.clear();
    rawTexts_.Free();
    topLine_ = 0;
    FreeTypeSet();
}

// Start and count are in UTF-16 units, not bytes. On "abcdef", start 2 and count 2 leave "abef",
// while count 10 reaches past the end and leaves "ab". A negative argument or a start beyond the
// end changes nothing.
void ExUIRichLabel::DeleteChars(int start, int count) {
    const int length = runtime::Utf16::Length(mText);
    if (start < 0 || start > length || count < 0) return;
    std::u16string units = runtime::Utf16::ToUtf16(mText);
    if (start + count > length)
        units.resize(static_cast<size_t>(start));
    else
        units.erase(static_cast<size_t>(start), static_cast<size_t>(count));
    // Going through set_text lays the rest out again, or clears the label when nothing is left.
    set_text(runtime::Utf16::ToUtf8(units));
}

void ExUIRichLabel::UpdateNodesPos() {
    engine::GameObject* nodes = mObjectNodes.get();
    if (!nodes) return;
    auto* panel = nodes->GetComponent<UIPanel>();
    if (!draggablePanel_) draggablePanel_ = nodes->GetComponent<ExUIDraggablePanel>();
    // Without both a width and a height there is no area to clip to, so the panels are taken off
    // and the text shows unclipped.
    if (mMaxShowHeight < 1 || mMaxShowWidth < 1) {
        if (ExUIDraggablePanel* drag = draggablePanel_.get()) {
            engine::Object::DestroyImmediate(drag);
            draggablePanel_ = nullptr;
        }
        if (panel) engine::Object::DestroyImmediate(panel);
        return;
    }
    if (!panel) panel = nodes->AddComponent<UIPanel>();
    if (mAllowTurn) {
        if (!draggablePanel_) draggablePanel_ = nodes->AddComponent<ExUIDraggablePanel>();
        ExUIDraggablePanel* drag = draggablePanel_.get();
        // The x part is 0, so dragging moves the text vertically only.
        drag->set_DragSpeed(engine::Vector3(0.0f, 1.0f, 0.0f));
        drag->moveCollider = true;
        if (!dragContents_) {
            auto* contents = nodes->GetComponent<ExUIDragPanelContents>();
            dragContents_ = contents ? contents : nodes->AddComponent<ExUIDragPanelContents>();
        }
        dragContents_->draggablePanel = drag;
    }
    const int w = mMaxShowWidth, h = mMaxShowHeight;
    // The text starts at the top left corner and grows downwards, hence the negative y. A 200 by
    // 100 area is centred on (100, -50), and the clip region and the collider share that centre.
    const float cx = static_cast<float>(w / 2), cy = static_cast<float>(-(h / 2));
    panel->set_clipping(UIPanel::SoftClip);
    panel->set_baseClipRegion(engine::Vector4(cx, cy, static_cast<float>(w), static_cast<float>(h)));
    if (hasCollider_) {
        engine::BoxCollider* box = NGUITools::AddWidgetCollider(nodes);
        if (GetExRLType() == 1) {
            box->center = engine::Vector3(cx, cy, 0.0f);
            box->size = engine::Vector3(static_cast<float>(w), static_cast<float>(h), 1.0f);
        } else {
            box->center = engine::Vector3(cx, cy, 1.0f);
            box->size = engine::Vector3(static_cast<float>(w), static_cast<float>(h), 0.0f);
        }
    }
}

void ExUIRichLabel::ImageClipCircle() {
    if (!circleClip_) return;
    for (const auto& ref : spans_)
        if (auto* image = dynamic_cast<ExUIRSImage*>(ref.get())) image->SetImageClipCircle(true);
}

// Changes the live widgets only. ApplyLabelLook sets mEffectStyle again on each text span it
// builds, so the forced effect has to be applied anew after a relayout.
void ExUIRichLabel::forceEffectStyle(UILabel::Effect effect) {
    for (const auto& ref : spans_) {
        auto* text = dynamic_cast<ExUIRSText*>(ref.get());
        if (!text || !text->widget) continue;
        text->widget->set_effectStyle(effect);
        text->widget->set_spacingX(2);
        text->widget->set_spacingY(2);
    }
}

void ExUIRichLabel::MoveToTop() {
    if (ExUIDraggablePanel* drag = draggablePanel_.get()) {
        // The content pivot is set before ResetPosition, which uses it to decide the edge the
        // content is put against.
        drag->set_ContentPivot(UIWidget::Top);
        drag->ResetPosition();
    }
}

void ExUIRichLabel::MoveToBottom() {
    if (ExUIDraggablePanel* drag = draggablePanel_.get()) {
        drag->set_ContentPivot(UIWidget::Bottom);
        drag->ResetPosition();
    }
}

void ExUIRichLabel::ListenOnScroll(float delta) {
    if (!mAllowTurn) return;
    // Scrolling up, a positive delta, goes one line back. The index is not limited here;
    // GetOffsetY brings it into range when it is next called.
    topLine_ += delta > 0.0f ? -1 : 1;
    UpdateNodesPos();
}

void ExUIRichLabel::upturnLine() {
    --topLine_;
    UpdateNodesPos();
}

void ExUIRichLabel::downturnLine() {
    ++topLine_;
    UpdateNodesPos();
}

void ExUIRichLabel::MoveAtLineIndex(int index) {
    topLine_ = index;
    UpdateNodesPos();
}

void ExUIRichLabel::ListenOnPress(engine::GameObject*, bool pressed) {
    if (pressCallback) pressCallback(pressed);
}

// Compares event objects by address, since two links may carry the same id and values. The
// returned pointers are borrowed: a relayout hands these spans on for reuse, so the list should
// not be kept across one.
std::vector<ExUIRSBase*> ExUIRichLabel::GetRSListAtEvent(const ExUIRichEvent* event) const {
    std::vector<ExUIRSBase*> found;
    if (!event) return found;
    for (const auto& ref : spans_) {
        ExUIRSBase* span = ref.get();
        if (span && span->richNode() && span->richNode()->event.get() == event) found.push_back(span);
    }
    return found;
}

void ExUIRichLabel::OnExWidgetDestroy() {
    // Runs first, while the nodes and lines still exist. Without the pool it moves the live spans
    // into the spare lists, so the loop over those lists below frees them too.
    FreeTypeSet();
    mFont.reset();
    mHoverFont.reset();
    mObjectNodes = nullptr;
    replaceParser_.reset();
    appendParser_.reset();
    rawTexts_.Free();
    defaultRichFont_.reset();
    lines_.Free();
    for (auto* list : {&spareTexts_, &spareImages_})
        for (const auto& ref : *list)
            if (ExUIRSBase* span = ref.get()) span->Free();
    for (const auto& ref : spans_)
        if (ExUIRSBase* span = ref.get()) span->Free();
    spareTexts_.clear();
    spareImages_.clear();
    spans_.clear();
    pressCallback = nullptr;
}

// ---- layout ---------------------------------------------------------------------

std::unique_ptr<ExUIRichLineNode> ExUIRichLabel::NewLine() const {
    auto line = std::make_unique<ExUIRichLineNode>();
    line->Init();
    SetLineAlign(line.get(), mLineValign);
    // The method is const because it does not alter the label, but the line needs a mutable
    // pointer back to its owner.
    line->owner = const_cast<ExUIRichLabel*>(this);
    return line;
}

ExUIRichLineNode* ExUIRichLabel::AddNewLine() { return lines_.AddLine(NewLine()); }

// Frame 0 of the piece's own font or style comes first and the label's font second. This should
// agree with SpanFont, or measured widths would not match the drawn text.
const UIFont* ExUIRichLabel::MeasuringFont(const ExUIRichParam& param) const {
    const UIFont* f = param.GetFont(0);
    return f ? f : mFont.get();
}

void ExUIRichLabel::SetLineAlign(ExUIRichLineNode* line, int alignValue) const {
    if (!line || alignValue < 0 || alignValue > 8) return;
    line->SetVAlign(AlignTable[alignValue].vertical);
    line->SetAlign(AlignTable[alignValue].horizontal);
}

bool ExUIRichLabel::TypeSetText(ExUIRichParser& parser) {
    // The label never keeps the raw text, so this is none.
    ExUIRichRawTextNodePtr raw =
        rawTexts_.AddRawText(runtime::Utf16::ToUtf16(parser.GetRawText()), parser.GetRawTextLen());
    // Nodes are handled in markup order, since each one continues on the line the previous one
    // ended on. The results of the calls are not checked, so a node that finds no room does not
    // stop those after it.
    for (int i = 0; i < parser.GetNodeCount(); ++i) {
        auto& node = const_cast<ExUIRichTextNodeEx&>(*parser.GetRichTextNode(i));
        // Comes before measuring, so that widths are taken from the characters that will really be
        // drawn.
        ReplaceUnknownChar(node);
        switch (node.richType) {
            case ExUIRichType::Text: TypeSetText(node, raw); break;
            case ExUIRichType::Image: TypeSetImage(node, raw); break;
            case ExUIRichType::NewLine: TypeSetNewLine(node, raw); break;
            default: break;
        }
    }
    return true;
}

// Swaps characters a bitmap font has no glyph for with UnknownChar. The check uses the style's
// font when there is one, otherwise the label's. One UTF-16 unit replaces one unit, so the node's
// text length still holds.
void ExUIRichLabel::ReplaceUnknownChar(ExUIRichTextNodeEx& node) const {
    if (node.text.empty()) return;
    const UIFont* f = mFont.get();
    if (node.style) {
        if (const ExUIRichFontStyle* frame = node.style->GetFontStyle(0)) {
            f = frame->GetFont();
            if (!f) f = mFont.get();
        }
    }
    // A dynamic font has no fixed glyph table to look in, so its text is left as it is.
    if (!f || f->dynamicFont()) return;
    std::u16string units = runtime::Utf16::ToUtf16(node.text);
    bool changed = false;
    for (char16_t& c : units) {
        if (c == u'\r' || c == u'\t' || c == 0xFEFF || f->bmFont().GetGlyph(c)) continue;
        c = UnknownChar;
        changed = true;
    }
    if (changed) node.text = runtime::Utf16::ToUtf8(units);
}

// Cuts one text node into as many pieces as it needs lines. With a width of 100 and characters 20
// wide, a node of 7 units gives a piece of 5 and, on a new line, a piece of 2. Returns false when
// no line can take the text; pieces already added stay.
bool ExUIRichLabel::TypeSetText(ExUIRichTextNodeEx& node, ExUIRichRawTextNodePtr& rawTextNode) {
    // Has to outlive the loop, because rest is only a view into it.
    const std::u16string units = runtime::Utf16::ToUtf16(node.text);
    std::u16string_view rest(units);
    int remaining = std::min(node.textLength, static_cast<int>(units.size()));
    int used = 0;
    // Pieces cut from the same node share this id, which tells them apart from the pieces of other
    // nodes.
    ++textIdCounter_;
    ExUIRichParam context;
    context.richFont = node.font;
    context.richStyle = node.style;
    // A piece without font and style takes the label's default rich font.
    std::shared_ptr<ExUIRichFont> richFont = node.font || node.style ? node.font : defaultRichFont_;
    while (remaining > 0) {
        ExUIRichRawRange range;
        int n = 0, width = 0, spare = 0;
        ExUIRichTextNode* blank = nullptr;
        ExUIRichLineNode* line = nullptr;
        if (mMultiline) {
            line = GetSpareLine(rest, remaining, context, n, width, spare, blank);
        } else {
            line = GetSingleLine();
            // A single line takes the whole text in one piece, so the loop runs once.
            n = remaining;
        }
        if (!line) return false;
        SetLineAlign(line, node.alignment);
        line->SetLocation(context.location);
        const UIFont* f = MeasuringFont(context);
        // GetSingleLine measures nothing, unlike GetSpareLine, which has already filled in the
        // width.
        if (!mMultiline) width = ExUIRichCommon::GetStringWidth(rest, remaining, f);
        // The 12 is reached in single-line mode only: multi-line text without a font has already
        // ended at the missing line.
        const int h = f ? f->defaultSize() : 12;
        if (node.rawInfo) {
            range.rawTextNode = rawTextNode;
            range.elementStart = node.rawInfo->elementStart;
            range.elementLength = node.rawInfo->elementLength;
            // Moves the raw start past what earlier pieces took: with contentStart 10 and 5 units
            // used, the second piece starts at 15.
            range.textStart = node.rawInfo->contentStart + used;
            range.textLength = n;
        }
        auto piece = std::make_unique<ExUIRichTextNode>();
        piece->Init();
        piece->owner = this;
        piece->SetText(rest, n);
        piece->SetStyle(node.style);
        piece->SetFont(richFont);
        if (node.event) piece->SetEvent(node.event);
        const int s = std::max(mLineInterval, 0);
        piece->width = width;
        // The interval is part of the height, so line heights include it: font size 20 and
        // interval 4 give 24. It is also kept in spacing, so CreateWidgetNode can take it out
        // again when aligning.
        piece->height = h + s;
        piece->spacing = s;
        piece->textId = textIdCounter_;
        piece->SetRawRange(range);
        piece->richType = ExUIRichType::Text;
        line->AddRichNode(std::move(piece));
        rest.remove_prefix(static_cast<size_t>(std::min(n, static_cast<int>(rest.size()))));
        remaining -= n;
        used += n;
        // A piece beside a spacer may hold nothing: the text goes on below.
        if (n == 0 && !blank) return false;
    }
    return true;
}

// Measures how many UTF-16 units of value fit on the line and returns that count, with the
// measured width in width. A result of 0 means nothing fits, and -1 means there is no line or font
// to measure with. With 50 free and advances of 20, the third character would reach 60, so it
// returns 2 and a width of 40.
int ExUIRichLabel::GetContainChars(std::u16string_view value, int length, ExUIRichLineNode* line,
                                   const ExUIRichParam& param, int& width, int& spare, ExUIRichTextNode*& blankNode) {
    blankNode = nullptr;
    if (!line) return -1;
    const UIFont* f = MeasuringFont(param);
    if (!f) return -1;
    spare = mMaxShowWidth - line->GetWidth();
    // A spacer in the line above also limits this line. If the line is 40 wide and the spacer
    // starts at x = 120, only 80 are free, whatever the label's full width.
    if (ExUIRichLineNode* previous = lines_.GetPreLineNode(line); previous && previous->HasBlankNode()) {
        if (ExUIRichTextNode* spacer = previous->GetFirstBlankNode(line->GetWidth())) {
            spare = spacer->x - line->GetWidth();
            blankNode = spacer;
        }
    }
    engine::Font* dynamic = f->dynamicFont();
    const int size = f->defaultSize();
    // A dynamic font knows only characters already in its texture, so they are requested before
    // the loop asks for their metrics.
    if (dynamic) dynamic->RequestCharactersInTexture(value, size, f->mDynamicFontStyle);
    const int count = std::min(static_cast<int>(value.size()), length);
    if (count <= 0) {
        width = 0;
        return 0;
    }
    int w = 0, previous = 0, i = 0;
    for (; i < count; ++i) {
        const char16_t c = value[static_cast<size_t>(i)];
        int advance = 0;
        int consumed = 1;
        if (dynamic) {
            engine::CharacterInfo info;
            // A character without metrics adds no width but still counts as consumed, so it stays
            // in the piece.
            if (!dynamic->GetCharacterInfo(c, info, size, f->mDynamicFontStyle)) continue;
            // A typed backslash followed by t is measured as one tab of twice the font size. Both
            // units are consumed together, so a line break cannot fall between them.
            if (c == u'\\' && i + 1 < count && value[static_cast<size_t>(i) + 1] == u't') {
                advance = 2 * size;
                consumed = 2;
            } else if (c == u'\t') {
                advance = 2 * size;
            } else {
                advance = info.advance;
            }
        } else {
            const BMGlyph* glyph = f->bmFont().GetGlyph(c);
            if (!glyph) continue;
            if (c == u'\t')
                advance = 2 * size;
            else
                advance = glyph->advance + (previous != 0 ? glyph->GetKerning(previous) : 0);
        }
        // Tested before the character is added, so i still points at the first one that does not
        // fit. Without a maximum width the line never fills up.
        if (w + advance > spare && mMaxShowWidth > 0) break;
        w += advance;
        previous = c;
        // The loop header adds one itself, so only the extra unit of a two-unit tab is added here.
        i += consumed - 1;
    }
    width = w;
    return i;
}

// Finds the line the next text goes on: the last one if at least one character fits, otherwise a
// new one. Null tells the caller to stop.
ExUIRichLineNode* ExUIRichLabel::GetSpareLine(std::u16string_view value, int length, const ExUIRichParam& param,
                                              int& count, int& width, int& spare, ExUIRichTextNode*& blankNode) {
    blankNode = nullptr;
    ExUIRichLineNode* line = lines_.GetLastLine();
    const bool isNew = line == nullptr;
    if (isNew) line = AddNewLine();
    count = GetContainChars(value, length, line, param, width, spare, blankNode);
    if (count == -1) return nullptr;
    if (count > 0) return line;
    // A line that was just created is already empty, so a second one would offer no more room.
    if (isNew) return nullptr;
    line = AddNewLine();
    count = GetContainChars(value, length, line, param, width, spare, blankNode);
    if (count == -1) return nullptr;
    // A spacer can leave no room beside it. The line is still accepted with a count of 0, so that
    // the text can move on to the lines below.
    if (count > 0 || blankNode) return line;
    return nullptr;
}

// Variant for images, which cannot be split: the full width must fit on the last line or on a
// fresh one, else the result is null. Without a maximum width the last line takes it regardless.
ExUIRichLineNode* ExUIRichLabel::GetSpareLine(int width) {
    ExUIRichLineNode* line = lines_.GetLastLine();
    const bool isNew = line == nullptr;
    if (isNew) line = AddNewLine();
    if (mMaxShowWidth <= 0) return line;
    if (mMaxShowWidth - line->GetWidth() >= width) return line;
    if (isNew) return nullptr;
    line = AddNewLine();
    return mMaxShowWidth - line->GetWidth() >= width ? line : nullptr;
}

ExUIRichLineNode* ExUIRichLabel::GetSingleLine() {
    ExUIRichLineNode* line = lines_.GetLastLine();
    return line ? line : AddNewLine();
}

namespace {

// A piece that is a whole parse node: its raw range is the node's raw info.
ExUIRichRawRange WholeRange(const ExUIRichTextNodeEx& node, const ExUIRichRawTextNodePtr& rawTextNode) {
    ExUIRichRawRange range;
    // Without raw info the range keeps its default values.
    if (!node.rawInfo) return range;
    range.rawTextNode = rawTextNode;
    range.elementStart = node.rawInfo->elementStart;
    range.elementLength = node.rawInfo->elementLength;
    range.textStart = node.rawInfo->contentStart;
    range.textLength = node.rawInfo->contentLength;
    return range;
}

}  // namespace

bool ExUIRichLabel::TypeSetImage(ExUIRichTextNodeEx& node, ExUIRichRawTextNodePtr& rawTextNode) {
    const ExUIRichRawRange range = WholeRange(node, rawTextNode);
    const int w = node.GetWidth(0), h = node.GetHeight(0);
    // Asks for one unit more than the image needs: with a maximum width of 100, an image 99 wide
    // fits and one 100 wide does not. A null line leaves the image out.
    ExUIRichLineNode* line = mMultiline ? GetSpareLine(w + 1) : GetSingleLine();
    if (!line) return false;
    SetLineAlign(line, node.alignment);
    line->SetLocation(node.location);
    auto piece = std::make_unique<ExUIRichTextNode>();
    piece->Init();
    piece->owner = this;
    if (node.event) piece->SetEvent(node.event);
    piece->SetText(runtime::Utf16::ToUtf16(node.text), node.textLength);
    piece->frameInterval = node.frameInterval;
    piece->frameIndex = node.frameIndex;
    piece->imageMode = node.imageMode;
    piece->imageWidth = w;
    piece->imageHeight = h;
    piece->richType = ExUIRichType::Image;
    // Mode 1 passes a size of 1 by 1, while imageWidth and imageHeight above keep the node's real
    // size for the sprite. For other values SetImage is not called.
    if (node.imageMode == 0 || node.imageMode == 2)
        piece->SetImage(node.imageName, w, h);
    else if (node.imageMode == 1)
        piece->SetImage(node.imageName, 1, 1);
    piece->SetRawRange(range);
    line->AddRichNode(std::move(piece));
    return true;
}

// Adds a piece of no width that opens a new line in multi-line mode. The piece has a height of its
// own, so a line holding nothing else still takes up vertical space, and the text after it
// continues on the same line.
bool ExUIRichLabel::TypeSetNewLine(ExUIRichTextNodeEx& node, ExUIRichRawTextNodePtr& rawTextNode) {
    const ExUIRichRawRange range = WholeRange(node, rawTextNode);
    const int h = node.GetHeight(0);
    auto piece = std::make_unique<ExUIRichTextNode>();
    piece->Init();
    piece->owner = this;
    piece->SetText(runtime::Utf16::ToUtf16(ExUIRichParser::NewLineText), 1);
    piece->SetStyle(node.style);
    piece->SetFont(node.font);
    const int s = std::max(mLineInterval, 0);
    piece->height = h + s;
    piece->width = 0;
    piece->spacing = s;
    piece->richType = ExUIRichType::NewLine;
    piece->SetRawRange(range);
    // In single-line mode the break joins the existing line instead, so the text never gets a
    // second one.
    ExUIRichLineNode* line = !mMultiline ? lines_.GetLastLine() : nullptr;
    if (!line) line = AddNewLine();
    line->AddRichNode(std::move(piece));
    return true;
}

// Makes widgets for the pieces after the cursor and advances it. A full build starts with the
// cursor at zero; an append resumes inside the last line, at the x where the previous run stopped.
// Line break pieces get no widget.
void ExUIRichLabel::CreateWidgetNode() {
    if (!mObjectNodes) CreateNodes();
    engine::GameObject* nodes = mObjectNodes.get();
    const bool appending = cursorLine_ > 0 || cursorNode_ > 0;
    const size_t firstNew = appending ? spans_.size() : 0;
    int y = cursorY_;
    for (int i = cursorLine_; i < lines_.GetLineCount(); ++i) {
        ExUIRichLineNode* line = lines_.GetLineNode(i);
        // Stored at the start of each line, so after the loop it holds the top of the last line,
        // where an append resumes.
        cursorY_ = y;
        const int offsetX = line->GetOffsetX();
        const bool resumed = i == cursorLine_;
        int x = resumed ? cursorX_ : 0;
        for (int k = resumed ? cursorNode_ : 0; k < line->GetRichCount(); ++k) {
            ExUIRichTextNode* node = line->GetRichNode(k);
            const int H = line->GetHeight(), hn = node->height, sn = node->spacing;
            int dy = 0;
            // Shifts a piece down within a taller line, leaving the interval out. For a line of
            // 30, a piece of 24 and an interval of 4, centring gives -((30 - 24 + 4) / 2) = -5 and
            // bottom alignment 24 - 30 - 4 = -10. Top alignment stays at 0.
            if (line->GetVAlign() == 1)
                dy = -((H - hn + sn) / 2);
            else if (line->GetVAlign() == 4)
                dy = hn - H - mLineInterval;
            const int px = x + offsetX, py = dy - y;
            const bool pooled = RichLabelNodePool::useSwitch;
            if (node->richType == ExUIRichType::Text) {
                if (pooled)
                    CreateLabelNodeEx(node, nodes, px, py);
                else
                    CreateLabelNode(node, nodes, px, py);
            } else if (node->richType == ExUIRichType::Image) {
                if (pooled)
                    CreateSpriteNodeEx(node, nodes, px, py);
                else
                    CreateSpriteNode(node, nodes, px, py);
            }
            x += node->width;
            cursorX_ = x;
        }
        y += line->GetHeight();
    }
    // A full build goes over every child: those at zero scale stay off, and the rest follow the
    // label's enabled state. TakeSpare sets a reused span's scale back to one, which is why it
    // shows again.
    if (nodes && firstNew == 0) {
        engine::Transform* t = nodes->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            engine::Transform* child = t->GetChild(i);
            const engine::Vector3 scale = child->localScale();
            const bool shown = !(scale.x == 0.0f && scale.y == 0.0f && scale.z == 0.0f) && enabled();
            if (child->gameObject()->activeSelf() != shown) child->gameObject()->SetActive(shown);
        }
    } else if (nodes) {
        // An append leaves the earlier spans as they were: only the new ones are switched.
        for (size_t i = firstNew; i < spans_.size(); ++i)
            if (ExUIRSBase* span = spans_[i].get()) span->gameObject()->SetActive(enabled());
    }
    // Parks the cursor behind the last piece of the last line. That line is visited again on the
    // next run, since an append may add to it.
    cursorLine_ = std::max(lines_.GetLineCount() - 1, 0);
    ExUIRichLineNode* last = lines_.GetLineNode(cursorLine_);
    cursorNode_ = last ? last->GetRichCount() : 0;
}

namespace {

// Takes the font of the style's frame 0 if it resolves to one, otherwise the fallback given by the
// caller.
const UIFont* SpanFont(const ExUIRichTextNode* node, const UIFont* fallback) {
    if (node->style) {
        if (const ExUIRichFontStyle* frame = node->style->GetFontStyle(0))
            if (const UIFont* f = frame->GetFont()) return f;
    }
    return fallback;
}

// The label's settings on a text span's widget, in the order the kit applies them.
void SetUpTextWidget(UILabel* widget, engine::Transform* at, const ExUIRichTextNode* node, const UIFont* f,
                     const std::shared_ptr<UIFont>& labelFont, int x, int y) {
    // The spans share the label's font object, which the label holds alive.
    widget->set_bitmapFont(f == labelFont.get() ? labelFont
                                                : std::shared_ptr<UIFont>(std::shared_ptr<UIFont>(), const_cast<UIFont*>(f)));
    // The widget first gets the font's size as its height, then the piece's full height with the
    // interval, once it has been placed.
    widget->set_fontSize(f->defaultSize());
    widget->set_height(f->defaultSize());
    // With the pivot at the top left, x and y are the upper left corner of the piece, which is
    // what CreateWidgetNode works out.
    widget->set_pivot(UIWidget::TopLeft);
    at->SetLocalPosition(engine::Vector3(static_cast<float>(x), static_cast<float>(y), -1.0f));
    widget->set_height(node->height);
    widget->set_width(node->width);
    widget->set_text(node->GetText());
}

void SetUpSprite(UIExFrameASprite* sprite, engine::Transform* at, const ExUIRichTextNode* node, float alpha, int x,
                 int y) {
    at->SetLocalPosition(engine::Vector3(static_cast<float>(x), static_cast<float>(y), -1.0f));
    at->SetLocalScale(engine::Vector3::one());
    sprite->set_width(node->imageWidth);
    sprite->set_height(node->imageHeight);
    sprite->set_pivot(UIWidget::TopLeft);
    sprite->set_alpha(alpha);
}

}  // namespace

// Gives a text span the label's current look. Recycled and cloned widgets may carry other values,
// so each one is set again on every build.
void ExUIRichLabel::ApplyLabelLook(UILabel* widget) const {
    widget->set_color(mColor);
    widget->set_effectColor(mEffectColor);
    widget->set_effectStyle(mEffectStyle);
    // Kit markup in the text is shown as typed.
    widget->set_supportEncoding(false);
    widget->mSymbols = mSymbols;
    widget->set_alpha(mAlpha);
    // Comes last, because mSymbols is assigned directly and the widget has to be told to redraw
    // with it.
    widget->MarkAsChanged();
}

// Builds a text span from the label's own spares. It is listed in spans_ only once its span
// component is found, as FreeTypeSet recycles what is in that list.
void ExUIRichLabel::CreateLabelNode(ExUIRichTextNode* node, engine::GameObject* parent, int x, int y) {
    engine::GameObject* object = GetLabelNode(parent);
    if (!object) return;
    object->SetActive(true);
    auto* widget = object->GetComponent<UILabel>();
    const UIFont* f = SpanFont(node, mFont.get());
    if (widget && f) {
        SetUpTextWidget(widget, object->transform(), node, f, mFont, x, y);
        ApplyLabelLook(widget);
    }
    auto* span = object->GetComponent<ExUIRSText>();
    if (!span) return;
    span->owner = this;
    span->widget = widget;
    span->set_richNode(node);
    spans_.emplace_back(span);
}

void ExUIRichLabel::CreateLabelNodeEx(ExUIRichTextNode* node, engine::GameObject* parent, int x, int y) {
    ExUIRSText* span = RichLabelNodePool::instance()->GetLabelNode(mAllowTurn, parent->transform());
    if (!span || !span->widget) return;
    UILabel* widget = span->widget;
    const UIFont* f = SpanFont(node, mFont.get());
    if (f) {
        // Pooled spans arrive with whatever depth they last had, so it is set on each use.
        widget->set_depth(mDepth + 2);
        SetUpTextWidget(widget, span->transform(), node, f, mFont, x, y);
        ApplyLabelLook(widget);
    }
    span->owner = this;
    span->set_richNode(node);
    spans_.emplace_back(span);
    // Switched on last, after the text, look and position have been set.
    span->gameObject()->SetActive(true);
}

void ExUIRichLabel::CreateSpriteNode(ExUIRichTextNode* node, engine::GameObject* parent, int x, int y) {
    if (!node) return;
    engine::GameObject* object = GetSpriteNode(parent);
    if (!object) return;
    auto* sprite = object->GetComponent<UIExFrameASprite>();
    if (!sprite) return;
    object->SetLayer(NGUIExTools::uiLayer());
    object->SetName(ImageNodeName);
    SetUpSprite(sprite, object->transform(), node, mAlpha, x, y);
    auto* span = object->GetComponent<ExUIRSImage>();
    if (!span) return;
    span->owner = this;
    span->sprite = sprite;
    span->set_richNode(node);
    spans_.emplace_back(span);
}

void ExUIRichLabel::CreateSpriteNodeEx(ExUIRichTextNode* node, engine::GameObject* parent, int x, int y) {
    if (!node) return;
    ExUIRSImage* span = RichLabelNodePool::instance()->GetSpriteNode(parent->transform());
    if (!span || !span->sprite) return;
    SetUpSprite(span->sprite, span->transform(), node, mAlpha, x, y);
    span->sprite->set_depth(mDepth);
    span->owner = this;
    span->set_richNode(node);
    spans_.emplace_back(span);
    span->gameObject()->SetActive(true);
}

// Hands out the spare that has waited longest, or null when there is none. Destroyed objects at
// the front are dropped first, and the scale is put back to one so that a full build counts the
// span as shown.
engine::GameObject* ExUIRichLabel::TakeSpare(std::vector<engine::Ref<ExUIRSBase>>& spares) {
    while (!spares.empty() && !spares.front()) spares.erase(spares.begin());
    if (spares.empty()) return nullptr;
    ExUIRSBase* span = spares.front().get();
    span->transform()->SetLocalScale(engine::Vector3::one());
    spares.erase(spares.begin());
    return span->gameObject();
}

// Finds a live span of the wanted kind, 0 for text and 1 for image, to serve as the pattern for a
// clone.
const engine::GameObject* ExUIRichLabel::SpanToCopy(int kind) const {
    for (const auto& ref : spans_)
        if (ExUIRSBase* span = ref.get(); span && span->GetRSType() == kind) return span->gameObject();
    return nullptr;
}

// Tries the cheapest source first: a spare, then a clone of a live text span, then an object built
// from nothing. Text, look and position are left to the caller, so state copied from the pattern
// does not matter there.
engine::GameObject* ExUIRichLabel::GetLabelNode(engine::GameObject* parent) {
    if (engine::GameObject* spare = TakeSpare(spareTexts_)) return spare;
    if (!parent) return nullptr;
    const engine::GameObject* templateObject = SpanToCopy(0);
    engine::GameObject* object = nullptr;
    if (templateObject) {
        object = engine::Instantiate(templateObject);
    } else {
        object = engine::GameObject::Create(TextNodeName);
        object->SetLayer(NGUIExTools::uiLayer());
        auto* widget = object->AddComponent<UILabel>();
        // Applies only to an object built from nothing, because a clone already brings the depth
        // of its pattern.
        if (newSpansTakeDepth) widget->set_depth(mDepth + 2);
        object->AddComponent<ExUIRSText>();
        if (mAllowTurn) object->AddComponent<ExUIDragPanelContents>();
    }
    object->transform()->SetParent(parent->transform(), false);
    object->transform()->SetLocalPosition(engine::Vector3::zero());
    object->transform()->SetLocalRotation(engine::Quaternion::identity());
    object->transform()->SetLocalScale(engine::Vector3::one());
    return object;
}

engine::GameObject* ExUIRichLabel::GetSpriteNode(engine::GameObject* parent) {
    if (!parent) return nullptr;
    if (engine::GameObject* spare = TakeSpare(spareImages_)) return spare;
    const engine::GameObject* templateObject = SpanToCopy(1);
    engine::GameObject* object = nullptr;
    if (templateObject) {
        object = engine::Instantiate(templateObject);
    } else {
        object = engine::GameObject::Create(ImageNodeName);
        object->SetLayer(NGUIExTools::uiLayer());
        auto* sprite = object->AddComponent<UIExFrameASprite>();
        if (newSpansTakeDepth) sprite->set_depth(mDepth);
        object->AddComponent<ExUIRSImage>();
    }
    // Clones and newly built sprites both pass here, starting their animation at 0.3 seconds a
    // frame; a spare has returned earlier and skips this.
    if (auto* sprite = object->GetComponent<UIExFrameASprite>()) {
        sprite->Play();
        sprite->SetIntervalSec(0.3f);
        sprite->set_pivot(UIWidget::TopLeft);
        sprite->set_alpha(mAlpha);
    }
    object->transform()->SetParent(parent->transform(), false);
    object->transform()->SetLocalPosition(engine::Vector3::zero());
    object->transform()->SetLocalRotation(engine::Quaternion::identity());
    object->transform()->SetLocalScale(engine::Vector3::one());
    return object;
}

// Takes the layout apart. Spans go to the spare lists, or to the shared pool when it is switched
// on, so that the next build can use them again.
void ExUIRichLabel::FreeTypeSet() {
    // With the cursor at zero, the next CreateWidgetNode treats its run as a full build and not as
    // an append.
    cursorLine_ = cursorNode_ = cursorX_ = cursorY_ = 0;
    // Spans let go of their nodes before the lines that own the nodes go.
    if (!mObjectNodes) mObjectNodes = FindNodesChild();
    for (const auto& ref : spans_) {
        ExUIRSBase* span = ref.get();
        if (!span) continue;
        span->Clear();
        if (!RichLabelNodePool::useSwitch) {
            (span->GetRSType() == 0 ? spareTexts_ : spareImages_).emplace_back(span);
        } else if (RichLabelNodePool* pool = RichLabelNodePool::instanceNoCreate()) {
            if (span->GetRSType() == 0)
                pool->AddLabel2Cache(static_cast<ExUIRSText*>(span));
            else
                pool->AddSprite2Cache(static_cast<ExUIRSImage*>(span));
        }
    }
    spans_.clear();
    lines_.Free();
}

// Fits an unbounded single line to the pivot. The line hangs below the origin, so a middle pivot
// raises it by half its height and a bottom one by all of it: at height 20, pivot 4 gives a shift
// of 10 and alignment 1, centred both ways.
void ExUIRichLabel::SingleLineMakeUp() {
    if (mMultiline || mMaxShowWidth > 0) return;
    const int H = GetSingleLine()->GetHeight();
    int shift = 0, alignment = -1;
    switch (mPivot) {
        case 0: alignment = 7; break;
        case 1: alignment = 3; break;
        case 2: alignment = 8; break;
        case 3: shift = H / 2, alignment = 0; break;
        case 4: shift = H / 2, alignment = 1; break;
        case 5: shift = H / 2, alignment = 2; break;
        case 6: shift = H, alignment = 5; break;
        case 7: shift = H, alignment = 4; break;
        case 8: shift = H, alignment = 6; break;
        default: break;
    }
    if (engine::GameObject* nodes = mObjectNodes.get()) {
        engine::Transform* t = nodes->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            engine::Transform* child = t->GetChild(i);
            engine::Vector3 p = child->localPosition();
            p.y += static_cast<float>(shift);
            child->SetLocalPosition(p);
        }
    }
    // If the alignment changes, this starts a nested build that places the spans afresh and shifts
    // them itself. There the value already matches, so the nesting ends after one level.
    set_align(alignment);
}

// Returns the width of the widest line, without limiting it to the maximum width, and 0 when there
// are no lines.
int ExUIRichLabel::GetShowWidth() const {
    int widest = 0;
    for (int i = 0; i < lines_.GetLineCount(); ++i) widest = std::max(widest, lines_.GetLineNode(i)->GetWidth());
    return widest;
}

int ExUIRichLabel::GetShowHeight() const {
    const int total = lines_.GetHeight(0, lines_.GetLineCount() - 1);
    // The maximum height caps the result only when it is set: lines of 140 in total under a
    // maximum of 100 give 100, and under 0 they give 140.
    return mMaxShowHeight > 0 && mMaxShowHeight < total ? mMaxShowHeight : total;
}

int ExUIRichLabel::GetOffsetY() {
    const int n = lines_.GetLineCount(), M = mMaxShowHeight;
    // Each pass moves the top line up by one, so this ends within n passes.
    while (true) {
        if (n == 0 || topLine_ < 0 || topLine_ >= n) {
            topLine_ = 0;
            return 0;
        }
        // All the text fits once the empty gap under the last line is left out, so there is
        // nothing to scroll.
        if (M >= lines_.GetHeight(0, n - 1) - bottomGap_) {
            topLine_ = 0;
            return 0;
        }
        if (lines_.GetHeight(topLine_, n - 1) >= M) return lines_.GetHeight(0, topLine_ - 1);
        // Even one line further up would not fill the area, so the index moves back and is tested
        // again.
        if (lines_.GetHeight(topLine_ - 1, n - 1) < M) {
            --topLine_;
            continue;
        }
        return lines_.GetHeight(0, n - 1) - M;
    }
}

ZT_SCRIPT(ExUIRichLabel, ExUIWidget) {}

}  // namespace zt
