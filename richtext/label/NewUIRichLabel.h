#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"
#include "richtext/label/RichText.h"
#include "ui/widgets/UILabel.h"

namespace zt {

class UIAtlas;

// Draws the emoticons of its rich label from an atlas, one sprite a face.
class NewUIRichLabelAssist : public UIWidget {
public:
    static constexpr const char* ObjectName = "RichLabelAssist";

    const std::shared_ptr<UIAtlas>& atlas() const { return mAtlas; }
    void set_atlas(std::shared_ptr<UIAtlas> value);
    const std::vector<FaceSyn>& Faces() const { return faces_; }
    void set_Faces(std::vector<FaceSyn> faces);
    int FaceWidth = 80;
    int FaceHeight = 80;

    engine::MaterialPtr material() const override;
    // As a texture widget of the atlas texture: an odd texture size moves the
    // right (top) edge in by one texel's share of the widget.
    engine::Vector4 drawingDimensions() const override;
    void OnFill(BetterList<engine::Vector3>& positions, BetterList<engine::Vector2>& texCoords,
                BetterList<engine::Color32>& colors) override;

    std::shared_ptr<UIAtlas> mAtlas;

private:
    std::vector<FaceSyn> faces_;
};

// The game's rich label: its text is wrapped and printed by `RichText`
// (colour, style, event and face codes, emoticons drawn by the companion
// `NewUIRichLabelAssist`), and a touch answers the payload of the event span
// under it. Sizes and the kit's own queries stay those of `UILabel`; the
// rich layout is kept beside them (`richProcessedText`, `lineHeights`).
class NewUIRichLabel : public UILabel {
public:
    static constexpr int DefaultFontSize = 24;
    static constexpr int MaxRichFontSize = 144;

    NewUIRichLabel() { mFontSize = DefaultFontSize; }

    // Same text again: nothing is processed or redrawn.
    void set_text(std::string text);

    // The bitmap font's default size when there is one, else the font size.
    int fontSize() const;
    // The bitmap font's default size, or 1.
    int defaultSize() const;
    // The font size with a dynamic font, else the bitmap font's default size, else 24.
    int defaultFontSize() const;

    engine::Color eventColor{16 / 255.0f, 166 / 255.0f, 0.0f, 1.0f};
    engine::Color errorColor{1.0f, 0.0f, 0.0f, 1.0f};
    int RichLabelAssistDepth() const { return m_RichLabelAssistDepth; }
    void set_RichLabelAssistDepth(int value);
    void set_HasUIRoot(bool value) { hasUIRoot_ = value; }

    // The companion, found under the label or made there.
    NewUIRichLabelAssist* richLableAssist();

    // The rich layout, processed again when the text, a setting or the size changed.
    const std::u16string& richProcessedText();
    float showHight();
    float showWidth();
    int showLineCount();
    engine::Vector2 richPrintedSize();
    int richPrintedFontSize() const { return printedFontSize_; }
    float richScale() const { return scale_; }
    const std::vector<float>& lineHeights() const { return lineHeights_; }
    float ComputeHeight() const;

    void UpdateRichText();
    // Legacy: the old line limits (`mMaxLineWidth`, `mMaxLineHeight`) as the
    // box and the size kept in the scale; the widget takes the printed size.
    void ProcessRichText(bool legacy = false);
    // Wraps another text as this label would, leaving the label's own layout alone.
    using UILabel::Wrap;
    bool Wrap(std::u16string_view text, std::u16string& wrapped);
    // Characters to drop from the front so the rest fits one line (codes count as text).
    using UILabel::CalculateOffsetToFit;
    int CalculateOffsetToFit(std::u16string_view text);
    void MakePixelPerfect() override;
    // The printed size (in bitmap-font units with a bitmap font), made even.
    void AssumeNaturalSize();

    // Index into the processed text (UTF-16) nearest a local point.
    int GetRichCharacterIndex(float x, float y);
    // The same at a world position, handing out the processed text it indexes.
    int GetRichCharacterIndex(const engine::Vector3& worldPosition, std::u16string& processedText);
    // The current popup list's choice, always localised.
    void SetCurrentSelection();
    // The payload of the event span under the world position; empty off every span.
    std::string GetEventAtPosition(const engine::Vector3& worldPosition);
    std::string GetEventAtPosition(float x, float y);
    static std::optional<std::string> GetEventAtCharacterIndex(int index, std::u16string_view processedText);

    // Sizes come from the rich layout, so the kit's layout never resizes a rich label behind it.
    std::array<engine::Vector3, 4> localCorners() const override;
    std::array<engine::Vector3, 4> worldCorners() const override;
    engine::Vector4 drawingDimensions() const override;
    engine::Vector2 localSize() const override;

    void OnFill(BetterList<engine::Vector3>& positions, BetterList<engine::Vector2>& texCoords,
                BetterList<engine::Color32>& colors) override;
    engine::Vector2 ApplyFacesOffset(std::vector<FaceSyn>& faces);
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // The plain label's font-texture handler hands every rebuilt font on to
    // the rich labels through here.
    using FontRefresher = std::function<void(engine::Font*)>;
    // Whatever else refreshes rich labels drawn with a font.
    static std::vector<FontRefresher>& fontRefreshers();
    // Asks the font again for every enabled rich label of it, then rebuilds them.
    static void OnRichLabelFontChanged(engine::Font* font);

    int m_RichLabelAssistDepth = 0;

protected:
    void MarkForLayout() override;
    void ProcessAndRequest() override;
    void ProcessLegacyText() override { ProcessRichText(true); }
    int fontSizeLimit() const override { return MaxRichFontSize; }
    // Counts the label under its font in the kit label's usage table while
    // it is enabled: the font it leaves goes down by one (out at 0), the new
    // one up by one.
    void SetActiveFont(engine::Font* font) override;

private:

    float FontScale(float scale) const;
    engine::Vector2 RichOffset() const;
    void EnsureRichProcessed();

    engine::Ref<NewUIRichLabelAssist> assist_;
    bool hasUIRoot_ = true;
    bool richShouldBeProcessed_ = true;
    std::u16string richText_;
    std::vector<float> lineHeights_;
    engine::Vector2 calculatedSize_;
    float scale_ = 1.0f;
    int printedFontSize_ = 0;
    int lastWidth_ = 0;
    int lastHeight_ = 0;
    float printedHeight_ = 0.0f;
    float widestLine_ = 0.0f;
    int lineCount_ = 0;
    bool enabledForFonts_ = false;
    engine::Font* countedFont_ = nullptr;
};

}  // namespace zt
