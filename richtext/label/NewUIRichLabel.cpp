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
#include "platform/widgets/UIFont.h"

namespace zt {

namespace {

// Enabled rich labels, for the font rebuild.
std::vector<NewUIRichLabel*>& RichLabels() {
    static std::vector<NewUIRichLabel*> labels = [] {
        engine::StaticState::AddResetHook([] { RichLabels().clear(); });
        return std::vector<NewUIRichLabel*>();
    }();
    return labels;
}

// Hit-testing scratch shared by every rich label.
BetterList<engine::Vector3> scratchPoints;
BetterList<int> scratchIndices;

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

void NewUIRichLabelAssist::OnFill(BetterList<engine::Vector3>& positions, BetterList<engine::Vector2>& texCoords,
                                  BetterList<engine::Color32>& colors) {
    if (!mAtlas || faces_.empty()) return;
    const engine::Color32 colour(color());
    for (const FaceSyn& face : faces_) {
        const UISpriteData* sprite = mAtlas->GetSprite(face.spriteName);
        if (!sprite || face.corners.size() != 4) continue;
        for (const engine::Vector3& corner : face.corners) positions.Add(corner);
        const engine::Rect uv = mAtlas->ConvertToTexCoords(*sprite);
        texCoords.Add({uv.xMin(), uv.yMin()});
        texCoords.Add({uv.xMin(), uv.yMax()});
        texCoords.Add({uv.xMax(), uv.yMax()});
        texCoords.Add({uv.xMax(), uv.yMin()});
        for (int k = 0; k < 4; ++k) colors.Add(colour);
    }
}

// ----- label -----

void NewUIRichLabel::set_text(std::string text) {
    if (text == UILabel::text()) return;
    UILabel::set_text(std::move(text));
    richShouldBeProcessed_ = true;
    ProcessRichText();
}

void NewUIRichLabel::set_RichLabelAssistDepth(int value) {
    if (m_RichLabelAssistDepth == value) return;
    m_RichLabelAssistDepth = value;
    MarkAsChanged();
    if (NewUIRichLabelAssist* assist = assist_.get()) assist->set_depth(value);
}

NewUIRichLabelAssist* NewUIRichLabel::richLableAssist() {
    if (!assist_) {
        if (engine::Transform* child = transform()->Find(NewUIRichLabelAssist::ObjectName))
            assist_ = child->gameObject()->GetComponent<NewUIRichLabelAssist>();
        if (!assist_) {
            engine::GameObject* object = engine::GameObject::Create(NewUIRichLabelAssist::ObjectName);
            object->transform()->SetParent(transform(), false);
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

void NewUIRichLabel::MarkAsChanged() {
    richShouldBeProcessed_ = true;
    UILabel::MarkAsChanged();
}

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

float NewUIRichLabel::ComputeHeight() const {
    float sum = 0.0f;
    for (float h : lineHeights_) sum += h;
    return sum;
}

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
    const int bitmapSize = mFont ? std::max(mFont->defaultSize(), 1) : 1;
    RichText::fontScale = mTrueTypeFont ? scale_ : scale_ * static_cast<float>(fontSize()) / static_cast<float>(bitmapSize);
    NewUIRichLabelAssist* assist = richLableAssist();
    RichText::symbolAtlas = assist ? assist->atlas().get() : nullptr;
    RichText::eventColor = eventColor;
    RichText::errorColor = errorColor;
    RichText::dynamicFont = trueTypeFont();
    // Without a root to ask, crisp labels keep a density of one.
    RichText::pixelDensity = 1.0f;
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

void NewUIRichLabel::ProcessRichText() {
    if (!isValid()) return;
    richShouldBeProcessed_ = false;
    printedFontSize_ = std::abs(defaultFontSize());
    scale_ = 1.0f;
    lastWidth_ = width();
    lastHeight_ = height();
    if (width() <= 0 || height() < 0) {
        richText_.clear();
        return;
    }
    UpdateRichText();
    if (overflowMethod() == ResizeFreely) RichText::rectWidth = RichText::rectHeight = 1000000;
    if (overflowMethod() == ResizeHeight) RichText::rectHeight = 1000000;
    if (printedFontSize_ < 1) {
        richText_.clear();
        scale_ = 1.0f;
        return;
    }
    const std::u16string source = runtime::Utf16::ToUtf16(text());
    const int full = printedFontSize_;
    const int bitmapSize = mFont ? std::max(mFont->defaultSize(), 1) : 1;
    for (int ps = full; ps > 0; ps -= 2) {
        if (keepCrisp()) {
            printedFontSize_ = ps;
            RichText::fontSize = ps;
        } else {
            scale_ = static_cast<float>(ps) / static_cast<float>(full);
            RichText::fontScale = mTrueTypeFont ? scale_ : scale_ * static_cast<float>(fontSize()) / static_cast<float>(bitmapSize);
        }
        RichText::Update(false);
        const bool fits = RichText::WrapText(source, richText_, lineCount_, widestLine_, lineHeights_);
        printedHeight_ = ComputeHeight();
        if (fits || overflowMethod() != ShrinkContent) {
            calculatedSize_ = engine::Vector2(widestLine_, printedHeight_);
            if (overflowMethod() == ResizeFreely) {
                set_width(MakeEven(std::max(minWidth(), engine::Mathf::RoundToInt(calculatedSize_.x))));
                set_height(MakeEven(std::max(minHeight(), engine::Mathf::RoundToInt(calculatedSize_.y))));
            } else if (overflowMethod() == ResizeHeight) {
                set_height(MakeEven(std::max(minHeight(), engine::Mathf::RoundToInt(calculatedSize_.y))));
            }
            break;
        }
        calculatedSize_ = engine::Vector2(widestLine_, printedHeight_);
        if (ps - 1 < 2) break;
    }
    lastWidth_ = width();
    lastHeight_ = height();
    richShouldBeProcessed_ = false;
}

engine::Vector2 NewUIRichLabel::RichOffset() const {
    const engine::Vector2 po = pivotOffset();
    const float w = static_cast<float>(width()), h = static_cast<float>(height());
    const float x = engine::Mathf::Round(engine::Mathf::Lerp(0.0f, -w, po.x));
    const float y = engine::Mathf::Round(engine::Mathf::Lerp(h, 0.0f, po.y) +
                                         engine::Mathf::Lerp(calculatedSize_.y - h, 0.0f, po.y));
    return {x, y};
}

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
    if (mFont && mFont->premultipliedAlphaShader() && colour.a != 1.0f) {
        colour.r *= colour.a;
        colour.g *= colour.a;
        colour.b *= colour.a;
    }
    EnsureRichProcessed();
    const int start = positions.size;
    UpdateRichText();
    // Glyph tops sit at the line top only once the baseline is known.
    RichText::Update(true);
    RichText::tint = colour;
    std::vector<FaceSyn> faces;
    NewUIRichLabelAssist* assist = richLableAssist();
    RichText::Print(richText_, positions, texCoords, colors, assist ? assist->atlas().get() : nullptr, faces, &lineHeights_);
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
        ApplyShadow(positions, texCoords, colors, start, end, d.x, -d.y);
        if (effectStyle() == Outline || effectStyle() == Outline8) {
            const float offsets[][2] = {{-d.x, d.y}, {d.x, d.y}, {-d.x, -d.y}, {-d.x, 0}, {d.x, 0}, {0, d.y}, {0, -d.y}};
            const int copies = effectStyle() == Outline ? 3 : 7;
            for (int k = 0; k < copies; ++k) {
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
        result = scratchIndices[RichText::GetClosestCharacter(scratchPoints, x, y)];
    }
    scratchPoints.Clear();
    scratchIndices.Clear();
    return result;
}

std::string NewUIRichLabel::GetEventAtPosition(const engine::Vector3& worldPosition) {
    const engine::Vector3 local = transform()->InverseTransformPoint(worldPosition);
    return GetEventAtPosition(local.x, local.y);
}

std::string NewUIRichLabel::GetEventAtPosition(float x, float y) {
    const int index = GetRichCharacterIndex(x, y);
    return GetEventAtCharacterIndex(index, richText_).value_or(std::string());
}

std::optional<std::string> NewUIRichLabel::GetEventAtCharacterIndex(int index, std::u16string_view text) {
    // Bounded by the processed text itself: clamped lines make it shorter than the source.
    const int length = static_cast<int>(text.size());
    if (index < 0 || text.empty() || index + 3 >= length) return std::nullopt;
    constexpr std::u16string_view open = u"[E=";
    std::size_t start = text.substr(static_cast<std::size_t>(index), open.size()) == open ? static_cast<std::size_t>(index)
                                                                                       : std::u16string_view::npos;
    if (start == std::u16string_view::npos && index >= 2) start = text.rfind(open, static_cast<std::size_t>(index - 2));
    if (start == std::u16string_view::npos) return std::nullopt;
    const std::size_t close = text.find(u']', start + open.size());
    if (close == std::u16string_view::npos) return std::nullopt;
    const std::size_t end = text.find(RichText::EventEnd, close + 1);
    if (end != std::u16string_view::npos && end < static_cast<std::size_t>(index)) return std::nullopt;
    return runtime::Utf16::ToUtf8(text.substr(start + open.size(), close - start - open.size()));
}

void NewUIRichLabel::OnEnable() {
    UILabel::OnEnable();
    auto& labels = RichLabels();
    if (std::find(labels.begin(), labels.end(), this) == labels.end()) labels.push_back(this);
}

void NewUIRichLabel::OnDisable() {
    std::erase(RichLabels(), this);
    UILabel::OnDisable();
}

std::vector<NewUIRichLabel::FontRefresher>& NewUIRichLabel::fontRefreshers() {
    static std::vector<FontRefresher> list = [] {
        engine::StaticState::AddResetHook([] { fontRefreshers().clear(); });
        return std::vector<FontRefresher>();
    }();
    return list;
}

void NewUIRichLabel::OnRichLabelFontChanged(engine::Font* font) {
    std::vector<NewUIRichLabel*> rebuilt;
    for (NewUIRichLabel* label : RichLabels())
        if (font && label->trueTypeFont() == font) {
            font->RequestCharactersInTexture(label->text(), label->printedFontSize_ > 0 ? label->printedFontSize_ : label->defaultFontSize(),
                                             label->fontStyle());
            rebuilt.push_back(label);
        }
    for (NewUIRichLabel* label : rebuilt) {
        label->RemoveFromPanel();
        label->CreatePanel();
    }
    const std::vector<FontRefresher> refreshers = fontRefreshers();
    for (const FontRefresher& refresh : refreshers)
        if (refresh) refresh(font);
}

ZT_SCRIPT(NewUIRichLabel, UILabel) {}

}  // namespace zt
