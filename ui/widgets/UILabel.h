#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Font.h"
#include "platform/engine/Vector2.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

class UIFont;

// A text widget, laid out and printed by the kit's printer with a bitmap or
// a dynamic font: wrapping into the widget's size, shrinking, clamping with an
// ellipsis, or resizing to the text; shadow and outline effects by copies of
// the glyph quads; character, word, link and tag look-ups. Indices into the
// text count UTF-16 units.
class UILabel : public UIWidget {
public:
    enum Overflow { ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2, ResizeHeight = 3 };
    enum Alignment { Automatic = 0, Left = 1, Center = 2, Right = 3 };
    enum Effect { None = 0, Shadow = 1, Outline = 2, Outline8 = 3 };
    enum Crispness { Never = 0, OnDesktop = 1, Always = 2 };
    // Engine key codes the caret moves by.
    enum Key { UpArrow = 273, DownArrow = 274, Home = 278, End = 279 };

    static constexpr int MaxFontSize = 256;

    const std::string& text() const { return mText; }
    void set_text(std::string text);

    UIFont* bitmapFont() const { return mFont.get(); }
    // The same font, shared, for handing to another label.
    const std::shared_ptr<UIFont>& sharedBitmapFont() const { return mFont; }
    void set_bitmapFont(std::shared_ptr<UIFont> font);
    // The dynamic font, or the bitmap font's dynamic font.
    engine::Font* trueTypeFont() const;
    void set_trueTypeFont(engine::FontPtr font);
    // Drawn with a bitmap font that is not dynamic.
    bool UiFont() const;
    bool isValid() const { return mFont || mTrueTypeFont; }
    int fontSize() const { return mFontSize; }
    // Clamped to 0..256 (0..`fontSizeLimit`).
    void set_fontSize(int value);
    int defaultFontSize() const;
    engine::FontStyle fontStyle() const { return mFontStyle; }
    void set_fontStyle(engine::FontStyle value);
    bool keepCrisp() const { return trueTypeFont() && crispnessMode == Always; }
    Overflow overflowMethod() const { return mOverflow; }
    void set_overflowMethod(Overflow value);
    Alignment alignment() const { return mAlignment; }
    void set_alignment(Alignment value);
    int maxLineCount() const { return mMaxLineCount; }
    void set_maxLineCount(int value);
    bool multiLine() const { return mMaxLineCount != 1; }
    void set_multiLine(bool value);
    bool overflowEllipsis() const { return mOverflowEllipsis; }
    void set_overflowEllipsis(bool value);
    int spacingX() const { return mSpacingX; }
    void set_spacingX(int value);
    int spacingY() const { return mSpacingY; }
    void set_spacingY(int value);
    bool useFloatSpacing() const { return mUseFloatSpacing; }
    void set_useFloatSpacing(bool value);
    float effectiveSpacingX() const { return mUseFloatSpacing ? mFloatSpacingX : static_cast<float>(mSpacingX); }
    float effectiveSpacingY() const { return mUseFloatSpacing ? mFloatSpacingY : static_cast<float>(mSpacingY); }
    bool supportEncoding() const { return mEncoding; }
    void set_supportEncoding(bool value);
    Effect effectStyle() const { return mEffectStyle; }
    void set_effectStyle(Effect value);
    engine::Color effectColor() const { return mEffectColor; }
    void set_effectColor(const engine::Color& value);
    engine::Vector2 effectDistance() const { return mEffectDistance; }
    void set_effectDistance(const engine::Vector2& value);
    bool applyGradient() const { return mApplyGradient; }
    void set_applyGradient(bool value);
    engine::Color gradientTop() const { return mGradientTop; }
    void set_gradientTop(const engine::Color& value);
    engine::Color gradientBottom() const { return mGradientBottom; }
    void set_gradientBottom(const engine::Color& value);
    const std::string& key() const { return mKey; }
    void set_key(std::string value) { mKey = std::move(value); }
    const std::string& Value() const { return mValue; }
    void set_Value(std::string value) { mValue = std::move(value); }

    // The explicit material, else the font's.
    engine::MaterialPtr material() const override;
    void set_material(engine::MaterialPtr value) override;

    // The text as laid out, with the line breaks the wrap put in.
    const std::string& processedText();
    engine::Vector2 printedSize();
    // The font size the text was laid out at, after shrinking.
    int finalFontSize() const;
    bool shouldBeProcessed() const { return shouldBeProcessed_; }

    void MarkAsChanged() override;
    void ProcessText() { ProcessText(false, true); }
    void ProcessText(bool legacy, bool full);
    // Copies the label's settings into the printer.
    void UpdateNGUIText();
    void MakePixelPerfect() override;
    void AssumeNaturalSize();
    // Old data: a size kept in the scale and the line limits of that time.
    void UpgradeFrom265() override;
    // Resizing to the text gives way to anchors that fix the size.
    void OnAnchor() override;
    bool isAnchoredHorizontally() const override;
    bool isAnchoredVertically() const override;
    bool shrinkToFit() const { return mOverflow == ShrinkContent; }
    void set_shrinkToFit(bool value);

    // Event handlers: the current progress bar's value ("0.25"), its
    // percentage ("25%"), the current popup list's choice.
    void SetCurrentProgress();
    void SetCurrentPercent();
    void SetCurrentSelection();

    std::array<engine::Vector3, 4> localCorners() const override;
    std::array<engine::Vector3, 4> worldCorners() const override;
    engine::Vector4 drawingDimensions() const override;
    engine::Vector2 localSize() const override;

    void OnFill(BetterList<engine::Vector3>& positions, BetterList<engine::Vector2>& texCoords,
                BetterList<engine::Color32>& colors) override;
    void ApplyShadow(BetterList<engine::Vector3>& positions, BetterList<engine::Vector2>& texCoords,
                     BetterList<engine::Color32>& colors, int start, int end, float x, float y);
    // Moves printed vertices from the text block's top left to the pivot.
    void ApplyOffset(BetterList<engine::Vector3>& positions, int start);
    engine::Vector2 TextOffset();

    // The font-texture event: every label of the font, then the rich labels.
    static void OnFontChanged(engine::Font* font);
    static void OnLabelFontChanged(engine::Font* font);

    // Every enabled label, in the order they were enabled. Each label keeps
    // its own slot, so joining and leaving cost the same however many labels
    // live (a window of a few hundred rows enables and disables hundreds at
    // once); leaving blanks the slot, and the gaps close, order kept, once
    // they make up half the slots.
    class LabelList {
    public:
        bool Contains(const UILabel* label) const {
            return label->labelSlot_ < slots_.size() && slots_[label->labelSlot_] == label;
        }
        void Add(UILabel* label);
        void Remove(UILabel* label);
        void clear();
        std::size_t size() const { return slots_.size() - holes_; }
        bool empty() const { return size() == 0; }
        // The labels in order: a copy, safe to walk while labels come and go.
        std::vector<UILabel*> Labels() const;

    private:
        void CloseGaps();
        std::vector<UILabel*> slots_;
        std::size_t holes_ = 0;
    };
    static LabelList labelList;
    // Enabled labels per TrueType font, for the labels that count theirs
    // (the rich label, through its SetActiveFont).
    static std::unordered_map<engine::Font*, int>& fontUsage();

    // ----- queries -----
    int GetCharacterIndexAtPosition(const engine::Vector3& worldPosition, bool precise);
    int GetCharacterIndexAtPosition(const engine::Vector2& localPosition, bool precise);
    int GetCharacterIndex(const engine::Vector3& worldPosition) { return GetCharacterIndexAtPosition(worldPosition, false); }
    int GetCharacterIndex(const engine::Vector2& localPosition) { return GetCharacterIndexAtPosition(localPosition, false); }
    int GetCharacterIndex(int currentIndex, int key);
    std::optional<std::string> GetWordAtCharacterIndex(int index) const;
    std::optional<std::string> GetWordAtPosition(const engine::Vector3& worldPosition);
    std::optional<std::string> GetUrlAtCharacterIndex(int index) const;
    std::optional<std::string> GetUrlAtPosition(const engine::Vector3& worldPosition);
    std::optional<std::string> GetETagAtCharacterIndex(int index) const;
    std::optional<std::string> GetETagAtPosition(const engine::Vector3& worldPosition);
    std::optional<std::string> GetSTagAtCharacterIndex(int index) const;
    std::optional<std::string> GetSTagAtPosition(const engine::Vector3& worldPosition);
    void SetSTagAtCharacterIndex(int index, const std::string& value);
    void SetSTagAtPosition(const std::string& value, const engine::Vector3& worldPosition);
    // Caret (and selection) quads of an input field over [start, end).
    void PrintOverlay(int start, int end, UIGeometry* caret, UIGeometry* highlight, const engine::Color& caretColor,
                      const engine::Color& highlightColor);
    int CalculateOffsetToFit(const std::string& text);
    bool Wrap(const std::string& text, std::string& final, int height = 1000000);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    Crispness crispnessMode = OnDesktop;
    std::string mText;
    std::shared_ptr<UIFont> mFont;
    engine::FontPtr mTrueTypeFont;
    int mFontSize = 16;
    std::string mKey;
    engine::FontStyle mFontStyle = engine::FontStyle::Normal;
    Alignment mAlignment = Automatic;
    bool mEncoding = true;
    int mMaxLineCount = 0;
    Effect mEffectStyle = None;
    engine::Color mEffectColor = engine::Color::black();
    int mSymbols = 1;
    engine::Vector2 mEffectDistance{1.0f, 1.0f};
    Overflow mOverflow = ShrinkContent;
    engine::MaterialPtr mMaterial;
    bool mApplyGradient = false;
    engine::Color mGradientTop = engine::Color::white();
    engine::Color mGradientBottom{0.7f, 0.7f, 0.7f, 1.0f};
    int mSpacingX = 0;
    int mSpacingY = 0;
    bool mUseFloatSpacing = false;
    float mFloatSpacingX = 0.0f;
    float mFloatSpacingY = 0.0f;
    bool mOverflowEllipsis = false;
    bool mShrinkToFit = false;
    int mMaxLineWidth = 0;
    int mMaxLineHeight = 0;
    float mLineWidth = 0.0f;
    bool mMultiline = true;
    std::string mValue;
    engine::Font* activeFont = nullptr;
    float pixelDensity = 1.0f;
    bool premultipliedShader = false;

protected:
    // Hooks of labels that lay their text out again beside the kit's (the rich label).
    virtual void MarkForLayout();
    virtual void ProcessAndRequest();
    virtual void ProcessLegacyText() { ProcessText(true, true); }
    virtual int fontSizeLimit() const { return MaxFontSize; }
    virtual void SetActiveFont(engine::Font* font) { activeFont = font; }

private:
    void EnsureProcessed() const;
    std::optional<std::string> GetTagAtCharacterIndex(int index, char16_t letter) const;

    std::string processedText_;
    engine::Vector2 printedSize_;
    bool shouldBeProcessed_ = true;
    int printFontSize_ = 0;
    float fontScale_ = 1.0f;
    int lastWidth_ = 0;
    int lastHeight_ = 0;
    // Where the label stands in `labelList`; trusted only while that slot
    // still holds this label, so a cleared list or a copied label is no harm.
    std::size_t labelSlot_ = static_cast<std::size_t>(-1);
};

}  // namespace zt
