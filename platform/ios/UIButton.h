#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/ios/UIControl.h"
#include "platform/ios/UILabel.h"

namespace zt::iOS {

// A button with a title, title colour, image and background image per state;
// a state without its own falls back to normal. tap() is the finger of tests.
class UIButton : public UIControl {
public:
    UIButton();

    void setTitle(const std::string& title, UIControlState state);
    std::string titleForState(UIControlState state) const;
    void setTitleColor(const UIColor& color, UIControlState state);
    UIColor titleColorForState(UIControlState state) const;
    void setImage(const std::string& imageName, UIControlState state);
    std::string imageForState(UIControlState state) const;
    void setBackgroundImage(const std::string& imageName, UIControlState state, UIEdgeInsets capInsets = {});
    std::string backgroundImageForState(UIControlState state) const;
    UIEdgeInsets backgroundCapInsetsForState(UIControlState state) const;

    // The values for the current state.
    std::string currentTitle() const;
    std::string currentImage() const;
    UILabel& titleLabel() { return *titleLabel_; }

    // Touch down and up inside, when the button takes touches (enabled,
    // visible, interaction on). False when it did not.
    bool tap();

    // Tracking hooks for subclasses (an underlined button draws while pressed).
    virtual void beginTracking() {}
    virtual void endTracking() {}

private:
    template <class T>
    static T ForState(const std::map<int, T>& values, int state, T fallback);
    void UpdateTitleLabel();

    std::map<int, std::string> titles_;
    std::map<int, UIColor> titleColors_;
    std::map<int, std::string> images_;
    std::map<int, std::pair<std::string, UIEdgeInsets>> backgrounds_;
    std::shared_ptr<UILabel> titleLabel_;
};

}  // namespace zt::iOS
