#pragma once

#include <memory>

#include "platform/engine/Color.h"
#include "richtext/exui/ExUIRSBase.h"

namespace zt {

class ExUIFont;
class ExUIRichFontStyle;
class UIFont;
class UILabel;

// A text piece of a rich label: a kit label showing the piece in its
// style's looks, animating styles of several frames on fixed steps.
class ExUIRSText : public ExUIRSBase {
public:
    UILabel* widget = nullptr;

    int GetRSType() const override { return 0; }
    void OnExUIRSDestroy() override;
    void Clear() override;
    void SetAlpha(float a) override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnRichNodeChange() override;
    void SetHover(bool hovered) override;
    void UpdateDepth() override;

    void Awake() override;
    void OnHover(bool hovered);
    void FixedUpdate() override;
    void ResetUnderLabel();

    float alpha() const { return alpha_; }
    void set_alpha(float value);
    const engine::Color& color() const { return color_; }
    void set_color(engine::Color value);
    const std::shared_ptr<UIFont>& font() const { return fontObject_; }
    void set_font(std::shared_ptr<UIFont> value);
    const std::shared_ptr<ExUIFont>& currentFontInfo() const { return currentFontInfo_; }
    void set_currentFontInfo(std::shared_ptr<ExUIFont> look);

    const ExUIRichFontStyle* currentFrame() const { return currentFrame_; }
    int frameIndex() const { return frameIndex_; }
    bool animating() const { return animating_; }
    bool pressed() const { return pressed_; }
    bool hovered() const { return hovered_; }

private:
    // Leaves the pressed look: the rich font's colour, else the frame's normal look.
    void ShowNormal();

    engine::Color color_ = engine::Color::white();
    std::shared_ptr<UIFont> fontObject_;
    const ExUIRichFontStyle* currentFrame_ = nullptr;
    bool animating_ = false;
    int frameIndex_ = 0;
    int tick_ = 0;
    bool pressed_ = false;
    bool hovered_ = false;
    std::shared_ptr<ExUIFont> currentFontInfo_;
    bool alphaFollowsOwner_ = true;
    float alpha_ = 1.0f;
};

}  // namespace zt
