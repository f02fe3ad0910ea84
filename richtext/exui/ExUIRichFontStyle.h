#pragma once

#include <memory>

namespace zt {

class ExUIFont;
class UIFont;

// One frame of a style: its normal, hover and pressed looks.
class ExUIRichFontStyle {
public:
    using Look = std::shared_ptr<ExUIFont>;

    void Init(int frameIndex) {
        index = frameIndex;
        normal_.reset();
        hover_.reset();
    }
    void Free() {
        normal_.reset();
        hover_.reset();
    }
    void SetFont(Look look) { normal_ = std::move(look); }
    void SetHoverFont(Look look) { hover_ = std::move(look); }
    void SetPressFont(Look look) { press_ = std::move(look); }
    const Look& GetFontInfo() const { return normal_; }
    const Look& GetHoverFontInfo() const { return hover_ ? hover_ : normal_; }
    const Look& GetPressFontInfo() const { return press_; }
    bool HasHoverFont() const { return hover_ != nullptr; }
    bool IsMulitiState() const { return hover_ || press_; }
    // The look's font, resolved by name once through the installed resolver.
    const UIFont* GetFont() const;
    const UIFont* GetHFont() const;

    // Resolves a look's font object when it has none; none stays unresolved.
    static const UIFont* Resolve(ExUIFont* look);

    int index = 0;

private:
    Look normal_;
    Look hover_;
    Look press_;
};

}  // namespace zt
