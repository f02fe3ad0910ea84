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
    // Same text again: nothing is processed or redrawn.
    void set_text(std::string text);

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
    void ProcessRichText();

    // Index into the processed text (UTF-16) nearest a local point.
    int GetRichCharacterIndex(float x, float y);
    // The payload of the event span under the world position; empty off every span.
    std::string GetEventAtPosition(const engine::Vector3& worldPosition);
    std::string GetEventAtPosition(float x, float y);
    static std::optional<std::string> GetEventAtCharacterIndex(int index, std::u16string_view processedText);

    void MarkAsChanged() override;
    void OnFill(BetterList<engine::Vector3>& positions, BetterList<engine::Vector2>& texCoords,
                BetterList<engine::Color32>& colors) override;
    engine::Vector2 ApplyFacesOffset(std::vector<FaceSyn>& faces);
    void OnEnable() override;
    void OnDisable() override;

    // The plain label's font-texture handler hands every rebuilt font on to
    // the rich labels through here.
    using FontRefresher = std::function<void(engine::Font*)>;
    // Whatever else refreshes rich labels drawn with a font.
    static std::vector<FontRefresher>& fontRefreshers();
    // Asks the font again for every enabled rich label of it, then rebuilds them.
    static void OnRichLabelFontChanged(engine::Font* font);

    int m_RichLabelAssistDepth = 0;

private:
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
};

}  // namespace zt
