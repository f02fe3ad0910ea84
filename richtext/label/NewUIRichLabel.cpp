/*
 * Lays out and draws a label whose text may hold emoticons and event tags. ProcessRichText wraps
 * the source text into richText_ and records line heights and sizes; OnFill prints that result and
 * passes the emoticon quads to a companion child widget, which draws them from the atlas.
 * Hit-testing goes the other way, from a point to a character of richText_ and on to the event
 * around it. The settings of RichText are static and shared by all labels, so UpdateRichText has
 * to run before RichText is used. Size getters lay out first when something has changed.
 */
#include "richtext/label/NewUIRichLabel.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Utf16.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/UIFont.h"
#include "platform/widgets/UIPopupList.h"
#include "ui/widgets/UIRoot.h"

namespace zt {

namespace {

// Enabled rich labels, for the font rebuild.
std::vector<NewUIRichLabel*>& RichLabels() {
    static std::vector<NewUIRichLabel*> labels = [] {
        // The hook may only run later: calling RichLabels() while its static is still being
        // initialised would re-enter the initialisation, which is undefined.
        engine::StaticState::AddResetHook([] { RichLabels().clear(); });
        return std::vector<NewUIRichLabel*>();
    }();
    return labels;
}

// Hit-testing scratch shared by every rich label.
BetterList<engine::Vector3> scratchPoints;
// Runs parallel to scratchPoints: entry i is the character index that point i belongs to. Both are
// emptied at the end of a hit test, so nothing can be kept in them between calls.
BetterList<int> scratchIndices;

// Rounds up, so a resized label is never smaller than its measured text: 41 becomes 42 and 42
// stays.
int MakeEven(int value) { return (value & 1) ? value + 1 : value; }

}  // namespace

// ----- companion -----

void NewUIRichLabelAssist::set_atlas(std::shared_ptr<UIAtlas> value) {
    if (mAtlas == value) return;
    mAtlas = std::move(value);
    MarkAsChanged();
}

void NewUIRichLabelAssist::set_Faces(std::vector<FaceSyn> faces) {
    faces_ = std::move(faces);
    MarkAsChanged();
}

engine::MaterialPtr NewUIRichLabelAssist::material() const { return mAtlas ? mAtlas->spriteMaterial : nullptr; }

// For an odd texture size the right or top edge is pulled in by one texel's share: a widget 100
// wide on a texture 25 wide loses 100 / 25 = 4. The draw region then picks its part of that box.
// OnFill does not use this box, as the faces bring their own corners.
engine::Vector4 NewUIRichLabelAssist::drawingDimensions() const {
    const engine::Vector2 offset = pivotOffset();
    const float w = static_cast<float>(mWidth), h = static_cast<float>(mHeight);
    const float x0 = -offset.x * w;
    const float y0 = -offset.y * h;
    float x1 = x0 + w;
    float y1 = y0 + h;
    if (mAtlas) {
        if (mAtlas->texWidth > 0 && (mAtlas->texWidth & 1)) x1 -= w / static_cast<float>(mAtlas->texWidth);
        if (mAtlas->texHeight > 0 && (mAtlas->texHeight & 1)) y1 -= h / static_cast<float>(mAtlas->texHeight);
    }
    const engine::Vector4 region = drawRegion();
    return {engine::Mathf::Lerp(x0, x1, region.x), engine::Mathf::Lerp(y0, y1, region.y),
            engine::Mathf::Lerp(x0, x1, region.z), engine::Mathf::Lerp(y0, y1, region.w)};
}

void NewUIRichLabelAssist::OnFill(BetterList<engine::Vector3>& positions, BetterList<engine::Vector2>& texCoords,
                                  BetterList<engine::Color32>& colors) {
    if (!mAtlas || faces_.empty()) return;
    const engine::Color32 colour(color());
    for (const FaceSyn& face : faces_) {
        const UISpriteData* sprite = mAtlas->GetSprite(face.spriteName);
        // Tested before anything is added, so the three lists keep growing by the same four
        // entries per face. An emoticon whose sprite is missing keeps its room in the text but
        // draws nothing.
        if (!sprite || face.corners.size() != 4) continue;
        for (const engine::Vector3& corner : face.corners) positions.Add(corner);
        const engine::Rect uv = mAtlas->ConvertToTexCoords(*sprite);
        // The corners of a face must come in this same order: bottom left, top left, top right,
        // bottom right. Another order would turn or mirror the emoticon.
        texCoords.Add({uv.xMin(), uv.yMin()});
        texCoords.Add({uv.xMin(), uv.yMax()});
        texCoords.Add({uv.xMax(), uv.yMax()});
        texCoords.Add({uv.xMax(), uv.yMin()});
        for (int k = 0; k < 4; ++k) colors.Add(colour);
    }
}

// ----- label -----

void NewUIRichLabel::set_text(std::string text) {
    // An unchanged text skips the layout, but the collider is still fitted when that is asked for.
    if (text == UILabel::text()) {
        if (autoResizeCollider) ResizeCollider();
        return;
    }
    // The kit's setter processes both layouts at once (ProcessAndRequest).
    UILabel::set_text(std::move(text));
}

int NewUIRichLabel::fontSize() const { return mFont ? mFont->defaultSize() : mFontSize; }

int NewUIRichLabel::defaultSize() const { return mFont ? mFont->defaultSize() : 1; }

// The size ProcessRichText starts from. A dynamic font comes first here, whereas fontSize() asks
// the bitmap font first.
int NewUIRichLabel::defaultFontSize() const {
    if (trueTypeFont()) return mFontSize;
    return mFont ? mFont->defaultSize() : DefaultFontSize;
}

// Only sets flags: the rich layout keeps its own beside the kit's, and the work is left to the
// next EnsureRichProcessed.
void NewUIRichLabel::MarkForLayout() {
    UILabel::MarkForLayout();
    richShouldBeProcessed_ = true;
}

void NewUIRichLabel::ProcessAndRequest() {
    UILabel::ProcessAndRequest();
    if (!isValid()) return;
    ProcessRichText();
    // Requested after the rich layout, because shrinking may have changed printedFontSize_ and the
    // glyphs are needed at the final size.
    if (engine::Font* font = trueTypeFont()) font->RequestCharactersInTexture(text(), printedFontSize_, fontStyle());
}

void NewUIRichLabel::set_RichLabelAssistDepth(int value) {
    if (m_RichLabelAssistDepth == value) return;
    m_RichLabelAssistDepth = value;
    MarkAsChanged();
    // Does not create a missing companion; richLableAssist gives it the stored depth when it is
    // first made.
    if (NewUIRichLabelAssist* assist = assist_.get()) assist->set_depth(value);
}

// Finds the companion in three steps: the remembered one, then a child with the known name, and
// last a new child. Looking for the child first keeps a label that already has one from getting a
// second.
NewUIRichLabelAssist* NewUIRichLabel::richLableAssist() {
    if (!assist_) {
        if (engine::Transform* child = transform()->Find(NewUIRichLabelAssist::ObjectName))
            assist_ = child->gameObject()->GetComponent<NewUIRichLabelAssist>();
        if (!assist_) {
            engine::GameObject* object = engine::GameObject::Create(NewUIRichLabelAssist::ObjectName);
            object->transform()->SetParent(transform(), false);
            // The child sits exactly on the label, so corners computed in the label's local space
            // are right in the child's space too.
            object->transform()->SetLocalPosition(engine::Vector3());
            object->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
            object->transform()->SetLocalRotation(engine::Quaternion::identity());
            assist_ = object->AddComponent<NewUIRichLabelAssist>();
        }
    }
    NewUIRichLabelAssist* assist = assist_.get();
    if (assist && assist->depth() != m_RichLabelAssistDepth) assist->set_depth(m_RichLabelAssistDepth);
    return assist;
}

// A changed width or height counts as a change of layout even when nobody called MarkForLayout.
// The getters below rely on this check for current values.
void NewUIRichLabel::EnsureRichProcessed() {
    if (width() != lastWidth_ || height() != lastHeight_) richShouldBeProcessed_ = true;
    if (richShouldBeProcessed_) ProcessRichText();
}

const std::u16string& NewUIRichLabel::richProcessedText() {
    EnsureRichProcessed();
    return richText_;
}
float NewUIRichLabel::showHight() {
    EnsureRichProcessed();
    return printedHeight_;
}
float NewUIRichLabel::showWidth() {
    EnsureRichProcessed();
    return widestLine_;
}
int NewUIRichLabel::showLineCount() {
    EnsureRichProcessed();
    return lineCount_;
}
engine::Vector2 NewUIRichLabel::richPrintedSize() {
    EnsureRichProcessed();
    return calculatedSize_;
}

// Laying out can resize the widget in the ResizeFreely and ResizeHeight modes, so the base class
// may only be asked afterwards. The cast lets a const getter do that delayed work; the three
// getters after this one follow the same pattern.
std::array<engine::Vector3, 4> NewUIRichLabel::localCorners() const {
    const_cast<NewUIRichLabel*>(this)->EnsureRichProcessed();
    return UIWidget::localCorners();
}

std::array<engine::Vector3, 4> NewUIRichLabel::worldCorners() const {
    const_cast<NewUIRichLabel*>(this)->EnsureRichProcessed();
    return UIWidget::worldCorners();
}

engine::Vector4 NewUIRichLabel::drawingDimensions() const {
    const_cast<NewUIRichLabel*>(this)->EnsureRichProcessed();
    return UIWidget::drawingDimensions();
}

engine::Vector2 NewUIRichLabel::localSize() const {
    const_cast<NewUIRichLabel*>(this)->EnsureRichProcessed();
    return UIWidget::localSize();
}

float NewUIRichLabel::ComputeHeight() const {
    float sum = 0.0f;
    for (float h : lineHeights_) sum += h;
    return sum;
}

// Copies the label's state into the static settings, overwriting what another label left there.
// The font size and scale are those of the last layout, so drawing and hit-testing repeat the
// measures that were used for wrapping. Fetching the atlas may create the companion as a side
// effect.
void NewUIRichLabel::UpdateRichText() {
    RichText::fontSize = printedFontSize_;
    RichText::fontStyle = fontStyle();
    RichText::gradient = applyGradient();
    RichText::gradientTop = gradientTop();
    RichText::gradientBottom = gradientBottom();
    RichText::encoding = supportEncoding();
    RichText::maxLines = maxLineCount();
    RichText::premultiply = premultipliedShader;
    RichText::spacingX = static_cast<float>(spacingX());
    RichText::spacingY = static_cast<float>(spacingY());
    RichText::rectWidth = width();
    RichText::rectHeight = height();
    RichText::fontScale = FontScale(scale_);
    NewUIRichLabelAssist* assist = richLableAssist();
    RichText::symbolAtlas = assist ? assist->atlas().get() : nullptr;
    RichText::eventColor = eventColor;
    RichText::errorColor = errorColor;
    RichText::dynamicFont = trueTypeFont();
    RichText::pixelDensity = 1.0f;
    if (hasUIRoot_ && mTrueTypeFont && keepCrisp())
        if (UIRoot* root = gameObject()->GetComponentInParent<UIRoot>()) RichText::pixelDensity = root->pixelSizeAdjustment();
    // Only the column of the pivot matters: 0 aligns left, 2 right, and the three centred pivots
    // fall to 1.
    switch (pivot()) {
        // Qualified: the label's own alignment has enumerators of the same names.
        case Pivot::TopLeft:
        case Pivot::Left:
        case Pivot::BottomLeft: RichText::alignment = 0; break;
        case Pivot::TopRight:
        case Pivot::Right:
        case Pivot::BottomRight: RichText::alignment = 2; break;
        default: RichText::alignment = 1; break;
    }
    RichText::Update(false);
}

// Wraps the text at the full size and, in ShrinkContent mode, again in steps of 2 until it fits:
// from 20 it tries 20, 18, 16 and so on. The other modes accept the first pass, and two of them
// then resize the label to the result. In legacy mode the font size comes from the transform's
// scale and the limits from mMaxLineWidth and mMaxLineHeight, where 0 means no limit.
void NewUIRichLabel::ProcessRichText(bool legacy) {
    if (!isValid()) return;
    changed = true;
    // Cleared before the work, so a size getter called during the layout does not start another
    // one because of the flag.
    richShouldBeProcessed_ = false;
    const int rectWidth = legacy ? (mMaxLineWidth != 0 ? mMaxLineWidth : 1000000) : width();
    const int rectHeight = legacy ? (mMaxLineHeight != 0 ? mMaxLineHeight : 1000000) : height();
    printedFontSize_ = std::abs(legacy ? engine::Mathf::RoundToInt(transform()->localScale().x) : defaultFontSize());
    scale_ = 1.0f;
    lastWidth_ = width();
    lastHeight_ = height();
    if (rectWidth <= 0 || rectHeight < 0) {
        richText_.clear();
        return;
    }
    UpdateRichText();
    // Has to follow UpdateRichText, which has just written the label's own width and height here.
    // The resizing modes then lift the limit on the sides that may grow.
    RichText::rectWidth = rectWidth;
    RichText::rectHeight = rectHeight;
    if (overflowMethod() == ResizeFreely) RichText::rectWidth = RichText::rectHeight = 1000000;
    if (overflowMethod() == ResizeHeight) RichText::rectHeight = 1000000;
    if (printedFontSize_ < 1) {
        transform()->SetLocalScale(engine::Vector3::one());
        richText_.clear();
        scale_ = 1.0f;
        return;
    }
    const std::u16string source = runtime::Utf16::ToUtf16(text());
    const int full = printedFontSize_;
    for (int ps = full; ps > 0; ps -= 2) {
        // A crisp label shrinks by using a smaller font size; otherwise the size stays and the
        // drawing is scaled, so 18 tried from 20 gives a scale of 0.9.
        if (keepCrisp()) {
            printedFontSize_ = ps;
            RichText::fontSize = ps;
        } else {
            scale_ = static_cast<float>(ps) / static_cast<float>(full);
            RichText::fontScale = FontScale(scale_);
        }
        // Repeated for each try, since the size or scale was changed after the Update in
        // UpdateRichText.
        RichText::Update(false);
        const bool fits = RichText::WrapText(source, richText_, lineCount_, widestLine_, lineHeights_);
        printedHeight_ = ComputeHeight();
        calculatedSize_ = engine::Vector2(widestLine_, printedHeight_);
        if (fits || overflowMethod() != ShrinkContent) {
            if (overflowMethod() == ResizeFreely) {
                // A measured width of 40.6 rounds to 41 and becomes 42, unless the minimum width
                // is larger.
                set_width(MakeEven(std::max(minWidth(), engine::Mathf::RoundToInt(calculatedSize_.x))));
                set_height(MakeEven(std::max(minHeight(), engine::Mathf::RoundToInt(calculatedSize_.y))));
            } else if (overflowMethod() == ResizeHeight) {
                set_height(MakeEven(std::max(minHeight(), engine::Mathf::RoundToInt(calculatedSize_.y))));
            }
            if (legacy) {
                set_width(engine::Mathf::RoundToInt(calculatedSize_.x));
                set_height(engine::Mathf::RoundToInt(calculatedSize_.y));
                transform()->SetLocalScale(engine::Vector3::one());
            }
            break;
        }
        // Ends the search at size 2 when starting from an even size and at 1 from an odd one (5,
        // 3, 1). The last wrapping is kept although it did not fit.
        if (ps - 1 < 2) break;
    }
    // The layout may have resized the label itself. Without storing the final size, the next
    // EnsureRichProcessed would see a difference and lay out again.
    lastWidth_ = width();
    lastHeight_ = height();
    richShouldBeProcessed_ = false;
}

// A bitmap font is stretched from its own size to the wanted one: 24 with a font of 16 gives 1.5.
// The lower limit of 1 prevents a division by zero.
float NewUIRichLabel::FontScale(float scale) const {
    if (mTrueTypeFont) return scale;
    const int bitmapSize = mFont ? std::max(mFont->defaultSize(), 1) : 1;
    return scale * static_cast<float>(mFontSize) / static_cast<float>(bitmapSize);
}

// Wraps any text within the label's current size. The line count, width and heights go to locals,
// so the label's own layout stays as it was.
bool NewUIRichLabel::Wrap(std::u16string_view text, std::u16string& wrapped) {
    UpdateRichText();
    int lines = 0;
    float widest = 0.0f;
    std::vector<float> heights;
    return RichText::WrapText(text, wrapped, lines, widest, heights);
}

int NewUIRichLabel::CalculateOffsetToFit(std::u16string_view text) {
    UpdateRichText();
    // Set after UpdateRichText, which would put supportEncoding() back. It stays off until the
    // next UpdateRichText.
    RichText::encoding = false;
    return RichText::CalculateOffsetToFit(text);
}

void NewUIRichLabel::MakePixelPerfect() {
    if (!isValid()) {
        UIWidget::MakePixelPerfect();
        return;
    }
    engine::Transform* t = transform();
    const engine::Vector3 p = t->localPosition();
    t->SetLocalPosition(engine::Vector3(engine::Mathf::Round(p.x), engine::Mathf::Round(p.y), engine::Mathf::Round(p.z)));
    t->SetLocalScale(engine::Vector3::one());
    if (mOverflow == ResizeFreely) {
        AssumeNaturalSize();
        return;
    }
    const int w = mWidth, h = mHeight;
    const Overflow over = mOverflow;
    // Lays out in a box practically without limits, while a ResizeHeight label keeps its width.
    // ShrinkContent is set for the moment because it is a mode in which the layout does not resize
    // the label; mode and size are put back below, with a lower limit on the size.
    if (over != ResizeHeight) mWidth = 100000;
    mHeight = 100000;
    mOverflow = ShrinkContent;
    ProcessRichText();
    mOverflow = over;
    mWidth = std::max(w, mFont ? mFont->defaultSize() : minWidth());
    mHeight = std::max(h, mFont ? mFont->defaultSize() : minHeight());
    MarkAsChanged();
}

void NewUIRichLabel::AssumeNaturalSize() {
    if (!isValid()) return;
    ProcessRichText();
    const float unit = static_cast<float>(mFont ? mFont->defaultSize() : 1);
    mWidth = MakeEven(engine::Mathf::RoundToInt(calculatedSize_.x * unit));
    mHeight = MakeEven(engine::Mathf::RoundToInt(calculatedSize_.y * unit));
    MarkAsChanged();
}

// Moves printed text, which starts at the origin, to its place around the pivot. The label's
// height cancels out: at a centred pivot with width 100, height 60 and text height 40, x is -50
// and y is 30 - 10 = 20, half the text height. A top pivot gives 0 and a bottom one the full text
// height. Rounding keeps the shift in whole units.
engine::Vector2 NewUIRichLabel::RichOffset() const {
    const engine::Vector2 po = pivotOffset();
    const float w = static_cast<float>(width()), h = static_cast<float>(height());
    const float x = engine::Mathf::Round(engine::Mathf::Lerp(0.0f, -w, po.x));
    const float y = engine::Mathf::Round(engine::Mathf::Lerp(h, 0.0f, po.y) +
                                         engine::Mathf::Lerp(calculatedSize_.y - h, 0.0f, po.y));
    return {x, y};
}

// Uses the same offset as the glyphs, so emoticons stay in line with the text around them. A face
// without exactly four corners is left alone.
engine::Vector2 NewUIRichLabel::ApplyFacesOffset(std::vector<FaceSyn>& faces) {
    const engine::Vector2 offset = RichOffset();
    for (FaceSyn& face : faces)
        if (face.corners.size() == 4)
            for (engine::Vector3& corner : face.corners) {
                corner.x += offset.x;
                corner.y += offset.y;
            }
    return offset;
}

void NewUIRichLabel::OnFill(BetterList<engine::Vector3>& positions, BetterList<engine::Vector2>& texCoords,
                            BetterList<engine::Color32>& colors) {
    if (!isValid()) return;
    engine::Color colour = color();
    colour.a = finalAlpha;
    // A premultiplied shader expects the alpha to be in the colour already: red 1 at alpha 0.5
    // goes in as 0.5.
    if (mFont && mFont->premultipliedAlphaShader() && colour.a != 1.0f) {
        colour.r *= colour.a;
        colour.g *= colour.a;
        colour.b *= colour.a;
    }
    EnsureRichProcessed();
    // The lists may already hold vertices, so the offset and the effects below start at the first
    // one this label adds.
    const int start = positions.size;
    UpdateRichText();
    // Glyph tops sit at the line top only once the baseline is known.
    RichText::Update(true);
    RichText::tint = colour;
    std::vector<FaceSyn> faces;
    NewUIRichLabelAssist* assist = richLableAssist();
    RichText::Print(richText_, positions, texCoords, colors, assist ? assist->atlas().get() : nullptr, faces, &lineHeights_);
    // Must come before the faces are moved into the companion, which draws the corners as it gets
    // them.
    ApplyFacesOffset(faces);
    if (assist) assist->set_Faces(std::move(faces));
    const engine::Vector2 offset = RichOffset();
    for (int i = start; i < positions.size; ++i) {
        positions[i].x += offset.x;
        positions[i].y += offset.y;
    }
    if (effectStyle() != None) {
        int end = positions.size;
        const engine::Vector2 d = effectDistance();
        // The first copy goes to the lower right for positive distances. Outline adds 3 more to
        // complete the four diagonals; Outline8 adds 7, the diagonals and the four sides.
        ApplyShadow(positions, texCoords, colors, start, end, d.x, -d.y);
        if (effectStyle() == Outline || effectStyle() == Outline8) {
            const float offsets[][2] = {{-d.x, d.y}, {d.x, d.y}, {-d.x, -d.y}, {-d.x, 0}, {d.x, 0}, {0, d.y}, {0, -d.y}};
            const int copies = effectStyle() == Outline ? 3 : 7;
            for (int k = 0; k < copies; ++k) {
                // Each pass works on the vertices that the pass before it appended, so the range
                // has to move on before every call.
                const int from = end;
                end = positions.size;
                ApplyShadow(positions, texCoords, colors, from, end, offsets[k][0], offsets[k][1]);
            }
        }
    }
    if (assist) {
        assist->set_pivot(pivot());
        assist->set_width(width());
        assist->set_height(height());
    }
}

// Takes a point in the label's local space and returns an index into richText_, not into text().
// The character positions get the same offset as in OnFill, so they match what is drawn. An
// invalid or empty label gives 0, which is also the index of the first character.
int NewUIRichLabel::GetRichCharacterIndex(float x, float y) {
    if (!isValid()) return 0;
    EnsureRichProcessed();
    if (richText_.empty()) return 0;
    UpdateRichText();
    RichText::PrintCharacterPositions(richText_, scratchPoints, scratchIndices, lineHeights_);
    int result = 0;
    if (scratchPoints.size > 0) {
        const engine::Vector2 offset = RichOffset();
        for (int i = 0; i < scratchPoints.size; ++i) {
            scratchPoints[i].x += offset.x;
            scratchPoints[i].y += offset.y;
        }
        // The closest entry is a position in the point list; the parallel list turns it into a
        // character index.
        result = scratchIndices[RichText::GetClosestCharacter(scratchPoints, x, y)];
    }
    scratchPoints.Clear();
    scratchIndices.Clear();
    return result;
}

int NewUIRichLabel::GetRichCharacterIndex(const engine::Vector3& worldPosition, std::u16string& processedText) {
    const engine::Vector3 local = transform()->InverseTransformPoint(worldPosition);
    const int index = GetRichCharacterIndex(local.x, local.y);
    // Copied after the lookup, which may have laid the text out again, so index and text belong
    // together.
    processedText = richText_;
    return index;
}

std::string NewUIRichLabel::GetEventAtPosition(const engine::Vector3& worldPosition) {
    std::u16string processed;
    const int index = GetRichCharacterIndex(worldPosition, processed);
    // An empty string can mean that no event is there or that its tag carries nothing;
    // GetEventAtCharacterIndex tells the two apart.
    return GetEventAtCharacterIndex(index, processed).value_or(std::string());
}

void NewUIRichLabel::SetCurrentSelection() {
    if (UIPopupList* list = UIPopupList::current) set_text(Localization::Get(list->value()));
}

std::string NewUIRichLabel::GetEventAtPosition(float x, float y) {
    const int index = GetRichCharacterIndex(x, y);
    return GetEventAtCharacterIndex(index, richText_).value_or(std::string());
}

std::optional<std::string> NewUIRichLabel::GetEventAtCharacterIndex(int index, std::u16string_view text) {
    // Bounded by the processed text itself: clamped lines make it shorter than the source.
    const int length = static_cast<int>(text.size());
    // An index among the last three characters gives no event, and neither does a negative one.
    if (index < 0 || text.empty() || index + 3 >= length) return std::nullopt;
    constexpr std::u16string_view open = u"[E=";
    std::size_t start = text.substr(static_cast<std::size_t>(index), open.size()) == open ? static_cast<std::size_t>(index)
                                                                                       : std::u16string_view::npos;
    // Looks back for the nearest opening mark. In "a[E=7]good" index 6 is the 'g': the search from
    // 4 finds the mark at 1, the bracket at 5 closes it, and the result is "7". The test for 2
    // keeps the difference from going negative, which as an unsigned value would search from the
    // end of the text.
    if (start == std::u16string_view::npos && index >= 2) start = text.rfind(open, static_cast<std::size_t>(index - 2));
    if (start == std::u16string_view::npos) return std::nullopt;
    const std::size_t close = text.find(u']', start + open.size());
    if (close == std::u16string_view::npos) return std::nullopt;
    const std::size_t end = text.find(RichText::EventEnd, close + 1);
    // The event was closed before the index, so the character lies after the link and not in it.
    if (end != std::u16string_view::npos && end < static_cast<std::size_t>(index)) return std::nullopt;
    return runtime::Utf16::ToUtf8(text.substr(start + open.size(), close - start - open.size()));
}

void NewUIRichLabel::OnEnable() {
    // Set before the base call, so a SetActiveFont made during it already counts this label.
    // OnDisable clears it before its base call for the opposite reason.
    enabledForFonts_ = true;
    UILabel::OnEnable();
    auto& labels = RichLabels();
    // Added once only, as a second entry would rebuild the label twice for one font change.
    if (std::find(labels.begin(), labels.end(), this) == labels.end()) labels.push_back(this);
}

void NewUIRichLabel::Start() {
    UILabel::Start();
    if (NewUIRichLabelAssist* assist = assist_.get(); assist && assist->depth() != m_RichLabelAssistDepth)
        assist->set_depth(m_RichLabelAssistDepth);
}

void NewUIRichLabel::OnDisable() {
    // Taken off the list first, so a font change no longer reaches a disabled label.
    std::erase(RichLabels(), this);
    enabledForFonts_ = false;
    UILabel::OnDisable();
}

// Keeps a count of enabled labels per font. Two labels on one font make 2; when one is disabled
// the count drops to 1, and when the other follows the entry is erased. countedFont_ remembers
// what this label added, so repeated calls with the same font change nothing and a switch gives
// back exactly one.
void NewUIRichLabel::SetActiveFont(engine::Font* font) {
    UILabel::SetActiveFont(font);
    engine::Font* const counted = enabledForFonts_ ? font : nullptr;
    if (counted == countedFont_) return;
    auto& usage = fontUsage();
    if (countedFont_)
        if (auto it = usage.find(countedFont_); it != usage.end() && --it->second <= 0) usage.erase(it);
    countedFont_ = counted;
    if (counted) ++usage[counted];
}

std::vector<NewUIRichLabel::FontRefresher>& NewUIRichLabel::fontRefreshers() {
    static std::vector<FontRefresher> list = [] {
        engine::StaticState::AddResetHook([] { fontRefreshers().clear(); });
        return std::vector<FontRefresher>();
    }();
    return list;
}

// Asks for the glyphs again at the size each label last printed, or at the default size before any
// layout, and then rebuilds those labels.
void NewUIRichLabel::OnRichLabelFontChanged(engine::Font* font) {
    std::vector<NewUIRichLabel*> rebuilt;
    for (NewUIRichLabel* label : RichLabels())
        if (font && label->trueTypeFont() == font) {
            font->RequestCharactersInTexture(label->text(), label->printedFontSize_ > 0 ? label->printedFontSize_ : label->defaultFontSize(),
                                             label->fontStyle());
            rebuilt.push_back(label);
        }
    // A second loop over a separate list, so every request is made before the first rebuild and a
    // rebuild that changes RichLabels() cannot disturb the iteration.
    for (NewUIRichLabel* label : rebuilt) {
        label->RemoveFromPanel();
        label->CreatePanel();
    }
    // Iterates over a copy, so a refresher may add or remove entries while it runs.
    const std::vector<FontRefresher> refreshers = fontRefreshers();
    for (const FontRefresher& refresh : refreshers)
        if (refresh) refresh(font);
}

// The registered name is a separate string: renaming the C++ method does not change it.
ZT_SCRIPT(NewUIRichLabel, UILabel) { t.Method("SetCurrentSelection", &NewUIRichLabel::SetCurrentSelection); }

}  // namespace zt
